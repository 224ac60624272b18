# Cross build for 32-bit Windows with Debian's mingw-w64 (g++-mingw-w64-i686).
# Only the parts without widgets: configure with -DQUADREL_WIDGETS=OFF.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(QUADREL_MINGW_PREFIXO i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-comum.cmake)
