# Installs the build into a scratch DESTDIR with prefix /usr and checks that the
# program, desktop entry, icon and metainfo land where the desktop expects them
# and refer to each other by the same names, and that the manual page,
# changelog and copyright are there.
file(REMOVE_RECURSE "${DEST}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${DEST}" ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(root "${DEST}/usr")
set(program "${root}/${BINDIR}/diathlasi")
set(desktop "${root}/${DATADIR}/applications/${APP_ID}.desktop")
set(metainfo "${root}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
set(manual "${root}/${MANDIR}/man1/diathlasi.1.gz")
set(doc "${root}/${DATADIR}/doc/diathlasi")
foreach(f IN ITEMS "${program}" "${desktop}" "${metainfo}" "${manual}" "${doc}/changelog.gz" "${doc}/copyright")
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# The installed program runs and reports the project's version.
execute_process(COMMAND "${program}" --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "diathlasi ${VERSION}\n")
  message(FATAL_ERROR "${program} --version gave status ${rc}, output '${out}' ${err}")
endif()

# The entry's Icon= names the installed icon; the metainfo launches the entry.
file(STRINGS "${desktop}" icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
set(icon_file "${root}/${DATADIR}/icons/hicolor/scalable/apps/${icon}.svg")
if(icon STREQUAL "" OR NOT EXISTS "${icon_file}")
  message(FATAL_ERROR "the desktop entry names icon '${icon}', but ${icon_file} is not installed")
endif()
file(READ "${metainfo}" xml)
if(NOT xml MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
  message(FATAL_ERROR "${metainfo} does not launch ${APP_ID}.desktop")
endif()
if(NOT xml MATCHES "<id>${APP_ID}</id>")
  message(FATAL_ERROR "${metainfo} does not have the id ${APP_ID}")
endif()

# The manual page is compressed and names the version installed.
execute_process(COMMAND gzip -dc "${manual}" RESULT_VARIABLE rc OUTPUT_VARIABLE page ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT page MATCHES "\n\\.TH DIATHLASI 1 [^\n]* \"diathlasi ${VERSION}\"")
  message(FATAL_ERROR "${manual} is not a gzipped manual page of version ${VERSION} (status ${rc}) ${err}")
endif()
