# Cross build for 32-bit Windows with Debian's mingw-w64
# (g++-mingw-w64-i686-posix) of a shared Qt and of what links against it.
# Unlike mingw-w64-i686.cmake, the compiler's runtime stays in its DLLs
# (libgcc_s_dw2-1, libstdc++-6, libwinpthread-1): linked into every Qt DLL,
# each would carry its own copy of libstdc++ and exceptions and type
# information would not cross the DLL boundaries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The 32-bit compiler does floating point on the x87 unit by default, whose
# 80-bit intermediates can round differently from the 64-bit builds. SSE2
# arithmetic matches them; with SSE on, this compiler also realigns the stack
# where Windows calls back into the code.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
