/*
 * Builds the overlay controls and keeps the plot and the travel-time curve in step with them. The
 * three overlay boxes and the thickness slider share one handler: it enables the slider, rewrites
 * the thickness label, calls refresh and emits overlays_changed. The curve's box only shows or
 * hides the curve and refreshes. refresh also runs after each picture the plot draws and on each
 * plot resize. It writes the controls into the lesson and passes the lesson's overlay views to the
 * plot only when they changed; the curve is redrawn whole only when its key changes, otherwise
 * just its ray exits are updated.
 */
#include "ui/overlay_panel.h"

#include <QEvent>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "model/overlays.h"
#include "surface/core/view_mapping.h"
#include "surface/qt/plot_widget.h"
#include "ui/travel_time_plot.h"

namespace diathlasi {

namespace {

QCheckBox* make_check_box(const QString& text, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    // Strong focus lets Tab reach each box, so the tab order set in the constructor takes effect.
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

}  // namespace

OverlayPanel::OverlayPanel(Lesson& lesson, PlotWidget& plot, QWidget* parent)
    : QWidget(parent), lesson_(lesson), plot_(plot) {
    setObjectName(QStringLiteral("overlays"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 2, 0, 2);

    layers_box_ = make_check_box(tr("Λεπτά στρώματα"), "layers", this);
    layers_box_->setToolTip(
        tr("Το μέσο ως οριζόντια στρώματα σταθερής ταχύτητας, όπως στην εισαγωγή, και κάθε "
           "ακτίνα μέσα από αυτά με τον νόμο του Snell (πορτοκαλί τεθλασμένη)"));
    thickness_slider_ = new QSlider(Qt::Horizontal, this);
    thickness_slider_->setObjectName(QStringLiteral("layer_thickness"));
    thickness_slider_->setRange(0, kThicknessSteps);
    thickness_slider_->setValue(kThicknessStartPosition);
    thickness_slider_->setPageStep(10);
    // Starts disabled because the layers box starts unchecked; the shared handler keeps the two in
    // step from then on.
    thickness_slider_->setEnabled(false);
    thickness_slider_->setToolTip(
        tr("Πάχος των στρωμάτων: από λίγα στρώματα σε όλο το ύψος του σχεδίου (αριστερά) ως στρώματα πάχους ενός "
           "pixel (δεξιά)"));
    thickness_label_ = new QLabel(this);
    thickness_label_->setObjectName(QStringLiteral("layer_thickness_label"));
    exact_fronts_box_ = make_check_box(tr("Ακριβή μέτωπα"), "exact_fronts", this);
    exact_fronts_box_->setToolTip(
        tr("Τα ακριβή μέτωπα κύματος (κύκλοι) στους χρόνους των βημάτων, για σύγκριση με τα υπολογισμένα"));
    previous_box_ = make_check_box(tr("Σύγκριση με τον προηγούμενο συντελεστή"), "previous", this);
    previous_box_->setChecked(true);
    previous_box_->setToolTip(
        tr("Μετά από αλλαγή του συντελεστή, τα μέτωπα και οι ακτίνες του προηγούμενου "
           "μένουν αχνά κάτω από τα νέα"));
    travel_times_box_ = make_check_box(tr("Δρομοχρονική καμπύλη"), "travel_times_shown", this);
    travel_times_box_->setToolTip(tr("Μικρό διάγραμμα: χρόνος πρώτης άφιξης T στην επιφάνεια ως προς την απόσταση x"));

    grid->addWidget(layers_box_, 0, 0, 1, 2);
    grid->addWidget(thickness_slider_, 1, 0);
    grid->addWidget(thickness_label_, 1, 1);
    grid->addWidget(exact_fronts_box_, 2, 0, 1, 2);
    grid->addWidget(previous_box_, 3, 0, 1, 2);
    grid->addWidget(travel_times_box_, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    // The curve goes into the side panel on its own, below this group; it
    // is shown with its check box.
    travel_times_ = new TravelTimePlot;
    // Hidden to match its box, which starts unchecked.
    travel_times_->hide();

    setTabOrder(layers_box_, thickness_slider_);
    setTabOrder(thickness_slider_, exact_fronts_box_);
    setTabOrder(exact_fronts_box_, previous_box_);
    setTabOrder(previous_box_, travel_times_box_);

    // Called before the connections so the label has its text before any control is touched.
    show_thickness();
    // One handler for every overlay control: the lesson must see each change, and the window is
    // told of it through the signal.
    const auto changed = [this] {
        thickness_slider_->setEnabled(layers_box_->isChecked());
        show_thickness();
        refresh();
        emit overlays_changed();
    };
    for (QCheckBox* box : {layers_box_, exact_fronts_box_, previous_box_})
        connect(box, &QCheckBox::toggled, this, changed);
    connect(thickness_slider_, &QSlider::valueChanged, this, changed);
    connect(travel_times_box_, &QCheckBox::toggled, this, [this](bool on) {
        travel_times_->setVisible(on);
        refresh();
    });
    // Each new picture may have new fronts or rays, so the overlays and the curve are brought up
    // to date after every drawing.
    connect(&plot_, &PlotWidget::picture_drawn, this, [this] { refresh(); });
    // The curve is painted in the plot's palette, whichever mode it is in.
    const auto same_palette = [this] {
        travel_times_->plot().set_color_palettes(plot_.color_palette(), plot_.color_palette());
    };
    same_palette();
    connect(&plot_, &PlotWidget::palette_changed, this, same_palette);
    // The filter sees the plot's resizes, which change the view's height and the curve's distance
    // range.
    plot_.installEventFilter(this);
}

bool OverlayPanel::eventFilter(QObject* watched, QEvent* event) {
    // Returns the base result, so the resize still reaches the plot.
    if (watched == &plot_ && event->type() == QEvent::Resize) refresh();
    return QWidget::eventFilter(watched, event);
}

// The curve has no parent until the side panel takes it.
OverlayPanel::~OverlayPanel() {
    // Once the curve has a parent, Qt deletes it along with that parent, so deleting it here too
    // would free it twice.
    if (!travel_times_->parent()) delete travel_times_;
}

std::pair<double, double> OverlayPanel::view_height() const {
    // The max with 1 keeps a plot that is not laid out yet, with width or height 0, from giving
    // the mapping a zero size.
    const ViewMapping view = ViewMapping::of(plot_.surface().picture(), std::max(plot_.width(), 1),
                                             std::max(plot_.height(), 1));
    // fabs makes the height in units positive whatever the sign of the mapping's height.
    return {std::fabs(view.height()), static_cast<double>(std::max(plot_.height(), 1))};
}

LessonOverlays OverlayPanel::overlays() const {
    LessonOverlays on;
    const auto [units, pixels] = view_height();
    // The slider position becomes a thickness in plot units through the view's height. The same
    // position therefore gives another thickness after a zoom. With the box unchecked, the
    // thickness is left empty.
    if (layers_box_->isChecked()) on.layer_thickness = thickness_at(thickness_slider_->value(), units, pixels);
    on.exact_fronts = exact_fronts_box_->isChecked();
    on.previous = previous_box_->isChecked();
    return on;
}

void OverlayPanel::set_overlays(const LessonOverlays& on) {
    const auto [units, pixels] = view_height();
    // The slider is moved before the box is ticked. Otherwise the box's handler would call
    // overlays() while the slider still held the old position and hand the lesson a stale
    // thickness. With no thickness, the slider keeps its last position.
    if (on.layer_thickness) thickness_slider_->setValue(position_of_thickness(*on.layer_thickness, units, pixels));
    layers_box_->setChecked(on.layer_thickness.has_value());
    exact_fronts_box_->setChecked(on.exact_fronts);
    previous_box_->setChecked(on.previous);
}

bool OverlayPanel::travel_times_shown() const { return travel_times_box_->isChecked(); }

void OverlayPanel::set_travel_times_shown(bool shown) { travel_times_box_->setChecked(shown); }

void OverlayPanel::show_thickness() {
    const auto [units, pixels] = view_height();
    thickness_label_->setText(
        //: The thickness of the thin layers, in the plot's units.
        tr("πάχος %1")
            .arg(QString::fromStdString(thickness_text(thickness_at(thickness_slider_->value(), units, pixels)))));
}

void OverlayPanel::refresh() {
    const Picture& lesson = plot_.surface().picture();
    const SimulationState& state = lesson_.state();
    // Before the model has drawn anything there is no view to lay overlays over.
    if (lesson.empty()) return;

    show_thickness();
    lesson_.set_overlays(overlays());
    bool changed = false, grown = false;
    // `changed` says whether the views differ from those handed over last time. `grown` says
    // whether the new ones only add to them, which the plot is told so it can treat the change as
    // growth.
    Lesson::OverlayViews shown = lesson_.overlay_views(plot_.width(), plot_.height(), &changed, &grown);
    // Views over the lesson's own parts: the plot holds no copy of them.
    if (changed)
        plot_.set_overlays(std::move(shown.under), std::move(shown.over),
                           grown ? OverlaidPicture::Change::Grown : OverlaidPicture::Change::Replaced);

    if (!travel_times_box_->isChecked()) return;
    const auto [x_from, x_to] = travel_time_range(lesson, plot_.width(), plot_.height());
    // The picture's generation is in the key, so a newly drawn picture redraws the curve even when
    // gradient, source and range are unchanged.
    const CurveKey curve{state.gradient, state.source_x, state.source_y, x_from, x_to, lesson.generation()};
    if (curve_from_ != curve) {
        travel_times_->show_data(travel_time_data(state, curve.x_from, curve.x_to));
        curve_from_ = curve;
        curve_rays_ = state.rays_degrees;
    } else if (curve_rays_ != state.rays_degrees) {
        // Only the exits: the curve and the march's arrivals stay.
        TravelTimeData data = travel_times_->data();
        data.ray_exits = ray_exit_times(state);
        travel_times_->show_data(std::move(data));
        curve_rays_ = state.rays_degrees;
    }
}

}  // namespace diathlasi
