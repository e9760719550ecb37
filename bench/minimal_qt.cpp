// The floor any Qt Widgets program pays for `--export`: start, make a blank
// image of the plot area's size, write it as PNG, end.

#include <QApplication>
#include <QImage>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");  // as diathlasi --export does
    QApplication app(argc, argv);
    QImage image(1344, 1080, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image.save(QString::fromLocal8Bit(argv[1]), "png") ? 0 : 1;
}
