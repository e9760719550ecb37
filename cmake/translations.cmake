# The interface is written in Greek; translations/ holds its other languages.
# lrelease turns each .ts into a .qm at build time and the .qm files are
# embedded in the program under :/i18n, so nothing is looked up on disk.
#
# After changing a text in the sources:
#   cmake --build <build dir> --target update_translations
# reads them again with lupdate; then translate the new entries in the .ts.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# Where translated texts live. The model's words are given to it by
# src/ui/translated_texts.cpp, so the model itself is not read.
file(GLOB DIATHLASI_TRANSLATED_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/ui/*.cpp ${PROJECT_SOURCE_DIR}/src/ui/*.h
  ${PROJECT_SOURCE_DIR}/src/surface/qt/*.cpp ${PROJECT_SOURCE_DIR}/src/surface/qt/*.h)

qt_add_translations(diathlasi_qt
  TS_FILES ${PROJECT_SOURCE_DIR}/translations/diathlasi_en.ts
  SOURCES ${DIATHLASI_TRANSLATED_SOURCES}
  RESOURCE_PREFIX /i18n
  # No line numbers: the .ts changes only when a text does.
  LUPDATE_OPTIONS -source-language el -locations none -no-obsolete)
