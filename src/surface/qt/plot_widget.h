#pragma once
// The plot area on screen: shows the picture of its PlotSurface, which the
// model draws on. The widget keeps what it shows rendered in one image at the
// device pixel ratio, and its paint event only copies that image. When the
// model draws, the operations new since the image was brought up to date are
// added to it and only the part of the plot they touch is repainted, so a new
// ray costs its own segments. The image is rendered afresh after a clear, a
// new scale, a resize, a change of device pixel ratio or of the widget's
// colours and font, a layer shown or hidden, presentation mode switched on or
// off, and for each frame of a replay.
// What it shows is what render_picture draws for shown_picture().

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "surface/core/axes.h"
#include "surface/core/overlaid_picture.h"
#include "surface/core/plot_surface.h"
#include "surface/qt/picture_export.h"

class QAction;

namespace diathlasi {

class PlotWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlotWidget(QWidget* parent = nullptr);
    ~PlotWidget() override;

    PlotSurface& surface() { return surface_; }
    const PlotSurface& surface() const { return surface_; }

    // Hides or shows the operations of a layer. Nothing is recomputed: the
    // picture stays as the model drew it, and the plot is rendered again
    // from it.
    void set_layer_visible(Layer layer, bool visible);
    LayerSet shown_layers() const { return shown_layers_; }

    // Shows only what a replay frame up to step `last_step` shows, or, with
    // nothing, the whole picture again.
    void show_up_to_step(std::optional<int> last_step);
    std::optional<int> shown_step_limit() const { return replay_limit_; }

    // Presentation mode: the lesson's marks painted larger, for a projector
    // (MarkScale::presentation()). Only the painting changes, never the
    // picture; what is saved or copied from the plot looks as it shows.
    void set_presentation(bool on);
    bool presentation() const { return presentation_; }
    // The colours, font and mark sizes the plot is painted with.
    RenderStyle render_style() const;

    // The palette the plot is painted in (palette_color): one for the
    // window and one for presentation mode, where the contrast palette is
    // the default. Setting it sets the one of the mode shown now. The
    // picture keeps the lesson's own colours; only the painting changes.
    void set_color_palette(Palette palette);
    void set_color_palettes(Palette window, Palette presentation);
    Palette color_palette() const { return presentation_ ? presentation_palette_ : window_palette_; }
    Palette window_palette() const { return window_palette_; }
    Palette presentation_palette() const { return presentation_palette_; }
    // The menu's switch of the contrast palette, checked while it is shown.
    QAction* contrast_action() const { return contrast_action_; }
    // The bytes of the image the plot is painted from, bounded whatever the
    // window's size.
    qsizetype image_bytes() const { return cache_.sizeInBytes(); }

    // What the plot shows: the picture without its hidden layers, and during
    // a replay only the current frame.
    Picture shown_picture() const;
    // What the plot shows outside a replay, hidden layers included (for
    // whoever draws it to pass over), as a view: the model's picture, the
    // overlays and the scales, none of them copied.
    PictureView shown_view() const;

    // The layers the plot shows operations of now, overlays included.
    LayerSet layers_shown() const;

    // What the plot shows, as a handout (handout_picture()): PNG at the
    // widget's size times its device pixel ratio, SVG and PDF as vectors,
    // JSON as data.
    ExportResult save_picture_to(const QString& file_name) const;
    // Asks for a file name and saves; a failure is told in a message.
    void save_picture();
    // Puts the same on the clipboard as an image.
    void copy_picture() const;

    // Scales of distance and depth under the lesson's marks (draw_axes),
    // drawn for the widget's size and the picture's scale, with these
    // words; nothing: none. They are the layer Axes, hidden with it.
    void set_axes(std::optional<AxesTexts> texts);
    // How much larger the scales' numbers and words are in presentation mode.
    static constexpr double kPresentationAxesSize = 1.4;
    // The scales as the plot shows them now; empty without them.
    const Picture& axes_picture() const;

    // What saved and copied pictures carry for a handout, made for the
    // picture shown (the lesson's, with its overlays) at the size it is
    // written at: the key with the settings over the plot, as a saved JSON
    // file holds it; the key on a panel of its own and the settings line,
    // which pictures and PDFs put beside the plot and above it. Left out
    // while the layer Legend is hidden.
    struct HandoutKey {
        Picture corner;
        Picture panel;
        std::string title;
    };
    using HandoutLegend = std::function<HandoutKey(const PictureView& lesson, QSize size)>;
    void set_handout_legend(HandoutLegend make) { handout_legend_ = std::move(make); }
    // What Save writes as JSON: shown_picture() with the handout's key over it.
    Picture handout_picture() const;
    // The same as a view, which copies nothing while every layer is shown
    // and no replay is under way.
    PictureView handout_view() const;
    // What Save writes as a picture or a PDF, and Copy copies: what the
    // plot shows, its key beside it and its settings above.
    Handout handout() const;
    // The paper a saved PDF is printed on; paper_of_system() unless set.
    void set_paper(Paper paper) { paper_ = paper; }
    Paper paper() const { return paper_; }

    QAction* save_action() const { return save_action_; }
    QAction* copy_action() const { return copy_action_; }

    // Further members of a saved JSON file's top-level object (see
    // write_picture_json), asked for at each save: figures that go with the
    // picture but are not drawn in it.
    void set_json_extra(std::function<std::string()> extra) { json_extra_ = std::move(extra); }

    // Overlays drawn for this view beside the model's picture (see
    // OverlaidPicture): `under` over the medium and under the lesson's
    // marks, `over` on top. They are shown, saved and copied with it; the
    // model's picture stays as the model drew it.
    void set_overlays(Picture under, Picture over);
    // The same as views over pictures kept elsewhere, with what changed
    // (see OverlaidPicture): nothing is copied.
    void set_overlays(PictureView under, PictureView over, OverlaidPicture::Change change);

signals:
    // The model has drawn (or what the plot shows of the picture changed):
    // sent once after the handler that drew has returned, however many
    // operations it drew, before the plot is brought up to date, for
    // whoever shows figures of the lesson beside the picture. Overlays set
    // from here land in the same update.
    void picture_drawn();
    void presentation_changed(bool on);
    // The palette shown changed, or the one of either mode was set.
    void palette_changed(Palette shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What the image depends on besides the picture's operations.
    struct Shown {
        std::uint64_t generation = 0;  // the picture's clears
        Scale scale;
        QSize size;
        qreal device_pixel_ratio = 1;
        LayerSet layers = LayerSet::all();
        std::optional<int> replay_limit;
        std::uint64_t overlays = 0;  // how many times they were replaced
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    Shown shown_now() const;
    // What the plot shows before its layers are picked, in drawing order:
    // runs of the model's picture and of the overlays (never a copy of the
    // model's picture), and how many operations they hold.
    const std::vector<OverlaidPicture::Run>& shown_runs() const;
    std::size_t shown_size() const;
    // The same as one picture: the model's, or a copy with the overlays.
    Picture shown_source_copy() const;
    // Called whenever the model draws: the image is brought up to date once
    // the drawing handler has returned, however many operations it drew.
    void picture_changed();
    void overlays_changed(OverlaidPicture::Change change);
    // Brings the image up to what the plot shows: the operations drawn since,
    // or everything afresh. Returns the part of the plot that changed.
    QRegion bring_cache_up_to_date();
    // The image no longer shows what the plot shows; it is rendered afresh.
    void cache_outdated();

    PlotSurface surface_;
    LayerSet shown_layers_ = LayerSet::all();
    std::optional<int> replay_limit_;
    bool presentation_ = false;
    QImage cache_;
    qreal cache_ratio_ = 1;  // its pixels to a logical pixel, bounded
    bool cache_valid_ = false;
    Shown cached_;
    std::size_t cached_ops_ = 0;  // operations of the picture already on the image
    TextRoom text_room_;          // the texts on the image, for the operations added to it
    // The picture has changed and the image is not yet brought up to date.
    bool sync_pending_ = false;
    QAction* save_action_ = nullptr;
    QAction* copy_action_ = nullptr;
    QAction* contrast_action_ = nullptr;
    Palette window_palette_ = Palette::Lesson;
    Palette presentation_palette_ = Palette::Contrast;
    void palette_shown_changed(Palette before);
    std::function<std::string()> json_extra_;

    // The scales (plot_widget_overlays.cpp): their words, and the picture
    // drawn for the scale and the size it was drawn for.
    std::optional<AxesTexts> axes_texts_;
    mutable Picture axes_;
    struct AxesKey {
        Scale scale;
        QSize size;
        bool empty = true;
        bool equal_units = true;
        bool presentation = false;
        friend bool operator==(const AxesKey&, const AxesKey&) = default;
    };
    mutable std::optional<AxesKey> axes_drawn_for_;
    // Whether the operations from `first` on can be drawn over the image
    // as it is: not when they paint the medium that the scales lie over.
    bool can_add_over_axes(std::size_t first) const;
    HandoutLegend handout_legend_;
    Paper paper_ = paper_of_system();
    // What the plot shows, for a handout: a picture of its own while a
    // replay is under way or a layer hidden, else a view.
    PictureView shown_for_handout() const;
    mutable OverlaidPicture overlaid_;
    mutable std::vector<OverlaidPicture::Run> lesson_run_;  // the model's picture alone
    std::uint64_t overlays_set_ = 0;
};

}  // namespace diathlasi
