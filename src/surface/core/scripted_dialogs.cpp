/*
 * Records every notice and prompt, then answers each prompt from the front of the reply queue, or
 * by the WhenNoReply rule once the queue is empty.
 */
#include "surface/core/scripted_dialogs.h"

namespace diathlasi {

void ScriptedDialogs::show_notice(const std::string& text) {
    notices_.push_back(text);
    // The notice is stored first, so the callback already finds it in notices().
    if (on_notice) on_notice(text);
}

std::string ScriptedDialogs::ask_text(const std::string& prompt, const std::string& default_text,
                                      const std::string& hint) {
    prompts_.push_back({prompt, default_text});
    hints_.push_back(hint);
    if (replies_.empty()) return when_no_reply_ == WhenNoReply::TakeDefault ? default_text : std::string();
    std::string reply = std::move(replies_.front());
    replies_.pop_front();
    return reply;
}

}  // namespace diathlasi
