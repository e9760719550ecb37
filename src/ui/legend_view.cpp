#include "ui/legend_view.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "surface/core/plot_surface.h"
#include "surface/qt/picture_renderer.h"

namespace diathlasi {

namespace {

QSize key_size(const LegendTexts& texts, const LegendRows& rows) {
    const LegendSize size = legend_size(texts, {}, rows);
    // The frame's right and bottom lines lie on the box's far edges.
    return QSize(static_cast<int>(std::ceil(size.width)) + 1, static_cast<int>(std::ceil(size.height)) + 1);
}

}  // namespace

LegendView::LegendView(LegendTexts texts, QWidget* parent) : QWidget(parent), texts_(std::move(texts)) {
    setObjectName(QStringLiteral("legend"));
    setAccessibleName(tr("Υπόμνημα"));
    // As tall as its width asks for, never the full size where the column is narrower.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    draw();
}

void LegendView::set_overlays(LayerSet overlays) { set_rows(LegendRows(overlays)); }

void LegendView::set_color_palette(Palette palette) {
    if (palette == palette_) return;
    palette_ = palette;
    update();
}

void LegendView::set_rows(const LegendRows& rows) {
    if (rows == rows_) return;
    rows_ = rows;
    draw();
    updateGeometry();
    update();
}

void LegendView::draw() {
    // A screen reader reads the meanings in the order the key shows them.
    QStringList rows;
    for (const std::string& row : legend_row_texts(texts_, rows_)) rows << QString::fromStdString(row);
    setAccessibleDescription(rows.join(QStringLiteral("; ")));
    // One pixel of the widget is one unit of the picture, y growing downward.
    const QSize size = key_size(texts_, rows_);
    PlotSurface plot;
    plot.set_scale(0, 0, size.width(), size.height());
    draw_legend(plot, ViewMapping::of(plot.picture(), size.width(), size.height()), 0, 0, texts_, {}, rows_);
    picture_ = plot.picture();
}

QSize LegendView::sizeHint() const { return key_size(texts_, rows_) * largest_; }

// Below half its size the words could no longer be read.
QSize LegendView::minimumSizeHint() const { return key_size(texts_, rows_) / 2; }

int LegendView::natural_height_for_width(int width) const {
    const QSize size = key_size(texts_, rows_);
    const double scale = std::min(largest_, double(width) / size.width());
    return static_cast<int>(std::ceil(size.height() * scale));
}

int LegendView::heightForWidth(int width) const {
    const int natural = natural_height_for_width(width);
    return height_limit_ > 0 ? std::min(natural, height_limit_) : natural;
}

void LegendView::set_height_limit(int pixels) {
    if (pixels == height_limit_) return;
    height_limit_ = std::max(pixels, 0);
    updateGeometry();
    update();
}

double LegendView::key_scale() const {
    const QSize size = key_size(texts_, rows_);
    return std::min(largest_, std::min(double(width()) / size.width(), double(height()) / size.height()));
}

void LegendView::set_largest_scale(double largest) {
    if (largest == largest_ || !(largest > 0)) return;
    largest_ = largest;
    updateGeometry();
    update();
}

void LegendView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The window's white around the key, should the column be wider.
    painter.fillRect(rect(), Qt::white);
    RenderStyle style;
    style.foreground = palette().color(QPalette::WindowText);
    style.font = font();
    style.palette = palette_;
    // Shrunk as a whole, words and marks alike, by the painter.
    const double scale = key_scale();
    painter.scale(scale, scale);
    render_picture(painter, picture_, QRectF(QPointF(0, 0), QSizeF(key_size(texts_, rows_))), style);
}

}  // namespace diathlasi
