#pragma once
// Shared by the window tests: the main window's widgets found by their form
// names, small readers over a Picture, and running the program. The modal
// dialogs are replaced by ScriptedDialogs (surface/core/scripted_dialogs.h).

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "model/settings.h"
#include "surface/core/picture.h"
#include "surface/core/scripted_dialogs.h"
#include "surface/qt/front_replay.h"
#include "surface/qt/plot_widget.h"

namespace diathlasi::ui_testing {

// The main window's widgets, found as a test or an accessibility tool finds
// them: by type and form name. Throws when one is missing, which fails the test.
struct MainWindowParts {
    MainWindowParts() = default;
    explicit MainWindowParts(const QWidget& window);

    PlotWidget* plot = nullptr;               // pictura
    QScrollBar* gradient_bar = nullptr;       // kymatosyn
    QScrollBar* zoom_bar = nullptr;           // apomakrinsi
    QPushButton* new_angle_button = nullptr;  // xana
    QPushButton* end_button = nullptr;        // Command1
    QLabel* gradient_label = nullptr;         // Label2
    QLabel* zoom_label = nullptr;             // Label1
    QLabel* cursor_readout = nullptr;
    FrontReplay* replay = nullptr;

    const Picture& picture() const { return plot->surface().picture(); }
};

// `plain`, a lesson's own picture, with the labels of its rays over it as a
// view of `size` pixels sets them: what an export of that lesson (started
// with `settings`, then given `angles`) shows.
Picture with_ray_labels(const Picture& plain, const Settings& settings, const std::vector<std::string>& angles,
                        int width, int height);

// The texts of the prompts asked so far.
std::vector<std::string> prompt_texts(const ScriptedDialogs& dialogs);

inline std::size_t count_boxes(const Picture& picture, Rgb color) {
    std::size_t n = 0;
    for (const DrawOp& op : picture.ops())
        if (op.kind == OpKind::Box && op.has_color && op.color == color) ++n;
    return n;
}

// The widget that takes a click at the centre of `control`: the control
// itself, or one of its own children, when nothing lies over it.
inline bool takes_clicks_at_its_centre(QWidget& window, QWidget& control) {
    QWidget* hit = window.childAt(control.geometry().center());
    while (hit && hit != &control) hit = hit->parentWidget() == &window ? nullptr : hit->parentWidget();
    return hit == &control;
}

// Top-level widgets with the given object name.
int count_windows_named(const char* name);

// The program, built next to the directory of the test programs.
QString program_path();

// A finished run of the program: exit status (-1 when it did not end
// normally) and what it printed.
struct ProgramRun {
    int status = -1;
    QString out, err;
};

// Runs the program without a display and without a language chosen in the
// environment, plus the variables given; `in_child`, when given, runs in the
// new process just before the program starts (to set a limit on it).
ProgramRun run_program(const QStringList& args, const QList<QPair<QString, QString>>& set_env = {},
                       const std::function<void()>& in_child = {});

// While it lives, no file of this process (and of the programs it starts)
// grows past `bytes`: a write beyond fails as on a full disk, with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // The same limit, for `in_child` of run_program.
    static void apply(long bytes);

private:
    long previous_soft_ = 0;
    void (*previous_handler_)(int) = nullptr;
};

// Runs `answer` on the modal dialog once it is open.
template <typename Dialog>
void when_open(std::function<void(Dialog&)> answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

}  // namespace diathlasi::ui_testing
