// The byte-preserving encoding of a path, for emscripten, which hands every
// path to JavaScript as UTF-8 and would lose each byte of another encoding
// (code page 932). Bytes that are valid UTF-8 stand as themselves; every other
// byte b becomes U+F700 + b, in UTF-8; a real U+F700..U+F7FF is itself
// escaped byte by byte, so that the map is one to one. node_paths.js (and the
// page) read U+F700 + b back as the byte b. Compiled everywhere, so that a
// native test proves it; only the wasm build's system calls take it.
#pragma once
#include <cstddef>

namespace platform {

// Each path byte takes at most 3 encoded bytes.
constexpr std::size_t path_code_max = 3;

// Writes the encoding of the len bytes at path, and a NUL, at out, which has
// room for len * path_code_max + 1 bytes; returns its length.
std::size_t encoded_path(const char* path, std::size_t len, char* out);

// Writes the bytes the encoded text at code (NUL-terminated) stands for, and
// a NUL, at out, which has room for its length + 1 (no longer: a byte never
// takes fewer bytes than itself) and may be code itself; returns their length. A text that is no
// encoding (U+F7xx written where it would stand as itself) keeps those bytes.
std::size_t decoded_path(const char* code, char* out);

}  // namespace platform
