// The English interface: every text the windows, dialogs, picture and command
// line show is English once the translation is installed, and Greek, exactly
// as before, without it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "surface/qt/qt_dialogs.h"
#include "ui/app.h"
#include "ui/command_line.h"
#include "ui/display_check.h"
#include "ui/translated_texts.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::MainWindowParts;
using ui_testing::program_path;
using ui_testing::prompt_texts;
using ui_testing::ProgramRun;
using ui_testing::run_program;
using ui_testing::when_open;

// The Greek and Coptic block and Greek Extended.
bool is_greek(char32_t c) { return (c >= 0x0370 && c <= 0x03FF) || (c >= 0x1F00 && c <= 0x1FFF); }

// The Greek letters in `text`, less ψ, the depth in the intro text's formulas.
std::string greek_letters_in(const QString& text) {
    QString found;
    // toUcs4 yields whole code points, so each character is compared once, whatever its UTF-16
    // length. Each kept letter is appended back one code point at a time.
    for (const char32_t c : text.toUcs4())
        if (is_greek(c) && c != U'ψ') found += QString::fromUcs4(&c, 1);
    // Returned as a UTF-8 std::string, so a failing EXPECT_EQ prints the offending letters
    // readably. An empty result means no Greek apart from ψ.
    return found.toStdString();
}

// Shorthand used throughout this file to turn the model's std::string texts into QString.
QString q(const std::string& s) { return QString::fromStdString(s); }

// A text paired with a description of where it was found, used only in failure messages.
struct Shown {
    QString where, text;
};

// Every text a window shows or can show: titles, captions, tool tips,
// actions (the plot's context menu among them).
std::vector<Shown> texts_of(QWidget& window) {
    // findChildren searches recursively, so nested widgets of any depth are included.
    std::vector<Shown> out;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // Prepended so that the window's own title and tips are checked too.
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        // Widgets without an object name are labelled by their class name, so several entries may
        // share a label.
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName();
        // Every widget contributes these four entries even when they are empty; expect_no_greek
        // skips the empty ones.
        out.push_back({name + " title", w->windowTitle()});
        out.push_back({name + " tool tip", w->toolTip()});
        out.push_back({name + " status tip", w->statusTip()});
        out.push_back({name + " what's this", w->whatsThis()});
        // Only labels and buttons contribute a body text. Other widget types give just their
        // title, tips and actions.
        if (auto* label = qobject_cast<QLabel*>(w)) out.push_back({name + " text", label->text()});
        if (auto* button = qobject_cast<QAbstractButton*>(w)) out.push_back({name + " text", button->text()});
        // Actions attached to a widget, including those shown in a context menu, contribute their
        // text and tool tip.
        for (QAction* a : w->actions()) {
            out.push_back({name + " action", a->text()});
            out.push_back({name + " action tool tip", a->toolTip()});
        }
    }
    return out;
}

// Checks that nothing in `shown` holds a Greek letter; returns how many
// non-empty texts were looked at.
int expect_no_greek(const std::vector<Shown>& shown) {
    int looked_at = 0;
    for (const Shown& s : shown) {
        // Empty texts are neither checked nor counted, so the returned count is the number of
        // texts that held words.
        if (s.text.isEmpty()) continue;
        ++looked_at;
        EXPECT_EQ(greek_letters_in(s.text), "") << s.where.toStdString() << ": " << s.text.toStdString();
    }
    return looked_at;
}

// Texts in drawing order, so back() is the label drawn last.
std::vector<std::string> picture_texts(const Picture& p) {
    std::vector<std::string> out;
    for (const DrawOp& op : p.ops())
        if (op.kind == OpKind::Text) out.push_back(p.text_of(op));
    return out;
}

bool contains(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// Sends a synthetic button-less mouse move to the plot's horizontal middle, at the given fraction
// of its height from the top. On a 400-pixel-high plot, 0.75 puts it at y = 300. This drives the
// cursor readout without a real pointer.
void move_pointer(PlotWidget* plot, double height_fraction) {
    const QPointF at(plot->width() / 2.0, plot->height() * height_fraction);
    QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
}

// Installs the English translation before each test and drops it afterwards. The application
// display name is set again after each change, so QApplication's name matches the language in
// force; the caption checks in the dialog test depend on this.
class EnglishTest : public ::testing::Test {
protected:
    void SetUp() override {
        translation = install_translation(Language::English);
        // An ASSERT in SetUp keeps the test body from running without the translation.
        ASSERT_NE(translation, nullptr);
        QApplication::setApplicationDisplayName(application_display_name());
    }
    // The other tests see the Greek interface.
    void TearDown() override {
        // The translation is dropped first, so the name set on the next line is the Greek one.
        translation.reset();
        QApplication::setApplicationDisplayName(application_display_name());
    }
    std::unique_ptr<QTranslator> translation;
};

// Walks through a lesson in English: the intro window's texts, then the main window after
// Continue, two angle runs and a change of zoom and gradient. Every text gathered must be free of
// Greek letters, and more than thirty must be non-empty. This covers widget texts, readouts,
// prompts, notices and drawn labels.
TEST_F(EnglishTest, ALessonShowsNoGreek) {
    ScriptedDialogs dialogs;
    // The first reply is refused, so the prompt repeats and takes the second. The third prompt,
    // after the gradient change, has no scripted reply left.
    dialogs.reply("forty");
    dialogs.reply("45");
    App app(&dialogs);
    IntroWindow& intro = app.intro();
    intro.show();
    EXPECT_EQ(intro.windowTitle(), QStringLiteral("WAVES AT INCREASING DEPTH"));
    EXPECT_EQ(intro.Command1->text(), QStringLiteral("Continue"));
    EXPECT_EQ(intro.Label2->text(), QStringLiteral("Wave source"));
    EXPECT_EQ(intro.Label3->text(), QStringLiteral("Starting direction"));
    // DIATHLASI_VERSION is a string-literal macro joined to the literal at compile time.
    EXPECT_EQ(intro.Label4->text(), QStringLiteral("Refraction, version " DIATHLASI_VERSION));
    // The physics keeps its symbols.
    const QString text = intro.Label1->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("This program shows the wavefronts"))) << text.toStdString();
    // These hold ψ, which greek_letters_in leaves out, so the intro text can still pass the check
    // for Greek letters.
    for (const char* symbol : {"thickness dψ", "depth ψ+dψ", "c+dc", "speed at depth ψ"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(symbol))) << symbol;
    EXPECT_TRUE(text.endsWith(QStringLiteral("how will it continue?")));

    intro.Command1->click();
    MainWindow* window = app.main_window();
    ASSERT_NE(window, nullptr);
    const MainWindowParts ui(*window);
    // This click uses both scripted replies: "forty" is refused with a notice, then "45" is taken.
    ui.new_angle_button->click();
    std::vector<std::string> drawn = picture_texts(ui.plot->surface().picture());
    EXPECT_TRUE(contains(drawn, " T = 0"));
    EXPECT_TRUE(contains(drawn, " T = 12"));
    EXPECT_TRUE(contains(drawn, "angle = -30"));
    EXPECT_EQ(drawn.back(), "angle = 45");
    // A zoom change redraws, a gradient change reruns; the prompt's default
    // answers the last one.
    ui.zoom_bar->setValue(50);
    ui.gradient_bar->setValue(10);
    ui.new_angle_button->click();
    const std::vector<std::string> redrawn = picture_texts(ui.plot->surface().picture());
    // Labels from both pictures are pooled for the check for Greek letters below.
    drawn.insert(drawn.end(), redrawn.begin(), redrawn.end());

    EXPECT_EQ(window->windowTitle(), QStringLiteral("REFRACTION IN A VARIABLE MEDIUM"));
    EXPECT_EQ(ui.new_angle_button->text(), QStringLiteral("New starting angle"));
    EXPECT_EQ(ui.end_button->text(), QStringLiteral("END"));
    EXPECT_EQ(ui.gradient_label->text(), QStringLiteral("Speed coefficient =0.10"));
    EXPECT_EQ(ui.zoom_label->text(), QString::fromUtf8("Scale × 2.50"));
    EXPECT_TRUE(ui.gradient_bar->toolTip().startsWith(QStringLiteral("Speed coefficient: ")));

    // The intro window still exists inside app, so its texts are gathered alongside the main
    // window's.
    std::vector<Shown> shown = texts_of(intro);
    const std::vector<Shown> main_texts = texts_of(*window);
    shown.insert(shown.end(), main_texts.begin(), main_texts.end());
    // Three quarters down is below the surface, a tenth down above it.
    move_pointer(ui.plot, 0.75);
    // Read straight after the synthetic move, since sendEvent delivers it at once.
    const QString below = ui.cursor_readout->text();
    EXPECT_TRUE(below.startsWith(QStringLiteral("x = ")) && below.contains(QStringLiteral("  depth = ")) &&
                below.contains(QStringLiteral("  speed = ")))
        << below.toStdString();
    shown.push_back({"readout below", ui.cursor_readout->text()});
    move_pointer(ui.plot, 0.1);
    EXPECT_TRUE(ui.cursor_readout->text().endsWith(QStringLiteral("  above the surface")))
        << ui.cursor_readout->text().toStdString();
    shown.push_back({"readout above", ui.cursor_readout->text()});

    // What the model said and drew.
    EXPECT_EQ(prompt_texts(dialogs), (std::vector<std::string>{"Give an angle", "Give an angle", "Give an angle"}));
    ASSERT_EQ(dialogs.notices().size(), 1u);
    EXPECT_EQ(dialogs.notices()[0],
              "“forty” is not an angle. Give the angle in degrees, as a number, for example -30 or 45.5.");
    for (const std::string& s : prompt_texts(dialogs)) shown.push_back({"prompt", q(s)});
    for (const std::string& s : dialogs.notices()) shown.push_back({"notice", q(s)});
    EXPECT_EQ(redrawn.back(), "angle = -30");
    for (const std::string& s : drawn) shown.push_back({"picture", q(s)});

    // The lower bound makes sure the collection really gathered texts; an empty collection would
    // pass the Greek check trivially.
    EXPECT_GT(expect_no_greek(shown), 30);
}

// translated_model_texts gives the model's words in the installed language, and none of them may
// hold Greek. Then a default run's state is copied, one front point is set to 0.35, and a new
// model is built from the copy. Joining the fronts must give one notice with value, index and step
// run together as in Greek. After "1e" is refused, "12,5" is accepted and the drawn label reads
// 13.
TEST_F(EnglishTest, TheModelsWordsAreEnglish) {
    const ModelTexts t = translated_model_texts();
    EXPECT_EQ(t.angle_label, "angle = ");
    EXPECT_EQ(t.step_label, " T = ");
    EXPECT_EQ(t.angle_prompt, "Give an angle");
    EXPECT_EQ(t.angle_meaning, "0° is horizontal to the right; positive angles point upward, negative downward");
    for (const std::string* s : {&t.angle_label, &t.step_label, &t.strange_value, &t.strange_ray, &t.strange_step,
                                 &t.angle_prompt, &t.angle_meaning, &t.rejected_reply_before, &t.rejected_reply_after})
        EXPECT_EQ(greek_letters_in(q(*s)), "") << *s;

    // The notice of a front point above the surface, with its numbers as in Greek.
    PlotSurface surface;
    const Settings settings;
    ScriptedDialogs dialogs;
    WaveModel run;
    run.set_texts(t);
    run.attach(&surface, &dialogs);
    run.run_simulation(settings);
    ASSERT_TRUE(dialogs.notices().empty());
    // A by-value copy, so setting the point leaves run's own state untouched.
    SimulationState odd = run.state();
    odd.front_y(5, 3) = 0.35;
    WaveModel model(odd);
    model.set_texts(t);
    model.attach(&surface, &dialogs);
    model.join_fronts(false);
    // The notice pieces are joined without separators, which is why the text reads "0.35i = 5t =
    // 3".
    EXPECT_EQ(dialogs.notices(), (std::vector<std::string>{"strange value = 0.35i = 5t = 3"}));
    dialogs.reply("1e");
    dialogs.reply("12,5");
    model.ask_launch_angle(settings);
    ASSERT_EQ(dialogs.notices().size(), 2u);
    EXPECT_EQ(dialogs.notices()[1],
              "“1e” is not an angle. Give the angle in degrees, as a number, for example -30 or 45.5.");
    EXPECT_EQ(picture_texts(surface.picture()).back(), "angle = 13");
    model.attach(nullptr, nullptr);
}

// A y below the surface is negative, and the readout shows its magnitude as the depth: -200 reads
// as depth 200.0. With these settings the speed is not positive at that depth, so the readout says
// so instead of giving a speed; at depth 100 the speed is 4.5.
TEST_F(EnglishTest, TheReadoutSaysWhereTheModelDoesNotHold) {
    WaveModel model;
    model.init_state(Settings{-10, 20});
    EXPECT_EQ(cursor_readout_text(0, -200, model.state()),
              "x = 0.0  depth = 200.0  the model does not hold here (speed ≤ 0)");
    EXPECT_EQ(cursor_readout_text(0, -100, model.state()), "x = 0.0  depth = 100.0  speed = 4.5");
}

// QtDialogs' input dialog and message box must show the translated button texts and the
// application display name as their caption. Each callback accepts its dialog, which lets the
// modal call below it return.
TEST_F(EnglishTest, TheDialogsButtonsAndCaption) {
    QWidget parent;
    QtDialogs dialogs(&parent);
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Refraction"));
    when_open<QInputDialog>([](QInputDialog& d) {
        EXPECT_EQ(d.okButtonText(), QStringLiteral("OK"));
        EXPECT_EQ(d.cancelButtonText(), QStringLiteral("Cancel"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Refraction"));
        d.accept();
    });
    // Accepted without editing, so the default text "-30" comes back.
    EXPECT_EQ(dialogs.ask_text("Give an angle", "-30"), "-30");

    bool seen = false;
    when_open<QMessageBox>([&seen](QMessageBox& box) {
        seen = true;
        ASSERT_EQ(box.buttons().size(), 1);
        EXPECT_EQ(box.buttons().front()->text(), QStringLiteral("OK"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Refraction"));
        box.accept();
    });
    dialogs.show_notice("strange value = 0.35i = 5t = 3");
    // seen shows that the message box was really shown and its checks ran.
    EXPECT_TRUE(seen);
}

// usage_message turns the result of parse_command_line into an English error line. Values such as
// "%2" appear as typed instead of being filled in as placeholders. Every malformed line in the
// table must give a non-empty message with no Greek. The help text must be English and name each
// option and DIATHLASI_LANG, and so must the no-display line.
TEST_F(EnglishTest, CommandLineMessages) {
    EXPECT_EQ(usage_message(parse_command_line({"--zoom", "0"})),
              "the value “0” of --zoom must be a whole number from 1 to 100");
    EXPECT_EQ(usage_message(parse_command_line({"--angle", "45"})),
              "the option --angle works only together with --export");
    EXPECT_EQ(usage_message(parse_command_line({"--lang", "fr"})),
              "unknown language “fr”: el (Greek) and en (English) are allowed");
    // Values that look like the message's own placeholders stay as typed.
    EXPECT_EQ(usage_message(parse_command_line({"--gradient", "%2"})),
              "the value “%2” of --gradient must be a whole number from -10 to 30");
    const struct {
        std::vector<std::string> args;
    } bad[] = {{{"--frobnicate"}},
               {{"stray"}},
               {{"--zoom"}},
               {{"--angle", "x", "--export", "a.png"}},
               {{"--export", ""}},
               {{"--export", "a.gif"}},
               {{"--export", "a.png", "--size", "0x0"}},
               {{"--rezoom", "5"}},
               {{"--size", "5x5"}},
               {{"--zoom", "1", "--zoom", "2"}},
               {{"--help=1"}},
               {{"--lang"}}};
    for (const auto& c : bad) {
        const std::string error = usage_message(parse_command_line(c.args));
        // The first argument identifies the failing case.
        EXPECT_FALSE(error.empty()) << c.args.front();
        EXPECT_EQ(greek_letters_in(q(error)), "") << error;
    }
    EXPECT_EQ(usage_message(parse_command_line({"--export", "a.gif"})),
              "unknown file type “a.gif”: .png, .svg, .pdf and .json are allowed");
    EXPECT_EQ(usage_message(parse_command_line({"--size", "1x1", "--size=2x2"})),
              "the option --size can be given only once");
    std::vector<std::string> angles{"--export", "a.png"};
    // <= adds kMaxAngles + 1 angles, one more than allowed; the message states the limit as 1000.
    for (std::size_t k = 0; k <= kMaxAngles; ++k) angles.push_back("--angle=1");
    EXPECT_EQ(usage_message(parse_command_line(angles)), "at most 1000 --angle options can be given");
    const std::string help = command_line_help();
    EXPECT_EQ(greek_letters_in(q(help)), "") << help;
    EXPECT_TRUE(q(help).startsWith(QStringLiteral("Usage: diathlasi")));
    for (const char* option : {"--gradient", "--zoom", "--angle", "--rezoom", "--export", "--size", "--lang", "--help",
                               "--version", "DIATHLASI_LANG"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // With no argument, no_display_message follows the installed English translation.
    EXPECT_EQ(greek_letters_in(q(no_display_message())), "");
    EXPECT_NE(no_display_message().find("DISPLAY"), std::string::npos);
}

// Without a translation, the interface is the Greek one, whatever the locale.
TEST(GreekInterface, UnchangedWithoutATranslationWhateverTheLocale) {
    // Restores the default locale on any exit from the test, including an ASSERT that returns
    // early.
    struct KeepLocale {
        QLocale before;
        ~KeepLocale() { QLocale::setDefault(before); }
    } keep;
    // An English US default locale must not, on its own, switch the interface away from Greek.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    {
        // One installed and removed again leaves nothing behind.
        auto english = install_translation(Language::English);
        ASSERT_NE(english, nullptr);
        EXPECT_EQ(DialogButtonTexts().ok, QStringLiteral("OK"));
    }

    // The Greek interface's translation is of Qt's own texts; the program's
    // stay as written.
    const std::unique_ptr<QTranslator> qt_greek = install_translation(Language::Greek);
    ASSERT_NE(qt_greek, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Άκυρο"));

    // A default ModelTexts holds the Greek words. Each field must match what
    // translated_model_texts gives with no English installed.
    const ModelTexts greek;
    const ModelTexts t = translated_model_texts();
    EXPECT_EQ(t.angle_label, greek.angle_label);
    EXPECT_EQ(t.step_label, greek.step_label);
    EXPECT_EQ(t.strange_value, greek.strange_value);
    EXPECT_EQ(t.strange_ray, greek.strange_ray);
    EXPECT_EQ(t.strange_step, greek.strange_step);
    EXPECT_EQ(t.angle_prompt, greek.angle_prompt);
    EXPECT_EQ(t.angle_meaning, greek.angle_meaning);
    EXPECT_EQ(t.rejected_reply_before, greek.rejected_reply_before);
    EXPECT_EQ(t.rejected_reply_after, greek.rejected_reply_after);
    EXPECT_EQ(application_display_name(), QStringLiteral("Διάθλαση"));
    EXPECT_EQ(DialogButtonTexts().ok, QStringLiteral("Εντάξει"));
    EXPECT_EQ(DialogButtonTexts().cancel, QStringLiteral("Άκυρο"));
    EXPECT_EQ(no_display_message(), kNoDisplayMessage);
    EXPECT_TRUE(q(command_line_help()).startsWith(QStringLiteral("Χρήση: diathlasi")));
    EXPECT_EQ(usage_message(parse_command_line({"--zoom", "0"})),
              "η τιμή «0» της --zoom πρέπει να είναι ακέραιος από 1 έως 100");

    ScriptedDialogs dialogs;
    App app(&dialogs);
    EXPECT_EQ(app.intro().windowTitle(), QStringLiteral("TA KYMATA ΓΙΑ ΑΥΞΑΝΟΜΕΝΟ ΒΑΘΟΣ"));
    EXPECT_EQ(app.intro().Command1->text(), QStringLiteral("Συνέχισε"));
    EXPECT_EQ(app.intro().Label4->text(), QStringLiteral("Διάθλαση, έκδοση " DIATHLASI_VERSION));
    EXPECT_EQ(app.intro().Label1->text(), QString::fromUtf8(kIntroText));
    app.intro().Command1->click();
    MainWindow* window = app.main_window();
    ASSERT_NE(window, nullptr);
    const MainWindowParts ui(*window);
    ui.new_angle_button->click();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ΔΙΑΘΛΑΣΗ ΣΕ ΜΕΤΑΒΛΗΤΟ "));
    EXPECT_EQ(ui.new_angle_button->text(), QStringLiteral("Δώσε νέα τιμή για αρχική κλίση"));
    EXPECT_EQ(ui.end_button->text(), QStringLiteral("ΤΕΛΟΣ"));
    EXPECT_EQ(ui.gradient_label->text(), QStringLiteral("συντελεστής για ταχύτητα =0.25"));
    EXPECT_EQ(ui.zoom_label->text(), QStringLiteral("κλίμακα Χ 1.00"));
    EXPECT_EQ(prompt_texts(dialogs), (std::vector<std::string>{"Δώσε γωνία"}));
    const std::vector<std::string> drawn = picture_texts(ui.plot->surface().picture());
    ASSERT_FALSE(drawn.empty());
    // The step label reads the same in both languages.
    EXPECT_EQ(drawn.front(), " T = 0");
    EXPECT_EQ(drawn.back(), "γωνία = -30");
}

// ---------------------------------------------------------------------------
// The program itself, choosing its language from the line or the environment.

// The texts of an exported picture, read from its JSON.
// The texts of an exported picture; with `layer`, those of that layer only.
QStringList exported_texts(const QString& file, const QString& layer = {}) {
    // A file that cannot be opened gives an empty list. Text that is not valid JSON gives an empty
    // object, and so no texts either.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    QStringList texts;
    for (const QJsonValue& v : root.value(QStringLiteral("operations")).toArray()) {
        const QJsonObject op = v.toObject();
        // Only "text" operations are kept. An empty layer keeps them from every layer.
        if (op.value(QStringLiteral("op")).toString() == QStringLiteral("text") &&
            (layer.isEmpty() || op.value(QStringLiteral("layer")).toString() == layer))
            texts << op.value(QStringLiteral("text")).toString();
    }
    return texts;
}

// Gives each test its own temporary directory, removed with the fixture, and requires the built
// program before the test runs.
class LanguageProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFileInfo(program_path()).isExecutable()) << program_path().toStdString();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// Exports a picture with --angle 45 under four ways of choosing the language. --lang en and
// DIATHLASI_LANG=en give English. --lang=el wins over the variable. An English desktop locale
// alone stays Greek.
TEST_F(LanguageProcessTest, ExportWritesTheChosenLanguagesLabels) {
    const QList<QPair<QString, QString>> english_desktop = {
        {"LANG", "en_US.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}, {"LANGUAGE", "en"}};
    const struct {
        const char* name;
        QStringList options;
        QList<QPair<QString, QString>> env;
        bool english;
    } cases[] = {
        {"option", {"--lang", "en"}, {}, true},
        {"variable", {}, {{"DIATHLASI_LANG", "en"}}, true},
        {"option over variable", {"--lang=el"}, {{"DIATHLASI_LANG", "en"}}, false},
        {"english locale, no choice", {}, english_desktop, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file name comes from the case name, with spaces turned into hyphens: "option over
        // variable" becomes option-over-variable.json in the temporary directory.
        const QString file = path(QStringLiteral("%1.json").arg(QString::fromLatin1(c.name).replace(' ', '-')));
        const ProgramRun run = run_program(c.options + QStringList{"--angle", "45", "--export", file}, c.env);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const QStringList texts = exported_texts(file);
        const QStringList labels = exported_texts(file, QStringLiteral("labels"));
        // More than ten labels, so the checks below run on a full picture rather than a nearly
        // empty one.
        ASSERT_GT(labels.size(), 10);
        EXPECT_EQ(labels.front(), QStringLiteral(" T = 0"));
        EXPECT_EQ(labels.back(), c.english ? QStringLiteral("angle = 45") : QStringLiteral("γωνία = 45"));
        // In Greek, the -30 label is drawn as "γωνία = -30", so the English form must not appear.
        EXPECT_EQ(labels.contains(QStringLiteral("angle = -30")), c.english);
        // The handout's scales and key speak the same language.
        EXPECT_TRUE(exported_texts(file, QStringLiteral("axes"))
                        .contains(c.english ? QStringLiteral("depth ↓") : QStringLiteral("βάθος ↓")));
        EXPECT_TRUE(exported_texts(file, QStringLiteral("legend"))
                        .contains(c.english ? QStringLiteral("wave source") : QStringLiteral("πηγή κυμάτων")));
        if (c.english) {
            // In English, the texts of every layer are checked, not just the labels.
            for (const QString& t : texts) EXPECT_EQ(greek_letters_in(t), "") << t.toStdString();
        }
    }
}

// A bad --zoom value with --lang en gives status 2 and one English line prefixed with the program
// name. --help with the variable set gives status 0 and English usage on stdout. --lang en without
// a display gives kNoDisplayStatus and the English line.
TEST_F(LanguageProcessTest, MessagesHelpAndRefusals) {
    const ProgramRun bad = run_program({"--zoom", "0", "--export", path("a.png"), "--lang", "en"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, QStringLiteral("diathlasi: the value “0” of --zoom must be a whole number from 1 to 100\n"));

    const ProgramRun help = run_program({"--help"}, {{"DIATHLASI_LANG", "en"}});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: diathlasi"))) << help.out.toStdString();
    EXPECT_EQ(greek_letters_in(help.out), "");

    const ProgramRun no_display = run_program({"--lang", "en"});
    EXPECT_EQ(no_display.status, kNoDisplayStatus);
    EXPECT_EQ(
        no_display.err,
        QStringLiteral("diathlasi: no display was found to open the windows on; set DISPLAY or QT_QPA_PLATFORM\n"));

    // An unknown language given by option ("fr") or by variable ("english") is refused with status
    // 2, a single prefixed line and no exported file.
    for (const auto& [args, env] : std::vector<std::pair<QStringList, QList<QPair<QString, QString>>>>{
             {{"--lang", "fr", "--export", path("b.png")}, {}},
             {{"--export", path("b.png")}, {{"DIATHLASI_LANG", "english"}}}}) {
        const ProgramRun refused = run_program(args, env);
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(refused.status, 2);
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("diathlasi: "))) << refused.err.toStdString();
        EXPECT_EQ(refused.err.count('\n'), 1);
        // Both cases share b.png, so its absence after each run shows that neither run wrote it.
        EXPECT_FALSE(QFileInfo::exists(path("b.png")));
    }
}

}  // namespace
}  // namespace diathlasi
