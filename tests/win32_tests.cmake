# The tests of a Windows build, beside those of every platform
# (tests/CMakeLists.txt), cross-built and run under Wine through
# CMAKE_CROSSCOMPILING_EMULATOR: the command lines against Windows itself,
# the Win32 console services against real processes and files, what Windows
# reads of the programs, their imports, and the release zip.

# GoogleTest for the target: its package when the target has one, else
# built here from Debian's sources (package googletest).
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  set(KORVANTE_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH
    "GoogleTest's sources, built for the target when it has no package of GoogleTest")
  if(NOT EXISTS ${KORVANTE_GOOGLETEST_SOURCES}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest for the target and no sources in ${KORVANTE_GOOGLETEST_SOURCES} "
                        "(scripts/install-deps windows installs them)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${KORVANTE_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()

# One CTest test a binary: discovering the cases one by one would start
# Wine for every binary at build time, and again for every case. Under
# scripts/wine-run every one shares the run's fresh Wine prefix (below).
function(korvante_add_gtest target)
  add_test(NAME ${target} COMMAND ${target})
  if(KORVANTE_WINE_RUN)
    set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
endfunction()

# The command lines against Windows itself: CommandLineToArgvW, the C
# runtime of a started program (argv_echo), and cmd.exe with a batch file.
add_executable(argv_echo console/win32/argv_echo.cc)
target_link_libraries(argv_echo PRIVATE korvante_rules)
target_link_options(argv_echo PRIVATE -municode)
add_executable(win32_native_tests console/win32/native_test.cc)
target_link_libraries(win32_native_tests PRIVATE korvante_rules GTest::gtest_main shell32)
add_dependencies(win32_native_tests argv_echo)
korvante_add_gtest(win32_native_tests)

# The Win32 services against real processes and files; probe.exe is the
# program they start, and the one that runs them without a console.
add_executable(probe console/win32/probe.cc)
target_link_libraries(probe PRIVATE korvante_services)
add_executable(win32_services_tests console/win32/services_test.cc)
target_link_libraries(win32_services_tests PRIVATE korvante_services GTest::gtest_main)
add_dependencies(win32_services_tests probe argv_echo)
korvante_add_gtest(win32_services_tests)

# The version information and the manifest, read back from the programs
# as Windows reads them.
add_executable(win32_resources_tests packaging/win32_resources_test.cc)
target_link_libraries(win32_resources_tests PRIVATE korvante_services GTest::gtest_main version)
target_compile_definitions(win32_resources_tests PRIVATE
  KORVANTE_VERSION="${PROJECT_VERSION}"
  KORVANTE_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  KORVANTE_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  KORVANTE_VERSION_PATCH=${PROJECT_VERSION_PATCH}
  KORVANTE_LICENCE_HOLDER="${KORVANTE_LICENCE_HOLDER}"
  KORVANTE_COPYRIGHT="${KORVANTE_COPYRIGHT}"
  KORVANTE_DESCRIPTION_LAUNCHER="${KORVANTE_DESCRIPTION_LAUNCHER}"
  KORVANTE_DESCRIPTION_STAND_IN="${KORVANTE_DESCRIPTION_STAND_IN}")
add_dependencies(win32_resources_tests korvante korvante-suite)
korvante_add_gtest(win32_resources_tests)

# Every program runs on every Windows from 7 on, of the architecture
# built: linked statically, nothing but Windows' own DLLs.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(pe_format pei-x86-64)
else()
  set(pe_format pei-i386)
endif()
add_test(NAME win32_static_link
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DFORMAT=${pe_format}
          "-DPROGRAMS=$<TARGET_FILE:korvante>;$<TARGET_FILE:korvante-suite>;$<TARGET_FILE:unit_tests>;$<TARGET_FILE:win32_native_tests>;$<TARGET_FILE:argv_echo>;$<TARGET_FILE:probe>;$<TARGET_FILE:win32_resources_tests>"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/check_imports.cmake)

# The release zip holds what a user unpacks, and nothing else; its
# LEAME.txt is as Notepad shows it.
add_test(NAME win32_release_zip
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DVERSION=${PROJECT_VERSION}
          -DARCH=${KORVANTE_WINDOWS_ARCH}
          -DDEMO=${KORVANTE_DEMO_FOLDER} "-DWORDS=${KORVANTE_PROGRAM_WORDS}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/check_release_zip.cmake)

# Under scripts/wine-run: a fresh Wine prefix once per test run, shared by
# the tests of the run, and its server stopped at the end.
if(KORVANTE_WINE_RUN)
  add_test(NAME wine_prefix COMMAND ${KORVANTE_WINE_RUN} --fresh)
  add_test(NAME wine_server_stop COMMAND ${KORVANTE_WINE_RUN} --stop)
  set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine)
endif()
