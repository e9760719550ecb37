#pragma once
// The model's dialogs as modal Qt dialogs over a parent window.

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "surface/core/interaction.h"

namespace diathlasi {

// The texts of the dialogs' own buttons. Qt ships no Greek for them, so the
// program names them itself, in the language of the installed translation.
struct DialogButtonTexts {
    QString ok = QCoreApplication::translate("diathlasi::QtDialogs", "Εντάξει");
    QString cancel = QCoreApplication::translate("diathlasi::QtDialogs", "Άκυρο");
};

// A modal message with one OK button, captioned with the program's title.
void show_message(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}
    void show_notice(const std::string& text) override;
    std::string ask_text(const std::string& prompt, const std::string& default_text) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace diathlasi
