# Runs leak_check in one of its cases and checks how LeakSanitizer ends it.
#   PROGRAM       the leak_check program
#   CASE          own, dbus, both or none
#   SUPPRESSIONS  the suppression file to use, or empty for none
#   REPORTED      a pattern the leak report must hold (the program then fails),
#                 or empty when the program must end cleanly
#   NOT_REPORTED  a pattern the output must not hold, or empty
if(SUPPRESSIONS STREQUAL "")
  set(lsan --unset=LSAN_OPTIONS)
else()
  set(lsan "LSAN_OPTIONS=suppressions=${SUPPRESSIONS}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${lsan} "${PROGRAM}" ${CASE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)

if(REPORTED STREQUAL "")
  if(NOT rc EQUAL 0 OR out MATCHES "LeakSanitizer")
    message(FATAL_ERROR "leak_check ${CASE} should end cleanly, but gave status ${rc}:\n${out}")
  endif()
elseif(rc EQUAL 0 OR NOT out MATCHES "LeakSanitizer: detected memory leaks" OR NOT out MATCHES "${REPORTED}")
  message(FATAL_ERROR "leak_check ${CASE} should fail with '${REPORTED}' in the report, but gave status ${rc}:\n${out}")
endif()
if(NOT NOT_REPORTED STREQUAL "" AND out MATCHES "${NOT_REPORTED}")
  message(FATAL_ERROR "leak_check ${CASE} should not report '${NOT_REPORTED}':\n${out}")
endif()
message(STATUS "leak_check ${CASE}: status ${rc}, as expected")
