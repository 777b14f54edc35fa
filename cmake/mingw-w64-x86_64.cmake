# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (package
# g++-mingw-w64-x86-64-posix). The -posix compilers are the ones with
# std::thread and std::mutex, which Qt and our code both use.
#
# Qt for Windows is looked up below VELTRA_QT_MINGW (default: the cache that
# scripts/build-qt-mingw.sh fills); moc, rcc and uic come from the machine's
# own Qt through QT_HOST_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT DEFINED VELTRA_QT_MINGW)
    if(DEFINED ENV{VELTRA_QT_MINGW})
        set(VELTRA_QT_MINGW "$ENV{VELTRA_QT_MINGW}")
    else()
        set(VELTRA_QT_MINGW /var/cache/veltra/qt6-mingw-6.4.2)
    endif()
endif()
# try_compile() projects read the toolchain file again without our cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELTRA_QT_MINGW)

# Libraries, headers and CMake packages come only from the MinGW sysroot and
# the Windows Qt; programs (the compilers, Qt's host tools) from the machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${VELTRA_QT_MINGW}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# As Qt's own qt.toolchain.cmake does: the prefix of the package folders, so
# find_package(Qt6) needs no search path of its own.
list(PREPEND CMAKE_PREFIX_PATH "${VELTRA_QT_MINGW}/lib/cmake")

if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "Prefix of the build machine's Qt (moc, rcc, uic)")
endif()
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH
        "CMake package folder of the build machine's Qt")
endif()
