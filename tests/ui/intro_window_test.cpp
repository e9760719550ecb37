#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "model/physics.h"
#include "ui/form_geometry.h"
#include "ui/intro_window.h"

namespace diathlasi {
namespace {

// The controls that show a text.
std::vector<QWidget*> texts_of(const IntroWindow& w) {
    return {w.Label1, w.Label2, w.Label3, w.Label4, w.Command1, w.ray_toggle};
}

// The window's own painting, without its controls over it, at the screen's
// pixel ratio: the layers, the source's place, the arrow and, when on, the ray.
QImage own_painting(IntroWindow& w) {
    const qreal dpr = w.devicePixelRatioF();
    QImage image((QSizeF(w.size()) * dpr).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

bool is_blue(QColor c) { return c.blue() > 180 && c.red() < 120 && c.green() < 180; }

// Everything a sound layout of the intro window keeps to, on whatever client
// size it was laid out for.
void expect_sound_layout(IntroWindow& w) {
    const QRect client = w.rect();
    const std::vector<QWidget*> texts = texts_of(w);
    // On the window and clear of each other and of the source.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]->objectName().toStdString());
        EXPECT_TRUE(client.contains(texts[i]->geometry())) << texts[i]->x() << "," << texts[i]->y();
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i]->geometry().intersects(texts[j]->geometry())) << texts[j]->objectName().toStdString();
        EXPECT_FALSE(texts[i]->geometry().adjusted(-2, -2, 2, 2).intersects(w.Shape1->geometry()));
    }
    // The source's caption keeps its distance from the source.
    const QRect source = w.Shape1->geometry(), caption = w.Label2->geometry();
    EXPECT_GE(std::max({source.left() - caption.right(), caption.left() - source.right(),
                        source.top() - caption.bottom(), caption.top() - source.bottom()}),
              4);

    // No painted piece of a line comes into a text's box: a horizontal piece
    // reaches half its width and a pixel more either way, a slanted line at
    // most as far out of its bounding box.
    const auto expect_clear = [&](const QRectF& band, const char* what) {
        for (QWidget* text : texts)
            EXPECT_FALSE(band.intersects(QRectF(text->geometry())))
                << what << " crosses " << text->objectName().toStdString() << " at " << band.top();
    };
    for (const LineControl& layer : w.Line1) {
        const double reach = layer.border_width / 2.0 + 1;
        for (const QLineF& piece : w.painted_pieces(layer)) {
            EXPECT_EQ(piece.y1(), piece.y2());
            expect_clear(QRectF(piece.p1(), piece.p2()).normalized().adjusted(-reach, -reach, reach, reach), "layer");
        }
    }
    for (const LineControl* arrow : {&w.Line2, &w.Line3, &w.Line4}) {
        const double reach = arrow->border_width / 2.0 + 1;
        for (const QLineF& piece : w.painted_pieces(*arrow))
            expect_clear(QRectF(piece.p1(), piece.p2()).normalized().adjusted(-reach, -reach, reach, reach), "arrow");
    }

    // The same, as painted: nothing of the window's own drawing, the ray
    // included, shows inside a text's box.
    const bool was_on = w.ray_toggle->isChecked();
    w.ray_toggle->setChecked(true);
    const QImage image = own_painting(w);
    w.ray_toggle->setChecked(was_on);
    const qreal dpr = image.devicePixelRatio();
    const QColor background = w.palette().color(QPalette::Window);
    for (QWidget* text : texts) {
        const QRect box = QRectF(QPointF(text->geometry().topLeft()) * dpr, QSizeF(text->size()) * dpr).toRect();
        int marked = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.pixelColor(x, y) != background) ++marked;
        EXPECT_EQ(marked, 0) << "pixels drawn inside " << text->objectName().toStdString();
    }

    // Each label's text fits its box with room to spare on every side: the
    // explanatory one with more, and its box no taller than its lines need.
    for (QLabel* label : {w.Label1, w.Label2, w.Label3, w.Label4}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const int room = label == w.Label1 ? 8 : 3;
        const QRect inner = label->rect().adjusted(room, room, -room, -room);
        const QRect needed = label->fontMetrics().boundingRect(inner, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                                               label->text());
        EXPECT_TRUE(inner.contains(needed))
            << needed.width() << "x" << needed.height() << " in " << inner.width() << "x" << inner.height();
        EXPECT_LT(inner.height() - needed.height(), label->fontMetrics().lineSpacing());
    }
    EXPECT_GE(w.Label1->margin(), 8);

    // The picture keeps its sense: the texts at the top stay above the
    // surface line, the source's caption is left of and below the source,
    // the direction's caption above the arrow, each caption on a layer line.
    const double surface = w.scale().y_px(60);
    for (QWidget* top : {static_cast<QWidget*>(w.Label1), static_cast<QWidget*>(w.Label4),
                         static_cast<QWidget*>(w.Command1), static_cast<QWidget*>(w.ray_toggle)})
        EXPECT_LT(top->geometry().bottom() + 1, surface - 2) << top->objectName().toStdString();
    EXPECT_LT(w.Label2->x(), w.Shape1->x());
    EXPECT_GT(w.Label2->y(), w.Shape1->geometry().bottom());
    EXPECT_LT(w.Label3->geometry().bottom() + 1, w.scale().y_px(38) - 2);
    EXPECT_NEAR(w.Label3->x(), w.scale().x_px(20), 1);
    for (QLabel* caption : {w.Label2, w.Label3}) {
        const double centre = caption->y() + caption->height() / 2.0;
        int on = 0;
        for (const LineControl& layer : w.Line1)
            if (std::abs(w.scale().y_px(layer.y1) - centre) <= 1) ++on;
        EXPECT_EQ(on, 1) << caption->objectName().toStdString() << " is not centred on a layer line";
    }
}

// A client size to lay the window out on.
struct Size {
    int width, height;
};

class IntroWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<IntroWindow>([this] { ++continues; });
    }

    // Pixel place of a point in the window's scale.
    QPoint at(double x, double y) const {
        return QPoint(qRound(window->scale().x_px(x)), qRound(window->scale().y_px(y)));
    }

    int continues = 0;
    std::unique_ptr<IntroWindow> window;
};

TEST_F(IntroWindowTest, ControlsHaveTheirDesignSettings) {
    EXPECT_EQ(window->objectName(), "eisagogi");
    // "TA KYMATA" in Latin capitals, the rest in Greek ones.
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("TA KYMATA \u0393\u0399\u0391 "
                                                       "\u0391\u03a5\u039e\u0391\u039d\u039f\u039c\u0395\u039d\u039f "
                                                       "\u0392\u0391\u0398\u039f\u03a3"));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));

    EXPECT_EQ(window->findChild<QPushButton*>("Command1"), window->Command1);
    EXPECT_EQ(window->Command1->text(), QStringLiteral("Συνέχισε"));
    // Continue keeps its design size and top, to the right of the text.
    EXPECT_EQ(window->Command1->size(), QSize(113, 41));
    EXPECT_EQ(window->Command1->y(), 8);
    EXPECT_GE(window->Command1->x(), 512);
    EXPECT_GE(window->Command1->x(), window->Label1->geometry().right() + 1);
    EXPECT_EQ(window->Command1->font().family(), "DejaVu Sans");
    EXPECT_EQ(window->Command1->font().pointSizeF(), 13.5);

    EXPECT_EQ(window->findChild<QLabel*>("Label1"), window->Label1);
    EXPECT_EQ(window->Label1->pos(), QPoint(8, 16));
    EXPECT_GE(window->Label1->width(), 505);
    EXPECT_GE(window->Label1->height(), 201);
    EXPECT_TRUE(window->Label1->wordWrap());
    EXPECT_TRUE(window->Label1->autoFillBackground());
    EXPECT_EQ(window->Label1->palette().color(QPalette::Window), QColor(192, 255, 192));
    EXPECT_EQ(window->Label1->font().pointSizeF(), 13.5);

    EXPECT_EQ(window->findChild<QLabel*>("Label4"), window->Label4);
    EXPECT_FALSE(window->Label4->text().isEmpty());
    EXPECT_EQ(window->Label4->x(), window->Command1->x() + 8);
    EXPECT_GE(window->Label4->y(), 56);
    EXPECT_EQ(window->findChild<QLabel*>("Label2")->text(), QStringLiteral("Πηγή κυμάτων"));
    EXPECT_EQ(window->findChild<QLabel*>("Label3")->text(), QStringLiteral("Αρχική διεύθυνση"));
    for (QLabel* l : {window->Label2, window->Label3}) EXPECT_EQ(l->font().pointSizeF(), 13.5);
    EXPECT_EQ(window->findChild<QWidget*>("Shape1"), window->Shape1);
    EXPECT_EQ(window->Shape1->size(), QSize(25, 25));
}

TEST_F(IntroWindowTest, ExplanatoryTextIsWordForWord) {
    const QString expected = QString::fromUtf8(
        "Στο πρόγραμμα αυτό παρουσιάζονται τα μέτωπα κύματος και οι ακτίνες "
        "για μια πηγή που βρίσκεται σε ένα μέσο στο οποίο η ταχύτητα αυξάνει "
        "με το βάθος. Μπορούμε να φανταστούμε ότι το μέσο  αποτελείται από "
        "πολλά στρώματα πάχους dψ και ότι ένα στρώμα σε βάθος ψ+dψ, η ταχύτητα "
        "του κύματος είναι c+dc, όπου c η ταχύτητα σε βάθος ψ. Ένα ερώτημα: αν "
        "η ακτίνα ενός κύματος ξεκινά με κλίση μηδέν πώς θα συνεχιστεί;");
    const QString text = window->Label1->text();
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.size(), 403);
    EXPECT_TRUE(text.contains(QStringLiteral("μέσο  αποτελείται")));
    EXPECT_EQ(window->Label1->textFormat(), Qt::PlainText);
}

TEST_F(IntroWindowTest, FormLoadCoversTheScreen) {
    const QRect area = window->screen()->availableGeometry();
    EXPECT_EQ(window->frameGeometry(), area);
    EXPECT_FALSE(window->isMaximized());
    // The scale runs 0..100 across and 100..0 down the client area.
    EXPECT_EQ(window->scale().client, window->size());
    EXPECT_EQ(at(0, 100), QPoint(0, 0));
    EXPECT_EQ(at(100, 0), QPoint(window->width(), window->height()));
}

TEST_F(IntroWindowTest, LayerLinesAreEvenlySpacedAndOnlyTheTopOneIsThick) {
    ASSERT_EQ(window->Line1.size(), 26u);
    for (int i = 0; i < 26; ++i) {
        SCOPED_TRACE(i);
        const LineControl& l = window->Line1[i];
        EXPECT_EQ(l.x1, 0.0f);
        EXPECT_EQ(l.x2, 90.0f);
        EXPECT_EQ(l.y1, static_cast<float>(i * 2.4));
        EXPECT_EQ(l.y2, l.y1);
        EXPECT_EQ(l.border_width, i == 25 ? 3 : 1);
        EXPECT_FALSE(l.color.isValid());  // the window-text colour
        if (i > 0) {
            EXPECT_NEAR(l.y1 - window->Line1[i - 1].y1, 2.4f, 1e-5f);
        }
    }
    EXPECT_EQ(window->Line1[0].y1, 0.0f);
    EXPECT_EQ(window->Line1[1].y1, 2.4000000953674316f);
    EXPECT_EQ(window->Line1[25].y1, 60.0f);
}

TEST_F(IntroWindowTest, ArrowPointsRightFromTheSource) {
    struct Case {
        const char* name;
        const LineControl& line;
        float x1, y1, x2, y2;
    };
    // The head is not symmetric: 3 above the shaft, 4 below.
    const Case cases[] = {
        {"Line2", window->Line2, 15, 35, 35, 35},
        {"Line3", window->Line3, 31, 38, 35, 35},
        {"Line4", window->Line4, 31, 31, 35, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line.x1, c.x1);
        EXPECT_EQ(c.line.y1, c.y1);
        EXPECT_EQ(c.line.x2, c.x2);
        EXPECT_EQ(c.line.y2, c.y2);
        EXPECT_EQ(c.line.border_width, 3);
        EXPECT_EQ(c.line.color, QColor(255, 0, 0));
    }
}

TEST_F(IntroWindowTest, SourceStandsInTheWindowsScale) { EXPECT_EQ(window->Shape1->pos(), at(15, 37)); }

TEST_F(IntroWindowTest, LayoutIsSoundOnThisScreen) { expect_sound_layout(*window); }

// Laid out on client sizes from a small laptop's to a large monitor's, the
// texts and the picture stay clear of each other. 1920 × 1080 is also what a
// 3840 × 2160 screen at twice the pixel ratio gives.
TEST_F(IntroWindowTest, LayoutIsSoundOnManySizes) {
    const Size sizes[] = {{1024, 768},  {1280, 720},  {1366, 768},  {1920, 1080}, {800, 600},
                          {1152, 864},  {1280, 800},  {1280, 1024}, {1440, 900},  {1600, 900},
                          {1680, 1050}, {2560, 1440}, {1916, 1076}, {1366, 705}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        window->resize(size.width, size.height);
        window->lay_out();
        EXPECT_EQ(window->scale().client, QSize(size.width, size.height));
        expect_sound_layout(*window);
    }
}

// The same on real screens of those sizes, each in a process of its own
// whose offscreen screen has that size, the 4K one at twice the pixel ratio.
TEST(IntroWindowScreens, LayoutIsSoundOnEachScreen) {
    struct Screen {
        int width, height, ratio;
    };
    const Screen screens[] = {{1024, 768, 1}, {1280, 720, 1}, {1366, 768, 1}, {1920, 1080, 1}, {3840, 2160, 2}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Screen& screen : screens) {
        const QString size = QStringLiteral("%1x%2").arg(screen.width).arg(screen.height);
        SCOPED_TRACE(size.toStdString() + " at " + std::to_string(screen.ratio));
        const QString config = dir.filePath(size + QStringLiteral(".json"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"screens": [{"name": "intro", "x": 0, "y": 0, "width": %1, "height": %2,
                                      "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                       .arg(screen.width)
                       .arg(screen.height)
                       .toUtf8());
        file.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(screen.ratio));
        env.insert(QStringLiteral("DIATHLASI_INTRO_SCREEN"),
                   size + QStringLiteral("@") + QString::number(screen.ratio));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=IntroWindowOnItsScreen.*")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    }
}

// The window as the program shows it, full screen on the screen this process
// has; the test above runs it on the screens it names.
TEST(IntroWindowOnItsScreen, LayoutIsSound) {
    IntroWindow window([] {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Form_Load();  // the frame is known now
    const QString expected = qEnvironmentVariable("DIATHLASI_INTRO_SCREEN");
    if (!expected.isEmpty()) {
        const QStringList parts = expected.split(QLatin1Char('@'));
        const QStringList size = parts[0].split(QLatin1Char('x'));
        const int ratio = parts[1].toInt();
        const QScreen* screen = window.screen();
        EXPECT_EQ(screen->geometry().size(), QSize(size[0].toInt() / ratio, size[1].toInt() / ratio));
        EXPECT_EQ(window.devicePixelRatioF(), ratio);
        EXPECT_EQ(window.frameGeometry(), screen->availableGeometry());
    }
    expect_sound_layout(window);
}

TEST(OpenSpans, TakeTheCutsOutOfASpan) {
    using Spans = std::vector<std::pair<double, double>>;
    struct Case {
        const char* name;
        Spans cuts, open;
    };
    const Case cases[] = {
        {"no cuts", {}, {{0, 90}}},
        {"one inside", {{10, 20}}, {{0, 10}, {20, 90}}},
        {"two, unsorted and overlapping", {{50, 60}, {15, 30}, {10, 20}}, {{0, 10}, {30, 50}, {60, 90}}},
        {"over the start", {{-5, 5}}, {{5, 90}}},
        {"over the end", {{80, 100}}, {{0, 80}}},
        {"over everything", {{-1, 91}}, {}},
        {"outside", {{-10, -5}, {95, 99}}, {{0, 90}}},
        {"empty", {{40, 40}, {50, 45}}, {{0, 90}}},
        {"one inside another", {{10, 50}, {20, 30}}, {{0, 10}, {50, 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(open_spans(0, 90, c.cuts), c.open);
    }
}

TEST_F(IntroWindowTest, CaptionsBreakTheLayerTheyStandOn) {
    for (QLabel* caption : {window->Label2, window->Label3}) {
        SCOPED_TRACE(caption->objectName().toStdString());
        const double centre = caption->y() + caption->height() / 2.0;
        for (const LineControl& layer : window->Line1) {
            if (std::abs(window->scale().y_px(layer.y1) - centre) > 1) continue;
            const std::vector<QLineF> pieces = window->painted_pieces(layer);
            ASSERT_EQ(pieces.size(), 2u);
            // From the left edge to short of the caption, and on after it to 90.
            EXPECT_EQ(pieces[0].x1(), 0);
            EXPECT_LT(pieces[0].x2(), caption->x());
            EXPECT_GT(pieces[1].x1(), caption->geometry().right() + 1);
            EXPECT_EQ(pieces[1].x2(), window->scale().x_px(90));
            EXPECT_LE(pieces[1].x1() - pieces[0].x2(), caption->width() + 20);
        }
    }
    // A layer clear of every text is painted whole.
    const std::vector<QLineF> bottom = window->painted_pieces(window->Line1[2]);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ(bottom[0].x1(), 0);
    EXPECT_EQ(bottom[0].x2(), window->scale().x_px(90));
}

TEST_F(IntroWindowTest, RayToggleIsOffAtFirstAndShowsTheRay) {
    EXPECT_EQ(window->findChild<QCheckBox*>("ray_toggle"), window->ray_toggle);
    EXPECT_EQ(window->ray_toggle->text(), QStringLiteral("Δείξε μια ακτίνα μέσα από τα στρώματα"));
    EXPECT_FALSE(window->ray_toggle->isChecked());
    const auto blue_pixels = [&] {
        const QImage image = own_painting(*window);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += is_blue(image.pixelColor(x, y));
        return n;
    };
    EXPECT_EQ(blue_pixels(), 0);
    window->ray_toggle->click();
    EXPECT_TRUE(window->ray_toggle->isChecked());
    const int shown = blue_pixels();
    // Its length and more, two pixels wide.
    double length = 0;
    const QPolygonF& ray = window->layered_ray();
    for (int i = 1; i < ray.size(); ++i) length += QLineF(ray[i - 1], ray[i]).length();
    EXPECT_GT(shown, length * 0.8);
    // The midpoint of a segment far from the texts is painted blue.
    const QPointF middle = (ray[ray.size() - 3] + ray[ray.size() - 2]) / 2;
    const QImage image = own_painting(*window);
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            found = found || is_blue(image.pixelColor(qRound(middle.x()) + dx, qRound(middle.y()) + dy));
    EXPECT_TRUE(found);
    window->ray_toggle->click();
    EXPECT_EQ(blue_pixels(), 0);
}

// The ray leaves the source a little above the horizontal, crosses one layer
// line after another, each time bent by Snell's law towards the vertical as
// the layers above are slower, and ends on the top line: a ray that starts
// level in this medium turns upward.
TEST_F(IntroWindowTest, RayBendsAtEachLayerBySnellsLaw) {
    window->resize(1280, 720);
    window->lay_out();
    const QPolygonF& ray = window->layered_ray();
    ASSERT_GE(ray.size(), 3);
    const QPointF source = QRectF(window->Shape1->geometry()).center() + QPointF(0.5, 0.5);
    EXPECT_NEAR(ray.front().x(), source.x(), 1e-9);
    EXPECT_NEAR(ray.front().y(), source.y(), 1e-9);
    const double unit = window->scale().height_px(1), surface = window->scale().y_px(60);
    EXPECT_NEAR(ray.back().y(), surface, 1e-6);

    // Every corner lies on a layer line, the next one up each time.
    for (int i = 1; i < ray.size(); ++i) {
        SCOPED_TRACE(i);
        bool on_a_line = false;
        for (const LineControl& layer : window->Line1)
            on_a_line = on_a_line || std::abs(window->scale().y_px(layer.y1) - ray[i].y()) < 1e-3;
        EXPECT_TRUE(on_a_line) << ray[i].y();
        if (i > 1) {
            EXPECT_NEAR(ray[i - 1].y() - ray[i].y(), 2.4 * unit, 1e-6);
        }
    }

    // cos(angle) / speed is the same in every layer, the angle grows.
    const auto angle = [&](int i) {
        const QPointF d = ray[i + 1] - ray[i];
        return std::atan2(-d.y(), d.x());
    };
    const auto speed = [&](int i) {
        const double mid = (ray[i].y() + ray[i + 1].y()) / 2;
        return physics::layer_speed(IntroWindow::kRayGradient, IntroWindow::kRayThickness, -(mid - surface) / unit);
    };
    EXPECT_NEAR(angle(0) * 180 / M_PI, IntroWindow::kRayAngle, 1e-9);
    const double p = std::cos(angle(0)) / speed(0);
    for (int i = 1; i + 1 < ray.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(std::cos(angle(i)) / speed(i), p, 1e-12);
        EXPECT_GT(angle(i), angle(i - 1));
        EXPECT_LT(speed(i), speed(i - 1));
    }
}

TEST_F(IntroWindowTest, PaintsTheLayersAndTheArrow) {
    const QImage image = window->grab().toImage();
    const auto darkest_near = [&](QPoint p) {
        int darkest = 255 * 3;
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c = image.pixelColor(p.x(), p.y() + dy);
            darkest = std::min(darkest, c.red() + c.green() + c.blue());
        }
        return darkest;
    };
    const auto reddest_near = [&](QPoint p) {
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c = image.pixelColor(p.x(), p.y() + dy);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
        }
        return false;
    };
    // A layer line far right of the arrow and the captions, and between two.
    EXPECT_LT(darkest_near(at(70, 12)), 150);
    EXPECT_EQ(image.pixelColor(at(70, 13.2)), QColor(Qt::white));
    // The layer at height 0 shows on the bottom row.
    EXPECT_LT(darkest_near(QPoint(at(70, 0).x(), window->height() - 3)), 150);
    // Nothing right of the layers' end at 90.
    EXPECT_EQ(image.pixelColor(at(95, 12)), QColor(Qt::white));
    // The shaft and the tip are red.
    EXPECT_TRUE(reddest_near(at(25, 35)));
    EXPECT_TRUE(reddest_near(at(34.5, 35)));
    // The source is a filled circle.
    const QPoint centre = window->Shape1->geometry().center();
    EXPECT_LT(darkest_near(centre), 150);
}

TEST_F(IntroWindowTest, ContinueRunsTheStartAction) {
    window->Command1->click();
    EXPECT_EQ(continues, 1);
    window->Command1->click();
    EXPECT_EQ(continues, 2);
}

}  // namespace
}  // namespace diathlasi
