#pragma once
// The plot area on screen: shows the picture of its PlotSurface, which the
// model draws on. It repaints from the picture, so the drawing survives
// being covered and uncovered, at any device pixel ratio.

#include <QWidget>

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

    // What the plot shows, for handouts: PNG at the widget's size times its
    // device pixel ratio, SVG and PDF as vectors.
    ExportResult save_picture_to(const QString& file_name) const;
    // Asks for a file name and saves; a failure is told in a message.
    void save_picture();
    // Puts the picture on the clipboard as an image.
    void copy_picture() const;

    QAction* save_action() const { return save_action_; }
    QAction* copy_action() const { return copy_action_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RenderStyle render_style() const;

    PlotSurface surface_;
    QAction* save_action_ = nullptr;
    QAction* copy_action_ = nullptr;
};

}  // namespace diathlasi
