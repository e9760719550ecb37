#pragma once
// Shared by the window tests: a stand-in for the modal dialogs that records
// what was asked, and small readers over a Picture.

#include <QApplication>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <deque>
#include <string>
#include <vector>

#include "surface/core/interaction.h"
#include "surface/core/picture.h"

namespace diathlasi::ui_testing {

// Answers prompts from a queue, and with the prompt's default text once the
// queue is empty; records every notice and prompt.
class RecordingDialogs : public Dialogs {
public:
    void show_notice(const std::string& text) override { notices.push_back(text); }
    std::string ask_text(const std::string& prompt, const std::string& default_text) override {
        prompts.push_back(prompt);
        if (answers.empty()) return default_text;
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }

    std::vector<std::string> notices;
    std::vector<std::string> prompts;
    std::deque<std::string> answers;
};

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
