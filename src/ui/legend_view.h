#pragma once
// The key to the marks beside the plot: every mark the lesson draws with its
// meaning, drawn by draw_legend and painted by the plot's own renderer, so
// that each sample looks exactly like the mark on the plot.

#include <QWidget>

#include "model/legend.h"
#include "model/palette.h"

namespace diathlasi {

class LegendView : public QWidget {
    Q_OBJECT
public:
    explicit LegendView(LegendTexts texts, QWidget* parent = nullptr);

    // The rows the key has (see legend_rows_in).
    void set_rows(const LegendRows& rows);
    // Every row of the lesson's marks, and those of the overlays of
    // `overlays` (legend_overlay_rows).
    void set_overlays(LayerSet overlays);
    // Painted in the plot's palette, as the marks it explains.
    void set_color_palette(Palette palette);
    Palette color_palette() const { return palette_; }

    // The key as drawn, in pixels from the widget's top-left corner (a
    // picture whose y grows downward).
    const Picture& picture() const { return picture_; }

    // As large as the key, or smaller in proportion where the column beside
    // the plot is narrower (a small screen): the key stays whole.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // How much the key is shrunk to fit the widget's width: `largest` at
    // most (1, or more on a projector, where it grows with the window's texts).
    double key_scale() const;
    void set_largest_scale(double largest);
    // At most `pixels` tall (none: 0), shrunk the more where the room beside
    // the plot is short; and the height it would take without that limit.
    void set_height_limit(int pixels);
    int natural_height_for_width(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Palette palette_ = Palette::Lesson;
    // The key for the texts and the rows.
    void draw();

    LegendTexts texts_;
    LegendRows rows_;
    Picture picture_;
    double largest_ = 1;
    int height_limit_ = 0;
};

}  // namespace diathlasi
