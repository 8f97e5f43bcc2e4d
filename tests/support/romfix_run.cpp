/*
 * Picks out of a romfix run what its tests check: report lines, samples and leftover files. The
 * report is matched as code page 932 bytes, so the run must have printed in that encoding.
 */
#include "romfix_run.hpp"

#include <gtest/gtest.h>

#include "wav_writer.hpp"

std::vector<std::string> report_lines(const std::string& out, const std::string& utf8_start) {
    std::string start = cp932(utf8_start);
    std::vector<std::string> lines;
    for (const std::string& line : console_lines(out)) {
        if (line.compare(0, start.size(), start) == 0) lines.push_back(line);
    }
    return lines;
}

std::vector<std::int16_t> fixed_samples(const std::string& bytes, std::uint32_t rate) {
    std::vector<std::int16_t> samples;
    EXPECT_GE(bytes.size(), 44u);
    if (bytes.size() < 44) return samples;
    auto data_bytes = static_cast<std::uint32_t>(bytes.size() - 44);
    // The whole header is rebuilt from the file's size and compared at once. Three samples make 6
    // data bytes, a 50-byte file and a RIFF size of 42.
    std::string head = "RIFF" + le32(36 + data_bytes) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) +
                       le32(rate) + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(data_bytes);
    EXPECT_EQ(bytes.substr(0, 44), head);
    EXPECT_EQ(data_bytes % 2, 0u);
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        // The low byte comes first. The unsigned casts stop a byte such as 0xFF from spreading its
        // sign: FF 7F gives 32767.
        samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                                    static_cast<std::uint8_t>(bytes[at + 1]) << 8));
    }
    return samples;
}

std::vector<std::string> unfinished_in(const std::string& folder) {
    std::vector<std::string> left;
    for (const std::string& name : names_in(folder)) {
        // The length test guards the subtraction after it.
        if (name.size() < 4 || (name.compare(name.size() - 4, 4, ".wav") != 0 && name != "list.txt")) {
            left.push_back(name);
        }
    }
    return left;
}
