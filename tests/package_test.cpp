// What a user gets: `cmake --install` of this build, and its Debian package,
// checked as lintian checks a package and by running the tools it holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tool_run.hpp"
#include "tool_texts.hpp"

namespace {

// The files are read from the source tree, so they are what the installed and packaged copies must
// match in full.
std::string source_file(const std::string& name) { return read_file(std::string(SOURCE_DIR) + "/" + name); }

// Pages come from the tests' own build folder, uncompressed, to be held against what unzipped()
// gets from an installed page.
std::string built_page(const std::string& tool) { return read_file(std::string(BUILD_DIR) + "/man/" + tool + ".1"); }

// A compressed page as man reads it.
std::string unzipped(const std::string& path) {
    TempDir dir;
    // With -dc gzip writes the text to its output and leaves the compressed file in place.
    ToolResult out = run_limited({"gzip", "-dc", path}, dir.path());
    // An ASSERT can't be used in a function that returns a value, so after a failure the caller
    // still gets whatever gzip wrote.
    EXPECT_EQ(out.status, 0) << out.err;
    return out.out;
}

// Started with no parameter, an installed tool shows its usage with status 9.
void expect_usage(const std::string& program) {
    TempDir dir;
    ToolResult run = run_limited({program}, dir.path());
    EXPECT_EQ(run.status, 9) << program;
    EXPECT_NE(run.out, "") << program;
    EXPECT_EQ(run.err, "") << program;
}

// The prefix the build was installed into, with `cmake --install`.
void install_into(const TempDir& prefix) {
    ToolResult install = run_limited({CMAKE_PROGRAM, "--install", BUILD_DIR, "--prefix", prefix.path()}, prefix.path());
    // ASSERT_EQ leaves only this function, which must therefore return void; the calling test
    // carries on.
    ASSERT_EQ(install.status, 0) << install.out << install.err;
}

class Installed : public ::testing::TestWithParam<ToolTexts> {};

TEST_P(Installed, ToolAndItsPage) {
    const std::string& tool = GetParam().tool;
    TempDir prefix;
    install_into(prefix);
    // The / binds tighter than the +, so the folder is joined to "bin/" first and the tool's name
    // is then appended.
    expect_usage(prefix / "bin/" + tool);
    EXPECT_EQ(unzipped(prefix / "share/man/man1/" + tool + ".1.gz"), built_page(tool));
}

// The tool's name becomes the last part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryTool, Installed, ::testing::ValuesIn(tool_texts),
                         [](const ::testing::TestParamInfo<ToolTexts>& info) { return info.param.tool; });

TEST(Installed, DocumentsAndExamples) {
    TempDir prefix;
    install_into(prefix);
    // The closing slash matters, because file names are appended to this string as they are.
    std::string doc = prefix / "share/doc/wav2rom/";
    EXPECT_EQ(read_file(doc + "README.md"), source_file("README.md"));
    for (const char* example : {"list.txt", "hello.wav", "world.wav", "ready.wav", "make_examples"}) {
        EXPECT_EQ(read_file(doc + "examples/" + example), source_file(std::string("examples/") + example));
    }
    std::string copyright = read_file(doc + "copyright");
    EXPECT_NE(copyright.find("License: Expat\n MIT License\n .\n Copyright (c) "), std::string::npos) << copyright;
    EXPECT_EQ(unzipped(doc + "changelog.gz"), source_file("packaging/changelog"));
}

// The one .deb in the folder.
std::string deb_in(const std::string& folder) {
    std::string found;
    // Subfolders are not entered, so a .deb deeper down doesn't count. With two at this level the
    // test fails, and the one read last is returned.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".deb") {
            EXPECT_EQ(found, "") << "more than one package";
            found = entry.path().string();
        }
    }
    EXPECT_NE(found, "") << "no package";
    return found;
}

// Lintian's findings of these kinds, one a line.
std::string errors_and_warnings(const std::string& report) {
    std::string found;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        // rfind from position 0 can match only at the start: "W: wav2rom: ..." is kept, "I:
        // wav2rom: ..." is dropped.
        if (line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0) found += line + "\n";
    }
    return found;
}

TEST(DebianPackage, PassesLintianAndItsToolsRun) {
    REQUIRE_TOOL("dpkg-deb");
    // CPack's DEB generator uses this tool and file to work out the libraries a package depends
    // on; the test doesn't call them itself.
    REQUIRE_TOOL("dpkg-shlibdeps");
    REQUIRE_TOOL("file");
    REQUIRE_TOOL("lintian");
    TempDir dir;
    // A build of its own: packing the tests' build would rebuild the binaries
    // that the tests running beside this one are using.
    ToolResult configure = run_limited({CMAKE_PROGRAM, "-S", SOURCE_DIR, "-B", dir / "build",
                                        "-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF"},
                                       dir.path());
    ASSERT_EQ(configure.status, 0) << configure.out << configure.err;
    ToolResult build = run_limited({CMAKE_PROGRAM, "--build", dir / "build", "-j", "2"}, dir.path(), 300);
    ASSERT_EQ(build.status, 0) << build.out << build.err;
    // The package goes to a folder apart from the build, the one deb_in() then searches.
    ToolResult pack = run_limited(
        {CPACK_PROGRAM, "-G", "DEB", "--config", dir / "build/CPackConfig.cmake", "-B", dir / "deb"},
        dir.path(), 300);
    ASSERT_EQ(pack.status, 0) << pack.out << pack.err;
    std::string deb = deb_in(dir / "deb");
    // deb_in() records a failure but still returns, so the test stops here before an empty path
    // reaches lintian.
    ASSERT_NE(deb, "");

    ToolResult lint = run_limited({"lintian", deb}, dir.path(), 300);
    EXPECT_EQ(lint.status, 0) << lint.out << lint.err;
    // The exit status need not reflect warnings, so the report's text is checked as well.
    EXPECT_EQ(errors_and_warnings(lint.out), "") << lint.out;

    ToolResult depends = run_limited({"dpkg-deb", "-f", deb, "Depends"}, dir.path());
    EXPECT_NE(depends.out.find("libc6 (>= "), std::string::npos) << depends.out;
    ToolResult description = run_limited({"dpkg-deb", "-f", deb, "Description"}, dir.path());
    for (const ToolTexts& tool : tool_texts) {
        // The spaces on both sides make the name match as a whole word, not as part of a longer
        // one.
        EXPECT_NE(description.out.find(" " + tool.tool + " "), std::string::npos)
            << tool.tool << " is not described:\n" << description.out;
    }

    // Option -x only unpacks the files, so nothing is installed on the system and no package
    // scripts run.
    ToolResult unpack = run_limited({"dpkg-deb", "-x", deb, dir / "root"}, dir.path());
    ASSERT_EQ(unpack.status, 0) << unpack.err;
    for (const ToolTexts& tool : tool_texts) {
        expect_usage(dir / "root/usr/bin/" + tool.tool);
        EXPECT_EQ(unzipped(dir / "root/usr/share/man/man1/" + tool.tool + ".1.gz"), built_page(tool.tool));
    }
    EXPECT_TRUE(dir.exists("root/usr/share/doc/wav2rom/copyright"));
}

}  // namespace
