// What a student measures on a handout: one unit across is as long as one
// unit down, so a ray's angle on the paper is the angle it was launched at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

#include "window_fixture.h"

namespace diathlasi {
namespace {

// The angle, in degrees above the horizontal, of the straight line that the
// red points of a uniform medium's ray make in the image: a least-squares fit
// through the red pixels away from the source mark, above its row (`up`) or
// below it.
double measured_angle(const QImage& image, double source_x_px, double source_y_px, bool up) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (x < source_x_px + 30) continue;  // the source mark is red too
            if ((y < source_y_px) != up) continue;
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 200 || c.green() > 80 || c.blue() > 80) continue;
            n += 1, sx += x, sy += y, sxx += double(x) * x, sxy += double(x) * y;
        }
    EXPECT_GT(n, 100) << "no ray found";
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return -std::atan(slope) * 180 / std::numbers::pi;  // pixels grow downward
}

TEST(TrueAngles, AStraightRayMeasuresItsLaunchAngleOnAnyShapeOfPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* size;
        int width, height;
    };
    const Case cases[] = {{"1920x1000", 1920, 1000}, {"1024x768", 1024, 768}, {"700x1100", 700, 1100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The default ray at -30 degrees and one typed at 20.
        const QString file = QDir(dir.path()).filePath(QStringLiteral("ray.png"));
        const ui_testing::ProgramRun run = ui_testing::run_program(
            {"--gradient", "0", "--angle", "20", "--export", file, "--size", c.size, "--bare"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        QImage image;
        ASSERT_TRUE(image.load(file));
        ASSERT_EQ(image.size(), QSize(c.width, c.height));
        // The view keeps its top-left corner (-100, 50) and grows to the
        // right or down: the source (-50, -50.1) lies 50 units right of the
        // left edge and 100.1 below the top, whatever the shape.
        const double px_per_unit = std::min(c.width / 200.0, c.height / 200.0);
        const double source_x_px = 50 * px_per_unit, source_y_px = 100.1 * px_per_unit;
        EXPECT_NEAR(measured_angle(image, source_x_px, source_y_px, false), -30, 0.5);
        EXPECT_NEAR(measured_angle(image, source_x_px, source_y_px, true), 20, 0.5);
    }
}

}  // namespace
}  // namespace diathlasi
