// The plot widget's overlays: the scales it draws under the lesson for its
// own size, and the key that saved and copied pictures carry over it.
#include <algorithm>
#include <memory>

#include "surface/qt/plot_widget.h"

namespace diathlasi {

void PlotWidget::set_axes(std::optional<AxesTexts> texts) {
    axes_texts_ = std::move(texts);
    axes_drawn_for_.reset();
    cache_outdated();
}

const Picture& PlotWidget::axes_picture() const {
    const Picture& lesson = surface_.picture();
    // Their ticks and words keep their size in pixels: drawn anew for every
    // scale and size, and only then.
    const AxesKey now{lesson.scale(), size(), lesson.empty(), lesson.equal_units(), presentation_};
    if (axes_drawn_for_ != now) {
        std::optional<AxesTexts> texts = axes_texts_;
        // On a projector their numbers grow with the window's texts.
        if (texts && presentation_) texts->size = kPresentationAxesSize;
        axes_ = texts ? axes_for_picture(lesson, width(), height(), *texts) : Picture();
        axes_drawn_for_ = now;
    }
    return axes_;
}

bool PlotWidget::can_add_over_axes(std::size_t first) const {
    if (!axes_texts_ || !shown_layers_.contains(Layer::Axes)) return true;
    // The scales were drawn for a picture with nothing in it, or the
    // ground they lie on is being painted: both are drawn again, in order.
    if (first == 0) return false;
    std::size_t start = 0;
    for (const OverlaidPicture::Run& run : shown_runs()) {
        const std::size_t length = run.to - run.from;
        for (std::size_t n = run.from + (first > start ? std::min(first - start, length) : 0); n < run.to; ++n)
            if (is_ground(run.picture->ops()[n].layer)) return false;
        start += length;
    }
    return true;
}

Picture PlotWidget::handout_picture() const { return handout_view().flattened(); }

PictureView PlotWidget::shown_for_handout() const {
    PictureView shown;
    if (replay_limit_ || !(shown_layers_ == LayerSet::all())) {
        // A frame, or some layers left out: a picture of its own.
        auto frame = std::make_shared<const Picture>(shown_picture());
        shown.set_frame_of(*frame);
        shown.add(std::move(frame));
    } else {
        shown = shown_view();
    }
    return shown;
}

PictureView PlotWidget::handout_view() const {
    PictureView shown = shown_for_handout();
    if (!handout_legend_ || !shown_layers_.contains(Layer::Legend)) return shown;
    // Made for what is shown, so that the key explains the overlays too.
    shown.add(shown.keep(handout_legend_(shown, size()).corner));
    return shown;
}

Handout PlotWidget::handout() const {
    Handout handout;
    handout.drawing = shown_for_handout();
    handout.width = width();
    handout.height = height();
    if (!handout_legend_ || !shown_layers_.contains(Layer::Legend)) return handout;
    HandoutKey key = handout_legend_(handout.drawing, size());
    handout.key = std::move(key.panel);
    handout.title = std::move(key.title);
    return handout;
}

}  // namespace diathlasi
