/*
 * Reads the program's arguments into a `CommandLine` and turns its faults into messages. The
 * `kOptions` table drives the `QCommandLineParser` setup, the `--help` text and
 * `command_line_options`; Qt's own options are registered too, so the parser does not call them
 * unknown. `parse_command_line` checks the line in a fixed order (unknown options, stray
 * arguments, missing values, unwanted values, repeats, too many angles), then reads each value in
 * the order given, then checks output files against each other and options that need an output.
 * The first fault found ends the parse with `cl.error` set. Output file names are taken from the
 * raw argument bytes through `typed_values`, because the parser's text can merge different bytes
 * into the same character.
 */
#include "ui/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <utility>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "model/angle_reply.h"
#include "surface/core/number_text.h"
#include "surface/qt/export_formats.h"

namespace diathlasi {

namespace {

// The context the `QT_TRANSLATE_NOOP` markers and the `translate` calls below spell out literally;
// all of them must name the same string for the translations to be found.
constexpr const char* kContext = "diathlasi::CommandLine";

// For the texts marked in the table of options below.
QString words(const char* text) { return QCoreApplication::translate(kContext, text); }
// Decodes the bytes as UTF-8, as `QString::fromStdString` does.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The program's own options, in the order --help lists them. The value and
// its description are put into words when the help is shown; a description's
// lines are joined by "\n".
struct OptionSpec {
    // Also the name the parser reports in `optionNames`.
    const char* name;        // without the dashes
    // Only whether it is null matters to the parser; the text itself is shown in `--help`, put
    // into words.
    const char* value_name;  // nothing for an option without a value
    // May hold %1 and %2, which `figures_in_description` fills.
    const char* description;
    // Checked after parsing by counting the name in the parser's list of options found.
    bool once;  // given a second time, a fault
};

// Its order is the order of `--help` and of `command_line_options`. Only `angle`, `help` and
// `version` may be repeated.
constexpr std::array kOptions = {
    OptionSpec{"gradient", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "N"),
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "αρχική θέση της μπάρας του συντελεστή ταχύτητας, %1 έως %2\n"
                                 "(ο συντελεστής είναι N/100· συνήθως 25)"),
               true},
    OptionSpec{"zoom", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "N"),
               QT_TRANSLATE_NOOP("diathlasi::CommandLine", "αρχική θέση της μπάρας κλίμακας, %1 έως %2 (συνήθως 20)"),
               true},
    OptionSpec{"angle", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "ΜΟΙΡΕΣ"),
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "με --export: νέα ακτίνα σε αυτή τη γωνία, όπως με το κουμπί\n"
                                 "«Δώσε νέα τιμή για αρχική κλίση»· δίνεται έως %1 φορές"),
               false},
    OptionSpec{
        "rezoom", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "N"),
        QT_TRANSLATE_NOOP("diathlasi::CommandLine", "με --export: στο τέλος αλλάζει την κλίμακα σε N, όπως η μπάρα"),
        true},
    OptionSpec{"export", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "ΑΡΧΕΙΟ"),
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "χωρίς παράθυρα: κάνει ό,τι το «Συνέχισε», μετά τις --angle και\n"
                                 "την --rezoom, και γράφει την εικόνα στο ΑΡΧΕΙΟ χωρίς να χρειάζεται\n"
                                 "οθόνη· καταλήξεις: %1"),
               true},
    OptionSpec{
        "size", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "ΠxΥ"),
        QT_TRANSLATE_NOOP("diathlasi::CommandLine", "με --export: μέγεθος του σχεδίου σε pixel (συνήθως 1344x1080)"),
        true},
    OptionSpec{"bare", nullptr,
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "με --export: μόνο το σχέδιο του μαθήματος, χωρίς τους άξονες,\n"
                                 "το υπόμνημα και τη γραμμή των ρυθμίσεων"),
               true},
    OptionSpec{"layers", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "ΠΑΧΟΣ"),
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "με --export: το μέσο ως λεπτά στρώματα αυτού του πάχους (%1 έως %2)\n"
                                 "και κάθε ακτίνα μέσα από αυτά με τον νόμο του Snell"),
               true},
    OptionSpec{"exact-fronts", nullptr,
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "με --export: και τα ακριβή μέτωπα κύματος στους χρόνους των βημάτων"),
               true},
    OptionSpec{"previous-gradient", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "N"),
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "με --export: από κάτω, αχνά, τα μέτωπα και οι ακτίνες με τον συντελεστή\n"
                                 "N (%1 έως %2), όπως μετά από αλλαγή του συντελεστή"),
               true},
    OptionSpec{"travel-times", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "ΑΡΧΕΙΟ"),
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "χωρίς παράθυρα: γράφει τη δρομοχρονική καμπύλη στο ΑΡΧΕΙΟ, ως πίνακα\n"
                                 ".csv (x,T) ή ως εικόνα (%1)· δέχεται και --angle"),
               true},
    OptionSpec{"geophones", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "N|ΘΕΣΕΙΣ"),
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "σεισμική διασκόπηση: N γεώφωνα σε ίσες αποστάσεις στο πλάτος της εικόνας\n"
                                 "(1 έως 200, συνήθως 12), ή οι θέσεις τους x χωρισμένες με κόμμα: -40,0,25"),
               true},
    OptionSpec{"noise", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "ΕΠΙΠΕΔΟ"),
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "θόρυβος στα σεισμογράμματα, από 0 (συνήθως) έως 10· 1 είναι το πλάτος\n"
                                 "του κύματος που ανεβαίνει κατακόρυφα από την πηγή"),
               true},
    OptionSpec{
        "seed", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "N"),
        QT_TRANSLATE_NOOP("diathlasi::CommandLine", "ο σπόρος του θορύβου: ίδιος σπόρος, ίδιος θόρυβος (συνήθως 1)"),
        true},
    OptionSpec{"seismograms", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "ΑΡΧΕΙΟ"),
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "χωρίς παράθυρα: γράφει τα σεισμογράμματα των γεωφώνων, με τις\n"
                                 "αυτόματες αναγνώσεις των πρώτων αφίξεων, ως εικόνα (%1)"),
               true},
    OptionSpec{"survey", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "ΑΡΧΕΙΟ"),
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "χωρίς παράθυρα: γράφει πίνακα .csv με μία γραμμή ανά γεώφωνο,\n"
                                 "x,T_exact,T_pick (ακριβής πρώτη άφιξη και αυτόματη ανάγνωση)"),
               true},
    OptionSpec{"mystery", QT_TRANSLATE_NOOP("diathlasi::CommandLine", "ΑΡΧΕΙΟ"),
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "χωρίς παράθυρα: γράφει το μάθημα ως «Μυστήριο μέσο» για την τάξη, στο\n"
                                 "ΑΡΧΕΙΟ.mystery: ο συντελεστής της --gradient κρυμμένος σε κωδικό, με τα\n"
                                 "γεώφωνα, τον θόρυβο και τον σπόρο της διασκόπησης"),
               true},
    OptionSpec{"palette", "lesson|contrast",
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "με --export ή --travel-times: τα χρώματα της εικόνας, lesson του μαθήματος\n"
                                 "(συνήθως) ή contrast «Υψηλή αντίθεση», για προβολέα και ασπρόμαυρη εκτύπωση"),
               true},
    OptionSpec{"paper", "a4|letter",
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "για αρχεία .pdf: το χαρτί, a4 (συνήθως) ή letter· η εικόνα όσο μεγαλύτερη\n"
                                 "χωρά, με περιθώρια, τις ρυθμίσεις για τίτλο και το υπόμνημα δίπλα ή κάτω"),
               true},
    OptionSpec{"lang", "el|en",
               QT_TRANSLATE_NOOP("diathlasi::CommandLine",
                                 "γλώσσα: el ελληνικά (συνήθως), en αγγλικά· αλλιώς από τη\n"
                                 "μεταβλητή DIATHLASI_LANG"),
               true},
    OptionSpec{"help", nullptr, QT_TRANSLATE_NOOP("diathlasi::CommandLine", "αυτή η βοήθεια"), false},
    OptionSpec{"version", nullptr, QT_TRANSLATE_NOOP("diathlasi::CommandLine", "η έκδοση του προγράμματος"), false},
};

// What fills a description's %1, %2: the lesson's limits and the program's
// formats, from where they are defined.
QStringList figures_in_description(std::string_view option) {
    // Numbers in `QString::number`'s shortest form, so a limit of 25.0 reads "25".
    const auto range = [](double low, double high) { return QStringList{QString::number(low), QString::number(high)}; };
    if (option == "gradient" || option == "previous-gradient") return range(kGradientSettingMin, kGradientSettingMax);
    if (option == "zoom") return range(kZoomSettingMin, kZoomSettingMax);
    if (option == "layers") return range(kThinnestLayer, kThickestLayer);
    // `--angle` has a single placeholder: how many times it may be given.
    if (option == "angle") return {QString::number(kMaxAngles)};
    // Both export options list the file extensions the exporters accept.
    if (option == "export" || option == "travel-times") return {q(allowed_export_extensions())};
    // The other descriptions have no placeholders.
    return {};
}

// Qt's own options, read by the application object from the same line; those
// in the first list take a value. Qt writes them with one dash.
constexpr std::array<const char*, 15> kQtOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",   "display", "style", "stylesheet", "session",
    "qwindowgeometry", "qwindowtitle",       "qwindowicon",   "geometry", "title",   "name",  "icon"};
// Flags take no value; they are registered so the parser accepts them.
constexpr std::array<const char*, 5> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// An exact match against either list of Qt's option names.
bool is_qt_option(const QString& name) {
    const auto same = [&name](const char* n) { return name == QLatin1String(n); };
    return std::any_of(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), same) ||
           std::any_of(kQtFlags.begin(), kQtFlags.end(), same);
}

// True for our options that have a value name and for Qt's options in the value list. The parser's
// "h" for "-h" takes none.
bool takes_value(const QString& name) {
    const auto same = [&name](const char* n) { return name == QLatin1String(n); };
    return std::any_of(kOptions.begin(), kOptions.end(),
                       [&same](const OptionSpec& o) { return o.value_name != nullptr && same(o.name); }) ||
           std::any_of(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), same);
}

// How a message names an option: ours with two dashes, Qt's with one.
std::string option_shown(const QString& name) { return (is_qt_option(name) ? "-" : "--") + name.toStdString(); }

// The option's name in an argument: "--zoom=5" and "-zoom" give "zoom".
QString name_in(const QString& argument) {
    // Two leading dashes are dropped, otherwise one, and the name ends at the first "=". Callers
    // check that the argument starts with a dash, because without one this would drop its first
    // letter.
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.section(QLatin1Char('='), 0, 0);
}

// An unknown option as it was typed, for its message. The parser keeps only
// the name; the first argument that carries that name is the one.
std::string typed_option(const QStringList& args, const QString& name) {
    // "-foo=3" is reported as "-foo", with the dashes the user typed. The "--" form is used only
    // if no argument carries the name.
    for (const QString& a : args)
        if (a.startsWith(QLatin1Char('-')) && name_in(a) == name)
            return a.section(QLatin1Char('='), 0, 0).toStdString();
    return "--" + name.toStdString();
}

// `found` lists a name once for each time it was given, so this is how many times the option was
// typed.
int occurrences(const QStringList& found, const QString& name) {
    return static_cast<int>(std::count(found.begin(), found.end(), name));
}

}  // namespace

// A leading "+" is allowed once, and `from_chars` must read the whole rest. With low 1 and high
// 10: "+5" gives 5; "5x", "", "+", "++5" and "11" give nothing. A number too large for int also
// fails, through `from_chars`'s error.
std::optional<int> whole_number_in(std::string_view text, int low, int high) {
    int v = 0;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < low || v > high)
        return std::nullopt;
    return v;
}

// Split at the first "x" or "X". "1344x1080" gives 1344 by 1080. "1344x" and "12x3x4" fail,
// because the part after the split must be a whole number.
std::optional<PictureSize> picture_size_named(std::string_view text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = whole_number_in(text.substr(0, x), 1, kMaxPictureSide);
    const auto h = whole_number_in(text.substr(x + 1), 1, kMaxPictureSide);
    if (!w || !h) return std::nullopt;
    return PictureSize{*w, *h};
}

// Either a count or a comma list. "12" and "+12" mean twelve evenly spaced geophones with no
// positions. "0" fails the range check. "-40,0,25" has a minus sign and a comma, so it reads as
// three positions.
std::optional<SurveySettings> geophones_named(std::string_view text) {
    SurveySettings survey;
    // A whole number alone is a count (a single geophone at a whole place
    // is written with a decimal point: "25.0").
    if (!text.empty() && text.find_first_not_of("+0123456789") == std::string_view::npos) {
        const auto count = whole_number_in(text, 1, kMaxGeophones);
        if (!count) return std::nullopt;
        survey.count = *count;
        return survey;
    }
    std::vector<double> positions;
    while (true) {
        const auto comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        double x = 0;
        // `read_double` must consume the whole item. An empty item, as in "1,,2" or a trailing
        // comma "1,", fails.
        const auto [end, ec] = read_double(item.data(), item.data() + item.size(), x);
        // Within the reach of the widest view the zoom allows, and then some.
        if (item.empty() || ec != std::errc() || end != item.data() + item.size() || !(std::fabs(x) <= 1e6))
            return std::nullopt;
        positions.push_back(x);
        // Checked after each push, so one position more than `kMaxGeophones` fails.
        if (positions.size() > static_cast<std::size_t>(kMaxGeophones)) return std::nullopt;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // For a list, the count is the number of positions.
    survey.count = static_cast<int>(positions.size());
    survey.positions = std::move(positions);
    return survey;
}

// Exact and case-sensitive: "EL" is not known.
std::optional<Language> language_named(std::string_view name) {
    if (name == "el") return Language::Greek;
    if (name == "en") return Language::English;
    return std::nullopt;
}

bool known_export_extension(std::string_view file_name) {
    // Known when an export format is found for the name; the length is passed because the view
    // need not end in a null character.
    return export_format_for(QString::fromUtf8(file_name.data(), static_cast<qsizetype>(file_name.size()))) != nullptr;
}

std::string allowed_export_extensions() {
    //: Joins the last file extension to the others: ".png, .svg, .pdf και .json".
    return export_extension_list(QCoreApplication::translate("diathlasi::CommandLine", " και ")).toStdString();
}

namespace {

// The values of the options that take one, each with the bytes of its own
// argument, in the order given. The parser reads the line as UTF-8, where
// every invalid byte becomes U+FFFD: "\xff.png" and "\xef\xbf\xbd.png" read
// the same, and only the argument itself tells which file is meant. The line
// is walked as the parser walks it: "--" ends the options, a value follows
// "=" or is the next argument, whatever it starts with.
std::vector<std::pair<QString, std::string>> typed_values(const std::vector<std::string>& args) {
    // Example: {"--export", "\xff.png"} gives ("export", "\xff.png"), and "--zoom=5" gives
    // ("zoom", "5"). A lone "-" and non-options are skipped. An option without "=" that takes no
    // value records nothing and does not consume the next argument.
    std::vector<std::pair<QString, std::string>> values;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (arg == "--") break;
        if (arg.size() < 2 || arg.front() != '-') continue;
        const std::size_t dashes = arg.starts_with("--") ? 2 : 1;
        const std::size_t eq = arg.find('=');
        const QString name = q(arg.substr(dashes, eq == std::string::npos ? std::string::npos : eq - dashes));
        if (eq != std::string::npos)
            values.emplace_back(name, arg.substr(eq + 1));
        else if (takes_value(name) && k + 1 < args.size())
            values.emplace_back(name, args[++k]);
    }
    return values;
}

// The typed bytes of the `index`th value of option `name`.
std::optional<std::string> typed_value(const std::vector<std::pair<QString, std::string>>& values, const QString& name,
                                       int index = 0) {
    // Post-decrement: the first match is returned for index 0, the second for index 1, and so on.
    for (const auto& [n, value] : values)
        if (n == name && index-- == 0) return value;
    return std::nullopt;
}

// Where a file name leads as the export writes it: links followed, then
// the folders made absolute and canonical, so that "a.png", "./a.png",
// "d/../a.png" and a link to a.png are one file.
std::filesystem::path written_file(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path path = fs::absolute(fs::path(name), ec);
    // At most 40 hops, so a loop of links ends with the path reached so far.
    for (int depth = 0; depth < 40; ++depth) {
        if (!fs::is_symlink(fs::symlink_status(path, ec))) break;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) break;
        // A relative link target is resolved against the folder of the link, not the working
        // folder.
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    const fs::path canonical = fs::weakly_canonical(path, ec);
    // `weakly_canonical` resolves the part that exists and keeps the rest; if it fails, the path
    // after following links is used. `lexically_normal` then removes "." and "..".
    return (ec ? path : canonical).lexically_normal();
}

// `equivalent` is true only when both files exist and are one; the error code keeps a missing file
// from throwing, and that case falls to comparing the paths that would be written.
bool same_file(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Both there already: one file also under two hard links.
    if (std::filesystem::equivalent(a, b, ec)) return true;
    return written_file(a) == written_file(b);
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
    CommandLine cl;
    // Local to each call, so nothing parsed before carries over.
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform"); ours are read with one
    // dash as well as two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The value name only tells the parser that the option takes one.
    for (const OptionSpec& o : kOptions) {
        QStringList names{QLatin1String(o.name)};
        // "-h" is reported by the parser as "h", apart from "help".
        if (o.name == std::string_view("help")) names << QStringLiteral("h");
        // The description is left empty because `command_line_help` builds the help text itself;
        // "v" only marks the option as taking a value.
        parser.addOption(QCommandLineOption(names, QString(), o.value_name ? QStringLiteral("v") : QString()));
    }
    // Qt's options are registered so the parser accepts them; their values are not read here.
    for (const char* name : kQtOptionsWithValue)
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("v")));
    for (const char* name : kQtFlags) parser.addOption(QCommandLineOption(QLatin1String(name)));

    QStringList line;
    // Each argument is decoded as UTF-8; invalid bytes become U+FFFD, which is why file names come
    // from `typed` instead.
    for (const std::string& a : args) line << q(a);
    const auto typed = typed_values(args);
    // The parser takes the first entry as the program's name, so one is put in front of the
    // arguments.
    const bool parsed = parser.parse(QStringList{QStringLiteral("diathlasi")} + line);
    // Repeats stay in this list, which `occurrences` and the value loop below rely on.
    const QStringList found = parser.optionNames();  // in the order given, "h" for "-h"

    // The language first, so that whatever else is wrong is told in it.
    for (const QString& value : parser.values(QStringLiteral("lang"))) {
        // The first valid value wins. An unknown one is skipped here and reported as
        // `UnknownLanguage` in the value loop below, unless an earlier fault comes first.
        if (const auto named = language_named(value.toStdString())) {
            cl.language = named;
            break;
        }
    }
    // These are read before any fault check, so they are set even on a line that ends with an
    // error.
    cl.help = parser.isSet(QStringLiteral("help"));
    cl.version = parser.isSet(QStringLiteral("version"));
    cl.bare = parser.isSet(QStringLiteral("bare"));

    // Returns a copy of `cl` with the error set; whatever was read before the fault stays in it.
    auto fault = [&cl](UsageError::Kind kind, std::string option = {}, std::string value = {}) {
        cl.error = UsageError{kind, std::move(option), std::move(value)};
        return cl;
    };

    // What the program does not know, then what is missing or too much, and
    // only then the values, in the order they were given.
    if (!parser.unknownOptionNames().isEmpty())
        return fault(UsageError::Kind::UnknownOption, typed_option(line, parser.unknownOptionNames().front()));
    // The first argument that is not an option, such as "5" in "--bare 5".
    if (!parser.positionalArguments().isEmpty())
        return fault(UsageError::Kind::StrayArgument, {}, parser.positionalArguments().front().toStdString());
    for (const QString& name : found) {
        // An option given more often than it has values was left without one at the end of the
        // line: "--zoom" as the last argument gives `MissingValue` "--zoom".
        if (takes_value(name) && parser.values(name).size() < occurrences(found, name))
            return fault(UsageError::Kind::MissingValue, option_shown(name));
    }
    // Reached only when none of the checks above found the fault the parser met.
    if (!parsed) {
        // The one fault left to the parser: a value given to an option that takes none.
        for (const QString& a : line) {
            const QString name = name_in(a);
            // "--bare=1" gives `UnwantedValue` "--bare".
            if (a.startsWith(QLatin1Char('-')) && a.contains(QLatin1Char('=')) && found.contains(name) &&
                !takes_value(name))
                return fault(UsageError::Kind::UnwantedValue, a.section(QLatin1Char('='), 0, 0).toStdString());
        }
        // If no such argument is found, the parser's own text is passed on as the option.
        return fault(UsageError::Kind::UnknownOption, parser.errorText().toStdString());
    }
    for (const OptionSpec& o : kOptions) {
        // "--zoom 5 --zoom=6" gives `GivenTwice` "--zoom".
        if (o.once && occurrences(found, QLatin1String(o.name)) > 1)
            return fault(UsageError::Kind::GivenTwice, std::string("--") + o.name);
    }
    // Compared with the values actually read, before any angle is parsed.
    if (parser.values(QStringLiteral("angle")).size() > static_cast<qsizetype>(kMaxAngles))
        return fault(UsageError::Kind::TooManyAngles, "--angle");

    // The survey is on once any of its options is given.
    const auto survey = [&cl]() -> SurveySettings& {
        // Made on first use with default settings, so any survey option, even an output file
        // alone, switches the survey on.
        if (!cl.survey) cl.survey.emplace();
        return *cl.survey;
    };
    // Each "angle" in `found` takes the next value, so the angles keep the order they were typed.
    int angle_index = 0;
    for (const QString& name : found) {
        const std::string option = "--" + name.toStdString();
        // Records the error instead of returning, so the check after the chain catches it. For
        // "--seed" the target is a local variable.
        const auto ranged = [&](std::optional<int>& into, int low, int high) {
            const std::string value = parser.value(name).toStdString();
            into = whole_number_in(value, low, high);
            if (!into) cl.error = UsageError{UsageError::Kind::NotInRange, option, value, low, high};
        };
        if (name == QLatin1String("gradient")) {
            ranged(cl.gradient, kGradientSettingMin, kGradientSettingMax);
        } else if (name == QLatin1String("zoom")) {
            ranged(cl.zoom, kZoomSettingMin, kZoomSettingMax);
        } else if (name == QLatin1String("rezoom")) {
            ranged(cl.rezoom, kZoomSettingMin, kZoomSettingMax);
        } else if (name == QLatin1String("angle")) {
            // Only checked here; the text is kept as typed, to be read later the way a prompt
            // reply is.
            std::string value = parser.values(name).at(angle_index++).toStdString();
            if (!parse_angle_degrees(value)) return fault(UsageError::Kind::NotAnAngle, option, value);
            cl.angles.push_back(std::move(value));
        } else if (name == QLatin1String("export")) {
            std::string value = parser.value(name).toStdString();
            // "--export=" gives an empty value, which gets a fault of its own.
            if (value.empty()) return fault(UsageError::Kind::NoExportFile, option);
            if (!known_export_extension(value)) return fault(UsageError::Kind::UnknownExportType, option, value);
            // The extension is checked on the decoded text, but the file name kept is the one made
            // from the typed bytes; the decoded text is used only if no typed value is found.
            cl.export_file = typed_value(typed, name).value_or(std::move(value));
        } else if (name == QLatin1String("size")) {
            const std::string value = parser.value(name).toStdString();
            const auto size = picture_size_named(value);
            if (!size) return fault(UsageError::Kind::BadSize, option, value);
            cl.width = size->width;
            cl.height = size->height;
        } else if (name == QLatin1String("layers")) {
            const std::string value = parser.value(name).toStdString();
            double t = 0;
            const auto [end, ec] = read_double(value.data(), value.data() + value.size(), t);
            if (value.empty() || ec != std::errc() || end != value.data() + value.size() ||
                !(t >= kThinnestLayer && t <= kThickestLayer))
                return fault(UsageError::Kind::BadLayerThickness, option, value);
            // Range checked with `!(…)` so that a NaN thickness fails too.
            cl.overlays.layer_thickness = t;
        } else if (name == QLatin1String("exact-fronts")) {
            cl.overlays.exact_fronts = true;
        } else if (name == QLatin1String("previous-gradient")) {
            ranged(cl.previous_gradient, kGradientSettingMin, kGradientSettingMax);
            // The overlay is on only when the value was in range; otherwise the error is caught
            // after the chain.
            cl.overlays.previous = cl.previous_gradient.has_value();
        } else if (name == QLatin1String("travel-times")) {
            std::string value = parser.value(name).toStdString();
            // Only ".csv" or ".CSV" as typed; other spellings pass only if an export format
            // accepts them.
            if (!value.ends_with(".csv") && !value.ends_with(".CSV") && !known_export_extension(value))
                return fault(UsageError::Kind::UnknownTravelTimesType, option, value);
            cl.travel_times_file = typed_value(typed, name).value_or(std::move(value));
        } else if (name == QLatin1String("palette")) {
            const std::string value = parser.value(name).toStdString();
            const auto palette = palette_named(value);
            if (!palette) return fault(UsageError::Kind::UnknownPalette, option, value);
            cl.palette = *palette;
        } else if (name == QLatin1String("paper")) {
            const std::string value = parser.value(name).toStdString();
            const auto paper = paper_named(value);
            if (!paper) return fault(UsageError::Kind::UnknownPaper, option, value);
            cl.paper = *paper;
        } else if (name == QLatin1String("lang")) {
            const std::string value = parser.value(name).toStdString();
            if (!language_named(value)) return fault(UsageError::Kind::UnknownLanguage, option, value);
        } else if (name == QLatin1String("geophones")) {
            const std::string value = parser.value(name).toStdString();
            const auto named = geophones_named(value);
            if (!named) return fault(UsageError::Kind::BadGeophones, option, value);
            // Both fields are replaced, so a count clears any positions and the other way round.
            survey().count = named->count;
            survey().positions = named->positions;
        } else if (name == QLatin1String("noise")) {
            const std::string value = parser.value(name).toStdString();
            double level = 0;
            const auto [end, ec] = read_double(value.data(), value.data() + value.size(), level);
            if (value.empty() || ec != std::errc() || end != value.data() + value.size() ||
                !(level >= 0 && level <= kMaxNoise))
                return fault(UsageError::Kind::BadNoise, option, value);
            survey().noise = level;
        } else if (name == QLatin1String("seed")) {
            std::optional<int> seed;
            ranged(seed, 0, std::numeric_limits<int>::max());
            // From 0 to the largest int, widened to the seed's 64 bits.
            if (seed) survey().seed = static_cast<std::uint64_t>(*seed);
        } else if (name == QLatin1String("seismograms")) {
            std::string value = parser.value(name).toStdString();
            if (!known_export_extension(value)) return fault(UsageError::Kind::UnknownSeismogramsType, option, value);
            cl.seismograms_file = typed_value(typed, name).value_or(std::move(value));
            // Seismograms need a survey, so this one turns it on even without "--geophones".
            survey();
        } else if (name == QLatin1String("survey")) {
            std::string value = parser.value(name).toStdString();
            if (!value.ends_with(".csv") && !value.ends_with(".CSV"))
                return fault(UsageError::Kind::UnknownSurveyType, option, value);
            cl.survey_file = typed_value(typed, name).value_or(std::move(value));
            survey();
        } else if (name == QLatin1String("mystery")) {
            std::string value = parser.value(name).toStdString();
            // The window's «Άνοιγμα μυστηρίου…» lists these names.
            if (!QString::fromStdString(value).endsWith(QLatin1String(".mystery"), Qt::CaseInsensitive))
                return fault(UsageError::Kind::UnknownMysteryType, option, value);
            cl.mystery_file = typed_value(typed, name).value_or(std::move(value));
        }
        // Catches the faults that `ranged` recorded without returning.
        if (cl.error) return cl;
    }
    // The second would silently replace the first.
    if (cl.export_file && cl.travel_times_file && same_file(*cl.export_file, *cl.travel_times_file))
        return fault(UsageError::Kind::SameOutputFile, "--travel-times", *cl.travel_times_file);
    // The order matters: the loop reports the later option of a pair as the option and the earlier
    // one as the value.
    const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
        {"--export", &cl.export_file},
        {"--travel-times", &cl.travel_times_file},
        {"--seismograms", &cl.seismograms_file},
        {"--survey", &cl.survey_file},
        {"--mystery", &cl.mystery_file}};
    // Each pair once. "--export a.png --seismograms ./a.png" gives `SameOutputs` with option
    // "--seismograms" and value "--export".
    for (std::size_t a = 0; a < std::size(outputs); ++a)
        for (std::size_t b = a + 1; b < std::size(outputs); ++b)
            if (*outputs[a].second && *outputs[b].second && same_file(**outputs[a].second, **outputs[b].second))
                return fault(UsageError::Kind::SameOutputs, outputs[b].first, outputs[a].first);
    // Every output other than the export, the mystery file included.
    const bool other_output = cl.travel_times_file || cl.seismograms_file || cl.survey_file || cl.mystery_file;
    // The palette colours only the picture export and the travel-time file.
    if (!cl.export_file && !cl.travel_times_file && parser.isSet(QStringLiteral("palette")))
        return fault(UsageError::Kind::OnlyWithExport, "--palette");
    // A mystery shows no rays: its file carries the medium and the survey only.
    const bool rays_output = cl.travel_times_file || cl.seismograms_file || cl.survey_file;
    // Only a PDF is printed on paper: on anything else the option would
    // change nothing, and a quiet nothing is worse than a word.
    if (parser.isSet(QStringLiteral("paper"))) {
        const auto is_pdf = [](const std::optional<std::string>& file) {
            return file && QString::fromStdString(*file).endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
        };
        // At least one of these three outputs must end in ".pdf", in any letter case; a mystery or
        // survey file does not count.
        if (!is_pdf(cl.export_file) && !is_pdf(cl.travel_times_file) && !is_pdf(cl.seismograms_file))
            return fault(UsageError::Kind::PaperOnlyForPdf, "--paper");
    }
    if (!cl.export_file) {
        // The travel-time curve shows the exits of the rays asked for.
        for (const char* option : {"angle", "rezoom", "size", "bare", "layers", "exact-fronts", "previous-gradient"})
            if (parser.isSet(QLatin1String(option)) && !(rays_output && option == std::string_view("angle")))
                return fault(UsageError::Kind::OnlyWithExport, std::string("--") + option);
        // The survey's settings need something to write.
        if (!other_output)
            for (const char* option : {"geophones", "noise", "seed"})
                if (parser.isSet(QLatin1String(option)))
                    return fault(UsageError::Kind::OnlyWithExport, std::string("--") + option);
    }
    // Here `cl.error` is empty.
    return cl;
}

std::string usage_message(const UsageError& e) {
    using Kind = UsageError::Kind;
    // Option and value both pass through `one_line_value` before they are shown.
    const QString option = q(one_line_value(e.option));
    const QString value = q(one_line_value(e.value));
    QString m;
    // Several placeholders are filled in one pass, so that a value that looks
    // like one ("%2") stays as typed.
    switch (e.kind) {
        case Kind::UnknownOption:
            m = QCoreApplication::translate("diathlasi::CommandLine", "άγνωστη επιλογή «%1» (δείτε --help)")
                    .arg(option);
            break;
        case Kind::StrayArgument:
            m = QCoreApplication::translate("diathlasi::CommandLine", "περιττό όρισμα «%1» (δείτε --help)").arg(value);
            break;
        case Kind::MissingValue:
            m = QCoreApplication::translate("diathlasi::CommandLine", "η επιλογή %1 χρειάζεται τιμή").arg(option);
            break;
        case Kind::UnwantedValue:
            m = QCoreApplication::translate("diathlasi::CommandLine", "η επιλογή %1 δεν παίρνει τιμή").arg(option);
            break;
        case Kind::GivenTwice:
            m = QCoreApplication::translate("diathlasi::CommandLine", "η επιλογή %1 δίνεται μία φορά μόνο").arg(option);
            break;
        case Kind::TooManyAngles:
            m = QCoreApplication::translate("diathlasi::CommandLine", "δίνονται το πολύ %1 επιλογές --angle")
                    .arg(static_cast<qulonglong>(kMaxAngles));
            break;
        case Kind::NotInRange:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "η τιμή «%1» της %2 πρέπει να είναι ακέραιος από %3 έως %4")
                    .arg(value, option, QString::number(e.low), QString::number(e.high));
            break;
        case Kind::NotAnAngle:
            m = QCoreApplication::translate("diathlasi::CommandLine", "η γωνία «%1» δεν είναι αριθμός μοιρών")
                    .arg(value);
            break;
        case Kind::NoExportFile:
            m = QCoreApplication::translate("diathlasi::CommandLine", "η επιλογή --export χρειάζεται όνομα αρχείου");
            break;
        case Kind::UnknownExportType:
            m = QCoreApplication::translate("diathlasi::CommandLine", "άγνωστος τύπος αρχείου «%1»: επιτρέπονται %2")
                    .arg(value, q(allowed_export_extensions()));
            break;
        case Kind::BadSize:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "το μέγεθος «%1» πρέπει να είναι ΠΛΑΤΟΣxΥΨΟΣ σε pixel, από 1 έως %2")
                    .arg(value, QString::number(kMaxPictureSide));
            break;
        case Kind::UnknownPalette:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "άγνωστα χρώματα «%1»: επιτρέπονται lesson (του μαθήματος) και "
                                            "contrast (υψηλή αντίθεση)")
                    .arg(value);
            break;
        case Kind::UnknownPaper:
            m = QCoreApplication::translate("diathlasi::CommandLine", "άγνωστο χαρτί «%1»: επιτρέπονται a4 και letter")
                    .arg(value);
            break;
        case Kind::PaperOnlyForPdf:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "η %1 ισχύει μόνο όταν γράφεται αρχείο .pdf (με --export, --travel-times "
                                            "ή --seismograms)")
                    .arg(option);
            break;
        case Kind::UnknownLanguage:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "άγνωστη γλώσσα «%1»: επιτρέπονται el (ελληνικά) και en (αγγλικά)")
                    .arg(value);
            break;
        case Kind::OnlyWithExport:
            m = QCoreApplication::translate("diathlasi::CommandLine", "η επιλογή %1 ισχύει μόνο μαζί με --export")
                    .arg(option);
            break;
        case Kind::BadLayerThickness:
            m = QCoreApplication::translate(
                    "diathlasi::CommandLine",
                    "το πάχος «%1» της --layers πρέπει να είναι αριθμός από %2 έως %3, με τελεία")
                    .arg(value, QString::number(kThinnestLayer), QString::number(kThickestLayer));
            break;
        case Kind::SameOutputFile:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "η --export και η --travel-times γράφουν στο ίδιο αρχείο «%1»: δώστε δύο "
                                            "διαφορετικά ονόματα")
                    .arg(value);
            break;
        case Kind::BadGeophones:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "τα γεώφωνα «%1» πρέπει να είναι ένας ακέραιος από 1 έως %2 ή έως %2 "
                                            "θέσεις x χωρισμένες με κόμμα, με τελεία για τα δεκαδικά")
                    .arg(value, QString::number(kMaxGeophones));
            break;
        case Kind::BadNoise:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "ο θόρυβος «%1» πρέπει να είναι αριθμός από 0 έως %2, με τελεία")
                    .arg(value, QString::number(kMaxNoise));
            break;
        case Kind::UnknownSeismogramsType:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "άγνωστος τύπος αρχείου «%1» για την --seismograms: επιτρέπονται %2")
                    .arg(value, q(allowed_export_extensions()));
            break;
        case Kind::UnknownSurveyType:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "το αρχείο «%1» της --survey πρέπει να τελειώνει σε .csv")
                    .arg(value);
            break;
        case Kind::UnknownMysteryType:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "το αρχείο «%1» της --mystery πρέπει να τελειώνει σε .mystery")
                    .arg(value);
            break;
        case Kind::SameOutputs:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "η %1 και η %2 γράφουν στο ίδιο αρχείο: δώστε διαφορετικά ονόματα")
                    .arg(value, option);
            break;
        case Kind::UnknownTravelTimesType:
            m = QCoreApplication::translate("diathlasi::CommandLine",
                                            "άγνωστος τύπος αρχείου «%1» για την --travel-times: επιτρέπονται .csv, %2")
                    .arg(value, q(allowed_export_extensions()));
            break;
    }
    return m.toStdString();
}

// Empty when there is no error.
std::string usage_message(const CommandLine& cl) { return cl.error ? usage_message(*cl.error) : std::string(); }

std::vector<std::string> command_line_options() {
    std::vector<std::string> names;
    // Our options only, with two dashes, in table order; Qt's options and "-h" are not listed.
    for (const OptionSpec& o : kOptions) names.push_back(std::string("--") + o.name);
    return names;
}

std::string command_line_help() {
    QString help = QCoreApplication::translate(
        "diathlasi::CommandLine",
        "Χρήση: diathlasi [--gradient N] [--zoom N] [--angle ΜΟΙΡΕΣ]... [--rezoom N]\n"
        "                 [--export ΑΡΧΕΙΟ [--size ΠΛΑΤΟΣxΥΨΟΣ] [--bare] [--layers ΠΑΧΟΣ]\n"
        "                                  [--exact-fronts] [--previous-gradient N]]\n"
        "                 [--travel-times ΑΡΧΕΙΟ] [--geophones N|ΘΕΣΕΙΣ] [--noise ΕΠΙΠΕΔΟ]\n"
        "                 [--seed N] [--seismograms ΑΡΧΕΙΟ] [--survey ΑΡΧΕΙΟ.csv]\n"
        "                 [--mystery ΑΡΧΕΙΟ.mystery]\n"
        "                 [--palette lesson|contrast] [--paper a4|letter] [--lang el|en]\n"
        "\n"
        "Διάθλαση σεισμικών κυμάτων σε μέσο όπου η ταχύτητα αυξάνει γραμμικά με το βάθος.\n"
        "Χωρίς επιλογές ανοίγει το εισαγωγικό παράθυρο.\n");
    help += QLatin1Char('\n');

    // Two columns: the option with its value, then its description, whose
    // further lines start under its first.
    QStringList heads;
    // At least 18 columns, and wider to fit the longest head plus two spaces. With the
    // untranslated names that head is "  --palette lesson|contrast", 28 characters, which makes
    // the column 30 wide.
    int width = 18;
    for (const OptionSpec& o : kOptions) {
        QString head = QStringLiteral("  --") + QLatin1String(o.name);
        // Value names such as "lesson|contrast" are not marked for translation, so the lookup
        // returns them unchanged.
        if (o.value_name) head += QLatin1Char(' ') + words(o.value_name);
        width = std::max(width, static_cast<int>(head.size()) + 2);
        heads << head;
    }
    for (std::size_t k = 0; k < kOptions.size(); ++k) {
        QString text = words(kOptions[k].description);
        // Each `arg` fills the lowest placeholder left, so the first figure goes to %1 and the
        // second to %2.
        for (const QString& figure : figures_in_description(kOptions[k].name)) text = text.arg(figure);
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Padded to the column's width; since every head is at least two shorter than that, two
        // spaces always separate head from text.
        help += heads[static_cast<qsizetype>(k)].leftJustified(width) + lines.front() + QLatin1Char('\n');
        // Further lines of a description start under its first line.
        for (qsizetype i = 1; i < lines.size(); ++i)
            help += QString(width, QLatin1Char(' ')) + lines[i] + QLatin1Char('\n');
    }

    help += QLatin1Char('\n');
    help += QCoreApplication::translate(
        "diathlasi::CommandLine",
        "Οι επιλογές εκτός από την --angle δίνονται μία φορά η καθεμία· η τιμή\n"
        "γράφεται και μετά από =, για παράδειγμα --zoom=20.\n"
        "Παράδειγμα: diathlasi --gradient 10 --angle 45 --export εικόνα.png\n"
        "Κωδικοί εξόδου: 0 επιτυχία, 1 το αρχείο δεν γράφτηκε, 2 λάθος επιλογή ή χωρίς οθόνη.\n");
    return help.toStdString();
}

// The option wins over the environment, and an unset or empty variable leaves the language as the
// default of `LanguageChoice`. An unknown value sets only the error, leaving the language
// unchosen.
LanguageChoice choose_language(std::optional<Language> option, const char* environment) {
    LanguageChoice choice;
    if (option) {
        choice.language = *option;
    } else if (environment != nullptr && *environment != '\0') {
        if (const auto named = language_named(environment)) {
            choice.language = *named;
        } else {
            // No language is chosen yet to tell this in, so it stays in the
            // program's own.
            choice.error = "η μεταβλητή DIATHLASI_LANG έχει άγνωστη γλώσσα «" + one_line_value(environment) +
                           "»: επιτρέπονται el (ελληνικά) και en (αγγλικά)";
        }
    }
    return choice;
}

}  // namespace diathlasi
