# The stand-in runs with exactly the launch tag the build was configured
# with, and refuses anything else in its place: nothing, a part of the tag,
# the tag with more around it.
#
#   cmake -DSTAND_IN=.../ABACO -DTAG=... -P stand_in_tag_test.cmake
cmake_minimum_required(VERSION 3.25)

string(LENGTH "${TAG}" tag_bytes)
math(EXPR all_but_last "${tag_bytes} - 1")
string(SUBSTRING "${TAG}" 0 ${all_but_last} cut_tag)

# arguments after the program word | exit status | what it says
set(refusal "ABACO: se lanza solo desde el menú de Korvante")
set(cases
  "${TAG}|0|ABACO: ábaco de Régnier (sustituto)"
  "|2|${refusal}"
  "${cut_tag}|2|${refusal}"
  "${TAG}x|2|${refusal}"
  "x${TAG}|2|${refusal}"
  "${TAG}${TAG}|2|${refusal}"
  "--|2|${refusal}")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 argument)
  list(GET fields 1 expected_status)
  list(GET fields 2 expected_line)
  set(arguments)
  if(NOT argument STREQUAL "")
    set(arguments "${argument}" /K/ /K/DATOS/)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=KORVANTE_TRACE ${STAND_IN} ${arguments}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status STREQUAL expected_status OR NOT output STREQUAL "${expected_line}\n")
    string(HEX "${argument}" argument_hex)
    string(APPEND failures "\n  first argument (hex) '${argument_hex}': status ${status}, said '${output}'"
                           " where ${expected_status} and '${expected_line}' were expected")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The stand-in did not take exactly its launch tag:${failures}")
endif()
