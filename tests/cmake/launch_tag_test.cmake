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
  "D8 9D E1 A0 8A|"                                            # U+061D, U+180A
  "E1 A0 90 E1 9A 81|"                                         # U+1810, U+1681
  "E1 9E B3 E1 9E B6|"                                         # U+17B3, U+17B6, beside U+17B4-U+17B5
  "E2 80 A7 E2 80 B0|"                                         # U+2027, U+2030
  "E2 81 9E E2 80 90|"                                         # U+205E, U+2010
  "E2 81 B0 E3 80 81|"                                         # U+2070, U+3001
  "EF BB BC EF BC 81|"                                         # U+FEFC, U+FF01
  "EF BF AE EF BF BC|"                                         # U+FFEE, U+FFFC
  "E2 A0 81 C3 85|"                                            # U+2801, beside U+2800, and Å (U+00C5)
  "E3 85 A3 E3 85 A5|"                                         # U+3163, U+3165, beside U+3164
  "E2 88 94 E2 88 97|"                                         # U+2214, U+2217, beside U+2215-U+2216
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
  "C2 AD C2 A7|its character 1, U+00AD, is an invisible character"  # soft hyphen
  "D8 9C C2 A7|its character 1, U+061C, is an invisible character"  # Arabic letter mark
  "C2 A4 E1 A0 8E|its character 2, U+180E, is an invisible character"  # Mongolian vowel separator
  "C2 A4 E2 80 8B|its character 2, U+200B, is an invisible character"  # zero-width space
  "C2 A4 E2 80 8F|its character 2, U+200F, is an invisible character"  # right-to-left mark
  "C2 A4 E2 80 AA|its character 2, U+202A, is an invisible character"  # left-to-right embedding
  "C2 A4 E2 80 AE|its character 2, U+202E, is an invisible character"  # right-to-left override
  "C2 A4 E2 81 A0|its character 2, U+2060, is an invisible character"  # word joiner
  "C2 A4 E2 81 A4|its character 2, U+2064, is an invisible character"  # invisible plus
  "C2 A4 E2 81 A6|its character 2, U+2066, is an invisible character"  # left-to-right isolate
  "C2 A4 E2 81 AF|its character 2, U+206F, is an invisible character"  # nominal digit shapes
  "EF BB BF C2 A7|its character 1, U+FEFF, is an invisible character"  # byte order mark
  "EF BF B9 C2 A7|its character 1, U+FFF9, is an invisible character"  # interlinear annotation anchor
  "C2 A4 EF BF BB|its character 2, U+FFFB, is an invisible character"  # interlinear annotation terminator
  # Unicode's classes beyond those, read from the launcher's own table.
  "E3 85 A4 C2 A7|its character 1, U+3164, is an invisible character"      # Hangul filler
  "C2 A4 EF BE A0|its character 2, U+FFA0, is an invisible character"      # halfwidth Hangul filler
  "C2 A4 EF B8 8F|its character 2, U+FE0F, is an invisible character"      # variation selector-16
  "C2 A4 F3 A0 80 81|its character 2, U+E0001, is an invisible character"  # language tag
  "C2 A4 D8 80|its character 2, U+0600, is an invisible character"         # Arabic number sign (Cf)
  "C2 A4 E2 81 A5|its character 2, U+2065, is a code point that Unicode ${KORVANTE_UNICODE_VERSION} does not assign"
  "EF BF BF C2 A7|its character 1, U+FFFF, is a code point that Unicode ${KORVANTE_UNICODE_VERSION} does not assign"
  "C2 A4 E2 A0 80|its character 2, U+2800, is drawn as a blank"           # Braille pattern blank
  "C2 A4 E2 88 95|its character 2, U+2215, is drawn as \"/\""             # division slash
  "EF BC BC C2 A7|its character 1, U+FF3C, is drawn as \"\\\""           # fullwidth reverse solidus
  "C2 A4 E2 80 A4|its character 2, U+2024, is drawn as \".\""             # one dot leader
  "E2 84 AB C2 A7|its character 1, U+212B, is never in text as Unicode composes it (NFC)"  # Angstrom sign
  "C2 A4 CC 81|its character 2, U+0301, is one that joins the character before it"        # combining acute
  "C2 A4 E1 85 A1|its character 2, U+1161, is one that joins the character before it"     # Hangul vowel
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
