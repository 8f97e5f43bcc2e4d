// What a WebAssembly tool run by Node.js (WAV2ROM_PLATFORM=wasm) cannot be asked,
// each the reason a case skips there; every other case asks of it what it asks
// of the native build. docs/DEVELOPING.md lists them.
#pragma once
#include <gtest/gtest.h>

// True when the tools under test are the WebAssembly build's TOOL.js.
bool wav2rom_on_wasm();

namespace wasm_lacks {

// The module runs on node's one thread to its end: a signal's handler in JavaScript
// would run only after it, and none reaches the C code, so node ends at once.
inline constexpr const char* signals =
    "no signal reaches WebAssembly code: node ends the run without its handlers";
// The shim replaces a function of the C library in the process; the module's
// C library is inside the module.
inline constexpr const char* preload =
    "LD_PRELOAD reaches no WebAssembly code: the fault it injects cannot be made";
// V8 reserves gigabytes of address space for a module's memory and its guard
// pages: under such a limit node itself cannot start. The module's own limit
// is its maximum memory, not the process's.
inline constexpr const char* address_limit =
    "an address-space limit stops node itself: the module's memory is its own";

// Node.js ignores SIGPIPE for itself, and the module gets EPIPE: the case of
// SIGPIPE ignored, which its own test asks of every build.
inline constexpr const char* sigpipe =
    "node ignores SIGPIPE: a closed console pipe is the write's EPIPE, as when SIGPIPE is ignored";
// The peak resident size counted for the process is node's: its own heap and
// code come to tens of MiB before the module starts.
inline constexpr const char* own_peak =
    "the process's peak memory and its page faults are node's own, not the module's";
// TOOL.js and TOOL.wasm are no ELF files: they link no library of the system's.
inline constexpr const char* shared_libraries =
    "the tool is JavaScript and a module: no ELF file, no shared library";
// cmake/wasm-libs/build makes libsndfile without FLAC, Ogg, Vorbis, Opus and
// MPEG, whose libraries it would have to build for WebAssembly too.
inline constexpr const char* codecs =
    "this build's libsndfile has no FLAC, Ogg or MPEG codec";

// emscripten's file system names a folder by its path, even through a
// descriptor: a *at call there takes the path again, as Windows does.
inline constexpr const char* folder_by_path =
    "a folder's descriptor is its path there: a folder swapped mid-run is followed";

// emscripten's flock succeeds without locking anything: a second run into a
// folder another run holds does not see the hold (DEVELOPING.md says so).
inline constexpr const char* folder_lock =
    "flock locks nothing there: a second run does not see a live run's hold";

}  // namespace wasm_lacks

// Skips the case on WebAssembly with the reason, one of wasm_lacks.
#define SKIP_ON_WASM(reason)                                          \
    do {                                                              \
        if (wav2rom_on_wasm()) GTEST_SKIP() << "WebAssembly: " << (reason); \
    } while (0)
