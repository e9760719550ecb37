/*
 * Turns a picture view into JSON text: a scale object, an array of operations in view order, then
 * any extra members, all inside one top-level object. write_picture_json builds the text in a
 * single buffer that every put_ helper appends to. Whenever the buffer reaches kPieceSize it goes
 * to the sink and is cleared, so the sink sees consecutive pieces that only together form the
 * document. picture_to_json joins every piece into one string.
 */
#include "surface/core/picture_json.h"

#include "surface/core/number_text.h"

#include <cmath>
#include <cstdio>

namespace diathlasi {

namespace {

void put_number(std::string& out, float v) {
    // JSON has no infinities; a picture never holds one, but stay valid.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    append_shortest(out, v);
}

// Writes the comma before the member, so it can follow an object's first member but never open the
// object.
void put_field(std::string& out, const char* name, float v) {
    out += ", \"";
    out += name;
    out += "\": ";
    put_number(out, v);
}

// The two corners of a line or a box.
void put_ends(std::string& out, const DrawOp& op) {
    put_field(out, "x1", op.x1);
    put_field(out, "y1", op.y1);
    put_field(out, "x2", op.x2);
    put_field(out, "y2", op.y2);
}

void put_layer(std::string& out, const DrawOp& op) {
    out += ", \"layer\": \"";
    out += layer_name(op.layer);
    out += '"';
}

// An operation without its own colour is written as null; otherwise each channel is written as
// decimal text, e.g. [255, 0, 0].
void put_color(std::string& out, const DrawOp& op) {
    out += ", \"color\": ";
    if (!op.has_color) {
        out += "null";
        return;
    }
    out += '[' + std::to_string(op.color.r) + ", " + std::to_string(op.color.g) + ", " + std::to_string(op.color.b) +
           ']';
}

void put_string(std::string& out, const std::string& s) {
    out += '"';
    for (const char ch : s) {
        // Bytes from 0x80 up must not turn negative as plain char and fall below 0x20, so UTF-8
        // text passes through unescaped.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

// One operation as a JSON object, without the separator before it.
void put_operation(std::string& out, const Picture& picture, const DrawOp& op) {
    switch (op.kind) {
        case OpKind::Point:
            out += "{\"op\": \"point\"";
            put_layer(out, op);
            put_field(out, "x", op.x1);
            put_field(out, "y", op.y1);
            put_color(out, op);
            out += ", \"width\": " + std::to_string(op.width) + '}';
            break;
        case OpKind::Line:
            out += "{\"op\": \"line\"";
            put_layer(out, op);
            put_ends(out, op);
            put_color(out, op);
            out += ", \"width\": " + std::to_string(op.width) +
                   ", \"style\": " + std::to_string(static_cast<int>(op.style)) + '}';
            break;
        case OpKind::Box:
            out += "{\"op\": \"box\"";
            put_layer(out, op);
            put_ends(out, op);
            put_color(out, op);
            out += '}';
            break;
        case OpKind::Text:
            out += "{\"op\": \"text\"";
            put_layer(out, op);
            put_field(out, "x", op.x1);
            put_field(out, "y", op.y1);
            out += ", \"text\": ";
            put_string(out, picture.text_of(op));
            out += ", \"size\": ";
            // A size of 0 means the toolkit's default (see PlotSurface::font_size) and is written
            // as null.
            if (op.font_size > 0)
                put_number(out, op.font_size);
            else
                out += "null";
            out += '}';
            break;
    }
}

// Large enough that the sink is called rarely, small enough to stay in a
// cache whatever the picture's size.
constexpr std::size_t kPieceSize = 64 * 1024;

}  // namespace

bool write_picture_json(const PictureView& picture, const JsonSink& sink, std::string_view extra_members) {
    // The scale is written as its four edges, with right and bottom derived from it, rather than
    // as a width and height.
    const Scale& s = picture.scale();
    std::string out;
    // Room for a full piece plus the operation that carries it past the threshold, as long as that
    // operation is under 1024 bytes.
    out.reserve(kPieceSize + 1024);
    out += "{\"scale\": {\"left\": ";
    put_number(out, s.left);
    put_field(out, "top", s.top);
    put_field(out, "right", s.right());
    put_field(out, "bottom", s.bottom());
    out += "}, \"operations\": [";
    bool first = true;
    for (const PictureView::Run& run : picture.runs()) {
        for (std::size_t n = run.from; n < run.to; ++n) {
            // `first` survives each flush, so the comma rule holds across piece boundaries: no
            // comma before the first operation, one before each later one.
            out += first ? "\n  " : ",\n  ";
            first = false;
            put_operation(out, *run.picture, run.picture->ops()[n]);
            // Pieces end only after a whole operation, so each piece is a little over kPieceSize.
            if (out.size() >= kPieceSize) {
                // Once the sink refuses, nothing more is written; it has already received only
                // part of the text.
                if (!sink(out)) return false;
                out.clear();
            }
        }
    }
    // An empty view gives "operations": [].
    out += first ? "]" : "\n]";
    if (!extra_members.empty()) {
        out += ",\n";
        out += extra_members;
    }
    out += "}\n";
    // The closing piece is always sent, even when it is short, and its answer is the result.
    return sink(out);
}

std::string picture_to_json(const PictureView& picture, std::string_view extra_members) {
    std::string whole;
    // The result is ignored because this sink never refuses.
    write_picture_json(
        picture,
        [&whole](std::string_view piece) {
            whole += piece;
            return true;
        },
        extra_members);
    return whole;
}

}  // namespace diathlasi
