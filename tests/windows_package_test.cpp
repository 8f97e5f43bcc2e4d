// The zip of the Windows build, as a user unpacks it: every tool's .exe and its
// page, the README, the licence, the examples and the licences and sources of
// the libraries linked in; the unpacked wav2rom.exe
// converts the unpacked examples as the native build does, and rom2wav.exe
// turns the result back into WAV files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library_licences.hpp"
#include "tool_run.hpp"
#include "tool_texts.hpp"

namespace {

// The zip made from the Windows build, unpacked into the folder.
std::string unpacked_zip(const TempDir& dir) {
    ToolResult pack = run_limited(
        {CPACK_PROGRAM, "-G", "ZIP", "--config", WINDOWS_BUILD_DIR "/CPackConfig.cmake", "-B", dir.path()},
        dir.path(), 300);
    EXPECT_EQ(pack.status, 0) << pack.out << pack.err;
    std::string zip = "wav2rom-" PROJECT_VERSION "-win64";
    ToolResult unpack = run_limited({CMAKE_PROGRAM, "-E", "tar", "xf", zip + ".zip"}, dir.path());
    EXPECT_EQ(unpack.status, 0) << unpack.out << unpack.err;
    return dir / zip;
}

TEST(WindowsZip, HoldsEveryToolWithItsPage) {
    TempDir dir;
    std::string top = unpacked_zip(dir);
    for (const ToolTexts& tool : tool_texts) {
        // Built only where libsndfile and libsoxr are found for the platform.
        if (tool.tool == "romfix" && !std::filesystem::exists(WINDOWS_BUILD_DIR "/romfix.exe")) continue;
        EXPECT_TRUE(std::filesystem::exists(top + "/" + tool.tool + ".exe")) << tool.tool;
        std::string page = read_file(top + "/man/" + tool.tool + ".html");
        EXPECT_NE(page.find("wav2rom " PROJECT_VERSION), std::string::npos) << tool.tool;
    }
    for (const char* file : {"README.md", "LICENSE", "examples/list.txt", "examples/hello.wav",
                             "examples/world.wav", "examples/ready.wav"}) {
        EXPECT_TRUE(std::filesystem::exists(top + "/" + file)) << file;
    }
}

TEST(WindowsZip, ToolsRunOnTheExamples) {
    TempDir dir;
    std::string top = unpacked_zip(dir);
    std::string examples = top + "/examples";
    std::vector<std::string> args = {"../voice.hex", "../voice.txt", "list.txt", "8000", "8"};
    ToolResult windows = run_tool(top + "/wav2rom.exe", args, examples);
    EXPECT_EQ(windows.status, 0) << windows.out;
    std::string hex = read_file(top + "/voice.hex"), script = read_file(top + "/voice.txt");

    TempDir native_dir;
    std::filesystem::create_directory(native_dir / "examples");
    for (const char* name : {"list.txt", "hello.wav", "world.wav", "ready.wav"}) {
        native_dir.write(std::string("examples/") + name, read_file(examples + "/" + name));
    }
    ToolResult native = run_native_wav2rom(args, native_dir / "examples");
    EXPECT_EQ(windows.out, native.out);
    EXPECT_EQ(hex, native_dir.read("voice.hex"));
    EXPECT_EQ(script, native_dir.read("voice.txt"));

    ToolResult heard = run_tool(top + "/rom2wav.exe", {"voice.hex", "voice.txt", "8", "."}, top);
    EXPECT_EQ(heard.status, 0) << heard.out;
    for (const char* wav : {"001_hello.wav", "002_world.wav", "003_ready.wav"}) {
        EXPECT_TRUE(std::filesystem::exists(top + "/" + wav)) << wav;
    }
}

// With romfix's libraries built for Windows, the zip carries what their licence
// asks of a static build: the licence texts, and the exact source packages,
// each file as source-packages.txt names it with its SHA-256.
TEST(WindowsZip, CarriesTheAudioLibrariesLicencesAndSources) {
    if (!std::filesystem::exists(WINDOWS_BUILD_DIR "/deps/licenses/source-packages.txt")) {
        if (in_ci()) FAIL() << "the Windows build has no libsndfile and libsoxr";
        GTEST_SKIP() << "no libsndfile and libsoxr for MinGW (cmake/mingw-libs/build)";
    }
    TempDir dir;
    expect_library_licences(unpacked_zip(dir) + "/licenses", CMAKE_PROGRAM);
}

}  // namespace
