# The end-to-end harness, a Linux program: the pseudo-terminal read through
# libvterm on which it starts the real launcher, and what the build hands
# the launcher fixture (launcher_fixture.h). It runs this build's own
# launcher (posix_tests.cmake) or a Windows build's korvante.exe under Wine
# (win32_e2e_tests.cmake).
find_package(PkgConfig REQUIRED)
pkg_check_modules(VTERM REQUIRED IMPORTED_TARGET vterm)

# The real programs on a pseudo-terminal, read through libvterm.
add_library(korvante_pty_terminal STATIC e2e/pty_terminal.cc)
target_include_directories(korvante_pty_terminal PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(korvante_pty_terminal PUBLIC PkgConfig::VTERM util)

# An end-to-end test program on the launcher fixture:
#
#   korvante_add_e2e_tests(TARGET LAUNCHER path STAND_IN path [WINDOWS] [RUNNER word...] SOURCES source...)
#
# LAUNCHER and STAND_IN are the programs it lays out and starts; WINDOWS says
# they are Windows programs (the suite holds copies named WORD.EXE, and
# paths are named with "\" from the current drive's root); RUNNER, the words
# that start the launcher before its own path (Wine's, for korvante.exe).
function(korvante_add_e2e_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWS" "LAUNCHER;STAND_IN" "RUNNER;SOURCES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE korvante_pty_terminal korvante_rules GTest::gtest_main)
  if(arg_WINDOWS)
    set(on_windows true)
  else()
    set(on_windows false)
  endif()
  # The runner's words as the items of a C++ initializer list.
  list(TRANSFORM arg_RUNNER PREPEND "\"")
  list(TRANSFORM arg_RUNNER APPEND "\"")
  list(JOIN arg_RUNNER "," runner)
  target_compile_definitions(${target} PRIVATE
    KORVANTE_BIN="${arg_LAUNCHER}"
    KORVANTE_SUITE_BIN="${arg_STAND_IN}"
    KORVANTE_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden"
    KORVANTE_E2E_ON_WINDOWS=${on_windows}
    "KORVANTE_E2E_RUNNER=${runner}")
endfunction()
