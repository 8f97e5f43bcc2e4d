// Random lists for the page's tests: each a list of clips (names in ASCII,
// UTF-8 Japanese or code page 932 Japanese; rates, channels, widths and
// lengths wav2rom takes), a device rate and a width. The same seed gives the
// same lists on every machine: the generator uses no library distribution.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct WebClip {
    std::string name;  // the bytes the list gives
    std::uint32_t rate;
    std::uint16_t channels, bits;
    std::uint32_t frames;
    std::uint64_t seed;  // of the samples
};

struct WebList {
    std::uint32_t rate;
    unsigned width;
    bool crlf;  // the list's line ends
    std::vector<WebClip> clips;
};

std::vector<WebList> random_lists(std::uint64_t seed, std::size_t count);

// The table as tests/web/lists.txt holds it, one list a line, and back.
std::string table_text(const std::vector<WebList>& lists);
std::vector<WebList> table_lists(const std::string& text);

// The clip's WAV file, its samples noise made from its seed.
std::string made_wav(const WebClip& clip);

// The list file's bytes: each name on a line of its own.
std::string list_bytes(const WebList& list);

// The name as the browser shows a picked file's: UTF-8, a code page 932 name
// converted (the user's system names the file in its characters).
std::string picked_name(const std::string& name);
