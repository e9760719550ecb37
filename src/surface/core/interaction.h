#pragma once
// What the model asks of the user besides drawing: the two modal dialogs.
// Kept abstract so that tests can script the answers and a run without
// windows needs none (see ScriptedDialogs).

#include <string>

namespace diathlasi {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message with one OK button; returns when it is closed.
    virtual void show_notice(const std::string& text) = 0;
    // A modal one-line prompt, with `hint` in a short line under it when
    // not empty; returns the typed text, or an empty text on Cancel.
    virtual std::string ask_text(const std::string& prompt, const std::string& default_text,
                                 const std::string& hint = {}) = 0;
};

}  // namespace diathlasi
