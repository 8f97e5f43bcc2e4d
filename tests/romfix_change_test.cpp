// A clip that changes while romfix reads it, made to change at one fixed read
// by tests/clip_change_shim.cpp: refused with its message and never written,
// copied or converted. And the report reaches a file clip by clip, so a run
// stopped by SIGTERM leaves the lines of the clips it finished.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "romfix_run.hpp"
#include "tool_run.hpp"
#include "wasm_differences.hpp"
#include "wav_writer.hpp"

namespace {

#ifdef CLIP_CHANGE_SHIM

std::vector<std::int16_t> tone(std::size_t n) {
    std::vector<std::int16_t> samples(n);
    for (std::size_t k = 0; k < n; ++k) samples[k] = static_cast<std::int16_t>(k % 40 * 500 - 10000);
    return samples;
}

// romfix under the shim, changing the file named how; its report on standard
// output, or in report.txt when sh sends it there.
std::vector<std::string> shimmed(const std::string& name, const std::string& how) {
    const char* sanitizers = std::getenv("ASAN_OPTIONS");
    return {"env", std::string("LD_PRELOAD=") + CLIP_CHANGE_SHIM, "CHANGE_ON_READ=" + name, "CHANGE_HOW=" + how,
            std::string("ASAN_OPTIONS=") + (sanitizers ? sanitizers : "") + ":verify_asan_link_order=0"};
}

const char* const changed = "  ｴﾗｰ:読んでいる間に入力ﾌｧｲﾙが変わった(ｻｲｽﾞか更新時刻) 出力しない";

struct ChangeCase {
    const char* name;
    const char* how;      // the shim's change after the clip's first read
    bool at_the_rate;     // a clip wav2rom takes as it is, copied; else converted
    const char* message;  // the clip's error line, UTF-8
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class RomfixChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(RomfixChange, RefusesTheClipAndWritesNothingOfIt) {
    SKIP_ON_WASM(wasm_lacks::preload);
    const ChangeCase& c = GetParam();
    TempDir dir;
    // 64 KiB of samples, more than one read takes.
    std::string clip = c.at_the_rate ? mono16(8000, tone(32768)) : wav16(22050, 2, tone(32768));
    dir.write("clip.wav", clip);
    dir.write("good.wav", wav16(22050, 2, tone(4410)));
    dir.write("list.txt", "clip.wav\ngood.wav\n");
    std::vector<std::string> run = shimmed("clip.wav", c.how);
    run.insert(run.end(), {tool_path("ROMFIX"), "list.txt", "8000", "out"});
    ToolResult r = run_limited(run, dir.path());
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(report_lines(r.out, "  ｴﾗｰ:"), std::vector<std::string>{cp932(c.message)});
    EXPECT_EQ(report_lines(r.out, "  処理:").size(), 1u) << r.out;  // good.wav's alone
    EXPECT_EQ(names_in(dir / "out"), std::set<std::string>{"good_8000.wav"});
    if (std::string(c.how) != "touch") {
        EXPECT_TRUE(dir.read("clip.wav") != clip) << "the shim changed nothing";
    }
}

// A conversion cut after its first read (of the RIFF header) meets the check
// of its data chunk first, which tells the truth as well.
INSTANTIATE_TEST_SUITE_P(
    Table, RomfixChange,
    testing::Values(ChangeCase{"CopyCut", "cut", true, changed}, ChangeCase{"CopyGrown", "grow", true, changed},
                    ChangeCase{"CopyTouched", "touch", true, changed},
                    ChangeCase{"ConvertCut", "cut", false,
                               "  ｴﾗｰ:dataﾁｬﾝｸが宣言するﾊﾞｲﾄ数をﾌｧｲﾙが持たない 宣言:65536ﾊﾞｲﾄ ﾌｧｲﾙ内:56ﾊﾞｲﾄ"},
                    ChangeCase{"ConvertGrown", "grow", false, changed},
                    ChangeCase{"ConvertTouched", "touch", false, changed}));

// Stopped by SIGTERM as the second clip is first read, with standard output a
// file: the first clip's lines are in it, to its output line, and no more.
TEST(RomfixReport, ReachesAFileClipByClip) {
    SKIP_ON_WASM(wasm_lacks::preload);
    TempDir dir;
    dir.write("a.wav", wav16(22050, 2, tone(4410)));
    dir.write("b.wav", wav16(22050, 2, tone(4410)));
    dir.write("list.txt", "a.wav\nb.wav\n");
    std::vector<std::string> run = shimmed("b.wav", "term");
    run.insert(run.end(), {"sh", "-c", "exec \"$0\" list.txt 8000 out > report.txt", tool_path("ROMFIX")});
    ToolResult r = run_limited(run, dir.path());
    EXPECT_NE(r.status, 0);
    std::string report = dir.read("report.txt");
    EXPECT_EQ(report.rfind(cp932("[001] 名前:a.wav\n"), 0), 0u) << report;
    std::string last = cp932("  出力:out/a_8000.wav\n");
    ASSERT_GE(report.size(), last.size()) << report;
    EXPECT_EQ(report.substr(report.size() - last.size()), last);
    EXPECT_EQ(report.find("[002]"), std::string::npos);
    EXPECT_EQ(names_in(dir / "out"), std::set<std::string>{"a_8000.wav"});
}

#endif

}  // namespace
