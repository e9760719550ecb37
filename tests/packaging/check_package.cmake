# Builds the Debian package into a scratch directory and runs lintian on it:
# any error fails. Warnings and informational tags are printed, not fatal.
#   BUILD_DIR  the build directory (its CPackConfig.cmake)
#   SCRATCH    a directory of its own for the package
#   LINTIAN    lintian
#   MAINTAINER the maintainer the package names
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(
  COMMAND cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${SCRATCH}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs "${SCRATCH}/*.deb")
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack gave status ${rc} and ${count} packages:\n${out}")
endif()

# The maintainer set by default is a placeholder on localhost, which lintian
# rightly calls a bogus address; a package to hand out needs a real one
# (DIATHLASI_PACKAGE_MAINTAINER). Only for that placeholder are those two
# tags let pass.
set(suppress)
if(MAINTAINER MATCHES "@localhost>$")
  set(suppress --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog)
  message("lintian: passing over the placeholder maintainer address in ${MAINTAINER}")
endif()
execute_process(
  COMMAND "${LINTIAN}" --fail-on error --display-info --tag-display-limit 0 ${suppress} ${debs}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lintian found errors in ${debs} (status ${rc})")
endif()
