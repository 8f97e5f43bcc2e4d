# libsndfile and libsoxr, which romfix links, as the target romfix_audio when both
# are found (ROMFIX_AUDIO_FOUND): on Linux the system's, through pkg-config; in the
# Windows build the static ones that cmake/mingw-libs/build put in
# WAV2ROM_MINGW_DEPS, through that prefix's .pc files alone; in the WebAssembly
# build those cmake/wasm-libs/build put in WAV2ROM_WASM_DEPS, the same way. The
# Windows zip then carries their licence texts and the source packages they were
# built from.
set(ROMFIX_AUDIO_FOUND FALSE)

# A cross build's libraries from the prefix VARIABLE names (built by SCRIPT),
# through its .pc files alone: never the build machine's own, which are for
# Linux. The toolchain confines the search for libraries to its root; the
# prefix is a root of its own.
function(audio_libs_prefix variable what script)
  set(${variable} "${PROJECT_BINARY_DIR}/deps" CACHE PATH
    "Prefix of the ${what} libsndfile and libsoxr (${script})")
  set(ENV{PKG_CONFIG_LIBDIR} "${${variable}}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
  list(APPEND CMAKE_FIND_ROOT_PATH "${${variable}}")
  set(CMAKE_FIND_ROOT_PATH "${CMAKE_FIND_ROOT_PATH}" PARENT_SCOPE)
endfunction()
if(WIN32)
  audio_libs_prefix(WAV2ROM_MINGW_DEPS "static MinGW" cmake/mingw-libs/build)
elseif(EMSCRIPTEN)
  audio_libs_prefix(WAV2ROM_WASM_DEPS WebAssembly cmake/wasm-libs/build)
endif()
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(romfix_sndfile QUIET IMPORTED_TARGET sndfile)
  pkg_check_modules(romfix_soxr QUIET IMPORTED_TARGET soxr)
endif()
if(romfix_sndfile_FOUND AND romfix_soxr_FOUND)
  set(ROMFIX_AUDIO_FOUND TRUE)
  add_library(romfix_audio INTERFACE)
  target_link_libraries(romfix_audio INTERFACE PkgConfig::romfix_sndfile PkgConfig::romfix_soxr)
  message(STATUS "libsndfile ${romfix_sndfile_VERSION} and libsoxr ${romfix_soxr_VERSION} found, for romfix")
  # libsoxr calls its FFT routines through a table of functions cast to one
  # signature, which WebAssembly traps at the call; its SIMD engines, which do
  # not, build only for x86 and ARM. The casts are emulated instead.
  if(EMSCRIPTEN)
    target_link_options(romfix_audio INTERFACE -sEMULATE_FUNCTION_POINTER_CASTS=1)
  endif()
  if(WIN32)
    install(DIRECTORY ${WAV2ROM_MINGW_DEPS}/licenses/ DESTINATION licenses)
  endif()
else()
  message(STATUS "libsndfile and libsoxr not both found (pkg-config sndfile soxr): no romfix")
endif()
