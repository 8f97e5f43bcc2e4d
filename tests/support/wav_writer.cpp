/*
 * Puts together the bytes of a WAV file from a Wav description, little-endian whatever the host.
 * wav_bytes joins the chunks that fmt_body and the sample helpers make, and the named clips below
 * fill in a Wav and pass it on.
 */
#include "wav_writer.hpp"

std::string le16(std::uint16_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

// The low half goes first: 0x12345678 becomes the bytes 78 56 34 12.
std::string le32(std::uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }

std::string chunk(const std::string& id, const std::string& body) {
    return id + le32(static_cast<std::uint32_t>(body.size())) + body;
}

std::string pcm16(const std::vector<std::int16_t>& samples) {
    std::string out;
    // The cast keeps the two's complement bits, so -2 is written as FE FF.
    for (std::int16_t s : samples) out += le16(static_cast<std::uint16_t>(s));
    return out;
}

std::string pcm8(const std::vector<std::uint8_t>& samples) {
    return std::string(samples.begin(), samples.end());
}

std::string fmt_body(const Wav& wav) {
    std::uint16_t align = static_cast<std::uint16_t>(wav.channels * wav.bits / 8);
    std::string body = le16(wav.format) + le16(wav.channels) + le32(wav.rate) +
                       le32(wav.rate * align) + le16(align) + le16(wav.bits);
    // Without the test a size below 16 would wrap around in the subtraction and ask for a huge
    // string.
    if (wav.fmt_size > 16) body += std::string(wav.fmt_size - 16, '\0');
    return body;
}

std::string wav_bytes(const Wav& wav) {
    // The data chunk is written out here instead of through chunk(), because its declared size may
    // differ from the bytes that follow. The RIFF size still counts the real bytes.
    std::string body = "WAVE" + wav.before_fmt + chunk("fmt ", fmt_body(wav)) + wav.before_data +
                       "data" +
                       le32(wav.data_size ? *wav.data_size
                                          : static_cast<std::uint32_t>(wav.data.size())) +
                       wav.data + wav.after_data;
    return "RIFF" + le32(static_cast<std::uint32_t>(body.size())) + body;
}

std::string wav16(std::uint32_t rate, std::uint16_t channels, const std::vector<std::int16_t>& samples) {
    Wav wav;
    wav.rate = rate;
    wav.channels = channels;
    wav.data = pcm16(samples);
    return wav_bytes(wav);
}

std::string mono8(const std::string& samples) {
    Wav wav;
    wav.bits = 8;
    wav.data = samples;
    return wav_bytes(wav);
}

std::string mono16(std::uint32_t rate, const std::vector<std::int16_t>& samples) {
    return wav16(rate, 1, samples);
}

std::string declared8(std::uint32_t size) {
    Wav wav;
    wav.bits = 8;
    wav.data_size = size;
    wav.data = std::string(64, '\x40') + std::string(64, '\xC0');
    return wav_bytes(wav);
}

std::string adpcm_wav() {
    Wav wav;
    wav.format = 2;
    wav.bits = 4;
    wav.data = std::string(30, '\x10');
    return wav_bytes(wav);
}
