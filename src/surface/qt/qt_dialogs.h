#pragma once
// The model's dialogs as modal Qt dialogs over a parent window.

#include <QPointer>
#include <QWidget>

#include "surface/core/interaction.h"

namespace diathlasi {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}
    void show_notice(const std::string& text) override;
    std::string ask_text(const std::string& prompt, const std::string& default_text) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace diathlasi
