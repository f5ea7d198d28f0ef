# The launch tag's rules on a table of values, each written as its UTF-8
# bytes; then a real configuration with a refused tag, which must stop
# with the reason before anything is built.
#
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -P launch_tag_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/launch_tag.cmake)

# The text whose bytes are given in hexadecimal.
function(text_of_bytes out)
  set(codes)
  foreach(byte IN LISTS ARGN)
    math(EXPR code "0x${byte}")
    list(APPEND codes ${code})
  endforeach()
  set(text "")
  if(codes)
    string(ASCII ${codes} text)
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# UTF-8 bytes | the fault named (empty: accepted). Every refused range is
# tried at its first and its last code point, and the accepted characters
# just outside the ranges, so that a range made narrower or wider shows.
set(cases
  "C2 A4 C2 A7|"                                               # ¤§
  "C2 B1 C3 B7|"                                               # ±÷
  "E2 94 8C E2 94 90|"                                         # ┌┐
  "F0 9F 98 80 C3 B1|"                                         # an emoji, beyond 16 bits, and ñ
  "C2 A1 C2 AC|"                                               # U+00A1, U+00AC: beside U+00A0 and U+00AD
  "C2 AE D8 9B|"                                               # U+00AE, U+061B
  "D8 9D E1 A0 8D|"                                            # U+061D, U+180D
  "E1 A0 8F E1 9A 81|"                                         # U+180F, U+1681
  "E1 9F BF E2 80 90|"                                         # U+17FF, U+2010
  "E2 80 A7 E2 80 B0|"                                         # U+2027, U+2030
  "E2 81 9E E2 81 A5|"                                         # U+205E, U+2065 (unassigned)
  "E2 81 B0 E3 80 81|"                                         # U+2070, U+3001
  "EF BB BE EF BC 80|"                                         # U+FEFE, U+FF00
  "EF BF B8 EF BF BC|"                                         # U+FFF8, U+FFFC
  "|it is empty"
  "C2 A4|it has 1 character (U+00A4), not 2"
  "C2 A4 C2 A7 C2 A4|it has 3 characters (U+00A4, U+00A7, U+00A4), not 2"
  "41 C2 A7|its character 1, U+0041, is ASCII"
  "C2 A4 7E|its character 2, U+007E, is ASCII"
  "20 C2 A7|its character 1, U+0020, is a blank"
  "C2 A0 C2 A7|its character 1, U+00A0, is a blank"           # no-break space
  "C2 A4 E1 9A 80|its character 2, U+1680, is a blank"         # ogham space mark
  "C2 A4 E2 80 80|its character 2, U+2000, is a blank"         # en quad
  "C2 A4 E2 80 82|its character 2, U+2002, is a blank"         # en space
  "C2 A4 E2 80 8A|its character 2, U+200A, is a blank"         # hair space
  "C2 A4 E2 80 A8|its character 2, U+2028, is a blank"         # line separator
  "C2 A4 E2 80 A9|its character 2, U+2029, is a blank"         # paragraph separator
  "C2 A4 E2 80 AF|its character 2, U+202F, is a blank"         # narrow no-break space
  "C2 A4 E2 81 9F|its character 2, U+205F, is a blank"         # medium mathematical space
  "E3 80 80 C2 A7|its character 1, U+3000, is a blank"         # ideographic space
  "01 C2 A7|its character 1, U+0001, is a control character"
  "09 C2 A7|its character 1, U+0009, is a control character"
  "C2 A4 1F|its character 2, U+001F, is a control character"
  "C2 A4 7F|its character 2, U+007F, is a control character"
  "C2 80 C2 A7|its character 1, U+0080, is a control character"
  "C2 85 C2 A7|its character 1, U+0085, is a control character"  # next line
  "C2 A4 C2 9B|its character 2, U+009B, is a control character"  # CSI
  "C2 A4 C2 9F|its character 2, U+009F, is a control character"
  "C2 AD C2 A7|its character 1, U+00AD, is an invisible format character"  # soft hyphen
  "D8 9C C2 A7|its character 1, U+061C, is an invisible format character"  # Arabic letter mark
  "C2 A4 E1 A0 8E|its character 2, U+180E, is an invisible format character"  # Mongolian vowel separator
  "C2 A4 E2 80 8B|its character 2, U+200B, is an invisible format character"  # zero-width space
  "C2 A4 E2 80 8F|its character 2, U+200F, is an invisible format character"  # right-to-left mark
  "C2 A4 E2 80 AA|its character 2, U+202A, is an invisible format character"  # left-to-right embedding
  "C2 A4 E2 80 AE|its character 2, U+202E, is an invisible format character"  # right-to-left override
  "C2 A4 E2 81 A0|its character 2, U+2060, is an invisible format character"  # word joiner
  "C2 A4 E2 81 A4|its character 2, U+2064, is an invisible format character"  # invisible plus
  "C2 A4 E2 81 A6|its character 2, U+2066, is an invisible format character"  # left-to-right isolate
  "C2 A4 E2 81 AF|its character 2, U+206F, is an invisible format character"  # nominal digit shapes
  "EF BB BF C2 A7|its character 1, U+FEFF, is an invisible format character"  # byte order mark
  "EF BF B9 C2 A7|its character 1, U+FFF9, is an invisible format character"  # interlinear annotation anchor
  "C2 A4 EF BF BB|its character 2, U+FFFB, is an invisible format character"  # interlinear annotation terminator
  "A4 A7|it is not UTF-8 text: byte 0 (0xA4) does not begin a UTF-8 character"  # Latin-1
  "C2 A4 C2|it is not UTF-8 text: the character at byte 2 is cut short, not UTF-8"
  "C2 C2 A7|it is not UTF-8 text: the character at byte 0 is cut short, not UTF-8"
  "C0 A4 C2 A7|it is not UTF-8 text: byte 0 (0xC0) does not begin a UTF-8 character"  # overlong
  "E0 82 A4 C2 A7|it is not UTF-8 text: the character at byte 0 is not valid UTF-8"  # overlong
  "ED A0 80 C2 A7|it is not UTF-8 text: the character at byte 0 is not valid UTF-8"  # a surrogate
  "F4 90 80 80 C2 A7|it is not UTF-8 text: the character at byte 0 is not valid UTF-8")  # past U+10FFFF
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 bytes)
  list(GET fields 1 expected)
  string(REPLACE " " ";" bytes "${bytes}")
  text_of_bytes(tag ${bytes})
  korvante_check_launch_tag("${tag}" fault names)
  if(NOT fault STREQUAL expected)
    string(APPEND failures "\n  ${case}: said '${fault}'")
  endif()
endforeach()

# The build itself stops at a refused tag, and says why.
text_of_bytes(ascii_tag 41 C2 A7)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR}
                        -DKORVANTE_TESTS=OFF "-DKORVANTE_LAUNCH_TAG=${ascii_tag}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
# CMake folds a long message over several lines.
string(REGEX REPLACE "[ \n]+" " " said "${output}")
set(reason "KORVANTE_LAUNCH_TAG cannot be the launch tag: its character 1, U+0041, is ASCII.")
string(FIND "${said}" "${reason}" at)
if(status EQUAL 0 OR at EQUAL -1)
  string(APPEND failures "\n  configuring with the tag 'A§' gave status ${status} and said:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})

if(failures)
  message(FATAL_ERROR "The launch tag's rules went wrong:${failures}")
endif()
