# The generator's check: it passes on the committed tables and the
# installed data, and fails when the tables were edited by hand or the data
# says otherwise.
#
#   cmake -DSOURCE_DIR=... -DUCD=... -DWORK_DIR=... -P unicode_tables_test.cmake
cmake_minimum_required(VERSION 3.25)
set(generator ${SOURCE_DIR}/scripts/unicode-tables)
set(tables ${SOURCE_DIR}/text/unicode_tables.h)
set(failures "")

# Runs the check with `arguments`; `expected` is "passes" or "fails".
function(check_tables what expected)
  execute_process(COMMAND ${generator} --check ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if((expected STREQUAL "passes" AND NOT status EQUAL 0) OR
     (expected STREQUAL "fails" AND (status EQUAL 0 OR NOT output MATCHES "is not what the data")))
    set(failures "${failures}\n  ${what}: the check gave status ${status}, expected it ${expected}:\n${output}"
        PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/ucd)

check_tables("the committed tables" passes --ucd ${UCD})

# A range typed into the tables by hand: U+2801 refused as U+2800 is.
file(READ ${tables} text)
string(REPLACE "{0x2800, 0x2800, CharacterFault::looks_blank}" "{0x2800, 0x2801, CharacterFault::looks_blank}"
       edited "${text}")
if(edited STREQUAL text)
  set(failures "${failures}\n  the tables hold no line for U+2800 to edit")
endif()
file(WRITE ${WORK_DIR}/edited.h "${edited}")
check_tables("tables edited by hand" fails --ucd ${UCD} --output ${WORK_DIR}/edited.h)

# Data that says otherwise: U+3000 IDEOGRAPHIC SPACE no longer White_Space.
foreach(name UnicodeData.txt PropList.txt DerivedCoreProperties.txt DerivedNormalizationProps.txt
             CompositionExclusions.txt EastAsianWidth.txt)
  file(COPY ${UCD}/${name} DESTINATION ${WORK_DIR}/ucd)
endforeach()
file(READ ${WORK_DIR}/ucd/PropList.txt properties)
string(REGEX REPLACE "\n3000 +; White_Space[^\n]*" "" other_properties "${properties}")
if(other_properties STREQUAL properties)
  set(failures "${failures}\n  PropList.txt holds no White_Space line for U+3000 to drop")
endif()
file(WRITE ${WORK_DIR}/ucd/PropList.txt "${other_properties}")
check_tables("data that says otherwise" fails --ucd ${WORK_DIR}/ucd)

file(REMOVE_RECURSE ${WORK_DIR})
if(failures)
  message(FATAL_ERROR "The Unicode tables' check went wrong:${failures}")
endif()
