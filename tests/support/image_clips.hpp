// What rom2wav must make of an image and its script, worked out here from the
// stored layout of each width, so tests never compare rom2wav against itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One line of a vos_mac script.
struct ScriptClip {
    std::uint32_t address;
    std::uint32_t count;
    std::uint32_t rate;
    std::string path;
};

// The lines of a script as wav2rom writes them; a line of another shape fails the test.
std::vector<ScriptClip> script_clips(const std::string& script);

// The mono 16-bit WAV file of count samples stored at address at this width:
// each sample's kept upper bits, 0x8000 as silence. Bytes past the image's end
// read as the HEX file's 0xFF padding.
std::string clip_wav(const std::string& image, const ScriptClip& clip, unsigned bits);
