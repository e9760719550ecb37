# The interface is written in Greek; translations/ holds its other languages.
# lrelease turns each .ts into a .qm at build time and the .qm files are
# embedded in the program under :/i18n, so nothing is looked up on disk.
#
# After changing a text in the sources:
#   cmake --build <build dir> --target update_translations
# reads them again with lupdate; then translate the new entries in the .ts.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# Where translated texts live. The model's words are given to it by
# src/ui/translated_texts.cpp, so the model itself is not read. The page's
# words are named in web/texts.js, from which web/texts.py makes the page's
# texts in every language.
file(GLOB DIATHLASI_TRANSLATED_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/ui/*.cpp ${PROJECT_SOURCE_DIR}/src/ui/*.h
  ${PROJECT_SOURCE_DIR}/src/surface/qt/*.cpp ${PROJECT_SOURCE_DIR}/src/surface/qt/*.h)
list(APPEND DIATHLASI_TRANSLATED_SOURCES ${PROJECT_SOURCE_DIR}/web/texts.js)

# Every language of translations/ (the page takes the same ones).
file(GLOB DIATHLASI_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/diathlasi_*.ts)
qt_add_translations(diathlasi_windows
  TS_FILES ${DIATHLASI_TS_FILES}
  SOURCES ${DIATHLASI_TRANSLATED_SOURCES}
  RESOURCE_PREFIX /i18n
  # No line numbers: the .ts changes only when a text does.
  LUPDATE_OPTIONS -source-language el -locations none -no-obsolete)

# Qt's own texts in Greek: the buttons of the message boxes and dialogs, the
# file dialog, the menus of the text fields and scroll bars. Qt ships no
# Greek for them. The file holds Qt's texts, not the program's, so lupdate
# never reads the sources into it; lrelease alone turns it into a .qm, which
# is embedded beside the English one.
set(DIATHLASI_QT_GREEK_TS ${PROJECT_SOURCE_DIR}/translations/qtbase_el.ts)
set(DIATHLASI_QT_GREEK_QM ${CMAKE_CURRENT_BINARY_DIR}/qtbase_el.qm)
add_custom_command(OUTPUT ${DIATHLASI_QT_GREEK_QM}
  COMMAND Qt6::lrelease -silent ${DIATHLASI_QT_GREEK_TS} -qm ${DIATHLASI_QT_GREEK_QM}
  DEPENDS Qt6::lrelease ${DIATHLASI_QT_GREEK_TS}
  VERBATIM)
qt_add_resources(diathlasi_windows diathlasi_qt_greek
  PREFIX /i18n
  BASE ${CMAKE_CURRENT_BINARY_DIR}
  FILES ${DIATHLASI_QT_GREEK_QM})
