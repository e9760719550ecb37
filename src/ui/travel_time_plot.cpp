/*
 * Draws, saves and shows the travel-time curve. draw_travel_time_plot clears a PlotSurface and
 * passes the data, the survey overlay and freshly translated texts to
 * draw_travel_times_with_survey. The TravelTimePlot widget keeps its data, survey and scale in
 * members and redraws through redraw on each change or resize. write_travel_times uses the name's
 * extension to choose between a picture of a fixed-size plot and a CSV table.
 * save_travel_times_csv writes the table through a ReplacingFile, which is committed only after a
 * full write.
 */
#include "ui/travel_time_plot.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QVBoxLayout>

#include "model/survey_picture.h"
#include "surface/qt/plot_widget.h"
#include "surface/qt/qt_dialogs.h"
#include "surface/qt/replacing_file.h"
#include "ui/survey_files.h"

namespace diathlasi {

TravelTimeTexts translated_travel_time_texts() {
    TravelTimeTexts t;
    //: Title of the small plot of first-arrival time against distance along the surface.
    t.title = QCoreApplication::translate("diathlasi::TravelTimePlot", "δρομοχρονική καμπύλη").toStdString();
    //: Axis of the travel-time plot: distance along the surface.
    t.x_axis = QCoreApplication::translate("diathlasi::TravelTimePlot", "x").toStdString();
    //: Axis of the travel-time plot: time of the first arrival.
    t.t_axis = QCoreApplication::translate("diathlasi::TravelTimePlot", "T").toStdString();
    return t;
}

void draw_travel_time_plot(PlotSurface& plot, const TravelTimeData& data, double width, double height, double size,
                           const std::optional<Survey>& survey, double xs, double ys, std::optional<double> truth) {
    plot.clear();
    // The scale is set on a fresh copy of the texts on each call, so a new scale needs only a
    // redraw.
    TravelTimeTexts texts = translated_travel_time_texts();
    texts.size = size;
    draw_travel_times_with_survey(plot, data, survey, xs, ys, width, height, texts, translated_survey_texts(), truth);
}

// The check ignores case, so "times.CSV" is a table while "times.csv.png" is a picture.
bool is_csv_name(const QString& file_name) { return file_name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive); }

ExportResult save_travel_times_csv(const TravelTimeData& data, const QString& file_name) {
    // Every failure gives the same message: the quoted file name, then the reason from the step
    // that failed.
    const auto failed = [&file_name](const QString& why) {
        return ExportResult{
            false, QCoreApplication::translate("diathlasi::TravelTimePlot", "Ο πίνακας δεν αποθηκεύτηκε στο «%1»: %2")
                       .arg(quoted_file_name(file_name), why)};
    };
    const std::string csv = travel_times_csv(data.exact);
    ReplacingFile file(file_name);
    if (!file.open_for_replacing()) return failed(file.error_text());
    // A write shorter than the text counts as a failure. The file's own error is shown if it has
    // one, otherwise a general text, and the partial file is discarded rather than committed.
    if (file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size())) {
        const QString why = file.failed()
                                ? file.error_text()
                                : QCoreApplication::translate("diathlasi::TravelTimePlot", "η εγγραφή απέτυχε");
        file.discard();
        return failed(why);
    }
    if (!file.commit()) return failed(file.error_text());
    return {true, {}};
}

ExportResult write_travel_times(const std::string& file_name_bytes, const SimulationState& state, const Picture& lesson,
                                QSize view, Palette palette, Paper paper, const std::optional<Survey>& survey) {
    // The range of x comes from the lesson and the view's size, not from the fixed picture size
    // used below.
    const auto [x_from, x_to] = travel_time_range(lesson, view.width(), view.height());
    const TravelTimeData data = travel_time_data(state, x_from, x_to);
    const QString file_name = QString::fromStdString(file_name_bytes);
    // Any name without .csv gives a picture of the 800 x 500 plot at scale 1, with the lesson's
    // source as the survey's source. The name goes on as the original bytes.
    if (!is_csv_name(file_name)) {
        PlotSurface plot;
        draw_travel_time_plot(plot, data, kTravelTimesWidth, kTravelTimesHeight, 1, survey, state.source_x,
                              state.source_y);
        RenderStyle style = default_render_style();
        style.palette = palette;
        return export_picture(plot.picture(), file_name_bytes, QSize(kTravelTimesWidth, kTravelTimesHeight), 1.0, style,
                              {}, nullptr, paper);
    }
    // Invalid bytes read as U+FFFD, which does not read back as they were.
    if (file_name.toStdString() != file_name_bytes)
        return {false,
                QCoreApplication::translate("diathlasi::TravelTimePlot", "Ο πίνακας δεν αποθηκεύτηκε στο «%1»: %2")
                    .arg(quoted_file_name(file_name_bytes),
                         QCoreApplication::translate("diathlasi::PictureExport",
                                                     "το όνομα του αρχείου δεν είναι γραμμένο σε UTF-8"))};
    // Only names that survive the round trip to QString reach the CSV writer, which opens the
    // QString, so the table is never written under a changed name.
    return save_travel_times_csv(data, file_name);
}

TravelTimePlot::TravelTimePlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("travel_times"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    plot_ = new PlotWidget(this);
    plot_->setObjectName(QStringLiteral("travel_times_plot"));
    // Over the plot's band above the surface, as tall as the band.
    plot_->setMinimumHeight(100);
    column->addWidget(plot_);
    // The main plot's keys save and copy the main plot; this one is saved
    // from its own menu.
    plot_->save_action()->setShortcut(QKeySequence());
    plot_->copy_action()->setShortcut(QKeySequence());
    // Its colours are the main plot's (see OverlayPanel), switched there.
    plot_->removeAction(plot_->contrast_action());
    save_csv_action_ = new QAction(tr("Αποθήκευση πίνακα (CSV)…"), plot_);
    plot_->addAction(save_csv_action_);
    connect(save_csv_action_, &QAction::triggered, this, &TravelTimePlot::save_csv);
    setToolTip(
        tr("Δρομοχρονική καμπύλη: ο χρόνος πρώτης άφιξης T σε κάθε απόσταση x πάνω στην επιφάνεια. "
           "Γραμμή: ακριβής τιμή· πράσινα σημεία: τα μέτωπα του υπολογισμού· μπλε: οι έξοδοι των ακτίνων."));
}

void TravelTimePlot::show_data(TravelTimeData data) {
    data_ = std::move(data);
    redraw();
}

void TravelTimePlot::show_survey(std::optional<Survey> survey, double xs, double ys, std::optional<double> truth) {
    survey_ = std::move(survey);
    survey_xs_ = xs;
    survey_ys_ = ys;
    truth_ = truth;
    redraw();
}

// The plot's current pixel width and height are read here, so this must run after a resize has
// taken effect. resizeEvent calls it after the base handler for that reason.
void TravelTimePlot::redraw() {
    draw_travel_time_plot(plot_->surface(), data_, plot_->width(), plot_->height(), size_, survey_, survey_xs_,
                          survey_ys_, truth_);
}

void TravelTimePlot::set_size(double size) {
    // The exact comparison skips the redraw when the same scale is set again.
    if (size == size_) return;
    size_ = size;
    redraw();
}

void TravelTimePlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The texts keep their size in pixels: the scale follows the size.
    redraw();
}

void TravelTimePlot::save_csv() {
    const QStringList filters{tr("Πίνακας CSV (*.csv)")};
    QString chosen = filters.front();
    QString file = ask_save_file_name(window(), tr("Αποθήκευση πίνακα"), QStringLiteral("diathlasi.csv"), filters,
                                      &chosen);
    // An empty name ends the save with nothing written and no message.
    if (file.isEmpty()) return;
    // The extension is added only when it is missing: "times" becomes "times.csv", while "T.CSV"
    // keeps its name.
    if (!is_csv_name(file)) file += QStringLiteral(".csv");
    const ExportResult result = save_travel_times_csv(data_, file);
    // Success is silent. Only a failure opens a warning, with the text built by
    // save_travel_times_csv.
    if (!result.ok) show_message(window(), result.error, QMessageBox::Warning);
}

}  // namespace diathlasi
