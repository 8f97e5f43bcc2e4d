// Writes the fuzzer's first inputs: small WAV files of every accepted form and
// a few broken ones, made by the tests' own WAV writer.
#include <cstdio>
#include <string>
#include <vector>

#include "wav_writer.hpp"

namespace {

std::string ramp16(std::size_t n) {
    std::vector<std::int16_t> s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<std::int16_t>(i * 4099 - 30000));
    return pcm16(s);
}

std::string ramp8(std::size_t n) {
    std::vector<std::uint8_t> s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<std::uint8_t>(i * 37));
    return pcm8(s);
}

struct Seed {
    const char* name;
    Wav wav;
};

std::vector<Seed> seeds() {
    Wav mono16;
    mono16.rate = 16000;
    mono16.data = ramp16(24);
    Wav stereo8 = mono16;
    stereo8.channels = 2;
    stereo8.bits = 8;
    stereo8.rate = 44100;
    stereo8.data = ramp8(48);
    Wav fmt18 = mono16;
    fmt18.fmt_size = 18;
    fmt18.rate = 8000;
    Wav chunks = mono16;
    chunks.before_fmt = chunk("LIST", "INFO" + chunk("ISFT", std::string("sox", 4)));
    chunks.before_data = chunk("fact", le32(24));
    Wav long_data = stereo8;
    long_data.rate = 100000;
    long_data.data_size = 1000;
    Wav odd = mono16;
    odd.rate = 1000;
    odd.data = ramp16(7) + "\x01";
    Wav junk = mono16;
    junk.before_data = chunk("JUNK", "abc");
    Wav stereo16_fmt18 = mono16;
    stereo16_fmt18.channels = 2;
    stereo16_fmt18.fmt_size = 18;
    stereo16_fmt18.rate = 22050;
    Wav mono8_fact = stereo8;
    mono8_fact.channels = 1;
    mono8_fact.rate = 11025;
    mono8_fact.before_data = chunk("fact", le32(48));
    Wav float32 = mono16;
    float32.format = 3;
    float32.bits = 32;
    return {{"mono16.wav", mono16}, {"stereo8.wav", stereo8}, {"fmt18.wav", fmt18},
            {"chunks.wav", chunks}, {"long_data.wav", long_data}, {"odd.wav", odd},
            {"junk.wav", junk},     {"float32.wav", float32}, {"stereo16_fmt18.wav", stereo16_fmt18},
            {"mono8_fact.wav", mono8_fact}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (const Seed& seed : seeds()) {
        std::string path = std::string(argv[1]) + "/" + seed.name;
        std::string bytes = wav_bytes(seed.wav);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
            std::fclose(f) != 0) {
            std::perror(path.c_str());
            return 1;
        }
    }
    return 0;
}
