/*
 * Describes the two folder-writing tools as constant rows and lays out the inputs their arguments
 * name. Both jobs are built from the same generated samples, one as a HEX image with its script,
 * the other as a WAV file with its list.
 */
#include "folder_tools.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "hex_text.hpp"
#include "wav_writer.hpp"

namespace {

constexpr std::uint32_t clip_samples = 4000;

// The mask keeps the low 15 bits, so no sample is negative: i = 33 gives 32901, which wraps to
// 133.
std::int16_t sample(std::uint32_t i) { return static_cast<std::int16_t>((i * 997u) & 0x7FFF); }

// One clip of 16-bit samples at 8000 Hz as wav2rom would have written it.
void lay_out_rom2wav(const TempDir& dir) {
    std::string image;
    for (std::uint32_t i = 0; i < clip_samples; ++i) {
        // The image holds samples offset by 0x8000, low byte first: sample 1 is 997 (0x03E5),
        // stored as 0x83E5 in the bytes E5 83.
        auto stored = static_cast<std::uint16_t>(sample(i) + 0x8000);
        image += static_cast<char>(stored & 0xFF);
        image += static_cast<char>(stored >> 8);
    }
    dir.write("o.hex", hex_file(image));
    // The count 0x000fa0 is clip_samples, 4000, written out by hand; the two must change together.
    dir.write("s.txt", "\t\tvos_mac\t0x000000,0x000fa0,08000\t;c.wav\r\n");
}

// A clip wav2rom takes as it is at 8000 Hz: romfix copies it.
void lay_out_romfix(const TempDir& dir) {
    std::vector<std::int16_t> samples;
    for (std::uint32_t i = 0; i < clip_samples; ++i) samples.push_back(sample(i));
    dir.write("c.wav", mono16(8000, samples));
    dir.write("l.txt", "c.wav\r\n");
}

}  // namespace

const FolderTool& rom2wav_in_folder() {
    static const FolderTool tool = {"rom2wav",
                                    "ROM2WAV",
                                    {"o.hex", "s.txt", "16", "out"},
                                    "msg_rom_folder_busy",
                                    "msg_rom_folder_lock",
                                    {"001_c.wav", "index.html"},
                                    false};
    return tool;
}

const FolderTool& romfix_in_folder() {
    static const FolderTool tool = {"romfix",
                                    "ROMFIX",
                                    {"l.txt", "8000", "out"},
                                    "msg_fix_folder_busy",
                                    "msg_fix_folder_lock",
                                    {"c_8000.wav", "list.txt"},
                                    true};
    return tool;
}

bool built(const FolderTool& tool) {
    const char* path = std::getenv(tool.variable);
    // An optional tool whose variable is set but empty counts as not built, just as when it is
    // unset.
    return !tool.optional || (path && *path);
}

void lay_out_both(const TempDir& dir) {
    lay_out_rom2wav(dir);
    lay_out_romfix(dir);
    std::filesystem::create_directory(dir / "out");
    dir.write("out/keep.txt", "the user's own file\n");
}
