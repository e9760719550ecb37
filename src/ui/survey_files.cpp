#include "ui/survey_files.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include "model/survey_picture.h"
#include "surface/qt/replacing_file.h"

namespace diathlasi {

namespace {

std::string words(const QString& text) { return text.toStdString(); }

}  // namespace

// The Greek sources are SurveyTexts' defaults.
SurveyTexts translated_survey_texts() {
    SurveyTexts t;
    //: The fit of the speed gradient to the picked first arrivals cannot be made: too few picks.
    t.too_few_picks = words(QCoreApplication::translate(
        "diathlasi::Survey", "χρειάζονται τουλάχιστον τρεις πρώτες αφίξεις για να βρεθεί ο συντελεστής"));
    //: No gradient makes the law of the travel times fit the picked first arrivals.
    t.unexplained = words(QCoreApplication::translate(
        "diathlasi::Survey", "καμία τιμή του συντελεστή δεν εξηγεί αυτές τις αφίξεις: ελέγξτε τις αναγνώσεις"));
    //: Title of the record section: one seismogram for each geophone.
    t.record_title = words(QCoreApplication::translate("diathlasi::Survey", "σεισμογράμματα"));
    //: Axis of the record section: distance along the surface.
    t.distance = words(QCoreApplication::translate("diathlasi::Survey", "x"));
    //: Axis of the record section: time, downward.
    t.time = words(QCoreApplication::translate("diathlasi::Survey", "T"));
    //: The gradient found from the picks: %1 the estimate, %2 its uncertainty, %3 the RMS misfit of the times.
    t.estimate = words(QCoreApplication::translate("diathlasi::Survey", "εκτίμηση: συντελεστής %1 ± %2 · RMS %3"));
    //: The same with the surface speed found too: %4 the speed, %5 its uncertainty.
    t.estimate_v0 = words(
        QCoreApplication::translate("diathlasi::Survey", "εκτίμηση: συντελεστής %1 ± %2 · v₀ %4 ± %5 · RMS %3"));
    //: The hidden gradient of a mystery medium, revealed beside the class's estimate.
    t.truth = words(QCoreApplication::translate("diathlasi::Survey", "αληθινός συντελεστής %1"));
    return t;
}

ExportResult write_seismograms(const std::string& file_name_bytes, const Survey& survey, QSize size, Paper paper) {
    const Picture picture = record_section_picture(survey, size.width(), size.height(), translated_survey_texts());
    return export_picture(picture, file_name_bytes, size, 1.0, default_render_style(), {}, nullptr, paper);
}

ExportResult write_survey_csv(const std::string& file_name_bytes, const Survey& survey) {
    const QString file_name = QString::fromStdString(file_name_bytes);
    const auto failed = [&file_name_bytes](const QString& why) {
        return ExportResult{false,
                            QCoreApplication::translate("diathlasi::Survey", "Ο πίνακας δεν αποθηκεύτηκε στο «%1»: %2")
                                .arg(quoted_file_name(file_name_bytes), why)};
    };
    // Invalid bytes read as U+FFFD, which does not read back as they were.
    if (file_name.toStdString() != file_name_bytes)
        return failed(QCoreApplication::translate("diathlasi::PictureExport",
                                                  "το όνομα του αρχείου δεν είναι γραμμένο σε UTF-8"));
    const std::string csv = survey_csv(survey);
    ReplacingFile file(file_name);
    if (!file.open_for_replacing()) return failed(file.error_text());
    if (file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size())) {
        const QString why = file.failed() ? file.error_text()
                                          : QCoreApplication::translate("diathlasi::Survey", "η εγγραφή απέτυχε");
        file.discard();
        return failed(why);
    }
    if (!file.commit()) return failed(file.error_text());
    return {true, {}};
}

ExportResult write_mystery_file(const std::string& file_name_bytes, MysteryLesson mystery) {
    const QString file_name = QString::fromStdString(file_name_bytes);
    const auto failed = [&file_name_bytes](const QString& why) {
        return ExportResult{
            false, QCoreApplication::translate("diathlasi::SurveyPanel", "Το μυστήριο δεν αποθηκεύτηκε στο «%1»: %2")
                       .arg(quoted_file_name(file_name_bytes), why)};
    };
    // Invalid bytes read as U+FFFD, which does not read back as they were.
    if (file_name.toStdString() != file_name_bytes)
        return failed(QCoreApplication::translate("diathlasi::PictureExport",
                                                  "το όνομα του αρχείου δεν είναι γραμμένο σε UTF-8"));
    mystery.survey.fit_v0 = false;
    const std::string text = mystery_file_text(
        mystery, static_cast<std::uint16_t>(QRandomGenerator::global()->bounded(0x10000)));
    ReplacingFile file(file_name);
    if (!file.open_for_replacing()) return failed(file.error_text());
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        const QString why = file.failed() ? file.error_text()
                                          : QCoreApplication::translate("diathlasi::SurveyPanel", "η εγγραφή απέτυχε");
        file.discard();
        return failed(why);
    }
    if (!file.commit()) return failed(file.error_text());
    return {true, {}};
}

}  // namespace diathlasi
