#pragma once
// What the model asks of the windows besides drawing: the two modal dialogs
// and the integer values of the two scroll bars. Kept abstract so that tests
// can script the answers and a headless run needs no window.

#include <cstdint>
#include <string>

namespace diathlasi {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message with one OK button; returns when it is closed.
    virtual void show_notice(const std::string& text) = 0;
    // A modal one-line prompt; returns the typed text, or an empty text on Cancel.
    virtual std::string ask_text(const std::string& prompt, const std::string& default_text) = 0;
};

class Controls {
public:
    virtual ~Controls() = default;
    // The gradient scroll bar's value, -10..30 (the gradient times 100).
    virtual std::int16_t gradient_setting() const = 0;
    // The zoom scroll bar's value, 1..100.
    virtual std::int16_t zoom_setting() const = 0;
};

// Fixed answers, for runs without windows and for tests.
class FixedControls : public Controls {
public:
    FixedControls(std::int16_t gradient = 25, std::int16_t zoom = 20) : gradient_(gradient), zoom_(zoom) {}
    std::int16_t gradient_setting() const override { return gradient_; }
    std::int16_t zoom_setting() const override { return zoom_; }
    void set_gradient_setting(std::int16_t v) { gradient_ = v; }
    void set_zoom_setting(std::int16_t v) { zoom_ = v; }

private:
    std::int16_t gradient_, zoom_;
};

}  // namespace diathlasi
