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

}  // namespace wasm_lacks

// Skips the case on WebAssembly with the reason, one of wasm_lacks.
#define SKIP_ON_WASM(reason)                                          \
    do {                                                              \
        if (wav2rom_on_wasm()) GTEST_SKIP() << "WebAssembly: " << (reason); \
    } while (0)
