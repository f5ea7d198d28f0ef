# A session piped in, as a script drives the launcher: on a suite that the
# stand-in lays out, Enter, ABACO, Enter, 0. The stand-in's record says
# ABACO was started with the launch tag the build was configured with as
# its first argument, then the programs folder and the data folder.
#
#   cmake -DLAUNCHER=... -DSTAND_IN=... -DTAG=... -DWORK_DIR=... -P piped_session_test.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(suite ${WORK_DIR}/suite)
execute_process(COMMAND ${STAND_IN} --layout ${suite} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "korvante-suite --layout ${suite} failed (${status}):\n${output}")
endif()

# Its transcript is taken in, so standard output is no terminal: it holds
# no control sequence, whatever the terminal the tests run from.
file(WRITE ${WORK_DIR}/typed "\n1\n\n0\n")
set(trace ${WORK_DIR}/trace)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TERM=xterm KORVANTE_HOME=${suite} KORVANTE_TRACE=${trace}
                        ${LAUNCHER}
                INPUT_FILE ${WORK_DIR}/typed RESULT_VARIABLE status OUTPUT_VARIABLE screen
                ERROR_VARIABLE screen)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the launcher ended with ${status}:\n${screen}")
endif()
string(ASCII 27 escape)
string(FIND "${screen}" "${escape}" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the transcript holds a control sequence at byte ${at}:\n${screen}")
endif()

# One record: the number of words, then each word after its length in bytes.
set(words ABACO "${TAG}" "${suite}/" "${suite}/DATOS/")
set(expected "4\n")
foreach(word IN LISTS words)
  string(LENGTH "${word}" bytes)
  string(APPEND expected "${bytes} ${word}\n")
endforeach()
if(NOT EXISTS ${trace})
  message(FATAL_ERROR "ABACO left no record; the screen was:\n${screen}")
endif()
file(READ ${trace} record)
if(NOT record STREQUAL expected)
  message(FATAL_ERROR "ABACO was started as\n${record}where it should have been\n${expected}")
endif()
message(STATUS "ABACO's record:\n${record}")
