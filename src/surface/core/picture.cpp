/*
 * Builds pictures from other pictures by copying operations with add_from, which carries each text
 * along. This covers a copy filtered by layer, the set of layers a picture uses, and a lesson
 * composed with its overlays.
 */
#include "surface/core/picture.h"

namespace diathlasi {

Picture picture_of_layers(const Picture& picture, LayerSet shown) {
    Picture out;
    out.set_frame_of(picture);
    for (const DrawOp& op : picture.ops())
        if (shown.contains(op.layer)) out.add_from(picture, op);
    return out;
}

}  // namespace diathlasi

namespace diathlasi {

LayerSet layers_in(const Picture& picture) {
    LayerSet layers = LayerSet::none();
    for (const DrawOp& op : picture.ops()) layers = layers.with(op.layer);
    return layers;
}

void compose_picture_into(Picture& out, const Picture& base, const Picture& under, const Picture& over) {
    out.set_frame_of(base);
    // out may already hold operations, so the room reserved covers those as well as all three
    // inputs.
    out.reserve(out.size() + base.size() + under.size() + over.size());
    const auto& ops = base.ops();
    std::size_t k = 0;
    while (k < ops.size() && is_ground(ops[k].layer)) out.add_from(base, ops[k++]);
    for (const DrawOp& op : under.ops()) out.add_from(under, op);
    for (; k < ops.size(); ++k) out.add_from(base, ops[k]);
    for (const DrawOp& op : over.ops()) out.add_from(over, op);
}

Picture compose_picture(const Picture& base, const Picture& under, const Picture& over) {
    Picture out;
    compose_picture_into(out, base, under, over);
    return out;
}

}  // namespace diathlasi
