// One figure for the image's size: the page shows the clips' bytes, as wav2rom
// counts them and romplan foresees them, with romplan's share of 0x1000000, and
// the HEX file's data, padded to a whole record, apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "convert_run.hpp"
#include "hex_decoder.hpp"
#include "signals.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

// The text after the first from and before the next until; "" without them.
std::string between(const std::string& text, const std::string& from, const std::string& until) {
    std::size_t at = text.find(from);
    if (at == std::string::npos) return "";
    at += from.size();
    std::size_t end = text.find(until, at);
    return end == std::string::npos ? "" : text.substr(at, end - at);
}

std::string summary_cell(const std::string& html, const std::string& label) {
    return between(html, "<tr><th>" + label + "</th><td>", "</td></tr>");
}

struct Row {
    const char* bits;
    std::vector<std::size_t> samples;  // each clip's, at the list's rate of 8000
    unsigned long long bytes;          // the clips' bytes at the width
    const char* share;                 // of 0x1000000, in percent
};

TEST(PageFile, ShowsTheImageSizeAndShareTheConsolesShowAndThePaddedSizeApart) {
    const Row rows[] = {
        {"8", {1001}, 1001, "0.0"},
        {"8", {700, 333}, 1033, "0.0"},
        {"12", {1002}, 1503, "0.0"},
        {"16", {999, 10}, 2018, "0.0"},
        {"8", {8388}, 8388, "0.0"},  // 0.049997 %
        {"8", {8389}, 8389, "0.1"},  // 0.050003 %
        {"8", {143271}, 143271, "0.9"},
        {"16", {4096}, 8192, "0.0"},  // whole records: no padding
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.bits) + " bits, " + std::to_string(row.bytes) + " bytes");
        TempDir dir;
        std::string list;
        for (std::size_t k = 0; k < row.samples.size(); ++k) {
            std::string name = "c" + std::to_string(k) + ".wav";
            dir.write(name, mono16(8000, noise16(row.samples[k], static_cast<std::uint32_t>(k + 1))));
            list += name + "\n";
        }
        ConvertRun run = convert(dir, list, "8000", row.bits);
        ASSERT_EQ(run.result.status, 0) << run.result.out;
        EXPECT_NE(run.result.out.find(done_text(static_cast<std::uint32_t>(row.bytes))), std::string::npos);

        ToolResult plan = run_romplan({"list.txt", "8000", row.bits}, dir.path());
        EXPECT_EQ(plan.status, 0) << plan.out;
        EXPECT_EQ(between(plan.out, cp932("ｲﾒｰｼﾞﾊﾞｲﾄ数:"), "("), std::to_string(row.bytes));
        EXPECT_EQ(between(plan.out, cp932("(0x1000000の"), "%)"), row.share);

        std::filesystem::create_directory(dir / "out");
        ToolResult rom2wav = run_rom2wav({"o.hex", "s.txt", row.bits, "out"}, dir.path());
        ASSERT_EQ(rom2wav.status, 0) << rom2wav.out;
        std::string html = dir.read("out/index.html");
        EXPECT_EQ(summary_cell(html, "イメージのバイト数"), std::to_string(row.bytes) + "バイト");
        EXPECT_EQ(summary_cell(html, "0x1000000に占める割合"), std::string(row.share) + "%");
        unsigned long long whole_records = (row.bytes + 15) / 16 * 16;
        EXPECT_EQ(decode_hex(run.hex).image.size(), whole_records);
        EXPECT_EQ(summary_cell(html, "パディング込みのバイト数"), std::to_string(whole_records) + "バイト");
    }
}

}  // namespace
