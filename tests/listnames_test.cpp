// listnames: the names a list makes wav2rom open, which the browser page
// stores the picked files under, written each followed by a NUL.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../listnames/opened_names.hpp"

namespace {

struct ListCase {
    const char* what;
    // Held as std::string, not a C string, because a list may itself contain NUL bytes.
    std::string list;
    std::string names;  // each name followed by a NUL
};

// The bytes put_opened_names writes for the list's bytes; false when it failed.
bool opened_names(const std::string& list_bytes, std::string& names) {
    // tmpfile opens in binary update mode, so CR LF and NUL reach the reader untranslated, and
    // each file is deleted when closed.
    std::FILE* list = std::tmpfile();
    std::FILE* out = std::tmpfile();
    if (!list || !out) return false;
    // The order matters: both streams are written and then read, and C requires a reposition
    // between the two. The chain stops at the first step that fails.
    bool ok = std::fwrite(list_bytes.data(), 1, list_bytes.size(), list) == list_bytes.size() &&
              std::fseek(list, 0, SEEK_SET) == 0 && listnames::put_opened_names(list, out) &&
              std::fseek(out, 0, SEEK_SET) == 0;
    names.clear();
    // c is an int so that a 0xFF byte stays distinct from EOF; after a failure nothing is read and
    // names stays empty.
    for (int c; ok && (c = std::getc(out)) != EOF;) names.push_back(static_cast<char>(c));
    std::fclose(list);
    std::fclose(out);
    return ok;
}

using namespace std::string_literals;

TEST(ListNames, AreTheNamesTheConverterOpens) {
    const std::string long_name(254, 'a');
    // A literal holding a NUL needs the s suffix, or the string would end at that NUL. A digit 0
    // to 7 right after \0 would join the octal escape.
    const ListCase cases[] = {
        {"an empty list", "", ""},
        {"LF ends a line", "a.wav\nb.wav\n", "a.wav\0b.wav\0"s},
        {"the last line needs no line end", "a.wav\nb.wav", "a.wav\0b.wav\0"s},
        {"CR LF ends a line", "a.wav\r\nb.wav\r\n", "a.wav\0b.wav\0"s},
        {"a lone CR is a byte of the name", "a\r.wav\nb.wav\r", "a\r.wav\0b.wav\r\0"s},
        {"blank lines are skipped", "\n\r\na.wav\n\n", "a.wav\0"s},
        {"a line starting with / ends the list", "a.wav\n/b.wav\nc.wav\n", "a.wav\0"s},
        {"a / inside a name is a folder", "clips/a.wav\n", "clips/a.wav\0"s},
        {"spaces are bytes of the name", " a.wav \n", " a.wav \0"s},
        {"254 bytes make one name, the rest the next", long_name + "bc\n", long_name + "\0bc\0"s},
        {"a name of 254 bytes ends at its line end", long_name + "\nb\n", long_name + "\0b\0"s},
        {"a name ends at its first NUL", "a.wav\0x\nb.wav\n"s, "a.wav\0b.wav\0"s},
        {"a line starting with NUL is blank", "\0a.wav\nb.wav\n"s, "b.wav\0"s},
        {"code page 932 bytes stay as they are", "\x83\x5c.wav\n", "\x83\x5c.wav\0"s},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string names;
        // A failed run ends the whole test, while a wrong result below still lets the remaining
        // rows run.
        ASSERT_TRUE(opened_names(c.list, names));
        EXPECT_EQ(names, c.names);
    }
}

}  // namespace
