/*
 * Wraps Qt dialogs for the program: each function builds a dialog over `parent`, relabels its
 * buttons with DialogButtonTexts so they follow the program's translation, and blocks in exec()
 * until the user answers.
 */
#include "surface/qt/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>

namespace diathlasi {

void show_message(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(DialogButtonTexts().ok);
    box.exec();
}

QString ask_save_file_name(QWidget* parent, const QString& caption, const QString& suggested_name,
                           const QStringList& filters, QString* chosen_filter) {
    QFileDialog dialog(parent, caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // An absent or empty filter leaves Qt's own first filter selected.
    if (chosen_filter && !chosen_filter->isEmpty()) dialog.selectNameFilter(*chosen_filter);
    dialog.selectFile(suggested_name);
    dialog.setLabelText(QFileDialog::Reject, DialogButtonTexts().cancel);
    // On cancel `*chosen_filter` keeps the value it came in with.
    if (dialog.exec() != QDialog::Accepted) return QString();
    if (chosen_filter) *chosen_filter = dialog.selectedNameFilter();
    // value(0) gives an empty string if nothing was selected.
    return dialog.selectedFiles().value(0);
}

// parent_ is a QPointer, so once the parent window is destroyed it reads as null and the box opens
// without a parent.
void QtDialogs::show_notice(const std::string& text) { show_message(parent_, QString::fromStdString(text)); }

std::string QtDialogs::ask_text(const std::string& prompt, const std::string& default_text, const std::string& hint) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(QApplication::applicationDisplayName());
    // The hint in a smaller line under the prompt, which stays the label's
    // first line as it was.
    dialog.setLabelText(hint.empty() ? QString::fromStdString(prompt)
                                     : QStringLiteral("%1<br><small>%2</small>")
                                           .arg(QString::fromStdString(prompt).toHtmlEscaped(),
                                                QString::fromStdString(hint).toHtmlEscaped()));
    dialog.setTextValue(QString::fromStdString(default_text));
    dialog.setOkButtonText(DialogButtonTexts().ok);
    dialog.setCancelButtonText(DialogButtonTexts().cancel);
    // A cancel and an accepted empty entry both return an empty string.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue().toStdString() : std::string();
}

}  // namespace diathlasi
