# The tests of a build for Linux, beside those of every platform
# (tests/CMakeLists.txt): the POSIX console services against real processes
# and files, NFC and the Unicode tables against Unicode's own data, the
# programs' version and launch tag, and the real launcher on a
# pseudo-terminal. GoogleTest is Debian's package.
find_package(GTest REQUIRED)
include(GoogleTest)

# Every case of a test program is a CTest test of its own.
function(korvante_add_gtest target)
  gtest_discover_tests(${target})
endfunction()

# The POSIX console services against real processes and files.
add_executable(services_tests console/posix/services_test.cc stand_in/layout_posix_test.cc)
target_link_libraries(services_tests PRIVATE korvante_services korvante_suite_layout GTest::gtest_main)
korvante_add_gtest(services_tests)

# Unicode's own data, where the machine has it (Debian's unicode-data, which
# scripts/install-deps installs for the tests; a user's build needs it not):
# NFC against Unicode's test data, and the generator's check of the tables.
set(KORVANTE_UNICODE_DATA /usr/share/unicode CACHE PATH "The Unicode Character Database the tables are made from")
find_file(KORVANTE_NORMALIZATION_TEST NAMES NormalizationTest.txt.bz2 NormalizationTest.txt
          PATHS ${KORVANTE_UNICODE_DATA} NO_DEFAULT_PATH)
if(KORVANTE_NORMALIZATION_TEST)
  add_executable(unicode_data_tests text/normalization_conformance_test.cc)
  target_link_libraries(unicode_data_tests PRIVATE korvante_rules GTest::gtest_main)
  target_compile_definitions(unicode_data_tests PRIVATE KORVANTE_NORMALIZATION_TEST="${KORVANTE_NORMALIZATION_TEST}")
  korvante_add_gtest(unicode_data_tests)
  add_test(NAME unicode_tables_check
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DUCD=${KORVANTE_UNICODE_DATA}
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/unicode-tables-check
            -P ${CMAKE_CURRENT_SOURCE_DIR}/text/unicode_tables_test.cmake)
else()
  message(STATUS "No Unicode data in ${KORVANTE_UNICODE_DATA} (Debian's unicode-data): "
                 "NFC is not tried against its test data, nor the tables checked")
endif()

# The stand-in tells the version the project is built as.
add_test(NAME stand_in_reports_its_version COMMAND korvante-suite --version)
set_tests_properties(stand_in_reports_its_version PROPERTIES
  PASS_REGULAR_EXPRESSION "^korvante-suite ${PROJECT_VERSION}\n$")
add_test(NAME launcher_reports_its_version COMMAND korvante --version)
set_tests_properties(launcher_reports_its_version PROPERTIES PASS_REGULAR_EXPRESSION "^korvante ${PROJECT_VERSION}\n$")

# The launch tag this build was configured with: its rules, and a refused
# one stopping the configuration; the stand-in taking exactly it; a piped
# session handing it to ABACO first.
add_test(NAME launch_tag_rules
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DGENERATOR=${CMAKE_GENERATOR}
          -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/refused-tag-build -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/launch_tag_test.cmake)
add_test(NAME stand_in_takes_exactly_the_launch_tag
  COMMAND ${CMAKE_COMMAND} -DSTAND_IN=${CMAKE_BINARY_DIR}/demo/KORVANTE/ABACO "-DTAG=${KORVANTE_LAUNCH_TAG}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/stand_in/stand_in_tag_test.cmake)
add_test(NAME piped_session_hands_abaco_the_launch_tag
  COMMAND ${CMAKE_COMMAND} -DLAUNCHER=$<TARGET_FILE:korvante> -DSTAND_IN=$<TARGET_FILE:korvante-suite>
          "-DTAG=${KORVANTE_LAUNCH_TAG}" -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/piped-session
          -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/piped_session_test.cmake)

# The real programs on a pseudo-terminal: the terminal itself, then the
# launcher end to end.
include(${CMAKE_CURRENT_SOURCE_DIR}/e2e/harness.cmake)
add_executable(pty_terminal_tests e2e/pty_terminal_test.cc)
target_link_libraries(pty_terminal_tests PRIVATE korvante_pty_terminal GTest::gtest_main)
korvante_add_gtest(pty_terminal_tests)

korvante_add_e2e_tests(e2e_tests
  LAUNCHER $<TARGET_FILE:korvante>
  STAND_IN $<TARGET_FILE:korvante-suite>
  SOURCES
    e2e/screens_e2e_test.cc
    e2e/main_menu_e2e_test.cc
    e2e/methods_e2e_test.cc
    e2e/common_faults_e2e_test.cc
    e2e/fault_table_e2e_test.cc
    e2e/start_and_end_e2e_test.cc
    e2e/piped_transcript_e2e_test.cc)
add_dependencies(e2e_tests korvante korvante-suite)
korvante_add_gtest(e2e_tests)
