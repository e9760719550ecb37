#pragma once
// Dialogs answered from a script: a run without windows (the command line's
// export) and the tests use them in place of the modal dialogs. Prompts take
// the queued replies in order; every notice and prompt is kept.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "surface/core/interaction.h"

namespace diathlasi {

class ScriptedDialogs : public Dialogs {
public:
    // What a prompt gets once the queued replies are used up.
    enum class WhenNoReply {
        TakeDefault,  // the prompt's default text, as if OK were pressed at once
        Cancel,       // an empty text, as Cancel gives
    };

    struct Prompt {
        std::string prompt, default_text;
        friend bool operator==(const Prompt&, const Prompt&) = default;
    };

    explicit ScriptedDialogs(WhenNoReply when_no_reply = WhenNoReply::TakeDefault) : when_no_reply_(when_no_reply) {}

    // Queues the reply to a coming prompt.
    void reply(std::string text) { replies_.push_back(std::move(text)); }

    void show_notice(const std::string& text) override;
    std::string ask_text(const std::string& prompt, const std::string& default_text,
                         const std::string& hint = {}) override;

    const std::vector<std::string>& notices() const { return notices_; }
    const std::vector<Prompt>& prompts() const { return prompts_; }
    // The line under each prompt, in the same order.
    const std::vector<std::string>& hints() const { return hints_; }
    // Forgets the notices seen so far.
    void clear_notices() { notices_.clear(); }

    // Runs while a notice is "open": to pass it on (a run without windows
    // writes it out) or to see what was drawn before it.
    std::function<void(const std::string&)> on_notice;

private:
    WhenNoReply when_no_reply_;
    std::deque<std::string> replies_;
    std::vector<std::string> notices_;
    std::vector<Prompt> prompts_;
    std::vector<std::string> hints_;
};

}  // namespace diathlasi
