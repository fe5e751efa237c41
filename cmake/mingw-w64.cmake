# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (package mingw-w64):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake ...
# The POSIX thread model of the compiler, as Qt's own MinGW builds use: the other one has no
# std::mutex or std::thread in this compiler version, and Qt's headers need them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARVOLIN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARVOLIN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVOLIN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVOLIN_MINGW}-windres)

# Headers and libraries come from the Windows tree only; programs run here.
set(CMAKE_FIND_ROOT_PATH /usr/${TARVOLIN_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
