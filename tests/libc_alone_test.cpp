// wav2rom links the C library alone: no C++ runtime, so that it starts as
// fast, and stays as small in memory, as the plain C program it is. A
// sanitizer build links its runtimes and asks for every library named.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tool_run.hpp"
#include "wasm_differences.hpp"

namespace {

// The shared libraries the binary asks for, from its dynamic section.
std::vector<std::string> needed_libraries(const std::string& binary) {
    TempDir dir;
    ToolResult r = run_limited({"readelf", "-d", binary}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> needed;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("(NEEDED)") == std::string::npos) continue;
        std::size_t open = line.find('[');
        std::size_t close = line.find(']', open);
        if (open != std::string::npos && close != std::string::npos) {
            needed.push_back(line.substr(open + 1, close - open - 1));
        }
    }
    return needed;
}

TEST(Wav2romBinary, LinksTheCLibraryAlone) {
    if (wav2rom_on_windows()) GTEST_SKIP() << "the Windows build links its runtime statically";
    SKIP_ON_WASM(wasm_lacks::shared_libraries);
    REQUIRE_TOOL("readelf");
    std::vector<std::string> needed = needed_libraries(tool_path("WAV2ROM"));
    for (const std::string& library : needed) {
        if (library.rfind("libasan", 0) == 0 || library.rfind("libubsan", 0) == 0) {
            GTEST_SKIP() << "a sanitizer build";
        }
    }
    EXPECT_EQ(needed, std::vector<std::string>{"libc.so.6"});
}

}  // namespace
