#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <memory>

#include "ui/intro_window.h"

namespace diathlasi {
namespace {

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
    EXPECT_EQ(window->Command1->geometry(), QRect(512, 8, 113, 41));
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
    EXPECT_EQ(window->Label4->pos(), QPoint(520, 56));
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

TEST_F(IntroWindowTest, SourceAndCaptionsStandInTheWindowsScale) {
    EXPECT_EQ(window->Shape1->pos(), at(15, 37));
    EXPECT_EQ(window->Label2->pos(), at(8, 34));
    EXPECT_EQ(window->Label3->pos(), at(20, 43));
    // Left of and below the source.
    EXPECT_LT(window->Label2->x(), window->Shape1->x());
    EXPECT_GT(window->Label2->y(), window->Shape1->y());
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
