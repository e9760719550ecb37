#pragma once
// The model's dialogs as modal Qt dialogs over a parent window.

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "surface/core/interaction.h"

namespace diathlasi {

// The texts of the dialogs' own buttons, named by the program in the language
// of its installed translation. Qt would name them through the platform
// theme, and a desktop's theme may name them in the desktop's language
// rather than the program's.
struct DialogButtonTexts {
    QString ok = QCoreApplication::translate("diathlasi::QtDialogs", "Εντάξει");
    QString cancel = QCoreApplication::translate("diathlasi::QtDialogs", "Άκυρο");
};

// A modal message with one OK button, captioned with the program's title.
void show_message(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);

// Asks for the name of a file to save into, in Qt's own file dialog so that it
// speaks the program's language whatever the desktop (its texts are Qt's,
// translated with the program). `filters` are the file types offered;
// `chosen_filter` gives the one selected at first and receives the one
// selected at the end. An empty name when the dialog was cancelled.
QString ask_save_file_name(QWidget* parent, const QString& caption, const QString& suggested_name,
                           const QStringList& filters, QString* chosen_filter);

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}
    void show_notice(const std::string& text) override;
    std::string ask_text(const std::string& prompt, const std::string& default_text,
                         const std::string& hint = {}) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace diathlasi
