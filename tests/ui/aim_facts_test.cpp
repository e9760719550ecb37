// Aiming a ray by dragging on the plot (mouse, pen, finger) and the table of
// the lesson's ray facts beside it, with its text copy and its JSON form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTableView>
#include <QTabletEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>

#include "model/wave_model.h"
#include "surface/core/view_mapping.h"
#include "ui/aim_by_drag.h"
#include "ui/command_line.h"
#include "ui/headless.h"
#include "ui/main_window.h"
#include "ui/ray_facts_table.h"
#include "ui/translated_texts.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::MainWindowParts;

constexpr double kPi = std::numbers::pi;

// The shortest text that reads back to the number, as a student could type it.
std::string typed(double degrees) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, degrees);
    return std::string(buf, res.ptr);
}

bool same_op(const Picture& pa, const DrawOp& a, const Picture& pb, const DrawOp& b) {
    if (a.kind != b.kind || a.x1 != b.x1 || a.y1 != b.y1 || a.x2 != b.x2 || a.y2 != b.y2 ||
        a.font_size != b.font_size || a.has_color != b.has_color || !(a.color == b.color) || a.width != b.width ||
        a.style != b.style || a.layer != b.layer || a.step != b.step)
        return false;
    return a.kind != OpKind::Text || pa.text_of(a) == pb.text_of(b);
}

// A started main window with its own model and scripted dialogs.
struct Lesson {
    explicit Lesson(Settings start = {}) {
        window = std::make_unique<MainWindow>(model, &dialogs, start);
        window->start_simulation();
        ui = MainWindowParts(*window);
        QCoreApplication::processEvents();
    }

    PlotWidget* plot() const { return ui.plot; }
    const Picture& picture() const { return ui.plot->surface().picture(); }
    ViewMapping view() const { return ViewMapping::of(picture(), plot()->width(), plot()->height()); }
    // The source in the plot's pixels.
    QPointF source_px() const { return {view().x_px(model.state().source_x), view().y_px(model.state().source_y)}; }
    // The whole pixel `length` pixels from the source in the direction `degrees`.
    QPoint toward(double degrees, double length = 120) const {
        const double a = degrees * kPi / 180;
        const QPointF s = source_px();
        return QPointF(s.x() + length * std::cos(a), s.y() - length * std::sin(a)).toPoint();
    }
    // The angle a drag to `p` aims at, worked out on the screen: pixels grow
    // downward, and one unit across is as long as one unit down.
    double aimed_at(QPoint p) const {
        const QPointF s = source_px();
        return std::round(std::atan2(s.y() - p.y(), p.x() - s.x()) * 180 / kPi * 10) / 10;
    }
    AimByDrag* aim() const { return plot()->findChild<AimByDrag*>(); }
    QWidget* preview() const { return plot()->findChild<QWidget*>(QStringLiteral("aim_preview")); }
    RayFactsTable* facts() const { return window->findChild<RayFactsTable*>(); }
    QTableView* table() const { return window->findChild<QTableView*>(QStringLiteral("ray_facts")); }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), plot()->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(plot(), &e);
    }
    // Press, a move half way, a move to `to`, release there.
    void drag(QPoint to) {
        const QPoint from = to + QPoint(15, 15);
        QTest::mousePress(plot(), Qt::LeftButton, Qt::NoModifier, from);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        QTest::mouseRelease(plot(), Qt::LeftButton, Qt::NoModifier, to);
        QCoreApplication::processEvents();
    }

    WaveModel model;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainWindowParts ui;
};

TEST(AimDegrees, RoundedToATenthOfADegreeInTheRangeOfTheLaunchAngle) {
    const auto tan_deg = [](double d) { return std::tan(d * kPi / 180); };
    const struct {
        double dx, dy, degrees;
    } cases[] = {
        {1, 1, 45},
        {3, tan_deg(12.34) * 3, 12.3},
        {3, tan_deg(12.36) * 3, 12.4},
        {2, -tan_deg(10.449) * 2, -10.4},
        {-1, -1, -135},
        {0, 1, 90},
        {0, -7, -90},
        {-1, 0, 180},
        {-1, -1e-9, 180},  // just below straight left rounds to 180, never -180
        {-1, 1e-9, 180},
        {-5, -tan_deg(0.06) * 5, -179.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        // The source anywhere: only the direction counts.
        const auto d = aim_degrees(-50, -50.1, -50 + c.dx, -50.1 + c.dy);
        ASSERT_TRUE(d);
        EXPECT_EQ(*d, c.degrees);
    }
    // Level to the right is 0, and +0 as a typed 0 is, from above or below.
    for (const double dy : {1e-9, -1e-9, 0.0}) {
        const auto d = aim_degrees(0, 0, 1, dy);
        ASSERT_TRUE(d);
        EXPECT_EQ(*d, 0);
        EXPECT_FALSE(std::signbit(*d));
    }
    // The very number the prompt reads from the same digits.
    EXPECT_EQ(*aim_degrees(0, 0, 3, tan_deg(12.34) * 3), std::stod("12.3"));
    // At the source there is no direction.
    EXPECT_FALSE(aim_degrees(-50, -50.1, -50, -50.1));
}

TEST(AimByDrag, ADraggedRayIsTheTypedRayOfTheSameAngle) {
    for (const double target : {27.0, 45.0, -60.0, -12.0, 135.0, -150.0, 88.0}) {
        SCOPED_TRACE(target);
        Lesson dragged;
        const std::size_t before = dragged.picture().size();
        const QPoint to = dragged.toward(target);
        const double degrees = dragged.aimed_at(to);
        ASSERT_NEAR(degrees, target, 1);
        dragged.drag(to);
        ASSERT_EQ(dragged.model.state().rays_degrees.back(), degrees);
        EXPECT_FALSE(dragged.preview()->isVisible());

        Lesson typed_in;
        ASSERT_EQ(typed_in.picture().size(), before);
        typed_in.dialogs.reply(typed(degrees));
        typed_in.ui.new_angle_button->click();
        const Picture& a = dragged.picture();
        const Picture& b = typed_in.picture();
        ASSERT_GT(a.size(), before);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = before; k < a.size(); ++k)
            ASSERT_TRUE(same_op(a, a.ops()[k], b, b.ops()[k])) << "operation " << k;
        EXPECT_EQ(dragged.model.state().rays_degrees, typed_in.model.state().rays_degrees);
        // No prompt was asked for the dragged ray.
        EXPECT_TRUE(dragged.dialogs.prompts().empty());

        // And a later zoom redraws it as it redraws the typed one.
        dragged.ui.zoom_bar->setValue(35);
        typed_in.ui.zoom_bar->setValue(35);
        ASSERT_EQ(dragged.picture().size(), typed_in.picture().size());
        for (std::size_t k = 0; k < a.size(); ++k) ASSERT_TRUE(same_op(a, a.ops()[k], b, b.ops()[k])) << k;
    }
}

TEST(AimByDrag, ThePreviewFollowsThePointerOutsideThePicture) {
    Lesson lesson;
    const std::size_t before = lesson.picture().size();
    const QPoint first = lesson.toward(30), second = lesson.toward(-70, 90);
    QTest::mousePress(lesson.plot(), Qt::LeftButton, Qt::NoModifier, first + QPoint(20, 0));
    // Not yet a drag: a press alone shows nothing.
    EXPECT_FALSE(lesson.aim()->aiming());
    lesson.mouse(QEvent::MouseMove, first, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(lesson.aim()->aiming());
    EXPECT_TRUE(lesson.preview()->isVisible());
    EXPECT_EQ(lesson.aim()->aimed_degrees(), lesson.aimed_at(first));
    lesson.mouse(QEvent::MouseMove, second, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(lesson.aim()->aimed_degrees(), lesson.aimed_at(second));
    QCoreApplication::processEvents();
    // Nothing of the preview is in the picture.
    EXPECT_EQ(lesson.picture().size(), before);
    // The preview lies over the plot and lets the pointer through.
    EXPECT_EQ(lesson.preview()->geometry(), lesson.plot()->rect());
    EXPECT_TRUE(lesson.preview()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseRelease(lesson.plot(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(lesson.model.state().rays_degrees.back(), lesson.aimed_at(second));
}

TEST(AimByDrag, AClickInPlaceLaunchesNothing) {
    Lesson lesson;
    const std::size_t before = lesson.picture().size();
    const QPoint at = lesson.toward(20);
    QTest::mouseClick(lesson.plot(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    EXPECT_EQ(lesson.picture().size(), before);
    EXPECT_EQ(lesson.model.state().rays_degrees.size(), 1u);
}

std::size_t highlight_ops(const PlotWidget& plot) {
    std::size_t n = 0;
    plot.shown_view().for_each([&n](const Picture&, const DrawOp& op) { n += op.layer == Layer::RayHighlight; });
    return n;
}

// A row of the table picked, by the pointer or the arrow keys, draws its ray
// heavier on the plot; a click on or near a ray picks its row, a click away
// from every ray lets go of it.
TEST(RayPicking, ARowPickedHighlightsItsRayAndAClickNearARayPicksItsRow) {
    Lesson lesson;
    lesson.drag(lesson.toward(40));
    lesson.drag(lesson.toward(-60));
    ASSERT_EQ(lesson.table()->model()->rowCount(), 3);
    EXPECT_EQ(highlight_ops(*lesson.plot()), 0u);

    lesson.table()->selectRow(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(lesson.facts()->selected_ray(), std::optional<std::size_t>(1));
    EXPECT_GT(highlight_ops(*lesson.plot()), 10u);
    QTest::keyClick(lesson.table(), Qt::Key_Down);
    EXPECT_EQ(lesson.facts()->selected_ray(), std::optional<std::size_t>(2));

    // Near the first ray (the start's, -30°), a little way from the source.
    QTest::mouseClick(lesson.plot(), Qt::LeftButton, Qt::NoModifier, lesson.toward(-30, 40) + QPoint(0, 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(lesson.facts()->selected_ray(), std::optional<std::size_t>(0));
    EXPECT_GT(highlight_ops(*lesson.plot()), 10u);
    // Up in the white band, far from every ray: none.
    QTest::mouseClick(lesson.plot(), Qt::LeftButton, Qt::NoModifier, QPoint(lesson.plot()->width() - 10, 10));
    QCoreApplication::processEvents();
    EXPECT_FALSE(lesson.facts()->selected_ray());
    EXPECT_EQ(highlight_ops(*lesson.plot()), 0u);
}

// The ray picked stays picked while the table builds its rows again for
// another view (a zoom, a wider plot), until a new gradient starts afresh.
TEST(RayPicking, ThePickedRayOutlastsAZoomAndAResizeButNotANewGradient) {
    Lesson lesson;
    lesson.drag(lesson.toward(40));
    lesson.drag(lesson.toward(-60));
    lesson.table()->selectRow(1);
    QCoreApplication::processEvents();
    ASSERT_GT(highlight_ops(*lesson.plot()), 10u);
    const std::function<void()> changes[] = {
        [&] { lesson.ui.zoom_bar->setValue(lesson.ui.zoom_bar->value() + 10); },
        [&] { lesson.window->resize(lesson.window->width() + 120, lesson.window->height() + 40); },
    };
    for (const auto& change : changes) {
        const int rows = lesson.table()->model()->rowCount();
        change();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(lesson.table()->model()->rowCount(), rows);
        EXPECT_EQ(lesson.facts()->selected_ray(), std::optional<std::size_t>(1));
        EXPECT_EQ(lesson.table()->selectionModel()->selectedIndexes().size(), lesson.table()->model()->columnCount());
        EXPECT_GT(highlight_ops(*lesson.plot()), 10u);
    }
    lesson.ui.gradient_bar->setValue(lesson.ui.gradient_bar->value() + 5);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(lesson.facts()->selected_ray());
    EXPECT_EQ(highlight_ops(*lesson.plot()), 0u);
}

TEST(AimByDrag, EscapeOrTheRightButtonCallsItOff) {
    enum class How { Escape, EscapeElsewhere, RightButton };
    for (const How how : {How::Escape, How::EscapeElsewhere, How::RightButton}) {
        SCOPED_TRACE(static_cast<int>(how));
        Lesson lesson;
        const std::size_t before = lesson.picture().size();
        const QPoint to = lesson.toward(40);
        QTest::mousePress(lesson.plot(), Qt::LeftButton, Qt::NoModifier, to + QPoint(30, 30));
        lesson.mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        ASSERT_TRUE(lesson.aim()->aiming());
        bool menu_opened = false;
        // A context menu opened by mistake would wait for a choice: close it.
        QTimer::singleShot(0, [&menu_opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menu_opened = true;
                popup->close();
            }
        });
        switch (how) {
            case How::Escape: QTest::keyClick(lesson.plot(), Qt::Key_Escape); break;
            // The keyboard focus may be anywhere in the window.
            case How::EscapeElsewhere: QTest::keyClick(lesson.ui.gradient_bar, Qt::Key_Escape); break;
            case How::RightButton:
                QTest::mousePress(lesson.plot(), Qt::RightButton, Qt::NoModifier, to);
                QTest::mouseRelease(lesson.plot(), Qt::RightButton, Qt::NoModifier, to);
                break;
        }
        EXPECT_FALSE(lesson.aim()->aiming());
        EXPECT_FALSE(lesson.preview()->isVisible());
        // Moving on and letting go launches nothing now.
        lesson.mouse(QEvent::MouseMove, lesson.toward(10), Qt::NoButton, Qt::LeftButton);
        QTest::mouseRelease(lesson.plot(), Qt::LeftButton, Qt::NoModifier, lesson.toward(10));
        QCoreApplication::processEvents();
        EXPECT_FALSE(menu_opened);
        EXPECT_EQ(lesson.picture().size(), before);
        EXPECT_EQ(lesson.model.state().rays_degrees.size(), 1u);
        // The gradient bar kept its value: Escape went to the aim alone.
        EXPECT_EQ(lesson.ui.gradient_bar->value(), 25);
    }
}

TEST(AimByDrag, AFingerOnATouchScreenAimsToo) {
    // The test owns the device it makes: it goes when the test ends.
    const std::unique_ptr<QPointingDevice> screen_device(
        QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
    QPointingDevice* screen = screen_device.get();
    Lesson lesson;
    const QPoint to = lesson.toward(-35);
    const QPoint from = to + QPoint(-25, 25);
    QTest::touchEvent(lesson.window.get(), screen).press(0, from, lesson.plot());
    QTest::touchEvent(lesson.window.get(), screen).move(0, (from + to) / 2, lesson.plot());
    QTest::touchEvent(lesson.window.get(), screen).move(0, to, lesson.plot());
    EXPECT_TRUE(lesson.aim()->aiming());
    QTest::touchEvent(lesson.window.get(), screen).release(0, to, lesson.plot());
    QCoreApplication::processEvents();
    ASSERT_EQ(lesson.model.state().rays_degrees.size(), 2u);
    EXPECT_EQ(lesson.model.state().rays_degrees.back(), lesson.aimed_at(to));

    // A second finger is not an aim: nothing is launched.
    const std::size_t before = lesson.picture().size();
    QTest::touchEvent(lesson.window.get(), screen).press(0, from, lesson.plot());
    QTest::touchEvent(lesson.window.get(), screen).move(0, to, lesson.plot());
    QTest::touchEvent(lesson.window.get(), screen).stationary(0).press(1, to + QPoint(40, 0), lesson.plot());
    EXPECT_FALSE(lesson.aim()->aiming());
    QTest::touchEvent(lesson.window.get(), screen)
        .release(0, to, lesson.plot())
        .release(1, to + QPoint(40, 0), lesson.plot());
    QCoreApplication::processEvents();
    EXPECT_EQ(lesson.picture().size(), before);
}

TEST(AimByDrag, APenAimsAndItsBarrelButtonCallsItOff) {
    const QPointingDevice pen(QStringLiteral("pen"), 4242, QInputDevice::DeviceType::Stylus,
                              QPointingDevice::PointerType::Pen,
                              QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    Lesson lesson;
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QTabletEvent e(type, &pen, QPointF(at), lesson.plot()->mapToGlobal(QPointF(at)), 0.5, 0, 0, 0, 0, 0,
                       Qt::NoModifier, button, buttons);
        QApplication::sendEvent(lesson.plot(), &e);
        return e.isAccepted();
    };
    const QPoint to = lesson.toward(63);
    EXPECT_TRUE(send(QEvent::TabletPress, to + QPoint(0, 30), Qt::LeftButton, Qt::LeftButton));
    EXPECT_TRUE(send(QEvent::TabletMove, to, Qt::NoButton, Qt::LeftButton));
    EXPECT_TRUE(lesson.aim()->aiming());
    EXPECT_TRUE(send(QEvent::TabletRelease, to, Qt::LeftButton, Qt::NoButton));
    QCoreApplication::processEvents();
    ASSERT_EQ(lesson.model.state().rays_degrees.size(), 2u);
    EXPECT_EQ(lesson.model.state().rays_degrees.back(), lesson.aimed_at(to));

    const std::size_t before = lesson.picture().size();
    send(QEvent::TabletPress, to + QPoint(0, 30), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::TabletMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::TabletPress, to, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_FALSE(lesson.aim()->aiming());
    send(QEvent::TabletRelease, to, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(lesson.picture().size(), before);
}

TEST(AimByDrag, NothingToAimAtBeforeTheSimulationStarts) {
    WaveModel model;
    ScriptedDialogs dialogs;
    MainWindow window(model, &dialogs);
    window.show();
    PlotWidget* plot = MainWindowParts(window).plot;
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 200), plot->mapToGlobal(QPointF(200, 200)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_TRUE(plot->surface().picture().empty());
    EXPECT_TRUE(model.state().rays_degrees.empty());
}

// ---------------------------------------------------------------------------
// The table of ray facts.

QString cell_of(const QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

QStringList row_of(const QTableView* table, int row) {
    QStringList cells;
    for (int c = 0; c < table->model()->columnCount(); ++c) cells << cell_of(table, row, c);
    return cells;
}

TEST(RayFactsTable, ARowForEveryRayFollowingTheLesson) {
    Lesson lesson;
    QTableView* table = lesson.table();
    ASSERT_NE(table, nullptr);
    // In the column beside the plot.
    EXPECT_TRUE(lesson.window->findChild<QWidget*>(QStringLiteral("side_panel"))->isAncestorOf(table));
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(cell_of(table, 0, 0), "-30");

    lesson.dialogs.reply("45");
    lesson.ui.new_angle_button->click();
    lesson.drag(lesson.toward(-20));
    QCoreApplication::processEvents();
    ASSERT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(cell_of(table, 1, 0), "45");
    EXPECT_EQ(cell_of(table, 2, 0), QString::fromStdString(typed(lesson.model.state().rays_degrees[2])));

    // A zoom keeps the lesson's rays; a gradient change starts afresh.
    lesson.ui.zoom_bar->setValue(40);
    QCoreApplication::processEvents();
    EXPECT_EQ(table->model()->rowCount(), 3);
    lesson.ui.gradient_bar->setValue(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(table->model()->rowCount(), 1);
    // Uniform medium: the ray at -30 goes down for good.
    EXPECT_EQ(row_of(table, 0), (QStringList{"-30", QStringLiteral("δεν επιστρέφει"), QStringLiteral("—"),
                                             QStringLiteral("—"), QStringLiteral("—"), "0.05973"}));
}

TEST(RayFactsTable, FiguresFromTheFormulasAndTheTextCopy) {
    // Uniform medium (setting 0), source 50.1 deep: a straight ray at 30
    // degrees comes up 50.1 / tan 30 to the right of the point above the
    // source, after 100.2 units at 14.5; p = cos 30 / 14.5.
    Lesson lesson(Settings{0, 20});
    lesson.dialogs.reply("30");
    lesson.ui.new_angle_button->click();
    QCoreApplication::processEvents();
    const double depth = 50.100000746548176;
    const double run = depth / std::tan(kPi / 6);
    const double time = std::hypot(run, depth) / 14.5;
    EXPECT_EQ(QString::number(run - 50, 'f', 1), "36.8");
    EXPECT_EQ(QString::number(run, 'f', 1), "86.8");
    EXPECT_EQ(QString::number(time, 'f', 2), "6.91");
    EXPECT_EQ(QString::number(std::cos(kPi / 6) / 14.5, 'f', 5), "0.05973");
    const QTableView* table = lesson.table();
    ASSERT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(row_of(table, 1), (QStringList{"30", "36.8", "86.8", "50.1", "6.91", "0.05973"}));

    // k = 0.01 (setting 1): the default ray bottoms out far below and comes
    // up beyond the right edge of the picture (x = 100 at zoom 20).
    Lesson gentle(Settings{1, 20});
    const QString exit = cell_of(gentle.table(), 0, 1);
    EXPECT_TRUE(exit.endsWith(QStringLiteral(" (εκτός εικόνας)"))) << exit.toStdString();
    EXPECT_GT(exit.section(' ', 0, 0).toDouble(), 100);

    // The copy: a line of titles, then the rows, cells split by tabs.
    const QString text = lesson.facts()->text();
    EXPECT_EQ(text, QStringLiteral("γωνία (°)\tέξοδος x\tαπόσταση\tμέγιστο βάθος\tχρόνος\tp\n"
                                   "-30\tδεν επιστρέφει\t—\t—\t—\t0.05973\n"
                                   "30\t36.8\t86.8\t50.1\t6.91\t0.05973\n"));
    QApplication::clipboard()->clear();
    lesson.facts()->copy_action()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    EXPECT_EQ(lesson.facts()->copy_action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    EXPECT_TRUE(table->actions().contains(lesson.facts()->copy_action()));
    EXPECT_EQ(table->contextMenuPolicy(), Qt::ActionsContextMenu);
}

TEST(RayFactsTable, InEnglish) {
    const auto english = install_translation(Language::English);
    ASSERT_NE(english, nullptr);
    Lesson lesson(Settings{0, 20});
    lesson.dialogs.reply("30");
    lesson.ui.new_angle_button->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(lesson.facts()->text(), QStringLiteral("angle (°)\texit x\tdistance\tgreatest depth\ttime\tp\n"
                                                     "-30\tdoes not come back\t—\t—\t—\t0.05973\n"
                                                     "30\t36.8\t86.8\t50.1\t6.91\t0.05973\n"));
    EXPECT_EQ(lesson.table()->model()->headerData(5, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Ray parameter p = cos(angle) / v: Snell's law keeps it the same along the whole ray"));
    EXPECT_EQ(lesson.facts()->copy_action()->text(), QStringLiteral("Copy table as text"));
    Lesson gentle(Settings{1, 20});
    EXPECT_TRUE(cell_of(gentle.table(), 0, 1).endsWith(QStringLiteral(" (outside the picture)")));
}

TEST(RayFactsTable, AnExitIsOutsideThePictureByWhatThePlotShows) {
    // Gradient 0.25: the default ray comes up at x = 122.9, beyond the right
    // edge of the view the model asks for (x = 100) but within a plot wide
    // enough that equal units show more to the right.
    Lesson lesson;
    lesson.plot()->resize(1000, 400);  // 2 pixels a unit: x from -100 to 400
    QCoreApplication::processEvents();
    EXPECT_EQ(cell_of(lesson.table(), 0, 1), "122.9");
    lesson.plot()->resize(400, 400);  // x from -100 to 100
    QCoreApplication::processEvents();
    EXPECT_EQ(cell_of(lesson.table(), 0, 1), QStringLiteral("122.9 (εκτός εικόνας)"));
}

TEST(RayFactsTable, RowTextsForEveryKindOfRay) {
    const Scale view{-100, 50, 200, -200};
    physics::RayFacts back;
    back.angle = 12.5;
    back.exit_x = -12.34;
    back.exit_distance = 37.66;
    back.deepest_y = -60.04;
    back.travel_time = 3.14159;
    back.p = 0.0123456;
    EXPECT_EQ(ray_facts_row(back, view), (QStringList{"12.5", "-12.3", "37.7", "60.0", "3.14", "0.01235"}));
    back.exit_x = 100;  // on the right edge: still in the picture
    EXPECT_EQ(ray_facts_row(back, view)[1], "100.0");
    back.exit_x = 100.04;  // beyond it, however little
    EXPECT_EQ(ray_facts_row(back, view)[1], QStringLiteral("100.0 (εκτός εικόνας)"));
    back.exit_x = -180;
    EXPECT_EQ(ray_facts_row(back, view)[1], QStringLiteral("-180.0 (εκτός εικόνας)"));
    physics::RayFacts down;  // straight down for good
    down.angle = -90;
    EXPECT_EQ(ray_facts_row(down, view), (QStringList{"-90", QStringLiteral("δεν επιστρέφει"), QStringLiteral("—"),
                                                      QStringLiteral("—"), QStringLiteral("—"), "0.00000"}));
}

// The "ray_facts" list of a JSON file, as text.
QString ray_facts_of(const QString& json) {
    const qsizetype at = json.indexOf(QStringLiteral("\"ray_facts\": ["));
    return at < 0 ? QString() : json.mid(at);
}

TEST(RayFactsJson, TheWindowsSaveAndTheCommandLineExportCarryThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Lesson lesson(Settings{-10, 20});
    lesson.dialogs.reply("60");
    lesson.ui.new_angle_button->click();
    const QString saved = dir.filePath(QStringLiteral("saved.json"));
    ASSERT_TRUE(lesson.plot()->save_picture_to(saved).ok);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString json = QString::fromUtf8(file.readAll());
    const QString facts = ray_facts_of(json);
    ASSERT_FALSE(facts.isEmpty()) << json.right(400).toStdString();
    // The picture comes first, untouched; the facts close the object.
    EXPECT_TRUE(json.startsWith(QStringLiteral("{\"scale\": ")));
    EXPECT_TRUE(json.endsWith(QStringLiteral("]}\n")));
    // k = -0.1: the ray at -30 bends down for good, the one at 60 comes up.
    EXPECT_TRUE(
        facts.contains(QStringLiteral("{\"angle\": -30, \"exit_x\": null, \"exit_distance\": null, "
                                      "\"deepest_y\": null, \"travel_time\": null, \"p\": ")))
        << facts.toStdString();
    EXPECT_TRUE(facts.contains(QStringLiteral("{\"angle\": 60, \"exit_x\": -")));
    EXPECT_FALSE(facts.contains(QStringLiteral("\"angle\": 60, \"exit_x\": null")));
    // Other kinds of file are the picture alone.
    const QString svg = dir.filePath(QStringLiteral("saved.svg"));
    ASSERT_TRUE(lesson.plot()->save_picture_to(svg).ok);
    QFile svg_file(svg);
    ASSERT_TRUE(svg_file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(svg_file.readAll().contains("ray_facts"));

    // The same lesson from the command line gives the same figures.
    CommandLine cl;
    cl.gradient = -10;
    cl.angles = {"60"};
    cl.export_file = dir.filePath(QStringLiteral("exported.json")).toStdString();
    std::ostringstream err;
    ASSERT_EQ(run_export(cl, err), 0) << err.str();
    QFile exported(QString::fromStdString(*cl.export_file));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(ray_facts_of(QString::fromUtf8(exported.readAll())), facts);
}

}  // namespace
}  // namespace diathlasi
