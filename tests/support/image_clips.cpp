/*
 * Parses a vos_mac script into clips and rebuilds each clip's WAV file from the image. Samples of
 * each width are first widened to 16 bits with the missing low bits zero, then turned from offset
 * to signed form.
 */
#include "image_clips.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include "wav_writer.hpp"

namespace {

std::uint8_t byte_at(const std::string& image, std::size_t at) {
    return at < image.size() ? static_cast<std::uint8_t>(image[at]) : 0xFF;
}

// The stored value of sample i, as its width lays it out.
std::uint16_t stored(const std::string& image, std::uint32_t address, std::uint32_t i,
                     unsigned bits) {
    if (bits == 16) return byte_at(image, address + 2 * i) | byte_at(image, address + 2 * i + 1) << 8;
    if (bits == 8) return static_cast<std::uint16_t>(byte_at(image, address + i) << 8);
    // Two 12-bit samples share three bytes, the middle one holding the low four bits of both.
    // Bytes 12 34 56 give 0x1230 for the even sample and 0x5640 for the odd one.
    std::size_t pair = address + std::size_t{i} / 2 * 3;
    std::uint8_t middle = byte_at(image, pair + 1);
    if (i % 2 == 0) return static_cast<std::uint16_t>(byte_at(image, pair) << 8 | (middle & 0xF0));
    return static_cast<std::uint16_t>(byte_at(image, pair + 2) << 8 | (middle & 0x0F) << 4);
}

}  // namespace

std::vector<ScriptClip> script_clips(const std::string& script) {
    std::vector<ScriptClip> clips;
    for (std::size_t at = 0; at < script.size();) {
        std::size_t end = script.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a script line without CR LF: " << script.substr(at);
            break;
        }
        std::string line = script.substr(at, end - at);
        ScriptClip clip{};
        // sscanf does not count %n in its result, so a line lacking the semicolon still returns 3;
        // only path_at staying -1 tells it apart.
        int path_at = -1;
        if (std::sscanf(line.c_str(), "\t\tvos_mac\t0x%x,0x%x,%u\t;%n", &clip.address, &clip.count,
                        &clip.rate, &path_at) != 3 || path_at < 0) {
            ADD_FAILURE() << "not a script line: " << line;
            break;
        }
        clip.path = line.substr(static_cast<std::size_t>(path_at));
        clips.push_back(clip);
        at = end + 2;
    }
    return clips;
}

std::string clip_wav(const std::string& image, const ScriptClip& clip, unsigned bits) {
    std::vector<std::int16_t> samples;
    for (std::uint32_t i = 0; i < clip.count; ++i) {
        // Flipping the top bit takes 0x8000 to 0, and 16-bit padding, 0xFFFF, to 0x7FFF.
        samples.push_back(static_cast<std::int16_t>(stored(image, clip.address, i, bits) ^ 0x8000));
    }
    return mono16(clip.rate, samples);
}
