#include "ui/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include <QCoreApplication>
#include <QString>

#include "model/angle_reply.h"
#include "surface/qt/export_formats.h"

namespace diathlasi {

namespace {

// Qt's own options; those in the first list take a value.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-display", "-style", "-stylesheet",
    "-session", "-qwindowgeometry", "-qwindowtitle", "-qwindowicon", "-geometry", "-title", "-name", "-icon"};
constexpr std::array<std::string_view, 5> kQtFlags = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

std::optional<int> whole_number(std::string_view s) {
    int v = 0;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

bool known_extension(std::string_view file) {
    return export_format_for(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()))) != nullptr;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
    CommandLine cl;
    auto fail = [&cl](const QString& message) {
        if (cl.error.empty()) cl.error = message.toStdString();
    };
    auto ranged = [&](const std::string& option, const std::string& value, int lo, int hi) -> std::optional<int> {
        const auto v = whole_number(value);
        if (!v || *v < lo || *v > hi) {
            fail(QCoreApplication::translate("diathlasi::CommandLine",
                                             "η τιμή «%1» της %2 πρέπει να είναι ακέραιος από %3 έως %4")
                     .arg(q(value), q(option), QString::number(lo), QString::number(hi)));
            return std::nullopt;
        }
        return v;
    };

    bool size_given = false;
    // The whole line is read even past a fault: a --lang after it still
    // chooses the language the fault is told in. The first fault is the one told.
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string arg = args[k];
        if (among(kQtOptionsWithValue, arg)) {
            ++k;
            continue;
        }
        if (among(kQtFlags, arg)) continue;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
            continue;
        }
        if (arg == "--version") {
            cl.version = true;
            continue;
        }
        std::string value;
        bool inline_value = false;
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inline_value = true;
        }
        const bool takes_value = arg == "--gradient" || arg == "--zoom" || arg == "--angle" || arg == "--rezoom" ||
                                 arg == "--export" || arg == "--size" || arg == "--lang";
        if (!takes_value) {
            fail(arg.rfind('-', 0) == 0
                     ? QCoreApplication::translate("diathlasi::CommandLine", "άγνωστη επιλογή «%1» (δείτε --help)")
                           .arg(q(arg))
                     : QCoreApplication::translate("diathlasi::CommandLine", "περιττό όρισμα «%1» (δείτε --help)")
                           .arg(q(arg)));
            continue;
        }
        if (!inline_value) {
            if (k + 1 >= args.size()) {
                fail(QCoreApplication::translate("diathlasi::CommandLine", "η επιλογή %1 χρειάζεται τιμή").arg(q(arg)));
                break;
            }
            value = args[++k];
        }
        if (arg == "--gradient") {
            cl.gradient = ranged(arg, value, -10, 30);
        } else if (arg == "--zoom") {
            cl.zoom = ranged(arg, value, 1, 100);
        } else if (arg == "--rezoom") {
            cl.rezoom = ranged(arg, value, 1, 100);
        } else if (arg == "--angle") {
            if (!parse_angle_degrees(value))
                fail(QCoreApplication::translate("diathlasi::CommandLine", "η γωνία «%1» δεν είναι αριθμός μοιρών")
                         .arg(q(value)));
            else
                cl.angles.push_back(value);
        } else if (arg == "--export") {
            if (value.empty())
                fail(QCoreApplication::translate("diathlasi::CommandLine",
                                                 "η επιλογή --export χρειάζεται όνομα αρχείου"));
            else if (!known_extension(value))
                fail(QCoreApplication::translate("diathlasi::CommandLine", "άγνωστος τύπος αρχείου «%1»: επιτρέπονται %2")
                         .arg(q(value), export_extension_list(QCoreApplication::translate(
                                            "diathlasi::CommandLine", " και ",
                                            "before the last of the allowed extensions"))));
            else
                cl.export_file = value;
        } else if (arg == "--size") {
            size_given = true;
            const auto x = value.find_first_of("xX");
            const auto w = x == std::string::npos ? std::nullopt : whole_number(value.substr(0, x));
            const auto h = x == std::string::npos ? std::nullopt : whole_number(value.substr(x + 1));
            // Large enough for a poster, small enough to fit in memory.
            if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) {
                fail(QCoreApplication::translate(
                         "diathlasi::CommandLine",
                         "το μέγεθος «%1» πρέπει να είναι ΠΛΑΤΟΣxΥΨΟΣ σε pixel, από 1 έως 16384")
                         .arg(q(value)));
            } else {
                cl.width = *w;
                cl.height = *h;
            }
        } else if (arg == "--lang") {
            cl.language = language_named(value);
            if (!cl.language)
                fail(QCoreApplication::translate("diathlasi::CommandLine",
                                                 "άγνωστη γλώσσα «%1»: επιτρέπονται el (ελληνικά) και en (αγγλικά)")
                         .arg(q(value)));
        }
    }
    if (cl.error.empty() && !cl.export_file) {
        const auto export_only = [&](const char* option) {
            fail(QCoreApplication::translate("diathlasi::CommandLine", "η επιλογή %1 ισχύει μόνο μαζί με --export")
                     .arg(QLatin1String(option)));
        };
        if (!cl.angles.empty()) export_only("--angle");
        else if (cl.rezoom) export_only("--rezoom");
        else if (size_given) export_only("--size");
    }
    return cl;
}

std::string command_line_help() {
    return QCoreApplication::translate(
               "diathlasi::CommandLine",
               "Χρήση: diathlasi [--gradient N] [--zoom N] [--angle ΜΟΙΡΕΣ]... [--rezoom N]\n"
               "                 [--export ΑΡΧΕΙΟ [--size ΠΛΑΤΟΣxΥΨΟΣ]] [--lang el|en]\n"
               "\n"
               "Διάθλαση σεισμικών κυμάτων σε μέσο όπου η ταχύτητα αυξάνει γραμμικά με το βάθος.\n"
               "Χωρίς επιλογές ανοίγει το εισαγωγικό παράθυρο.\n"
               "\n"
               "  --gradient N      αρχική θέση της μπάρας του συντελεστή ταχύτητας, -10 έως 30\n"
               "                    (ο συντελεστής είναι N/100· συνήθως 25)\n"
               "  --zoom N          αρχική θέση της μπάρας κλίμακας, 1 έως 100 (συνήθως 20)\n"
               "  --angle ΜΟΙΡΕΣ    με --export: νέα ακτίνα σε αυτή τη γωνία, όπως με το κουμπί\n"
               "                    «Δώσε νέα τιμή για αρχική κλίση»· δίνεται όσες φορές θέλετε\n"
               "  --rezoom N        με --export: στο τέλος αλλάζει την κλίμακα σε N, όπως η μπάρα\n"
               "  --export ΑΡΧΕΙΟ   χωρίς παράθυρα: κάνει ό,τι το «Συνέχισε», μετά τις --angle και\n"
               "                    την --rezoom, και γράφει την εικόνα στο ΑΡΧΕΙΟ (.png, .svg,\n"
               "                    .pdf ή .json) χωρίς να χρειάζεται οθόνη\n"
               "  --size ΠxΥ        με --export: μέγεθος της εικόνας σε pixel (συνήθως 1344x1080)\n"
               "  --lang el|en      γλώσσα: el ελληνικά (συνήθως), en αγγλικά· αλλιώς από τη\n"
               "                    μεταβλητή DIATHLASI_LANG\n"
               "  --help            αυτή η βοήθεια\n"
               "  --version         η έκδοση του προγράμματος\n"
               "\n"
               "Παράδειγμα: diathlasi --gradient 10 --angle 45 --export εικόνα.png\n"
               "Κωδικοί εξόδου: 0 επιτυχία, 1 το αρχείο δεν γράφτηκε, 2 λάθος επιλογή ή χωρίς οθόνη.\n")
        .toStdString();
}

std::optional<Language> language_named(std::string_view name) {
    if (name == "el") return Language::Greek;
    if (name == "en") return Language::English;
    return std::nullopt;
}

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
            choice.error = "η μεταβλητή DIATHLASI_LANG έχει άγνωστη γλώσσα «" + std::string(environment) +
                           "»: επιτρέπονται el (ελληνικά) και en (αγγλικά)";
        }
    }
    return choice;
}

}  // namespace diathlasi
