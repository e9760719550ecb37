# The manual page renders without a single warning from groff, and it names
# every option that `diathlasi --help` lists, so the two cannot drift apart.
#   GROFF    groff
#   PAGE     the manual page, as configured into the build directory
#   PROGRAM  the built program
# groff reads the page as UTF-8 (-k, as man does) and is asked for every
# warning (-ww); its status stays 0 on warnings, so any message fails.
execute_process(COMMAND "${GROFF}" -k -man -ww -z -Tutf8 "${PAGE}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "groff on ${PAGE} gave status ${rc}:\n${out}${err}")
endif()

file(READ "${PAGE}" page)
foreach(section IN ITEMS NAME SYNOPSIS DESCRIPTION OPTIONS "\"EXPORT FORMATS\"" ENVIRONMENT "\"EXIT STATUS\"" EXAMPLES)
  if(NOT page MATCHES "\n\\.SH ${section}\n")
    message(FATAL_ERROR "${PAGE} has no section ${section}")
  endif()
endforeach()

execute_process(COMMAND "${PROGRAM}" --help RESULT_VARIABLE rc OUTPUT_VARIABLE help ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help gave status ${rc}: ${err}")
endif()
string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
list(REMOVE_DUPLICATES options)
list(LENGTH options count)
if(count LESS 5)
  message(FATAL_ERROR "found only '${options}' in the output of --help:\n${help}")
endif()
# An option is described where the page has it as a tagged paragraph's head.
foreach(option IN LISTS options)
  string(REPLACE "-" "\\\\-" escaped "${option}")
  if(NOT page MATCHES "\n\\.TP\n\\.B[IR]? ${escaped}[ \n]")
    message(FATAL_ERROR "${PAGE} does not describe ${option}, which --help lists")
  endif()
endforeach()
foreach(variable IN ITEMS DIATHLASI_LANG)
  if(NOT page MATCHES "\n\\.TP\n\\.B ${variable}\n")
    message(FATAL_ERROR "${PAGE} does not describe the environment variable ${variable}")
  endif()
endforeach()
message(STATUS "the manual page renders cleanly and describes ${options}")
