#include "surface/qt/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QPushButton>

namespace diathlasi {

void show_message(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(DialogButtonTexts().ok);
    box.exec();
}

void QtDialogs::show_notice(const std::string& text) { show_message(parent_, QString::fromStdString(text)); }

std::string QtDialogs::ask_text(const std::string& prompt, const std::string& default_text) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(QApplication::applicationDisplayName());
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(default_text));
    dialog.setOkButtonText(DialogButtonTexts().ok);
    dialog.setCancelButtonText(DialogButtonTexts().cancel);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue().toStdString() : std::string();
}

}  // namespace diathlasi
