# Cross-building for 32-bit Windows (x86) with Debian's MinGW-w64 compiler,
# for the machines where the suite's oldest programs still run:
#
#   cmake -S . -B build-windows-32 -G Ninja --toolchain cmake/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_PROCESSOR x86)
set(mingw_triple i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
