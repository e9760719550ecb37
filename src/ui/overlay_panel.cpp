#include "ui/overlay_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "model/overlays.h"
#include "surface/core/format.h"
#include "surface/qt/plot_widget.h"
#include "ui/travel_time_plot.h"

namespace diathlasi {

double thickness_at(int position) {
    const double f = static_cast<double>(std::clamp(position, 0, kThicknessSteps)) / kThicknessSteps;
    return kThickestLayer * std::pow(kThinnestLayer / kThickestLayer, f);
}

int position_of_thickness(double thickness) {
    const double f = std::log(std::clamp(thickness, kThinnestLayer, kThickestLayer) / kThickestLayer) /
                     std::log(kThinnestLayer / kThickestLayer);
    return static_cast<int>(std::lround(f * kThicknessSteps));
}

namespace {

QCheckBox* make_check_box(const QString& text, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

// Two significant digits are enough to tell one thickness from the next.
QString thickness_text(double t) {
    return QString::fromStdString(format_number(t, t >= 10 ? "0" : t >= 1 ? "0.0" : t >= 0.1 ? "0.00" : "0.000"));
}

}  // namespace

OverlayPanel::OverlayPanel(WaveModel& model, PlotWidget& plot, QWidget* parent)
    : QWidget(parent), model_(model), plot_(plot) {
    setObjectName(QStringLiteral("overlays"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 4, 0, 4);

    layers_box_ = make_check_box(tr("Λεπτά στρώματα"), "layers", this);
    layers_box_->setToolTip(tr("Το μέσο ως οριζόντια στρώματα σταθερής ταχύτητας, όπως στην εισαγωγή, και κάθε "
                               "ακτίνα μέσα από αυτά με τον νόμο του Snell (πορτοκαλί τεθλασμένη)"));
    thickness_slider_ = new QSlider(Qt::Horizontal, this);
    thickness_slider_->setObjectName(QStringLiteral("layer_thickness"));
    thickness_slider_->setRange(0, kThicknessSteps);
    thickness_slider_->setValue(20);
    thickness_slider_->setPageStep(10);
    thickness_slider_->setEnabled(false);
    thickness_slider_->setToolTip(tr("Πάχος των στρωμάτων: προς τα δεξιά λεπταίνουν"));
    thickness_label_ = new QLabel(this);
    thickness_label_->setObjectName(QStringLiteral("layer_thickness_label"));
    exact_fronts_box_ = make_check_box(tr("Ακριβή μέτωπα"), "exact_fronts", this);
    exact_fronts_box_->setToolTip(
        tr("Τα ακριβή μέτωπα κύματος (κύκλοι) στους χρόνους των βημάτων, για σύγκριση με τα υπολογισμένα"));
    previous_box_ = make_check_box(tr("Σύγκριση με την προηγούμενη κλίση"), "previous", this);
    previous_box_->setChecked(true);
    previous_box_->setToolTip(tr("Μετά από αλλαγή του συντελεστή, τα μέτωπα και οι ακτίνες του προηγούμενου "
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
    travel_times_->hide();

    setTabOrder(layers_box_, thickness_slider_);
    setTabOrder(thickness_slider_, exact_fronts_box_);
    setTabOrder(exact_fronts_box_, previous_box_);
    setTabOrder(previous_box_, travel_times_box_);

    show_thickness();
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
    connect(&plot_, &PlotWidget::picture_drawn, this, [this] { refresh(); });
}

// The curve has no parent until the side panel takes it.
OverlayPanel::~OverlayPanel() {
    if (!travel_times_->parent()) delete travel_times_;
}

LessonOverlays OverlayPanel::overlays() const {
    LessonOverlays on;
    if (layers_box_->isChecked()) on.layer_thickness = thickness_at(thickness_slider_->value());
    on.exact_fronts = exact_fronts_box_->isChecked();
    on.previous = previous_box_->isChecked();
    return on;
}

void OverlayPanel::set_overlays(const LessonOverlays& on) {
    if (on.layer_thickness) thickness_slider_->setValue(position_of_thickness(*on.layer_thickness));
    layers_box_->setChecked(on.layer_thickness.has_value());
    exact_fronts_box_->setChecked(on.exact_fronts);
    previous_box_->setChecked(on.previous);
}

bool OverlayPanel::travel_times_shown() const { return travel_times_box_->isChecked(); }

void OverlayPanel::show_thickness() {
    //: The thickness of the thin layers, in the plot's units.
    thickness_label_->setText(tr("πάχος %1").arg(thickness_text(thickness_at(thickness_slider_->value()))));
}

void OverlayPanel::refresh() {
    const Picture& lesson = plot_.surface().picture();
    const SimulationState& state = model_.state();
    if (lesson.empty()) return;

    // The gradient has changed since the picture was last seen: what was
    // seen then is the picture to compare with, until the next change.
    if (seen_ && state.gradient != snapshot_gradient_) {
        previous_ = std::move(snapshot_);
        has_previous_ = true;
        ++previous_serial_;
    }
    snapshot_ = previous_picture(lesson);
    snapshot_gradient_ = state.gradient;
    seen_ = true;

    const LessonOverlays on = overlays();
    Inputs in;
    in.on = on;
    // Only what the overlays that are on depend on: a new ray, say, leaves
    // the exact fronts as they are, and the plot is then not rendered again.
    if (on.layer_thickness || on.exact_fronts) {
        in.k = state.gradient;
        in.xs = state.source_x;
        in.ys = state.source_y;
    }
    if (on.exact_fronts) in.last_front = state.last_front;
    if (on.layer_thickness) {
        in.rays = state.rays_degrees;
        in.scale = lesson.scale();
        in.width = plot_.width();
        in.height = plot_.height();
    }
    if (on.previous) in.previous = previous_serial_;
    if (!drawn_ || !(in == drawn_from_)) {
        OverlayPictures pictures = draw_lesson_overlays(on, state, lesson, plot_.width(), plot_.height(), previous(),
                                                        model_.texts().step_label);
        plot_.set_overlays(std::move(pictures.under), std::move(pictures.over));
        drawn_from_ = std::move(in);
        drawn_ = true;
    }

    if (!travel_times_box_->isChecked()) return;
    CurveInputs curve{state.gradient, state.source_x, state.source_y, state.rays_degrees, lesson.scale().left,
                      lesson.scale().right(), lesson.generation()};
    if (curve_drawn_ && curve == curve_from_) return;
    travel_times_->show_data(travel_time_data(state, curve.x_from, curve.x_to));
    curve_from_ = std::move(curve);
    curve_drawn_ = true;
}

}  // namespace diathlasi
