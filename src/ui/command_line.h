#pragma once
// The program's command line. Everything here is optional: without options
// the windows open with the scroll bars at their usual values.

#include <optional>
#include <string>
#include <vector>

namespace diathlasi {

struct CommandLine {
    std::optional<int> gradient;  // gradient scroll bar, -10..30
    std::optional<int> zoom;      // zoom scroll bar, 1..100
    std::vector<std::string> angles;  // replies to the new-angle prompt, in order
    std::optional<int> rezoom;    // a zoom change after the angles
    std::optional<std::string> export_file;
    int width = 1344;  // the plot area of a 1920x1080 screen
    int height = 1080;
    bool help = false;
    bool version = false;
    std::string error;  // one line, in Greek; empty when the line is sound
};

// `args` without the program name. Qt's own options (-platform, -style, ...)
// are let through for Qt.
CommandLine parse_command_line(const std::vector<std::string>& args);

std::string command_line_help();

}  // namespace diathlasi
