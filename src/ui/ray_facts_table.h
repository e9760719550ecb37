#pragma once
// The facts of the lesson's rays beside the plot: one row for every ray since
// the last simulation start, with its launch angle, where it comes back to
// the surface and how far from the point above the source, its greatest
// depth, its travel time and its ray parameter p = cos(angle)/v. The figures
// are the exact ones of the ray's circle (lesson_ray_facts), not read off the
// tracer's steps. The table follows the model: it is brought up to date
// whenever the plot has been drawn on, and can be copied as text.

#include <QPointF>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "model/physics.h"
#include "surface/core/picture.h"

class QAction;
class QLabel;
class QTableView;

namespace diathlasi {

class PlotWidget;
class WaveModel;

// The column titles, as the table shows them (a title may break in two
// lines); with `layered`, the column of the layered exits too.
QStringList ray_facts_headers(bool layered = false);

// The texts of one row: angle as given, exit x, distance, greatest depth,
// travel time, p. Where the ray does not come back the exit says so and the
// distance and the time are a dash; an exit beyond the left or right edge of
// `view` (what the plot shows) is given with a note that it lies outside the
// picture.
QStringList ray_facts_row(const physics::RayFacts& facts, const Scale& view);
// The text of one cell of that row (column 0 to 5).
QString ray_facts_cell(const physics::RayFacts& facts, const Scale& view, int column);

// The cell of the exit through the thin layers, for the column they add.
QString ray_facts_layered_cell(std::optional<double> exit);

class RayFactsRows;

class RayFactsTable : public QWidget {
    Q_OBJECT
public:
    // The model and the plot outlive the table.
    RayFactsTable(const WaveModel& model, PlotWidget& plot, QWidget* parent = nullptr);

    // Shows the rays of the model's state now; only new rows are added when
    // the lesson has only gone on since.
    void refresh();

    // While the thin layers are shown (`thickness` gives their thickness
    // now, nothing while they are off), a last column gives where each ray
    // traced through them comes back: beside the smooth ray's exit, it shows
    // the two close in as the layers thin. Asked at every refresh.
    void follow_layers(std::function<std::optional<double>()> thickness);

    // The table as text: a line of column titles, then a line for each ray,
    // the cells separated by tabs (for a spreadsheet or a worksheet).
    QString text() const;
    // Puts text() on the clipboard.
    void copy_as_text() const;

    QTableView* table() const { return table_; }
    // The text the table shows in a cell (an exit outside the picture in
    // full, as a copy gives it).
    QString cell(int row, int column) const;

    // The ray whose row is selected (an index into the model's rays), or
    // none; selecting it selects the row and shows it.
    std::optional<std::size_t> selected_ray() const;
    void select_ray(std::optional<std::size_t> ray);

    // A click on the plot at `at` (pixels) picks the row of the ray that
    // passes within kPickPixels of it; away from every ray, none.
    void pick_at(QPointF at);
    // How near a click must come to a ray on the plot to pick it, in pixels.
    static constexpr double kPickPixels = 8;

signals:
    // Another row was selected (by the pointer, the arrow keys or a click
    // near its ray on the plot), or none: the ray to draw heavier.
    void ray_picked(std::optional<std::size_t> ray);

public:
    // "Αντιγραφή πίνακα ως κείμενο" (Ctrl+Shift+C), in the table's context menu.
    QAction* copy_action() const { return copy_action_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Larger letters (presentation mode): taller rows and titles.
    void changeEvent(QEvent* event) override;
    // A narrower column: the figures may have to be set smaller.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The part of the plot's units the plot shows now.
    Scale shown_view() const;

    // What the rows show: the run's gradient and source, the plot's view
    // (for the note on exits outside it) and the angles.
    struct Shown {
        float k = 0;
        double xs = 0, ys = 0;
        Scale view;
        std::optional<double> thickness;
        std::vector<double> rays;
    };

    // The columns, with the layered exit or without.
    void fit_height();
    // The table's letters at `factor` times the panel's.
    void fit_fonts(double factor);
    void fit_width();

    const WaveModel& model_;
    PlotWidget& plot_;
    // "* εκτός εικόνας", while a row has an exit beyond the picture.
    QLabel* outside_note_ = nullptr;
    int fitted_width_ = -1000;  // the width fit_width last fitted the figures to
    QTableView* table_;
    RayFactsRows* rows_;
    QAction* copy_action_;
    std::optional<Shown> shown_;
    std::function<std::optional<double>()> thickness_;
    // The ray picked (an index into the model's rays), kept while the rows
    // are built again for another view.
    std::optional<std::size_t> picked_;
    // While the rows are built again, a selection lost or restored is no
    // new pick.
    bool rebuilding_ = false;
};

}  // namespace diathlasi
