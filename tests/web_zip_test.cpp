// wav2rom-web-VERSION.zip as a user unpacks it: one folder holding the page,
// its README and the licence, and the licences and sources of the libraries
// romfix links when the page holds romfix; the unpacked page converts as the
// native build does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "library_licences.hpp"
#include "page_drive.hpp"

namespace {

// Each test starts with REQUIRE_ZIP, then unpacks the zip into a temporary folder of its own and
// works on the path that unpacked_zip returns. One test compares the contents with the build's
// page and the source tree's files, one hands the licenses folder to expect_library_licences, and
// one runs the same job through the unpacked page and the native tool.
const std::string zip_top = "wav2rom-web-" PROJECT_VERSION;

std::string web_zip() {
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const char* zip = std::getenv("WAV2ROM_WEB_ZIP");
    return zip ? zip : "";
}

// The zip unpacked into the folder; its one top folder.
std::string unpacked_zip(const TempDir& dir) {
    ToolResult unpack = run_limited({CMAKE_PROGRAM, "-E", "tar", "xf", web_zip()}, dir.path());
    // ASSERT_ macros need a function returning void, so a failure here is recorded and the caller
    // still gets a path.
    EXPECT_EQ(unpack.status, 0) << unpack.out << unpack.err;
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{zip_top});
    return dir / zip_top;
}

// A macro, since FAIL and GTEST_SKIP return from the function they stand in: here that ends the
// test itself. A missing zip fails in CI and skips elsewhere.
#define REQUIRE_ZIP()                                                                             \
    do {                                                                                          \
        REQUIRE_PAGE();                                                                           \
        if (!std::filesystem::exists(web_zip())) {                                                \
            std::string lack = web_zip() + " is not made (cmake --build build-wasm --target web_zip)"; \
            if (in_ci()) FAIL() << lack;                                                          \
            GTEST_SKIP() << lack;                                                                 \
        }                                                                                         \
    } while (0)

TEST(WebZip, HoldsThePageItsReadmeAndTheLicence) {
    REQUIRE_ZIP();
    TempDir dir;
    std::string top = unpacked_zip(dir);
    std::set<std::string> files = {"wav2rom.html", "README.md", "LICENSE"};
    // The sets must be equal, so a licenses folder beside a page without romfix fails too.
    if (page_holds_romfix()) files.insert("licenses");
    EXPECT_EQ(names_in(top), files);
    // EXPECT_TRUE on the comparison keeps a mismatch from printing both pages whole.
    EXPECT_TRUE(read_file(top + "/wav2rom.html") == read_file(web_page())) << "the page is not the build's";
    EXPECT_EQ(read_file(top + "/README.md"), read_file(SOURCE_DIR "/packaging/web-README.md"));
    EXPECT_EQ(read_file(top + "/LICENSE"), read_file(SOURCE_DIR "/LICENSE"));
}

TEST(WebZip, CarriesTheAudioLibrariesLicencesAndSourcesWhereThePageHoldsRomfix) {
    REQUIRE_ZIP();
    if (!page_holds_romfix()) {
        if (in_ci()) FAIL() << "the page holds no romfix (no WebAssembly libsndfile and libsoxr)";
        GTEST_SKIP() << "the page holds no romfix (cmake/wasm-libs/build)";
    }
    TempDir dir;
    expect_library_licences(unpacked_zip(dir) + "/licenses", CMAKE_PROGRAM);
}

TEST(WebZip, TheUnpackedPageConvertsAsTheNativeBuild) {
    REQUIRE_ZIP();
    TempDir zip_dir, dir;
    std::string page = unpacked_zip(zip_dir) + "/wav2rom.html";
    PageJob job;
    job.what = "the unpacked page";
    // 8000 and 12 must stay equal to the native run's last two arguments below.
    job.list = {8000, 12, true, {{"hello.wav", 16000, 1, 16, 5000, 1}, {"音声.wav", 22050, 2, 8, 3000, 2}}};
    std::vector<PageResult> pages = drive_page(page, dir, {job});
    // Stops here on a wrong count, as pages[0] is read below.
    ASSERT_EQ(pages.size(), 1u);
    ToolResult native = run_native("WAV2ROM_NATIVE", {"o.hex", "s.txt", "list.txt", "8000", "12"}, dir / "native-0", "en");
    ASSERT_EQ(native.status, 0) << native.out;
    EXPECT_EQ(pages[0].fact("status"), "0");
    EXPECT_EQ(pages[0].console, native.out);
    EXPECT_TRUE(pages[0].hex == read_file(dir / "native-0/o.hex"));
    EXPECT_EQ(pages[0].script, read_file(dir / "native-0/s.txt"));
}

}  // namespace
