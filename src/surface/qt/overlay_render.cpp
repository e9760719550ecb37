/*
 * Redraws only the part of an image that new operations reach, painting there the composed picture
 * with every operation that cannot reach it left out. render_overlaid_region asks
 * picture_ops_region for the region touched by base's operations from base_from on and over's from
 * over_from on. It lays a Tiles grid over that region, keeps each operation of the composed
 * picture whose pixel extent meets a marked tile, and renders the kept ones clipped to the region.
 * A caller can use starts_with to check that a picture only grew before choosing this partial
 * redraw.
 */
#include "surface/qt/overlay_render.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "surface/core/view_mapping.h"

namespace diathlasi {

namespace {

// Compares every listed field, step and layer included; the text of a Text operation is compared
// separately in starts_with, through text_of.
bool same_op(const DrawOp& a, const DrawOp& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.font_size == b.font_size &&
           a.color == b.color && a.kind == b.kind && a.has_color == b.has_color && a.width == b.width &&
           a.style == b.style && a.layer == b.layer && a.step == b.step;
}

// The tiles of a region, as picture_ops_region makes them: 64 units from the
// target's top-left corner.
class Tiles {
public:
    // Columns and rows are rounded up: a 130-pixel-wide target gives (130 + 63) / 64 = 3 columns,
    // the last covering only 2 pixels. The max keeps a non-positive count from giving a negative
    // size.
    Tiles(const QRegion& region, const QRectF& target) : area_(target.toAlignedRect()) {
        columns_ = (area_.width() + kTile - 1) / kTile;
        rows_ = (area_.height() + kTile - 1) / kTile;
        marked_.assign(static_cast<std::size_t>(std::max(columns_, 0)) * static_cast<std::size_t>(std::max(rows_, 0)),
                       0);
        for (const QRect& r : region) mark(r, marked_);
    }
    // Whether a rectangle of the target's coordinates reaches a marked tile.
    bool reaches(const QRectF& r) const {
        // A rectangle with a NaN or infinite edge reaches nothing, and the floor-to-int
        // conversions below are never tried on it.
        if (!(std::isfinite(r.left()) && std::isfinite(r.right()) && std::isfinite(r.top()) && std::isfinite(r.bottom())))
            return false;
        const QRectF clipped = r.intersected(QRectF(area_));
        // A rectangle wholly outside the area reaches nothing; a zero-width or zero-height one
        // always intersects empty, so it goes on and is judged by the tiles its clamped edges fall
        // in.
        if (clipped.isEmpty() && !(r.width() == 0 || r.height() == 0)) return false;
        // Edges become tile indices by flooring their offset from the area's corner: with the area
        // at x = 10, a left edge at 140 lies in column floor(130 / 64) = 2.
        const int c0 = std::clamp(static_cast<int>(std::floor((r.left() - area_.left()) / kTile)), 0, columns_ - 1);
        const int c1 = std::clamp(static_cast<int>(std::floor((r.right() - area_.left()) / kTile)), 0, columns_ - 1);
        const int r0 = std::clamp(static_cast<int>(std::floor((r.top() - area_.top()) / kTile)), 0, rows_ - 1);
        const int r1 = std::clamp(static_cast<int>(std::floor((r.bottom() - area_.top()) / kTile)), 0, rows_ - 1);
        for (int row = r0; row <= r1; ++row)
            for (int column = c0; column <= c1; ++column)
                if (marked_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                            static_cast<std::size_t>(column)])
                    return true;
        return false;
    }
    bool empty() const { return columns_ <= 0 || rows_ <= 0; }

private:
    static constexpr int kTile = 64;
    // right() and bottom() are the last pixel inside, so a rectangle from 0 to 63 marks only tile
    // 0, and one from 0 to 64 marks tiles 0 and 1.
    void mark(const QRect& r, std::vector<std::uint8_t>& marked) const {
        const QRect cells = r.intersected(area_).translated(-area_.topLeft());
        if (cells.isEmpty()) return;
        for (int row = cells.top() / kTile; row <= cells.bottom() / kTile; ++row)
            for (int column = cells.left() / kTile; column <= cells.right() / kTile; ++column)
                marked[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                       static_cast<std::size_t>(column)] = 1;
    }
    QRect area_;
    int columns_ = 0, rows_ = 0;
    // One byte per tile, row by row, columns_ bytes to a row.
    std::vector<std::uint8_t> marked_;
};

}  // namespace

// A longer head or a different scale rules the prefix out at once; an empty head with the same
// scale begins any picture.
bool starts_with(const Picture& whole, const Picture& head) {
    if (head.size() > whole.size() || !(head.scale() == whole.scale())) return false;
    for (std::size_t i = 0; i < head.size(); ++i) {
        const DrawOp& a = whole.ops()[i];
        const DrawOp& b = head.ops()[i];
        if (!same_op(a, b)) return false;
        if (a.kind == OpKind::Text && whole.text_of(a) != head.text_of(b)) return false;
    }
    return true;
}

QRegion render_overlaid_region(QPainter& painter, const Picture& base, std::size_t base_from, const Picture& under,
                               const Picture& over, std::size_t over_from, const QRectF& target,
                               const RenderStyle& style, LayerSet shown) {
    const QRegion region = picture_ops_region(base, base_from, target, style, shown) +
                           picture_ops_region(over, over_from, target, style, shown);
    // When the new operations reach nothing visible, nothing is painted and the empty region is
    // returned.
    if (region.isEmpty()) return region;
    const Picture whole = compose_picture(base, under, over);

    // Only what can reach the region is drawn again; the rest would be
    // clipped away. Texts are few and their extent needs the font: they are
    // always drawn.
    const Tiles tiles(region, target);
    // Maps the composed picture's coordinates to the target's pixels, so that each operation is
    // tested where it lands.
    const ViewMapping view = ViewMapping::of(whole, target.width(), target.height());
    const auto at = [&](float x, float y) {
        return QPointF(target.left() + view.x_px(x), target.top() + view.y_px(y));
    };
    Picture reach;
    reach.set_frame_of(whole);
    reach.reserve(whole.size() / 4);
    for (const DrawOp& op : whole.ops()) {
        if (!shown.contains(op.layer)) continue;
        bool keep = true;
        switch (op.kind) {
            case OpKind::Point: {
                const QPointF c = at(op.x1, op.y1);
                // Margins match those TileSink gives dots: a dot of width 3 reaches max(1, 1.5) +
                // 2 = 3.5 pixels from its centre.
                const double r = std::max(1.0, op.width / 2.0) + 2;
                keep = tiles.reaches(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
                break;
            }
            case OpKind::Line: {
                const double r = op.width / 2.0 + 2;
                keep = tiles.reaches(QRectF(at(op.x1, op.y1), at(op.x2, op.y2)).normalized().adjusted(-r, -r, r, r));
                break;
            }
            case OpKind::Box:
                // Boxes get a one-pixel margin, as fills do in TileSink.
                keep = tiles.reaches(QRectF(at(op.x1, op.y1), at(op.x2, op.y2)).normalized().adjusted(-1, -1, 1, 1));
                break;
            case OpKind::Text: break;
        }
        if (keep) reach.add_from(whole, op);
    }
    painter.save();
    // The clip keeps an operation that only partly reaches a tile from painting past the region,
    // so pixels outside it stay as they were; render_picture fills the background first, wiping
    // the region before the kept operations go on it.
    painter.setClipRegion(region, Qt::IntersectClip);
    render_picture(painter, reach, target, style, shown);
    painter.restore();
    return region;
}

}  // namespace diathlasi
