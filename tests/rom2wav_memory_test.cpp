// rom2wav's memory: a script of any length costs a small record a clip, and memory
// that is refused is a message and status 1. Each run is held to an address-space
// limit (prlimit --as): the least one that a single clip needs, plus a margin.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "sanitizer.hpp"
#include "tool_run.hpp"
#include "wasm_differences.hpp"
#include "wording.hpp"

namespace {

constexpr unsigned many_clips = 50000;
constexpr char clip_name[] = "a_clip_name_of_24b.wav";  // longer than a string keeps inline
constexpr std::uint64_t page_bytes = 4096;

// Empty clips, as many as asked: each a WAV file and a record, no image at all.
std::string empty_clips(unsigned n) {
    std::string line = std::string("\t\tvos_mac\t0x000000,0x000000,08000\t;") + clip_name + "\r\n";
    std::string script;
    script.reserve(line.size() * n);
    for (unsigned k = 0; k < n; ++k) script += line;
    return script;
}

// The clips' output folders, where a file costs least to write: in memory
// (/dev/shm) where the system has it, else in the test's folder. On a disk that
// other builds kept busy, 50,000 files took more than a minute to write.
class ClipFolders {
public:
    explicit ClipFolders(const std::string& fallback) {
        for (const std::string& base : {std::string("/dev/shm"), fallback}) {
            std::string pattern = base + "/rom2wav-memory-XXXXXX";
            std::vector<char> name(pattern.begin(), pattern.end());
            name.push_back('\0');
            if (mkdtemp(name.data())) {
                path_ = name.data();
                return;
            }
        }
        throw std::runtime_error("mkdtemp failed");
    }
    ~ClipFolders() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ClipFolders(const ClipFolders&) = delete;
    ClipFolders& operator=(const ClipFolders&) = delete;
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

struct Rom2wavMemory : testing::Test {
    TempDir dir;
    ClipFolders folders{dir.path()};

    void SetUp() override {
        if (address_sanitizer) {
            GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
        }
        if (wav2rom_on_windows()) GTEST_SKIP() << "Windows has no address-space limit to set";
        SKIP_ON_WASM(wasm_lacks::address_limit);
        REQUIRE_TOOL("prlimit");
        dir.write("o.hex", ":00000001FF\r\n");
        dir.write("one.txt", empty_clips(1));
        dir.write("many.txt", empty_clips(many_clips));
    }

    // The run's files go to the folder out of the clip folders.
    ToolResult run(const std::string& script, std::uint64_t limit, const std::string& out) {
        std::filesystem::remove_all(folders / out);
        std::filesystem::create_directory(folders / out);
        return run_limited({"prlimit", "--as=" + std::to_string(limit), "--", tool_path("ROM2WAV"),
                            "o.hex", script, "8", folders / out},
                           dir.path());
    }

    // The least limit, to a page, at which the one-clip script converts.
    std::uint64_t one_clip_need() {
        std::uint64_t fails = 0, works = std::uint64_t{1} << 32;
        EXPECT_EQ(run("one.txt", works, "probe").status, 0) << "one clip within 4 GiB";
        while (works - fails > page_bytes) {
            std::uint64_t mid = (fails + works) / 2 / page_bytes * page_bytes;
            if (mid <= fails) break;
            (run("one.txt", mid, "probe").status == 0 ? works : fails) = mid;
        }
        return works;
    }
};

std::string last_line(const std::string& out) {
    std::size_t start = out.size() < 2 ? std::string::npos : out.rfind('\n', out.size() - 2);
    return start == std::string::npos ? out : out.substr(start + 1);
}

// The file the clip of that script line is written as.
std::string clip_file(std::size_t line) {
    char number[24];
    std::snprintf(number, sizeof number, "%03zu_", line);
    return number + std::string(clip_name);
}

std::size_t count_of(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// Holding the page, or a whole record a clip, would need tens of megabytes more.
TEST_F(Rom2wavMemory, FiftyThousandClipsNeedUnderEightMiBMoreThanOne) {
    std::uint64_t need = one_clip_need();
    ToolResult r = run("many.txt", need + 8 * 1024 * 1024, "out");
    EXPECT_EQ(r.status, 0) << last_line(r.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(last_line(r.out),
              said("msg_rom_done", 50000u, 0ULL, 0ULL, 0u));
    EXPECT_EQ(names_in(folders / "out").size(), many_clips + 1);
    std::string page = read_file(folders / "out/index.html");
    EXPECT_EQ(count_of(page, "<audio "), 1000u);
    EXPECT_EQ(count_of(page, "  a_<wbr>clip_<wbr>name_<wbr>of_<wbr>24b.<wbr>wav\n"), many_clips - 1000);
}

// Refused while a clip's file is written: that file is named and removed, every
// line before the message is whole, and standard error stays empty.
TEST_F(Rom2wavMemory, RefusedMemoryIsAMessageAndStatus1WithNoFileLeftHalfWritten) {
    std::uint64_t need = one_clip_need();
    ToolResult r = run("many.txt", need + 256 * 1024, "out");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    std::size_t done = count_of(r.out, "\r\n") - 1;
    ASSERT_GT(done, 0u) << "the limit leaves room for the first clip";
    ASSERT_LT(done, many_clips);
    std::string failed = clip_file(done + 1);
    std::string last_done = clip_file(done);
    EXPECT_EQ(last_line(r.out), cp932("ﾒﾓﾘ確保ｴﾗｰ fname:") + folders / "out/" + failed + "\r\n");
    std::string before = last_line(r.out.substr(0, r.out.size() - last_line(r.out).size()));
    std::string whole_end = " fname:" + folders / "out/" + last_done + "\r\n";
    EXPECT_EQ(before.substr(before.size() - std::min(before.size(), whole_end.size())), whole_end)
        << "the last clip's line is whole";
    std::set<std::string> names = names_in(folders / "out");
    EXPECT_EQ(names.size(), done) << "the clips written stay, nothing else";
    for (const std::string& name : names) EXPECT_EQ(name.find('~'), std::string::npos) << name;
    EXPECT_FALSE(std::filesystem::exists(folders / "out/" + failed));
}

}  // namespace
