#include "surface/core/picture.h"

namespace diathlasi {

const char* layer_name(Layer layer) {
    switch (layer) {
        case Layer::Medium: return "medium";
        case Layer::Fronts: return "fronts";
        case Layer::Rays: return "rays";
        case Layer::Labels: return "labels";
    }
    return "unknown";
}

bool is_backdrop(Layer layer) { return layer == Layer::Medium; }

Picture picture_of_layers(const Picture& picture, LayerSet shown) {
    Picture out;
    out.set_scale(picture.scale());
    for (const DrawOp& op : picture.ops())
        if (shown.contains(op.layer)) out.add_from(picture, op);
    return out;
}

}  // namespace diathlasi
