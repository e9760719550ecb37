// The real modal dialogs, answered by a timer as a student would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "../../ui/window_fixture.h"
#include "surface/qt/qt_dialogs.h"

namespace diathlasi {
namespace {

using ui_testing::when_open;

// The callback is set up before ask_text because the modal dialog blocks until it is answered. It
// checks the Greek labels and the title, then types a reply with a decimal comma, which must come
// back as the same text.
TEST(QtDialogs, PromptShowsTheDefaultAndReturnsTheReplyOrNothingOnCancel) {
    QWidget parent;
    QtDialogs dialogs(&parent);
    when_open<QInputDialog>([](QInputDialog& d) {
        EXPECT_EQ(d.labelText(), QStringLiteral("Δώσε γωνία"));
        EXPECT_EQ(d.textValue(), QStringLiteral("-30"));
        EXPECT_EQ(d.okButtonText(), QStringLiteral("Εντάξει"));
        EXPECT_EQ(d.cancelButtonText(), QStringLiteral("Άκυρο"));
        EXPECT_EQ(d.windowTitle(), QApplication::applicationDisplayName());
        d.setTextValue(QStringLiteral("45,5"));
        d.accept();
    });
    EXPECT_EQ(dialogs.ask_text("Δώσε γωνία", "-30"), "45,5");

    when_open<QInputDialog>([](QInputDialog& d) { d.reject(); });
    // A cancelled prompt gives an empty string, not the default "-30".
    EXPECT_EQ(dialogs.ask_text("Δώσε γωνία", "-30"), "");
}

TEST(QtDialogs, AHintStandsInASmallerLineUnderThePrompt) {
    QWidget parent;
    QtDialogs dialogs(&parent);
    when_open<QInputDialog>([](QInputDialog& d) {
        // The hint is added to the label as HTML: a break and a small span, with its angle
        // brackets escaped so they show as text rather than markup.
        EXPECT_EQ(d.labelText(), QStringLiteral("Δώσε γωνία<br><small>0° &lt;δεξιά&gt;</small>"));
        d.accept();
    });
    // Accepting without editing returns the default unchanged.
    EXPECT_EQ(dialogs.ask_text("Δώσε γωνία", "-30", "0° <δεξιά>"), "-30");
}

TEST(QtDialogs, NoticeHasOneGreekOkButton) {
    QWidget parent;
    QtDialogs dialogs(&parent);
    // This flag shows the box was really shown; a notice that never opened would otherwise skip
    // every check inside the callback.
    bool seen = false;
    when_open<QMessageBox>([&seen](QMessageBox& box) {
        seen = true;
        EXPECT_EQ(box.text(), QStringLiteral("παράξενη τιμή = 0.35i = 5t = 3"));
        // This is an ASSERT, so front() is read only when exactly one button exists.
        ASSERT_EQ(box.buttons().size(), 1);
        EXPECT_EQ(box.buttons().front()->text(), QStringLiteral("Εντάξει"));
        box.accept();
    });
    dialogs.show_notice("παράξενη τιμή = 0.35i = 5t = 3");
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace diathlasi
