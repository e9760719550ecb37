#pragma once
// The program's command line. Everything here is optional: without options
// the windows open with the scroll bars at their usual values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace diathlasi {

// The interface's languages: Greek, the one the program is written in, and
// English through its translation.
enum class Language { Greek, English };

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
    std::optional<Language> language;  // --lang el|en
    // One line, in the language of the installed translation (Greek without
    // one); empty when the line is sound.
    std::string error;
};

// `args` without the program name. Qt's own options (-platform, -style, ...)
// are let through for Qt.
CommandLine parse_command_line(const std::vector<std::string>& args);

std::string command_line_help();

// "el" or "en"; nothing for any other name.
std::optional<Language> language_named(std::string_view name);

struct LanguageChoice {
    Language language = Language::Greek;
    std::string error;  // one line; empty when the choice is sound
};

// --lang wins over the DIATHLASI_LANG environment variable (null or empty:
// unset); without either the interface is Greek, whatever the locale.
LanguageChoice choose_language(std::optional<Language> option, const char* environment);

}  // namespace diathlasi
