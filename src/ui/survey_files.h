#pragma once
// The survey's files: its record section as a picture and its table of
// arrivals and picks (CSV), each replaced only by a complete file, as the
// pictures are.

#include <QSize>
#include <QString>
#include <string>

#include "model/survey.h"
#include "surface/qt/picture_export.h"

namespace diathlasi {

// The survey's words in the interface's language.
SurveyTexts translated_survey_texts();

// The size of the record section written without windows.
inline constexpr int kSeismogramsWidth = 900, kSeismogramsHeight = 600;

// The record section of `survey` as a picture of `size`, by the name's
// extension; the name as bytes, as on the command line.
ExportResult write_seismograms(const std::string& file_name_bytes, const Survey& survey, QSize size,
                               Paper paper = Paper::A4);

// The table of survey_csv.
ExportResult write_survey_csv(const std::string& file_name_bytes, const Survey& survey);

// A mystery to hand out (mystery_file_text), its code made with a nonce
// drawn at random so that two files of one gradient differ; the same file
// from the window's «Αποθήκευση μυστηρίου…» and from the command line. The
// surface speed is not fitted in it: the class finds the gradient.
ExportResult write_mystery_file(const std::string& file_name_bytes, MysteryLesson mystery);

}  // namespace diathlasi
