// The texts' byte strings in text/ are made from their UTF-8 sources by
// text/make_texts: what is checked in must be what the sources make now.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../image/widths.hpp"
#include "tool_run.hpp"

namespace fs = std::filesystem;

using namespace rules;

namespace {

const std::string text_dir = std::string(SOURCE_DIR) + "/text";

ToolResult make_texts(const std::string& source, const TempDir& into) {
    return run_limited({"bash", text_dir + "/make_texts", source, into.path()}, into.path());
}

// make_texts for every source at once, each into a folder of its own named
// after it, beside its output and status (NAME.log, NAME.status).
ToolResult make_all_texts(const std::vector<std::string>& sources, const TempDir& into) {
    std::vector<std::string> argv = {
        "bash", "-c",
        "maker=$1 into=$2; shift 2\n"
        "for source; do\n"
        "  name=$(basename \"$source\" .texts)\n"
        "  mkdir \"$into/$name\" || exit 1\n"
        "  { bash \"$maker\" \"$source\" \"$into/$name\" >\"$into/$name.log\" 2>&1; echo $? >\"$into/$name.status\"; } &\n"
        "done\n"
        "wait\n",
        "make_all_texts", text_dir + "/make_texts", into.path()};
    argv.insert(argv.end(), sources.begin(), sources.end());
    return run_limited(argv, into.path());
}

TEST(Texts, EveryMadeFileIsCurrent) {
    REQUIRE_TOOL("iconv");
    std::vector<std::string> sources;
    for (const auto& entry : fs::directory_iterator(text_dir)) {
        if (entry.path().extension() == ".texts") sources.push_back(entry.path().string());
    }
    ASSERT_GT(sources.size(), 0u);
    TempDir made;
    ToolResult all = make_all_texts(sources, made);
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out + all.err, "");
    for (const std::string& source : sources) {
        std::string name = fs::path(source).stem().string();
        SCOPED_TRACE(source);
        EXPECT_EQ(read_file(made / (name + ".status")), "0\n") << read_file(made / (name + ".log"));
        EXPECT_EQ(read_file(made / (name + ".log")), "");
        unsigned files = 0;
        for (const auto& file : fs::directory_iterator(made / name)) {
            ++files;
            std::string made_name = file.path().filename().string();
            EXPECT_EQ(read_file(text_dir + "/" + made_name), read_file(file.path().string()))
                << "text/" << made_name << " is not what " << name
                << ".texts makes: run bash text/make_texts text/" << name << ".texts";
        }
        // text/shared.texts makes no file: the other sources take its texts.
        EXPECT_EQ(files > 0, name != "shared") << source;
    }
}

// The bytes of a small source, as the C++ file that is made of it holds them.
TEST(Texts, AreMadeInCodePage932WithCrLfOrKeptInUtf8) {
    REQUIRE_TOOL("iconv");
    TempDir dir;
    dir.write("t.texts",
              "# a file of its own\n"
              "== one cp932 First texts.\n"
              "# the note\n"
              "msg_a\tｱ%s\\\"\\n\n"
              "msg_b\t\n"
              "== two utf8 Second texts.\n"
              "page_c\tｱ\n"
              "\tA\n");
    ToolResult r = make_texts(dir / "t.texts", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string one = dir.read("one.cpp");
    EXPECT_NE(one.find("// ｱ%s\\\"\\n  (the note)\n"
                       "const char msg_a[] = \"\\261%s\\\\\\\"\\r\\n\";\n"),
              std::string::npos)
        << one;
    EXPECT_NE(one.find("const char msg_b[] = \"\";\n"), std::string::npos) << one;
    EXPECT_NE(dir.read("one.hpp").find("// First texts.\n"), std::string::npos);
    EXPECT_NE(dir.read("two.cpp").find("const char page_c_ja[] = \"\\357\\275\\261\";\n"),
              std::string::npos)
        << dir.read("two.cpp");
    EXPECT_EQ(dir.read("two.hpp").find("msg_a"), std::string::npos);
}

// A console section: both languages in both encodings from the two lines,
// the pointer at the Japanese code page 932 until the section's function
// points every text at one language and encoding. ASCII English is made once.
TEST(Texts, AConsoleSectionGivesBothLanguagesInBothEncodings) {
    REQUIRE_TOOL("iconv");
    TempDir dir;
    dir.write("t.texts",
              "== con console Console texts.\n"
              "msg_a\tｱ%u\\n\n"
              "\ta %u\\n\n"
              "msg_b\tb\n"
              "\t\"ｲ\" {widths}\n");
    ToolResult r = make_texts(dir / "t.texts", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string cpp = dir.read("con.cpp"), hpp = dir.read("con.hpp");
    for (const char* made : {"const char msg_a_cp932[] = \"\\261%u\\r\\n\";\n",
                             "const char msg_a_utf8[] = \"\\357\\275\\261%u\\r\\n\";\n",
                             "const char msg_a_en[] = \"a %u\\r\\n\";\n",
                             "const char msg_b_en_cp932[] = \"\\\"\\262\\\" 8, 12 or 16\";\n",
                             "const char msg_b_en_utf8[] = \"\\\"\\357\\275\\262\\\" 8, 12 or 16\";\n",
                             "const char* msg_a = msg_a_cp932;\n", "const char* msg_b = msg_b_cp932;\n",
                             "void use_texts_con(bool utf8, bool english) {\n"
                             "    if (english && utf8) {\n"
                             "        msg_a = msg_a_en;\n        msg_b = msg_b_en_utf8;\n"
                             "    } else if (english) {\n"
                             "        msg_a = msg_a_en;\n        msg_b = msg_b_en_cp932;\n"
                             "    } else {\n"
                             "        msg_a = utf8 ? msg_a_utf8 : msg_a_cp932;\n"
                             "        msg_b = utf8 ? msg_b_utf8 : msg_b_cp932;\n"
                             "    }\n}\n"}) {
        EXPECT_NE(cpp.find(made), std::string::npos) << made << "\n" << cpp;
    }
    EXPECT_NE(hpp.find("extern const char* msg_a;\nextern const char* msg_b;\n"), std::string::npos) << hpp;
    EXPECT_NE(hpp.find("void use_texts_con(bool utf8, bool english);\n"), std::string::npos) << hpp;
}

// wav2rom's section: Japanese alone, in both encodings, the pointer at code
// page 932 until the section's function turns every text to UTF-8; a shared
// text it takes leaves its English behind.
TEST(Texts, AJapaneseSectionGivesBothEncodingsOfOneLanguage) {
    REQUIRE_TOOL("iconv");
    TempDir dir;
    dir.write("shared.texts", "== shared shared Shared texts.\nboth\tｲ\n\tb\n");
    dir.write("t.texts",
              "== fixed japanese Fixed texts.\n"
              "msg_a\tｱ\\n\n"
              "msg_b\t@both\n");
    ToolResult r = make_texts(dir / "t.texts", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string cpp = dir.read("fixed.cpp"), hpp = dir.read("fixed.hpp");
    for (const char* made : {"const char msg_a_cp932[] = \"\\261\\r\\n\";\n",
                             "const char msg_a_utf8[] = \"\\357\\275\\261\\r\\n\";\n",
                             "const char* msg_a = msg_a_cp932;\n", "const char* msg_b = msg_b_cp932;\n",
                             "void use_utf8_fixed() {\n    msg_a = msg_a_utf8;\n    msg_b = msg_b_utf8;\n}\n"}) {
        EXPECT_NE(cpp.find(made), std::string::npos) << made << "\n" << cpp;
    }
    EXPECT_EQ(cpp.find("_en"), std::string::npos) << cpp;
    EXPECT_NE(hpp.find("void use_utf8_fixed();\n"), std::string::npos) << hpp;
    dir.write("t.texts", "== fixed japanese Fixed texts.\nmsg_a\tｱ\n\ta\n");
    ToolResult english = make_texts(dir / "t.texts", dir);
    EXPECT_EQ(english.status, 1);
    EXPECT_NE(english.err.find("msg_a: fixed texts have no English"), std::string::npos) << english.err;
}

// A page section: both languages in UTF-8, the pointer at the Japanese
// until the section's function turns every text to English.
TEST(Texts, APageSectionGivesBothLanguagesInUtf8) {
    TempDir dir;
    dir.write("t.texts",
              "== page utf8 Page texts.\n"
              "page_a\tア\n"
              "\tA\n");
    ToolResult r = make_texts(dir / "t.texts", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string cpp = dir.read("page.cpp"), hpp = dir.read("page.hpp");
    for (const char* made : {"const char page_a_ja[] = \"\\343\\202\\242\";\n",
                             "const char page_a_en[] = \"A\";\n", "const char* page_a = page_a_ja;\n",
                             "void use_english_page() {\n    page_a = page_a_en;\n}\n"}) {
        EXPECT_NE(cpp.find(made), std::string::npos) << made << "\n" << cpp;
    }
    EXPECT_NE(hpp.find("extern const char* page_a;\n"), std::string::npos) << hpp;
    EXPECT_NE(hpp.find("void use_english_page();\n"), std::string::npos) << hpp;
}

// The browser page's section: one script defining the section's name as
// both languages' texts, each a JavaScript string, \n a line feed; what would
// end the string or the inline script escaped.
TEST(Texts, AScriptSectionGivesBothLanguagesAsJavaScript) {
    TempDir dir;
    dir.write("t.texts",
              "== web_t js Script texts.\n"
              "# a note\n"
              "one\tア%s\\n\n"
              "\tA \"%s\" \\\\ </script>\n"
              "two\t{widths}\n"
              "\t{widths}\n");
    ToolResult r = make_texts(dir / "t.texts", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.read("web_t.js"),
              "// Script texts.\n"
              "// Made from text/t.texts by text/make_texts: edit that file, not this one.\n"
              "const web_t = {\n"
              "  ja: {\n"
              "    one: \"ア%s\\n\",\n"
              "    two: \"8･12･16\",\n"
              "  },\n"
              "  en: {\n"
              "    one: \"A \\\"%s\\\" \\\\ \\x3c/script>\",\n"
              "    two: \"8, 12 or 16\",\n"
              "  },\n"
              "};\n");
    EXPECT_FALSE(fs::exists(dir / "web_t.cpp"));
}

// Each English must carry its text's conversions, in the same order; fixed
// texts have none, and an English line belongs to the text just above it.
TEST(Texts, AnEnglishThatDoesNotMatchItsTextIsRefused) {
    REQUIRE_TOOL("iconv");
    struct Case {
        const char* what;
        const char* source;
        const char* said;
    } cases[] = {
        {"a conversion missing", "== con console C.\nmsg_a\tｱ%u %s\n\ta %u\n", "msg_a: its English has other conversions"},
        {"conversions swapped", "== con console C.\nmsg_a\tｱ%u %s\n\ta %s %u\n", "msg_a: its English has other conversions"},
        {"a width changed", "== con console C.\nmsg_a\tｱ%03u\n\ta %u\n", "msg_a: its English has other conversions"},
        {"a percent sign left bare", "== con console C.\nmsg_a\tｱ%u%%\n\ta %u%\n", "msg_a: its English has other conversions"},
        {"on a page", "== page utf8 P.\npage_a\tア%u\n\tA\n", "page_a: its English has other conversions"},
        {"no English on the console", "== con console C.\nmsg_a\tｱ\nmsg_b\tｲ\n\tb\n", "msg_a has no English"},
        {"no English on a page", "== page utf8 P.\npage_a\tア\n", "page_a has no English"},
        {"no English in a script", "== web js W.\nweb_a\tア\n", "web_a has no English"},
        {"in a script", "== web js W.\nweb_a\tア%s\n\tA\n", "web_a: its English has other conversions"},
        {"no English of a shared text", "== shared shared S.\nboth\tｱ\n", "both has no English"},
        {"English of a fixed text", "== fixed cp932 F.\nmsg_a\tｱ\n\ta\n", "msg_a: fixed texts have no English"},
        {"English after a note", "== con console C.\nmsg_a\tｱ\n\ta\n# note\n\tb\n", "an English line that follows no text"},
        {"two English lines", "== con console C.\nmsg_a\tｱ\n\ta\n\tb\n", "an English line that follows no text"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("t.texts", c.source);
        ToolResult r = make_texts(dir / "t.texts", dir);
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.what << ": " << r.err;
    }
}

// A shared text, written once, made by each section that takes it in that
// section's own encoding: fixed code page 932, or a pointer of the console's.
TEST(Texts, ASharedTextIsMadeInEachSectionThatTakesIt) {
    REQUIRE_TOOL("iconv");
    TempDir dir;
    dir.write("shared.texts",
              "# the file's own\n"
              "== shared shared Shared texts.\n"
              "# the shared note\n"
              "both\tｱ%u\\n\n"
              "\ta %u\\n\n");
    dir.write("t.texts",
              "== fixed cp932 Fixed texts.\n"
              "msg_a\t@both\n"
              "== con console Console texts.\n"
              "# its own note\n"
              "msg_b\t@both\n");
    ToolResult r = make_texts(dir / "t.texts", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string fixed = dir.read("fixed.cpp"), con = dir.read("con.cpp");
    EXPECT_NE(fixed.find("// ｱ%u\\n  (the shared note; shared: both)\n"
                         "const char msg_a[] = \"\\261%u\\r\\n\";\n"),
              std::string::npos)
        << fixed;
    for (const char* made : {"// ｱ%u\\n  (its own note; shared: both)\n",
                             "const char msg_b_cp932[] = \"\\261%u\\r\\n\";\n",
                             "const char msg_b_utf8[] = \"\\357\\275\\261%u\\r\\n\";\n",
                             "const char msg_b_en[] = \"a %u\\r\\n\";\n"}) {
        EXPECT_NE(con.find(made), std::string::npos) << made << "\n" << con;
    }
    ToolResult own = make_texts(dir / "shared.texts", dir);
    EXPECT_EQ(own.status, 0) << own.err;
    EXPECT_FALSE(fs::exists(dir / "shared.cpp"));
}

TEST(Texts, ASharedTextThatIsNotThereOrNotCodePage932IsRefused) {
    REQUIRE_TOOL("iconv");
    TempDir dir;
    dir.write("shared.texts", "== shared shared Shared texts.\nboth\t\xF0\x9F\x98\x80\n");
    dir.write("t.texts", "== con console Console texts.\nmsg_a\t@neither\n");
    ToolResult missing = make_texts(dir / "t.texts", dir);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("msg_a: no shared text neither"), std::string::npos) << missing.err;
    ToolResult shared = make_texts(dir / "shared.texts", dir);
    EXPECT_EQ(shared.status, 1);
    EXPECT_NE(shared.err.find("both is not all cp932"), std::string::npos) << shared.err;
}

// {widths} lists the rows of the width table, as the texts that name the
// widths a sample is stored at show them.
TEST(Texts, AWidthsFieldListsTheWidthTablesRows) {
    REQUIRE_TOOL("iconv");
    TempDir dir;
    dir.write("t.texts", "== one cp932 Texts.\nmsg_w\t({widths})\n");
    ToolResult r = make_texts(dir / "t.texts", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string listed;
    for (const ImageWidth& w : image_widths) {
        listed += (listed.empty() ? "" : "\\245") + std::to_string(w.bits);
    }
    EXPECT_NE(dir.read("one.cpp").find("const char msg_w[] = \"(" + listed + ")\";\n"), std::string::npos)
        << listed << "\n" << dir.read("one.cpp");
}

TEST(Texts, ATextCodePage932CannotHoldIsRefused) {
    REQUIRE_TOOL("iconv");
    TempDir dir;
    dir.write("t.texts", "== one cp932 Texts.\nmsg_a\t\xF0\x9F\x98\x80\n");
    ToolResult r = make_texts(dir / "t.texts", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("msg_a is not all cp932"), std::string::npos) << r.err;
}

}  // namespace
