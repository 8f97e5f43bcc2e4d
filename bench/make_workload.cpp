// Writes the benchmark's workload into a folder, the same bytes for the same seed:
//   clip01.wav ... clip16.wav  44.1 kHz stereo 16-bit, 1,000,000 output samples each at 8000
//   large.list (all 16), large16.list (the first 8), medium.list (the first 4)
//   tone.wav, hex.list          one 8000 Hz mono 8-bit clip of 16 MiB samples
//   image.bin                    a 16 MiB image for objcopy
//   plan001.wav ... plan100.wav  44.1 kHz stereo 16-bit, ten seconds each, and plan.list: romplan's list
//   long.wav, long.list          44.1 kHz stereo 16-bit, ten minutes: romfix's one long clip
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr unsigned clip_count = 16;
constexpr std::uint32_t clip_data_bytes = 24000000;  // 1,000,000 groups of 6 stereo frames
constexpr std::uint32_t tone_samples = 0x1000000;
constexpr unsigned plan_clip_count = 100;
constexpr std::uint32_t plan_clip_bytes = 44100 * 4 * 10;  // ten seconds of stereo 16-bit
constexpr std::uint32_t long_clip_bytes = plan_clip_bytes * 60;  // ten minutes

std::uint32_t seed;
unsigned char block[1 << 16];

// xorshift32: cheap, and the same sequence on every machine.
std::uint32_t next_random() {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
}

std::FILE* create(const std::string& path) {
    std::FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) {
        std::perror(path.c_str());
        std::exit(1);
    }
    return fp;
}

void put(std::FILE* fp, const void* data, std::size_t size) {
    if (std::fwrite(data, 1, size, fp) != size) {
        std::perror("fwrite");
        std::exit(1);
    }
}

void finish(std::FILE* fp) {
    if (std::fclose(fp) != 0) {
        std::perror("fclose");
        std::exit(1);
    }
}

void put_le(std::FILE* fp, std::uint32_t v, unsigned bytes) {
    for (unsigned k = 0; k < bytes; ++k) {
        unsigned char b = static_cast<unsigned char>(v >> (8 * k));
        put(fp, &b, 1);
    }
}

void put_header(std::FILE* fp, unsigned channels, std::uint32_t rate, unsigned bits,
                std::uint32_t data_bytes) {
    unsigned align = channels * bits / 8;
    put(fp, "RIFF", 4);
    put_le(fp, 36 + data_bytes, 4);
    put(fp, "WAVEfmt ", 8);
    put_le(fp, 16, 4);
    put_le(fp, 1, 2);
    put_le(fp, channels, 2);
    put_le(fp, rate, 4);
    put_le(fp, rate * align, 4);
    put_le(fp, align, 2);
    put_le(fp, bits, 2);
    put(fp, "data", 4);
    put_le(fp, data_bytes, 4);
}

// A random walk with noise on top: every clip has its own level range.
void put_samples(std::FILE* fp, std::uint32_t bytes, unsigned sample_bytes) {
    std::int32_t level = 0;
    std::int32_t limit = sample_bytes == 2 ? 30000 : 120;
    while (bytes > 0) {
        std::uint32_t size = bytes < sizeof block ? bytes : sizeof block;
        for (std::uint32_t k = 0; k < size; k += sample_bytes) {
            std::uint32_t r = next_random();
            level += static_cast<std::int32_t>(r % 65) - 32;
            if (level > limit) level = limit;
            if (level < -limit) level = -limit;
            std::int32_t v = level + static_cast<std::int32_t>((r >> 8) % 17) - 8;
            if (sample_bytes == 2) {
                block[k] = static_cast<unsigned char>(v);
                block[k + 1] = static_cast<unsigned char>(v >> 8);
            } else {
                block[k] = static_cast<unsigned char>(v + 128);
            }
        }
        put(fp, block, size);
        bytes -= size;
    }
}

void put_list(const std::string& path, unsigned clips, const char* name_format = "clip%02u.wav\n") {
    std::FILE* fp = create(path);
    for (unsigned c = 1; c <= clips; ++c) std::fprintf(fp, name_format, c);
    finish(fp);
}

void put_plan_clips(const std::string& dir) {
    for (unsigned c = 1; c <= plan_clip_count; ++c) {
        char name[32];
        std::snprintf(name, sizeof name, "/plan%03u.wav", c);
        std::FILE* fp = create(dir + name);
        put_header(fp, 2, 44100, 16, plan_clip_bytes);
        put_samples(fp, plan_clip_bytes, 2);
        finish(fp);
    }
    put_list(dir + "/plan.list", plan_clip_count, "plan%03u.wav\n");
}

void put_long_clip(const std::string& dir) {
    std::FILE* fp = create(dir + "/long.wav");
    put_header(fp, 2, 44100, 16, long_clip_bytes);
    put_samples(fp, long_clip_bytes, 2);
    finish(fp);
    put_list(dir + "/long.list", 1, "long.wav\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_workload FOLDER SEED\n");
        return 2;
    }
    std::string dir = argv[1];
    seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) | 1;
    for (unsigned c = 1; c <= clip_count; ++c) {
        char name[32];
        std::snprintf(name, sizeof name, "/clip%02u.wav", c);
        std::FILE* fp = create(dir + name);
        put_header(fp, 2, 44100, 16, clip_data_bytes);
        put_samples(fp, clip_data_bytes, 2);
        finish(fp);
    }
    put_list(dir + "/large.list", clip_count);
    put_list(dir + "/large16.list", clip_count / 2);
    put_list(dir + "/medium.list", clip_count / 4);

    std::FILE* fp = create(dir + "/tone.wav");
    put_header(fp, 1, 8000, 8, tone_samples);
    put_samples(fp, tone_samples, 1);
    finish(fp);
    fp = create(dir + "/hex.list");
    std::fprintf(fp, "tone.wav\n");
    finish(fp);

    fp = create(dir + "/image.bin");
    put_samples(fp, tone_samples, 1);
    finish(fp);
    put_plan_clips(dir);
    put_long_clip(dir);
    return 0;
}
