// A page of more than a thousand clips, in chromium: the first thousand whole,
// the others one segment of the memory map and one plain line each, and the page
// says so.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "page_probe.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

constexpr unsigned whole = 1000;          // clips the page shows with waveform and player
constexpr std::size_t clip_samples = 40;  // one byte each at 8 bits

// Every value once, from one end of the range to the other: no run at an extreme.
std::vector<std::int16_t> ramp() {
    std::vector<std::int16_t> s;
    for (std::size_t i = 0; i < clip_samples; ++i) {
        s.push_back(
            static_cast<std::int16_t>(-32768 + static_cast<int>(i * 65535 / (clip_samples - 1))));
    }
    return s;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

struct Named {
    const char* bytes;  // as listed, so as the script's comment holds it
    const char* shown;  // UTF-8
};

TEST(PageInBrowser, APageOfMoreThanAThousandClipsNamesWhatItLeavesOut) {
    REQUIRE_BROWSER();
    const Named rest[] = {{"x<&>'.wav", "x<&>'.wav"},
                          {"b c.wav", "b c.wav"},
                          {"\x83\x65\x83\x58\x83\x67.wav", "テスト.wav"}};
    TempDir dir;
    std::string list;
    for (unsigned k = 0; k < whole; ++k) list += "a.wav\n";
    dir.write("a.wav", mono16(8000, ramp()));
    for (const Named& n : rest) {
        dir.write(n.bytes, mono16(8000, ramp()));
        list += std::string(n.bytes) + "\n";
    }
    dir.write("list.txt", list);
    ASSERT_EQ(run_wav2rom({"o.hex", "s.txt", "list.txt", "8000", "8"}, dir.path(), 300).status, 0);
    std::filesystem::create_directory(dir / "out");
    ToolResult r = run_tool(tool_path("ROM2WAV"), {"o.hex", "s.txt", "8", "out"}, dir.path(), 300);
    ASSERT_EQ(r.status, 0) << r.out;
    ProbeFacts facts = probe_outline(dir / "out/index.html");

    EXPECT_EQ(facts["console-errors"], (std::vector<std::vector<std::string>>{{"0"}}))
        << testing::PrintToString(facts["console-error"]);
    EXPECT_EQ(facts["players"], (std::vector<std::vector<std::string>>{{"1000"}}));
    EXPECT_EQ(facts["rows"], (std::vector<std::vector<std::string>>{{"1000"}}));
    EXPECT_EQ(facts["segments"], (std::vector<std::vector<std::string>>{{"2000"}})) << "both bars";

    // One segment for the three in each bar, where they lie together.
    const std::uint64_t first_address = whole * clip_samples, rest_bytes = 3 * clip_samples;
    ASSERT_EQ(facts["rest-segment"].size(), 2u);
    for (const std::vector<std::string>& s : facts["rest-segment"]) {
        ASSERT_EQ(s.size(), 8u);
        EXPECT_EQ(s[0], "1001");
        EXPECT_EQ(s[1], "1003");
        EXPECT_EQ(std::stoull(s[2]), first_address);
        EXPECT_EQ(std::stoull(s[3]), rest_bytes);
        double pixel = std::stod(s[6]);
        EXPECT_NEAR(std::stod(s[4]), double(first_address), pixel) << "drawn at";
        EXPECT_NEAR(std::stod(s[5]), double(rest_bytes), pixel) << "drawn as wide as";
        EXPECT_EQ(percent_decoded(s[7]), "1001～1003 0x009c40 120バイト");
    }

    // It says what it left out, naming the clips.
    std::vector<std::string> said;
    for (const auto& p : facts["paragraph"]) said.push_back(percent_decoded(p.at(0)));
    auto says = [&](const std::string& text) {
        for (const std::string& p : said) {
            if (p.find(text) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(says("クリップ1001～1003(3個)は1つの区画にまとめています"))
        << testing::PrintToString(said);
    EXPECT_TRUE(says("クリップ1001～1003(3個)は波形と再生を省き")) << testing::PrintToString(said);
    ASSERT_FALSE(facts["heading"].empty());
    EXPECT_EQ(percent_decoded(facts["heading"].back().at(0)), "クリップ1001～1003");

    // A line each: number, address, samples, rate, seconds, level (- at full scale), runs,
    // then the name.
    ASSERT_EQ(facts["listing"].size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        std::string line = percent_decoded(facts["listing"][k].at(0));
        char address[16];
        std::snprintf(address, sizeof address, "0x%06llx",
                      static_cast<unsigned long long>(first_address + k * clip_samples));
        std::vector<std::string> fields = words(line);
        ASSERT_GE(fields.size(), 8u) << line;
        EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.begin() + 7),
                  (std::vector<std::string>{std::to_string(1001 + k), address, "40", "8000",
                                            "0.005", "-", "0"}))
            << line;
        std::string name = std::string("  ") + rest[k].shown;
        EXPECT_EQ(line.substr(line.size() - std::min(line.size(), name.size())), name) << line;
    }
}

}  // namespace
