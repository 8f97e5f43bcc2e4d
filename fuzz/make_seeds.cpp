// Writes the fuzzer's first inputs, made by the tests' own WAV writer:
//   fuzz_seeds FOLDER              small WAV files of every accepted form, broken
//                                  ones, and the heads of files that are no WAV;
//   fuzz_seeds lists FOLDER CLIPS  lists into FOLDER, and into CLIPS the few
//                                  small WAV files they name, to stand beside them.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "wav_writer.hpp"

namespace {

// The narrowing keeps the low 16 bits, so the ramp starts at -30000, climbs to 31485 at i = 15 and
// wraps to -29952 at i = 16.
std::string ramp16(std::size_t n) {
    std::vector<std::int16_t> s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<std::int16_t>(i * 4099 - 30000));
    return pcm16(s);
}

// Wraps at 256: i = 6 gives 222 and i = 7 gives 3. The step is odd, so no value repeats within 256
// samples.
std::string ramp8(std::size_t n) {
    std::vector<std::uint8_t> s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<std::uint8_t>(i * 37));
    return pcm8(s);
}

// One file to write: its name within the folder and its whole contents, which may hold zero bytes
// or be empty.
struct Seed {
    std::string name;
    std::string bytes;
};

// The base the other forms copy and change; fields not set here keep Wav's defaults.
Wav mono16_wav() {
    Wav wav;
    wav.rate = 16000;
    wav.data = ramp16(24);
    return wav;
}

Wav stereo8_wav() {
    Wav wav = mono16_wav();
    wav.channels = 2;
    wav.bits = 8;
    wav.rate = 44100;
    // 48 bytes, as many as the 16-bit ramp, here 24 frames of two one-byte samples.
    wav.data = ramp8(48);
    return wav;
}

// Only the header says float: the data is still the 16-bit ramp, whose 48 bytes make 12 samples of
// 32 bits.
Wav float32_wav() {
    Wav wav = mono16_wav();
    wav.format = 3;
    wav.bits = 32;
    return wav;
}

std::vector<Seed> wav_seeds() {
    Wav mono16 = mono16_wav();
    Wav stereo8 = stereo8_wav();
    Wav fmt18 = mono16;
    fmt18.fmt_size = 18;
    fmt18.rate = 8000;
    Wav chunks = mono16;
    // The length 4 keeps the literal's closing zero, so the text's body has an even size.
    chunks.before_fmt = chunk("LIST", "INFO" + chunk("ISFT", std::string("sox", 4)));
    chunks.before_data = chunk("fact", le32(24));
    Wav long_data = stereo8;
    long_data.rate = 100000;
    // The header claims 1000 data bytes where 48 follow, so the file ends inside its data chunk.
    long_data.data_size = 1000;
    Wav odd = mono16;
    odd.rate = 1000;
    // 7 samples and one stray byte make 15 bytes, which leaves half a sample at the end.
    odd.data = ramp16(7) + "\x01";
    Wav junk = mono16;
    // A body of odd length, after which RIFF calls for a pad byte before the next chunk.
    junk.before_data = chunk("JUNK", "abc");
    Wav stereo16_fmt18 = mono16;
    stereo16_fmt18.channels = 2;
    stereo16_fmt18.fmt_size = 18;
    stereo16_fmt18.rate = 22050;
    Wav mono8_fact = stereo8;
    mono8_fact.channels = 1;
    mono8_fact.rate = 11025;
    // At one channel of 8 bits the 48 data bytes are 48 samples, so the count agrees with the
    // data.
    mono8_fact.before_data = chunk("fact", le32(48));
    return {{"mono16.wav", wav_bytes(mono16)}, {"stereo8.wav", wav_bytes(stereo8)},
            {"fmt18.wav", wav_bytes(fmt18)},   {"chunks.wav", wav_bytes(chunks)},
            {"long_data.wav", wav_bytes(long_data)}, {"odd.wav", wav_bytes(odd)},
            {"junk.wav", wav_bytes(junk)},     {"float32.wav", wav_bytes(float32_wav())},
            {"stereo16_fmt18.wav", wav_bytes(stereo16_fmt18)},
            {"mono8_fact.wav", wav_bytes(mono8_fact)}};
}

// Files whose chunks or heads romplan's own reader tells apart.
std::string be32(std::uint32_t v) {
    // The same four bytes in reverse: 18 becomes 00 00 00 12, the order AIFF sizes are stored in.
    std::string le = le32(v);
    return std::string(le.rbegin(), le.rend());
}

// The size counts the form's four characters and the chunks, but not the eight bytes of RIFF and
// the size itself. form must therefore be exactly four characters long.
std::string riff(const std::string& form, const std::string& chunks) {
    return "RIFF" + le32(static_cast<std::uint32_t>(4 + chunks.size())) + form + chunks;
}

// A WAVE_FORMAT_EXTENSIBLE fmt chunk of 16-bit stereo, its sub-format the tag given.
std::string extensible_fmt(std::uint16_t tag) {
    const char guid_tail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
    // The 22 counts the bytes after it: 2 for the valid bits, 4 for the channel mask and 16 for
    // the sub-format, which is the tag and the 14-byte tail. The tail needs its length given,
    // since it begins with a zero.
    return chunk("fmt ", le16(0xFFFE) + le16(2) + le32(8000) + le32(32000) + le16(4) +
                             le16(16) + le16(22) + le16(16) + le32(3) + le16(tag) +
                             std::string(guid_tail, 14));
}

std::vector<Seed> other_seeds() {
    Wav twice = mono16_wav();
    Wav other = stereo8_wav();
    twice.before_fmt = chunk("LIST", "INFO" + chunk("INAM", std::string("a\0", 2)));
    // A second fmt chunk that contradicts the first: 8-bit stereo at 44100 after 16-bit samples at
    // 16000. A reader's result depends on which one it keeps.
    twice.before_data = chunk("fmt ", fmt_body(other)) + chunk("LIST", "adtl");
    std::string frame("\xFF\xFB\x90\x64", 4);
    std::string zeros(32, '\0');
    // Literals with zeros inside are built with an explicit length, or they would be cut at the
    // first zero. The FORM sizes are summed by hand: 4 for the form type plus 8 + 18 = 26 for
    // COMM, or 8 + 4 = 12 for FVER, so a changed chunk needs its sum changed too.
    return {
        {"extensible_pcm.wav", riff("WAVE", extensible_fmt(1) + chunk("data", ramp16(16)))},
        {"extensible_float.wav", riff("WAVE", extensible_fmt(3) + chunk("data", ramp16(16)))},
        {"two_fmt.wav", wav_bytes(twice)},
        {"no_fmt.wav", riff("WAVE", chunk("LIST", "INFO") + chunk("data", ramp16(4)))},
        {"riff_avi.wav", riff("AVI ", chunk("LIST", "hdrl"))},
        {"rf64.wav", "RF64" + le32(0xFFFFFFFF) + "WAVE" + chunk("ds64", zeros)},
        {"id3.wav", "ID3" + std::string("\x04\x00\x00\x00\x00\x00\x00", 7) + frame + zeros},
        {"mp3.wav", frame + zeros},
        {"flac.wav", "fLaC" + std::string("\x80\x00\x00\x22", 4) + zeros},
        {"ogg.wav", "OggS" + std::string("\x00\x02", 2) + zeros},
        {"aiff.wav", "FORM" + be32(4 + 26) + "AIFF" + "COMM" + be32(18) + std::string(18, '\0')},
        {"aifc.wav", "FORM" + be32(4 + 12) + "AIFC" + "FVER" + be32(4) + be32(0xA2805140)},
        {"empty.wav", ""},
    };
}

// Names that test the list's rules: the longest a line takes whole, and
// non-ASCII ones in UTF-8, in code page 932 and in its half-width katakana.
const std::string long_name = std::string(250, 'n') + ".wav";
const std::string utf8_name = "\xE9\x9F\xB3\xE5\xA3\xB0.wav";
// These bytes are not valid UTF-8, so the file can be made only where the system takes such names.
const std::string cp932_name = "\x89\xB9\x90\xBA.wav";
const std::string katakana_name = "\xB5\xDD\xBE\xB2.wav";

// The files the lists name, matched byte for byte. missing.wav is left out, so its line names no
// file here, and voice.wav is just a ten-byte ID3 head.
std::vector<Seed> clips() {
    std::string mono16 = wav_bytes(mono16_wav());
    return {{"mono16.wav", mono16},
            {"stereo8.wav", wav_bytes(stereo8_wav())},
            {"float32.wav", wav_bytes(float32_wav())},
            {"voice.wav", "ID3" + std::string("\x04\x00\x00\x00\x00\x00\x00", 7)},
            {"two words.wav", mono16},
            {long_name, mono16},
            {utf8_name, mono16},
            {cp932_name, mono16},
            {katakana_name, mono16}};
}

std::vector<Seed> lists() {
    const std::string bom = "\xEF\xBB\xBF";
    // Line ends vary between CR LF, LF and a lone CR, and some last lines have none. In long.txt
    // the names run to 254 and 259 characters, then two of 254 are joined by a lone CR into 509.
    return {
        {"crlf.txt", "mono16.wav\r\nstereo8.wav\r\nfloat32.wav\r\nmono16.wav\r\n"},
        {"lf_blank.txt", "\nmono16.wav\n\n\nstereo8.wav\n\n"},
        {"slash.txt", "mono16.wav\n/\nstereo8.wav\n"},
        {"lone_cr.txt", "mono16.wav\rstereo8.wav\r\n\r\rmono16.wav"},
        {"bom.txt", bom + "mono16.wav\r\nstereo8.wav\r\n"},
        {"long.txt", long_name + "\r\n" + long_name + "x.wav\r\n" + long_name + "\r" + long_name},
        {"names.txt", utf8_name + "\r\n" + cp932_name + "\r\n" + katakana_name + "\r\n" +
                          "two words.wav\r\nvoice.wav\r\n"},
        {"blanks.txt", " mono16.wav\r\nmono16.wav \t\r\n\x01mono16.wav\r\nmissing.wav\r\n"},
        {"no_end.txt", "float32.wav\r\nvoice.wav\r\nmono16.wav"},
        {"empty.txt", ""},
    };
}

// The folder must exist already, and files of the same name are replaced. It stops at the first
// failure and leaves the files written before it.
bool write_all(const std::string& folder, const std::vector<Seed>& files) {
    for (const Seed& seed : files) {
        std::string path = folder + "/" + seed.name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        // An empty seed passes, since writing 0 bytes returns 0. The close is checked too, because
        // buffered bytes may reach the disk only then.
        if (!f || std::fwrite(seed.bytes.data(), 1, seed.bytes.size(), f) != seed.bytes.size() ||
            std::fclose(f) != 0) {
            std::perror(path.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Tested first, so the word lists given alone is taken as a folder's name.
    if (argc == 2) {
        return write_all(argv[1], wav_seeds()) && write_all(argv[1], other_seeds()) ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "lists") == 0) {
        // The lists go to the first folder and the clips to the second; if the lists fail, no clip
        // is written.
        return write_all(argv[2], lists()) && write_all(argv[3], clips()) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: %s FOLDER | %s lists FOLDER CLIPS\n", argv[0], argv[0]);
    return 2;
}
