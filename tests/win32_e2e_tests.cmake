# The tests of a Linux tree configured for a Windows build
# (KORVANTE_WINE_E2E): that build's korvante.exe under Wine, end to end on
# the same pseudo-terminal, checked by the same harness and golden screens
# as the launcher on Linux, and the rows only Windows has. Nothing else is
# built or run here.
find_package(GTest REQUIRED)
include(GoogleTest)
include(${CMAKE_CURRENT_SOURCE_DIR}/e2e/harness.cmake)

# The harness expects on the command lines the launch tag that
# korvante.exe was built with.
load_cache(${KORVANTE_WINE_E2E} READ_WITH_PREFIX windows_ KORVANTE_LAUNCH_TAG)
if(NOT windows_KORVANTE_LAUNCH_TAG STREQUAL KORVANTE_LAUNCH_TAG)
  message(FATAL_ERROR "The Windows build in ${KORVANTE_WINE_E2E} has the launch tag "
    "'${windows_KORVANTE_LAUNCH_TAG}', this one '${KORVANTE_LAUNCH_TAG}': configure this one with "
    "-DKORVANTE_LAUNCH_TAG=${windows_KORVANTE_LAUNCH_TAG} (scripts/build-windows does).")
endif()

set(wine_run ${PROJECT_SOURCE_DIR}/scripts/wine-run)
# A prefix of this build's own: the Windows build's tests make theirs
# anew and stop its server, which would end every program of these tests
# still running in it (korvante.exe then ends with status 1).
set(wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)
korvante_add_e2e_tests(win32_e2e_tests WINDOWS
  LAUNCHER ${KORVANTE_WINE_E2E}/korvante.exe
  STAND_IN ${KORVANTE_WINE_E2E}/korvante-suite.exe
  RUNNER ${wine_run} ${wine_prefix}
  SOURCES e2e/screens_e2e_test.cc e2e/common_faults_e2e_test.cc e2e/win32_e2e_test.cc
          e2e/piped_transcript_e2e_test.cc)
target_compile_definitions(win32_e2e_tests PRIVATE
  KORVANTE_PROBE_BIN="${KORVANTE_WINE_E2E}/tests/probe.exe"
  KORVANTE_WINE_RUN="${wine_run}"
  KORVANTE_WINE_PREFIX="${wine_prefix}")

# A fresh prefix, its server started apart from any pseudo-terminal: one
# started by a test's Wine would keep that terminal open.
add_test(NAME wine_e2e_prefix COMMAND ${wine_run} ${wine_prefix} --fresh)
add_test(NAME wine_e2e_server_stop COMMAND ${wine_run} ${wine_prefix} --stop)
set_tests_properties(wine_e2e_prefix PROPERTIES FIXTURES_SETUP wine_e2e LABELS win32-e2e)
set_tests_properties(wine_e2e_server_stop PROPERTIES FIXTURES_CLEANUP wine_e2e LABELS win32-e2e)
gtest_discover_tests(win32_e2e_tests PROPERTIES FIXTURES_REQUIRED wine_e2e LABELS win32-e2e)
