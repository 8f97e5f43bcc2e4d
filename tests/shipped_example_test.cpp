// The shipped example as the quick start runs it: romplan finds every clip
// right for 8000 samples a second, with no speed warning, and the committed
// clips are what examples/make_examples makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tool_run.hpp"

namespace {

const char* const example_files[] = {"list.txt", "hello.wav", "world.wav", "ready.wav"};

std::string example(const std::string& name) { return read_file(std::string(EXAMPLES_DIR) + "/" + name); }

// How many times the console holds the text (lines ending in LF), in code
// page 932 or in UTF-8, whichever the console's encoding made it; lines end in CR LF.
std::size_t times_shown(const std::string& out, const std::string& utf8) {
    std::size_t times = 0;
    for (const std::string& text : {cp932(utf8), crlf(utf8)}) {
        for (std::size_t at = 0; (at = out.find(text, at)) != std::string::npos; at += text.size()) ++times;
    }
    return times;
}

TEST(ShippedExample, PlansAtTheQuickStartRateWithoutSpeedWarning) {
    TempDir dir;
    for (const char* name : example_files) dir.write(name, example(name));
    ToolResult plan = run_tool(tool_path("ROMPLAN"), {"list.txt", "8000", "8"}, dir.path());
    EXPECT_EQ(plan.status, 0) << plan.out;
    // Each clip is 16,000 Hz, averaged in pairs to exactly 8000, and lasts as long on the device.
    const char* const timings[] = {"時間:0.716秒 機器上:0.716秒 0.0%同じ長さ、0.0%同じ速さで鳴る\n",
                                   "時間:0.712秒 機器上:0.712秒 0.0%同じ長さ、0.0%同じ速さで鳴る\n",
                                   "時間:0.639秒 機器上:0.639秒 0.0%同じ長さ、0.0%同じ速さで鳴る\n"};
    for (const char* timing : timings) EXPECT_EQ(times_shown(plan.out, timing), 1u) << timing << plan.out;
    EXPECT_EQ(times_shown(plan.out, "ｸﾞﾙｰﾌﾟ:2ﾌﾚｰﾑ(2ｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:8000.0Hz 指定:8000Hz\n"), 3u) << plan.out;
    EXPECT_EQ(times_shown(plan.out, "警告:"), 0u) << plan.out;
    EXPECT_EQ(times_shown(plan.out, "結果:wav2romはこのﾘｽﾄを変換する\n"), 1u) << plan.out;
}

// Run twice in a folder of its own, the script writes the committed bytes.
TEST(ShippedExample, MadeByItsScript) {
    REQUIRE_TOOL("espeak-ng");
    REQUIRE_TOOL("sox");
    for (int run = 0; run < 2; ++run) {
        TempDir dir;
        dir.write("make_examples", example("make_examples"));
        ToolResult made = run_limited({"bash", dir / "make_examples"}, dir.path());
        ASSERT_EQ(made.status, 0) << made.out << made.err;
        for (const char* name : example_files) EXPECT_EQ(dir.read(name), example(name)) << name;
    }
}

}  // namespace
