# Cross-compiles the tools for 64-bit Windows with Debian's MinGW-w64, posix variant,
# and (with --target package) their zip:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#   cmake --build build-windows -j --target package
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
# C for the libraries romfix.exe links (cmake/mingw-libs/build).
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# pkg-config finds the cross-built libraries only, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_FIND_ROOT_PATH}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Static: the compiler's runtime DLLs (libstdc++, libgcc, winpthread) are not on the
# users' machines, so the .exe needs nothing beyond KERNEL32 and msvcrt.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# In C++, libstdc++ always selects mingw-w64's own C99 printf (__USE_MINGW_ANSI_STDIO),
# not msvcrt's. It formats the converter's %u, %06x, %05u and %2.2X as glibc does, but
# its result does not report a failed write: the writers check the stream's error flag.
