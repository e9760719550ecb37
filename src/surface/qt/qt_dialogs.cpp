#include "surface/qt/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace diathlasi {

void QtDialogs::show_notice(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString::fromStdString(text),
                    QMessageBox::Ok, parent_);
    box.exec();
}

std::string QtDialogs::ask_text(const std::string& prompt, const std::string& default_text) {
    bool ok = false;
    const QString reply =
        QInputDialog::getText(parent_, QApplication::applicationDisplayName(), QString::fromStdString(prompt),
                              QLineEdit::Normal, QString::fromStdString(default_text), &ok);
    return ok ? reply.toStdString() : std::string();
}

}  // namespace diathlasi
