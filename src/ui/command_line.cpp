#include "ui/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "model/angle_reply.h"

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

bool known_extension(std::string_view file) {
    const auto dot = file.rfind('.');
    const auto slash = file.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return false;
    std::string ext(file.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == "png" || ext == "svg" || ext == "pdf" || ext == "json";
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
    CommandLine cl;
    auto fail = [&cl](std::string message) {
        if (cl.error.empty()) cl.error = std::move(message);
    };
    auto ranged = [&](const std::string& option, const std::string& value, int lo, int hi) -> std::optional<int> {
        const auto v = whole_number(value);
        if (!v || *v < lo || *v > hi) {
            fail("η τιμή «" + value + "» της " + option + " πρέπει να είναι ακέραιος από " + std::to_string(lo) +
                 " έως " + std::to_string(hi));
            return std::nullopt;
        }
        return v;
    };

    bool size_given = false;
    for (std::size_t k = 0; k < args.size() && cl.error.empty(); ++k) {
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
                                 arg == "--export" || arg == "--size";
        if (!takes_value) {
            fail(arg.rfind('-', 0) == 0 ? "άγνωστη επιλογή «" + arg + "» (δείτε --help)"
                                        : "περιττό όρισμα «" + arg + "» (δείτε --help)");
            break;
        }
        if (!inline_value) {
            if (k + 1 >= args.size()) {
                fail("η επιλογή " + arg + " χρειάζεται τιμή");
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
                fail("η γωνία «" + value + "» δεν είναι αριθμός μοιρών");
            else
                cl.angles.push_back(value);
        } else if (arg == "--export") {
            if (value.empty())
                fail("η επιλογή --export χρειάζεται όνομα αρχείου");
            else if (!known_extension(value))
                fail("άγνωστος τύπος αρχείου «" + value + "»: επιτρέπονται .png, .svg, .pdf και .json");
            else
                cl.export_file = value;
        } else if (arg == "--size") {
            size_given = true;
            const auto x = value.find_first_of("xX");
            const auto w = x == std::string::npos ? std::nullopt : whole_number(value.substr(0, x));
            const auto h = x == std::string::npos ? std::nullopt : whole_number(value.substr(x + 1));
            // Large enough for a poster, small enough to fit in memory.
            if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) {
                fail("το μέγεθος «" + value + "» πρέπει να είναι ΠΛΑΤΟΣxΥΨΟΣ σε pixel, από 1 έως 16384");
            } else {
                cl.width = *w;
                cl.height = *h;
            }
        }
    }
    if (cl.error.empty() && !cl.export_file) {
        if (!cl.angles.empty()) fail("η επιλογή --angle ισχύει μόνο μαζί με --export");
        else if (cl.rezoom) fail("η επιλογή --rezoom ισχύει μόνο μαζί με --export");
        else if (size_given) fail("η επιλογή --size ισχύει μόνο μαζί με --export");
    }
    return cl;
}

std::string command_line_help() {
    return "Χρήση: diathlasi [--gradient N] [--zoom N] [--angle ΜΟΙΡΕΣ]... [--rezoom N]\n"
           "                 [--export ΑΡΧΕΙΟ [--size ΠΛΑΤΟΣxΥΨΟΣ]]\n"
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
           "  --help            αυτή η βοήθεια\n"
           "  --version         η έκδοση του προγράμματος\n"
           "\n"
           "Παράδειγμα: diathlasi --gradient 10 --angle 45 --export εικόνα.png\n"
           "Κωδικοί εξόδου: 0 επιτυχία, 1 το αρχείο δεν γράφτηκε, 2 λάθος επιλογή ή χωρίς οθόνη.\n";
}

}  // namespace diathlasi
