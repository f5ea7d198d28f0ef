# Makes the release zip as scripts/build-windows does and fails unless it
# holds exactly the launcher, its README, LEAME.txt and licence at the top,
# and the stand-in suite apart in the demo folder (a WORD.EXE for every
# program word and an empty DATOS folder), with no folder named KORVANTE
# anywhere, its entries in the order of their names; unless README.md,
# LEAME.txt and LICENSE have CR LF line ends (Notepad before Windows 10
# shows an LF text as one line), README.md and LICENSE being the sources'
# text but that the README's examples name the zip's own folder, and no
# other zip's; and unless LEAME.txt is UTF-8 and names KORVANTE_HOME, the
# demo folder, the zip's own folder and the Windows it runs on.
#
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DVERSION=... -DARCH=win64|win32 -DDEMO=... -DWORDS="ABACO;..."
#         -P check_release_zip.cmake
cmake_minimum_required(VERSION 3.25)

set(out ${BUILD_DIR}/release-check)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${SOURCE_DIR}/packaging/make-zip ${BUILD_DIR} ${out}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(zip ${out}/korvante-${VERSION}-${ARCH}.zip)
if(NOT result EQUAL 0 OR NOT EXISTS ${zip})
  message(FATAL_ERROR "packaging/make-zip did not make ${zip}:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot list ${zip}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
set(in_order ${entries})
list(SORT in_order)
if(NOT entries STREQUAL in_order)
  message(FATAL_ERROR "${zip} does not hold its entries in the order of their names:\n${listing}")
endif()

set(top korvante-${VERSION}-${ARCH})
set(expected ${top}/ ${top}/${DEMO}/ ${top}/${DEMO}/DATOS/ ${top}/LEAME.txt ${top}/LICENSE ${top}/README.md
             ${top}/korvante.exe)
foreach(word IN LISTS WORDS)
  list(APPEND expected ${top}/${DEMO}/${word}.EXE)
endforeach()
list(SORT expected)
if(NOT entries STREQUAL expected)
  string(REPLACE ";" "\n  " entries "${entries}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "${zip} holds\n  ${entries}\nwhere it should hold\n  ${expected}")
endif()
foreach(entry IN LISTS entries)
  if(entry MATCHES "(^|/)KORVANTE/")
    message(FATAL_ERROR "${zip} holds a folder named KORVANTE: ${entry}")
  endif()
endforeach()

# The texts as a user unpacks them.
set(unpacked ${out}/unpacked)
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} ${top}/LEAME.txt ${top}/README.md ${top}/LICENSE
                WORKING_DIRECTORY ${unpacked} RESULT_VARIABLE result)
set(faults "")

# Appends to `faults` unless every line of `text` ends in CR LF, the last
# one too. Line ends are looked at byte by byte, "0d 0a " for CR LF
# (file(READ) drops the CRs of a text): every space falls after a byte, so
# a match never straddles two.
function(check_crlf text)
  file(READ ${unpacked}/${top}/${text} bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
  string(REPLACE "0d 0a " "" without_crlf "${bytes}")
  string(FIND "${without_crlf}" "0a " lone_lf)
  string(FIND "${without_crlf}" "0d " lone_cr)
  if(without_crlf STREQUAL bytes OR NOT lone_lf EQUAL -1 OR NOT lone_cr EQUAL -1)
    string(APPEND faults "\n  ${text}: its line ends are not all CR LF")
  endif()
  if(NOT bytes MATCHES "0d 0a $")
    string(APPEND faults "\n  ${text}: its last line has no line end")
  endif()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

foreach(text IN ITEMS LEAME.txt README.md LICENSE)
  check_crlf(${text})
endforeach()
# `text` as its bytes in hexadecimal, a space after each.
function(spaced_hex text variable)
  string(HEX "${text}" hex)
  string(REGEX REPLACE "(..)" "\\1 " hex "${hex}")
  set(${variable} "${hex}" PARENT_SCOPE)
endfunction()

# README.md and LICENSE are the sources' own text, line ends apart, but
# that the README's examples name the 64-bit zip's folder in its own text
# and this zip's folder here.
foreach(text IN ITEMS README.md LICENSE)
  file(READ ${unpacked}/${top}/${text} shipped HEX)
  file(READ ${SOURCE_DIR}/${text} source HEX)
  string(REGEX REPLACE "(..)" "\\1 " shipped "${shipped}")
  string(REGEX REPLACE "(..)" "\\1 " source "${source}")
  string(REPLACE "0d 0a " "0a " shipped "${shipped}")
  if(text STREQUAL README.md)
    spaced_hex("korvante-${VERSION}-win64" as_written)
    spaced_hex("${top}" own)
    string(REPLACE "${as_written}" "${own}" source "${source}")
  endif()
  if(NOT shipped STREQUAL source)
    string(APPEND faults "\n  ${text}: not the text of ${SOURCE_DIR}/${text}")
  endif()
endforeach()
file(READ ${unpacked}/${top}/README.md readme)
string(FIND "${readme}" "${top}" at)
if(at EQUAL -1)
  string(APPEND faults "\n  README.md: its examples do not name the zip's own folder, ${top}")
endif()
string(REGEX MATCHALL "korvante-[0-9]+[.][0-9]+[.][0-9]+-win[0-9]+" folders "${readme}")
list(REMOVE_DUPLICATES folders)
list(REMOVE_ITEM folders ${top})
if(folders)
  string(APPEND faults "\n  README.md: it names another zip's folder: ${folders}")
endif()

file(READ ${unpacked}/${top}/LEAME.txt leame)
# Lines for an 80-column window: at most 100 bytes, accented letters
# taking two. (A ";" would split the list of lines.)
string(REPLACE ";" "," leame_lines "${leame}")
string(REGEX MATCHALL "[^\n]*\n" leame_lines "${leame_lines}")
foreach(line IN LISTS leame_lines)
  string(LENGTH "${line}" bytes)
  if(bytes GREATER 100)
    string(APPEND faults "\n  LEAME.txt: a line too long for an 80-column window: ${line}")
  endif()
endforeach()
foreach(name IN ITEMS KORVANTE_HOME korvante.exe ${DEMO} "\\KORVANTE" ${top} "Windows 7 o posterior, 32 o 64 bits")
  string(FIND "${leame}" "${name}" at)
  if(at EQUAL -1)
    string(APPEND faults "\n  LEAME.txt: it does not name ${name}")
  endif()
endforeach()
if(leame MATCHES "@[A-Z_]+@")
  string(APPEND faults "\n  LEAME.txt: it holds a value the build did not put in: ${CMAKE_MATCH_0}")
endif()
if(faults)
  message(FATAL_ERROR "The texts in ${zip}:${faults}")
endif()
message(STATUS "${zip}: ${listing}")
