#pragma once
// The program's languages and the Qt translations that go with them. The
// sources are written in Greek: with no translation installed every text of
// the program is the Greek one, whatever the desktop's locale. Qt's own texts
// (the file dialog, the buttons of its dialogs, the menus of text fields and
// scroll bars) are English at the source, and Qt ships no Greek for them: the
// program carries its own.

#include <QString>
#include <memory>

#include "model/legend.h"
#include "model/lesson.h"
#include "model/model_texts.h"
#include "surface/core/axes.h"
#include "ui/command_line.h"

class QTranslator;

namespace diathlasi {

// Installs the translation into `language` on the running application; it
// stays installed for as long as the returned translator lives. English
// translates the program's texts, and Qt's are English already; Greek
// translates Qt's texts, and the program's are Greek already. Null, with a
// warning, should the embedded translation fail to load: the program's texts
// then stay Greek and Qt's English.
std::unique_ptr<QTranslator> install_translation(Language language);

// The same in two steps: the translation read (no application is needed for
// that, and its words can already be looked up in it), then installed on the
// application once there is one. Installing null installs nothing.
std::unique_ptr<QTranslator> load_translation(Language language);
std::unique_ptr<QTranslator> install_translation(std::unique_ptr<QTranslator> translation);

// The model's words in the language of the installed translation.
ModelTexts translated_model_texts();

// The words of the key to the marks and of the scales on the plot, in the
// language of the installed translation.
LegendTexts translated_legend_texts();
AxesTexts translated_axes_texts();

// The settings line of a saved picture, and all of a lesson's words, in the
// language of the installed translation.
SettingsLineTexts translated_settings_line_texts();
LessonTexts translated_lesson_texts();

// The program's name as the dialogs' caption shows it.
QString application_display_name();

}  // namespace diathlasi
