#pragma once
// A whole lesson without windows: what Continue does, then the new-angle
// button for each reply, then a zoom change; and writing the picture out.

#include <deque>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "model/wave_model.h"
#include "surface/core/interaction.h"
#include "surface/core/plot_surface.h"
#include "ui/command_line.h"

namespace diathlasi {

// Answers the prompts from a list and writes notices to a stream.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs(std::vector<std::string> replies, std::ostream& notices);
    void show_notice(const std::string& text) override;
    // The next reply; an empty one (as Cancel) when the list is used up.
    std::string ask_text(const std::string& prompt, const std::string& default_text) override;

private:
    std::deque<std::string> replies_;
    std::ostream& notices_;
};

struct HeadlessLesson {
    int gradient = 25;
    int zoom = 20;
    std::vector<std::string> angles;
    std::optional<int> rezoom;
};

// Runs the lesson on `surface` with a model of its own.
void run_headless_lesson(const HeadlessLesson& lesson, PlotSurface& surface, std::ostream& notices);

// --export: runs the lesson and writes the file. Needs a QGuiApplication.
// Returns the exit status: 0 written, 1 not written (message on `err`).
int run_export(const CommandLine& cl, std::ostream& err);

}  // namespace diathlasi
