#pragma once
// The program's command line. Everything here is optional: without options
// the windows open with the scroll bars at their usual values.
//
// The line is read once, before Qt starts and before a language is chosen.
// What is wrong with it is kept as plain values (UsageError) and put into
// words only when it is told, in the language of the translation installed
// by then.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/lesson_overlays.h"
#include "model/limits.h"
#include "model/palette.h"
#include "model/survey.h"
#include "surface/core/one_line.h"
#include "surface/core/sheet.h"

namespace diathlasi {

// The interface's languages: Greek, the one the program is written in, and
// English through its translation.
enum class Language { Greek, English };

// The first thing wrong with a command line.
struct UsageError {
    enum class Kind {
        UnknownOption,           // `option`: as typed, without its "=value"
        StrayArgument,           // `value`: an argument that belongs to no option
        MissingValue,            // `option` ends the line without its value
        UnwantedValue,           // `option` takes no value but was given "=..."
        GivenTwice,              // `option` counts once and was given again
        TooManyAngles,           // more than kMaxAngles --angle
        NotInRange,              // `value` of `option` is no whole number from `low` to `high`
        NotAnAngle,              // `value` of --angle
        NoExportFile,            // --export with an empty name
        UnknownExportType,       // `value`: a file name with an extension not written
        BadSize,                 // `value` of --size
        UnknownLanguage,         // `value` of --lang
        OnlyWithExport,          // `option` means something only with --export
        BadLayerThickness,       // `value` of --layers
        UnknownTravelTimesType,  // `value`: a --travel-times name neither .csv nor a picture
        SameOutputFile,          // `value`: the --travel-times file, the one --export writes too
        BadGeophones,            // `value` of --geophones
        BadNoise,                // `value` of --noise
        UnknownSeismogramsType,  // `value`: a --seismograms name with an extension not written
        UnknownSurveyType,       // `value`: a --survey name not ending in .csv
        SameOutputs,             // `option` and `value` (another option) write the same file
        UnknownPalette,          // `value` of --palette
        UnknownMysteryType,      // `value`: a --mystery name not ending in .mystery
        UnknownPaper,            // `value` of --paper
        PaperOnlyForPdf,         // `option` (--paper) given, but no .pdf file is written
    };
    Kind kind = Kind::UnknownOption;
    std::string option;
    std::string value;
    int low = 0;
    int high = 0;
};

struct CommandLine {
    std::optional<int> gradient;      // gradient scroll bar, -10..30
    std::optional<int> zoom;          // zoom scroll bar, 1..100
    std::vector<std::string> angles;  // replies to the new-angle prompt, in order
    std::optional<int> rezoom;        // a zoom change after the angles
    std::optional<std::string> export_file;
    bool bare = false;  // the export without the scales, the key and the settings line
    int width = 1344;   // the plot area of a 1920x1080 screen
    int height = 1080;
    bool help = false;
    bool version = false;
    // --lang el|en. Read even from a line with a fault, so that the fault is
    // told in the language asked for.
    std::optional<Language> language;
    std::optional<UsageError> error;  // nothing when the line is sound
    // Overlays of the exported picture (--layers, --exact-fronts), the faint
    // lesson under it (--previous-gradient) and the travel-time curve
    // written on its own (--travel-times), with or without --export.
    LessonOverlays overlays{std::nullopt, false, false};
    std::optional<int> previous_gradient;
    std::optional<std::string> travel_times_file;
    // The refraction survey (--geophones, --noise, --seed), with its record
    // section written as a picture (--seismograms) and its table (--survey).
    std::optional<SurveySettings> survey;
    std::optional<std::string> seismograms_file;
    std::optional<std::string> survey_file;
    // The lesson's medium as a mystery for the class (--mystery), with the
    // survey's settings.
    std::optional<std::string> mystery_file;
    // --palette lesson|contrast: the colours the pictures written are painted in.
    Palette palette = Palette::Lesson;
    // --paper a4|letter: the page the PDF files written are printed on.
    Paper paper = Paper::A4;
};

// How many --angle options one line may hold: as many new rays as a lesson
// takes in the window too.
inline constexpr std::size_t kMaxAngles = kMaxNewRays;
// The longest side of an exported picture, in pixels: large enough for a
// poster, small enough to fit in memory.
inline constexpr int kMaxPictureSide = 16384;

// `args` without the program name. Qt's own options (-platform, -style, ...)
// are let through for Qt.
CommandLine parse_command_line(const std::vector<std::string>& args);

// One line, in the language of the installed translation (Greek without
// one). The values in it are shown by one_line_value.
std::string usage_message(const UsageError& error);
// The same for the line's fault; empty when the line is sound.
std::string usage_message(const CommandLine& cl);

// The whole --help text, in the language of the installed translation.
std::string command_line_help();

// The options the program reads itself (not Qt's), as --help names them:
// "--gradient", "--zoom", ...
std::vector<std::string> command_line_options();

// The validators, one for each kind of value; each gives nothing for a value
// it refuses. An angle is read by parse_angle_degrees (model/angle_reply.h).

// A whole number, with an optional "+", from `low` to `high`.
std::optional<int> whole_number_in(std::string_view text, int low, int high);

struct PictureSize {
    int width = 0;
    int height = 0;
};
// "WIDTHxHEIGHT" (or with "X"), each from 1 to kMaxPictureSide.
std::optional<PictureSize> picture_size_named(std::string_view text);

// --geophones: a whole number from 1 to kMaxGeophones (that many, evenly
// across the view), or positions along the surface separated by commas
// ("-40,0,25.5"), at most kMaxGeophones of them; one position alone is
// written with a decimal point ("25.0").
std::optional<SurveySettings> geophones_named(std::string_view text);

// "el" or "en"; nothing for any other name.
std::optional<Language> language_named(std::string_view name);

// Whether --export can write `file_name`, judged by its extension in any
// case. The one place that knows which formats are written.
bool known_export_extension(std::string_view file_name);
// Those extensions for a message, in the installed translation's language:
// ".png, .svg, .pdf και .json".
std::string allowed_export_extensions();

struct LanguageChoice {
    Language language = Language::Greek;
    std::string error;  // one line; empty when the choice is sound
};

// --lang wins over the DIATHLASI_LANG environment variable (null or empty:
// unset); without either the interface is Greek, whatever the locale.
LanguageChoice choose_language(std::optional<Language> option, const char* environment);

}  // namespace diathlasi
