# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the -posix flavour, whose libstdc++ has
# std::thread). Used for Qt itself (scripts/build-qt-windows) and for Zarandel (make windows).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# The Qt built for Windows: given once on the command line, passed on to try_compile through the environment.
if(ZARANDEL_QT_WINDOWS)
    set(ENV{ZARANDEL_QT_WINDOWS} "${ZARANDEL_QT_WINDOWS}")
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple} $ENV{ZARANDEL_QT_WINDOWS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
