// What a listed file really is, told from its own bytes, as a user would
// describe it: for a WAV file its rate, channels, bits and sample format
// (the sub-format of an extensible fmt chunk included), otherwise what the
// file looks like.
#pragma once
#include <cstdint>
#include <cstdio>

namespace romplan {

// The format tags of plain samples (kind_tag).
constexpr std::uint16_t tag_pcm = 1;
constexpr std::uint16_t tag_float = 3;
constexpr std::uint16_t tag_alaw = 6;
constexpr std::uint16_t tag_mulaw = 7;

// The format of a file whose header walk passed, from what the walk read: the
// fmt chunk the converter uses, after any number of chunks before it.
void kind_from_walk();

// For a file the walk refused: reads fp from its start (and of a WAV file its
// chunks, in the converter's order, up to its samples; the format is the last
// fmt chunk before them, or the one that refused_at, where the converter's
// walk stopped, lies in) into kind and its details. Only reads; a file that
// cannot be read is of kind unreadable.
void sniff_file(std::FILE* fp, long refused_at);

// Prints the description of kind.
void put_kind();

// The name sox knows the kind by (its -t option), or nullptr when sox cannot read it.
const char* sox_type();

}  // namespace romplan
