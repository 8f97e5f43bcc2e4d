// The name of a file a tool writes, made from a name it was given: rom2wav's
// NNN_name.wav and romfix's NAME_RATE.wav.
#pragma once
#include <cstddef>
#include <string>

#include "name_chars.hpp"

namespace names {

// How the platform reads a name's characters and what its path limits count
// of each (safe_output/platform.hpp gives both).
struct NameReader {
    NameChar (*read)(const char* p, unsigned left);
    unsigned (*units)(const NameChar& c);
};

// The most a new name may take: bytes, and what the path limits count.
struct NameRoom {
    std::size_t bytes;
    std::size_t units;
};

// head, then the characters of part, then tail (head and tail ASCII). The
// part's characters are taken whole, so a cut never splits one; a one-byte
// character goes through keep, which gives '_' for a byte the name must not
// hold, and a character the platform cannot read or reads as hidden becomes
// '_'. The part is cut at the first character past the room.
std::string out_name(const std::string& head, const char* part, std::size_t len, const std::string& tail,
                     NameRoom room, NameReader reader, char (*keep)(char));

}  // namespace names
