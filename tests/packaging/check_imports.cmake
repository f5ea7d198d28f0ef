# Fails unless each program runs on every Windows from Windows 7 on, 32 or
# 64 bits as built, from where it is dropped with nothing beside it: it is
# a program of the architecture built (FORMAT, as objdump names it), its
# header asks for no newer Windows than 7 (subsystem version 6.1), and it
# imports no DLL but those below, which every such Windows has in its
# system folder. A DLL of MinGW's (libstdc++-6.dll, libwinpthread-1.dll),
# or one that came with a later Windows or with an add-on (the Universal
# C Runtime's api-ms-win-crt-*.dll before Windows 10), would stop it.
#
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DFORMAT=pei-x86-64 -DPROGRAMS="a.exe;b.exe" -P check_imports.cmake
cmake_minimum_required(VERSION 3.25)

set(windows_dlls
  # The Win32 base: processes, files, the console.
  kernel32.dll
  # The C runtime MinGW-w64 links against, part of Windows itself since
  # Windows 2000 (not a Visual C++ redistributable).
  msvcrt.dll
  # CommandLineToArgvW, the command-line splitting Windows programs share.
  shell32.dll
  # Windows' own user interface and security functions, in every Windows.
  user32.dll
  advapi32.dll
  # GetFileVersionInfoW, for the test that reads the version resource back.
  version.dll)

foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read ${program}")
  endif()
  if(NOT dump MATCHES "file format ${FORMAT}\n")
    string(REGEX MATCH "file format [^\n]*" format "${dump}")
    message(SEND_ERROR "${program} is not of the architecture built (${FORMAT}): ${format}")
  endif()
  string(REGEX MATCH "MajorSubsystemVersion[\t ]+([0-9]+)" major "${dump}")
  set(major ${CMAKE_MATCH_1})
  string(REGEX MATCH "MinorSubsystemVersion[\t ]+([0-9]+)" minor "${dump}")
  set(minor ${CMAKE_MATCH_1})
  if(NOT major MATCHES "^[0-9]+$" OR NOT minor MATCHES "^[0-9]+$" OR "${major}.${minor}" VERSION_GREATER 6.1)
    message(SEND_ERROR "${program} asks for Windows ${major}.${minor}; Windows 7 is 6.1")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
  if(NOT imports)
    message(FATAL_ERROR "${program}: no DLL imports found; is it a Windows program?")
  endif()
  foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST windows_dlls)
      message(SEND_ERROR "${program} needs ${dll}, which not every Windows from 7 on has")
    endif()
  endforeach()
  message(STATUS "${program} (${FORMAT}, subsystem ${major}.${minor}): ${imports}")
endforeach()
