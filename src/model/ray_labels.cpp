#include "model/ray_labels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/constants.h"
#include "model/physics.h"
#include "surface/core/number_text.h"

namespace diathlasi {

namespace {

// Pixels of a point at 96 pixels to the inch, as the plot and the page take it.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// How much larger the lesson's labels are painted in presentation mode: the
// room kept around a label is for its larger size, so that the labels stay
// apart in either look.
constexpr double kPresentationRoom = 1.6;
// Between a label and the end of its ray, and around the label.
constexpr double kGap = 3;
// A label keeps this far from the plot's edges, where the scales' numbers stand.
constexpr double kEdgeMargin = 2;

// The advance of a character in ems, a little above the program's sans
// serif font's for each kind, so that an estimate never falls short.
double advance(char32_t c) {
    if (c >= '0' && c <= '9') return 0.66;
    if (c == '.' || c == ',' || c == ' ' || c == ':') return 0.36;
    if (c == 0x2212 || c == '=' || c == '+') return 0.86;
    if (c == 0xB0 || c == '-') return 0.52;
    if (c < 0x80 && c >= 'a' && c <= 'z') return 0.66;
    return 0.78;
}

// The code points of a UTF-8 text, one by one.
template <typename F>
void each_code_point(const std::string& text, F&& f) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        f(c);
        i += length;
    }
}

// The path of the lesson's ray as the model traces it: a ray launched
// leftward is its rightward partner mirrored about the source.
struct MirroredPath {
    physics::RayPath path;
    bool mirrored = false;
};

MirroredPath lesson_ray_path(const SimulationState& st, double degrees) {
    const double wrapped = physics::wrap_degrees(degrees);
    const bool mirrored = std::fabs(wrapped) > 90;
    const double partner = mirrored ? physics::wrap_degrees(180 - wrapped) : wrapped;
    const double k = static_cast<double>(st.gradient);
    return {physics::ray_path(k, st.gradient == 0, st.source_x, st.source_y, (partner * kPi) / 180), mirrored};
}

double squared_distance_to_segment(double px, double py, double ax, double ay, double bx, double by) {
    const double vx = bx - ax, vy = by - ay;
    const double length = vx * vx + vy * vy;
    double t = length > 0 ? ((px - ax) * vx + (py - ay) * vy) / length : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = ax + t * vx - px, dy = ay + t * vy - py;
    return dx * dx + dy * dy;
}

// A text's box in pixels of `view`.
PixelBox box_of_text(const Picture& picture, const DrawOp& op, const ViewMapping& view) {
    return estimated_text_box(picture.text_of(op), op.font_size, view.x_px(op.x1), view.y_px(op.y1));
}

}  // namespace

std::string given_angle_text(double degrees) {
    std::string text = shortest_text(degrees);
    return text == "-0" ? "0" : text;
}

std::string ray_angle_text(double degrees) { return given_angle_text(degrees) + "°"; }

std::vector<physics::Polyline> ray_in_view(const SimulationState& st, double degrees, const ViewMapping& view,
                                           double tolerance) {
    const MirroredPath p = lesson_ray_path(st, degrees);
    const double left = std::min(view.left(), view.right()), right = std::max(view.left(), view.right());
    const double bottom = std::min(view.top(), view.bottom()), top = std::max(view.top(), view.bottom());
    physics::Box box{left, right, bottom, top};
    // The path walks rightward; the view is mirrored to meet it.
    if (p.mirrored) box = {2 * st.source_x - right, 2 * st.source_x - left, bottom, top};
    std::vector<physics::Polyline> pieces = physics::path_pieces(p.path, {}, st.source_y, box, tolerance);
    if (p.mirrored)
        for (physics::Polyline& line : pieces)
            for (auto& point : line) point.first = 2 * st.source_x - point.first;
    return pieces;
}

PixelBox estimated_text_box(const std::string& text, double points, double x, double y) {
    const double em = (points > 0 ? points : 9.0) * kPixelsPerPoint;
    double ems = 0;
    each_code_point(text, [&ems](char32_t c) { ems += advance(c); });
    return {x, y, ems * em + 2, 1.25 * em + 2};
}

LabelRoom::LabelRoom(double width, double height) : width_(width), height_(height) {
    // Cells about as large as a label: a box is looked for in a few.
    constexpr double kCell = 48;
    columns_ = std::clamp(static_cast<int>(std::ceil(width / kCell)), 1, 256);
    rows_ = std::clamp(static_cast<int>(std::ceil(height / kCell)), 1, 256);
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), {});
}

template <typename F>
void LabelRoom::for_cells(const PixelBox& box, F&& f) const {
    if (columns_ == 0) return;
    // Clamped before they become whole numbers: a box may reach far beyond the view.
    const auto column = [this](double x) {
        return static_cast<int>(std::clamp(std::floor(x / width_ * columns_), 0.0, columns_ - 1.0));
    };
    const auto row = [this](double y) {
        return static_cast<int>(std::clamp(std::floor(y / height_ * rows_), 0.0, rows_ - 1.0));
    };
    const int c0 = column(box.x), c1 = column(box.x + box.w), r0 = row(box.y), r1 = row(box.y + box.h);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!f(static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c)))
                return;
}

bool LabelRoom::fits(const PixelBox& box, double margin) const {
    if (box.x < margin || box.y < margin || box.x + box.w > width_ - margin || box.y + box.h > height_ - margin)
        return false;
    bool free = true;
    for_cells(box, [&](std::size_t cell) {
        for (const std::size_t n : cells_[cell])
            if (boxes_[n].overlaps(box)) free = false;
        return free;
    });
    return free;
}

void LabelRoom::take(const PixelBox& box) {
    // What lies wholly outside the view keeps no label out.
    if (!box.overlaps(PixelBox{0, 0, width_, height_})) return;
    const std::size_t n = boxes_.size();
    boxes_.push_back(box);
    for_cells(box, [&](std::size_t cell) {
        cells_[cell].push_back(n);
        return true;
    });
}

RayLabeller::RayLabeller(const Picture& lesson, const std::vector<const Picture*>& others, double width, double height)
    : view_(ViewMapping::of(lesson, std::max(width, 1.0), std::max(height, 1.0))), width_(std::max(width, 1.0)),
      height_(std::max(height, 1.0)), room_(width_, height_) {
    // The lesson's texts (its step labels, the corner label) and the boxes
    // of its labels (the corner's), and the texts of what lies over it.
    const auto take_texts = [this](const Picture& picture, bool boxes) {
        for (const DrawOp& op : picture.ops()) {
            if (op.kind == OpKind::Text) {
                PixelBox box = box_of_text(picture, op, view_);
                // Painted larger in presentation mode.
                if (layer_info(op.layer).presentation) {
                    box.w *= kPresentationRoom;
                    box.h *= kPresentationRoom;
                }
                room_.take(box);
            } else if (boxes && op.kind == OpKind::Box && op.layer == Layer::Labels) {
                const double x1 = view_.x_px(op.x1), x2 = view_.x_px(op.x2);
                const double y1 = view_.y_px(op.y1), y2 = view_.y_px(op.y2);
                room_.take(PixelBox{std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1)});
            }
        }
    };
    take_texts(lesson, true);
    for (const Picture* other : others)
        if (other) take_texts(*other, false);
}

std::optional<PixelBox> RayLabeller::place(double end_x, double end_y, double dx, double dy, double w, double h,
                                           bool ignore_room) const {
    // Room for the larger letters of presentation mode, the label in its middle.
    const double rw = w * kPresentationRoom, rh = h * kPresentationRoom;
    // Straight on from the end first, then round it, the places that face
    // the way the ray was going before those behind it; then the same a row
    // or more higher or lower, for rays that end close together.
    const double ahead = kGap + std::fabs(dx) * rw / 2 + std::fabs(dy) * rh / 2;
    struct Spot {
        double cx, cy;
    };
    std::array<Spot, 9> around{{
        {end_x + dx * ahead, end_y + dy * ahead},
        {end_x, end_y - kGap - rh / 2},
        {end_x + kGap + rw / 2, end_y - kGap - rh / 2},
        {end_x - kGap - rw / 2, end_y - kGap - rh / 2},
        {end_x + kGap + rw / 2, end_y},
        {end_x - kGap - rw / 2, end_y},
        {end_x + kGap + rw / 2, end_y + kGap + rh / 2},
        {end_x - kGap - rw / 2, end_y + kGap + rh / 2},
        {end_x, end_y + kGap + rh / 2},
    }};
    std::stable_sort(around.begin() + 1, around.end(), [&](const Spot& a, const Spot& b) {
        return (a.cx - end_x) * dx + (a.cy - end_y) * dy > (b.cx - end_x) * dx + (b.cy - end_y) * dy;
    });
    constexpr int kRowsAway = 4;
    for (int away = 0; away <= kRowsAway; ++away) {
        for (const int side : {-1, 1}) {
            if (away == 0 && side == 1) continue;
            const double shift = side * away * (rh + 1);
            for (const Spot& s : around) {
                const PixelBox room{s.cx - rw / 2, s.cy + shift - rh / 2, rw, rh};
                const bool in_view = room.x >= kEdgeMargin && room.y >= kEdgeMargin &&
                                     room.x + room.w <= width_ - kEdgeMargin &&
                                     room.y + room.h <= height_ - kEdgeMargin;
                if (ignore_room ? in_view : room_.fits(room, kEdgeMargin)) return room;
            }
        }
    }
    return std::nullopt;
}

void RayLabeller::add(Picture& into, const SimulationState& st, std::size_t first) {
    const double tolerance = 0.5 / view_.px_per_unit();
    for (std::size_t i = first; i < st.rays_degrees.size(); ++i) {
        if (placed_.size() <= i) placed_.resize(i + 1);
        const double degrees = st.rays_degrees[i];
        const auto end = ray_end_in_view(ray_in_view(st, degrees, view_, tolerance), view_);
        if (!end) continue;
        const std::string text = ray_angle_text(degrees);
        const PixelBox size = estimated_text_box(text, kRayLabelPoints, 0, 0);
        const auto room = place(end->x, end->y, end->dx, end->dy, size.w, size.h, false);
        if (!room) continue;
        room_.take(*room);
        placed_[i] = room;
        // The text in the middle of the room kept for it.
        DrawOp op;
        op.kind = OpKind::Text;
        op.layer = Layer::RayLabels;
        op.has_color = false;
        op.font_size = kRayLabelPoints;
        op.x1 = static_cast<float>(view_.x_at(room->x + (room->w - size.w) / 2));
        op.y1 = static_cast<float>(view_.y_at(room->y + (room->h - size.h) / 2));
        into.add_text(op, text);
    }
}

std::optional<PixelBox> RayLabeller::placed(std::size_t ray) const {
    return ray < placed_.size() ? placed_[ray] : std::nullopt;
}

std::optional<RayEnd> ray_end_in_view(const std::vector<physics::Polyline>& pieces, const ViewMapping& view) {
    // The last piece's last point, heading the way its last stretch of a
    // pixel or more goes.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (piece->empty()) continue;
        const auto [x, y] = piece->back();
        RayEnd end{view.x_px(x), view.y_px(y), 1, 0};
        for (auto p = piece->rbegin() + 1; p < piece->rend(); ++p) {
            const double dx = end.x - view.x_px(p->first), dy = end.y - view.y_px(p->second);
            const double length = std::hypot(dx, dy);
            if (length >= 1) {
                end.dx = dx / length;
                end.dy = dy / length;
                break;
            }
        }
        return end;
    }
    return std::nullopt;
}

Picture ray_highlight_picture(const SimulationState& st, const Picture& lesson, const RayLabeller& labels,
                              std::size_t ray) {
    Picture out;
    out.set_frame_of(lesson);
    if (ray >= st.rays_degrees.size()) return out;
    const ViewMapping& view = labels.view();
    const double degrees = st.rays_degrees[ray];
    const std::vector<physics::Polyline> pieces = ray_in_view(st, degrees, view, 0.5 / view.px_per_unit());
    DrawOp op;
    op.layer = Layer::RayHighlight;
    op.kind = OpKind::Line;
    // A dark band with a white core: it stands out on every ground and from
    // every mark, in either palette and in grey.
    for (const auto& [width, foreground] : {std::pair<std::uint8_t, bool>{5, true}, {2, false}}) {
        op.width = width;
        op.has_color = !foreground;
        op.color = Rgb{255, 255, 255};
        for (const physics::Polyline& line : pieces) {
            for (std::size_t n = 1; n < line.size(); ++n) {
                op.x1 = static_cast<float>(line[n - 1].first);
                op.y1 = static_cast<float>(line[n - 1].second);
                op.x2 = static_cast<float>(line[n].first);
                op.y2 = static_cast<float>(line[n].second);
                out.add(op);
            }
        }
    }
    const auto end = ray_end_in_view(pieces, view);
    if (!end) return out;
    const std::string text = ray_angle_text(degrees);
    const PixelBox size = estimated_text_box(text, kRayLabelPoints, 0, 0);
    std::optional<PixelBox> room = labels.placed(ray);
    if (!room) room = labels.place(end->x, end->y, end->dx, end->dy, size.w, size.h, true);
    if (!room) return out;
    // The tag: a white box the label's own size, then the label over it.
    const double x = room->x + (room->w - size.w) / 2, y = room->y + (room->h - size.h) / 2;
    DrawOp box;
    box.layer = Layer::RayHighlight;
    box.kind = OpKind::Box;
    box.color = Rgb{255, 255, 255};
    box.x1 = static_cast<float>(view.x_at(x));
    box.y1 = static_cast<float>(view.y_at(y));
    box.x2 = static_cast<float>(view.x_at(x + size.w));
    box.y2 = static_cast<float>(view.y_at(y + size.h));
    out.add(box);
    DrawOp label;
    label.layer = Layer::RayHighlight;
    label.kind = OpKind::Text;
    label.has_color = false;
    label.font_size = kRayLabelPoints;
    label.x1 = box.x1;
    label.y1 = box.y1;
    out.add_text(label, text);
    return out;
}

std::optional<std::size_t> ray_near(const SimulationState& st, const Picture& lesson, double width, double height,
                                    double x, double y, double within_px) {
    const ViewMapping view = ViewMapping::of(lesson, std::max(width, 1.0), std::max(height, 1.0));
    const double px = view.x_px(x), py = view.y_px(y);
    std::optional<std::size_t> nearest;
    double best = within_px * within_px;
    for (std::size_t i = 0; i < st.rays_degrees.size(); ++i) {
        for (const physics::Polyline& line : ray_in_view(st, st.rays_degrees[i], view, 0.5 / view.px_per_unit())) {
            for (std::size_t n = 1; n < line.size(); ++n) {
                const double d = squared_distance_to_segment(px, py, view.x_px(line[n - 1].first),
                                                             view.y_px(line[n - 1].second), view.x_px(line[n].first),
                                                             view.y_px(line[n].second));
                if (d <= best) {
                    best = d;
                    nearest = i;
                }
            }
        }
    }
    return nearest;
}

}  // namespace diathlasi
