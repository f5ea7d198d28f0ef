# Read by cpack when it makes the Debian package (the Windows zip is
# packaging/make-zip's, which takes its time from the commit itself).

# Every date inside a package is the last commit's (SOURCE_DATE_EPOCH, as
# reproducible builds take it), unless the builder gives one: the same
# commit then gives the same bytes, wherever and whenever it is built.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_KORVANTE_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_result ERROR_QUIET)
  if(git_result EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
  else()
    message(WARNING "Neither SOURCE_DATE_EPOCH nor a git history in ${CPACK_KORVANTE_SOURCE_DIR}: "
                    "the package's files bear the times of this build, and another build will differ.")
  endif()
endif()

# The manual pages name the stand-in's installed path, so a Debian package
# must be built from a tree configured for the prefix it installs to.
if(NOT CPACK_KORVANTE_CONFIGURED_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
  message(FATAL_ERROR
    "The build is configured for ${CPACK_KORVANTE_CONFIGURED_PREFIX} but the package installs "
    "into ${CPACK_PACKAGING_INSTALL_PREFIX}: configure with "
    "-DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX} (packaging/build-deb does).")
endif()
