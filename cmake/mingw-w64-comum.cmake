# Shared by the two mingw-w64 toolchain files, which set QUADREL_MINGW_PREFIXO.
# The posix thread model: GoogleTest needs std::mutex, which GCC 12 has only
# there.
set(CMAKE_C_COMPILER ${QUADREL_MINGW_PREFIXO}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUADREL_MINGW_PREFIXO}-g++-posix)
set(CMAKE_RC_COMPILER ${QUADREL_MINGW_PREFIXO}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QUADREL_MINGW_PREFIXO})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime (libgcc, libstdc++, winpthread) linked in, so
# that Vexa800.dll and the test executables need nothing but the system's
# DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# CTest runs the tests under Wine, when it is installed.
find_program(QUADREL_WINE wine)
if(QUADREL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUADREL_WINE})
endif()
