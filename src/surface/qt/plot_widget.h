#pragma once
// The plot area on screen: shows the picture of its PlotSurface, which the
// model draws on. It repaints from the picture, so the drawing survives
// being covered and uncovered, at any device pixel ratio.

#include <QWidget>

#include "surface/core/plot_surface.h"

namespace diathlasi {

class PlotWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlotWidget(QWidget* parent = nullptr);
    ~PlotWidget() override;

    PlotSurface& surface() { return surface_; }
    const PlotSurface& surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlotSurface surface_;
};

}  // namespace diathlasi
