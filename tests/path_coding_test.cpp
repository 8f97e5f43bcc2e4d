// The byte-preserving encoding of paths that the wasm build hands the system:
// each row's exact encoding, and every short byte string back to itself.
#include <gtest/gtest.h>

#include <string>

#include "../names/utf8.hpp"
#include "../platform/path_coding.hpp"

namespace {

std::string encoded(const std::string& path) {
    std::string out(path.size() * platform::path_code_max + 1, 'X');
    out.resize(platform::encoded_path(path.data(), path.size(), &out[0]));
    return out;
}

std::string decoded(const std::string& code) {
    std::string out(code.size() + 1, 'X');
    out.resize(platform::decoded_path(code.c_str(), &out[0]));
    return out;
}

struct Row {
    const char* what;
    std::string path;
    std::string code;
};

const Row rows[] = {
    {"nothing", "", ""},
    {"ASCII stands as itself", "out/a b.wav", "out/a b.wav"},
    {"UTF-8 stands as itself", "\xE6\x97\xA5\xE6\x9C\xAC.wav", "\xE6\x97\xA5\xE6\x9C\xAC.wav"},
    {"code page 932: each byte that is no UTF-8, U+F700 + it", "\x93\xFA\x96{",
     "\xEF\x9E\x93\xEF\x9F\xBA\xEF\x9E\x96{"},
    {"the ends of the range", std::string("\x80\xFF", 2), "\xEF\x9E\x80\xEF\x9F\xBF"},
    {"a real U+F700, escaped byte by byte", "\xEF\x9C\x80", "\xEF\x9F\xAF\xEF\x9E\x9C\xEF\x9E\x80"},
    {"a real U+F7FF, escaped byte by byte", "\xEF\x9F\xBF", "\xEF\x9F\xAF\xEF\x9E\x9F\xEF\x9E\xBF"},
    {"U+F6FF and U+F800 stand as themselves", "\xEF\x9B\xBF\xEF\xA0\x80", "\xEF\x9B\xBF\xEF\xA0\x80"},
    {"a character cut off at the end", "a\xE3\x81", "a\xEF\x9F\xA3\xEF\x9E\x81"},
    {"an overlong slash", "\xC0\xAF", "\xEF\x9F\x80\xEF\x9E\xAF"},
};

TEST(PathCoding, EachRowEncodesExactlyAndBack) {
    for (const Row& row : rows) {
        EXPECT_EQ(encoded(row.path), row.code) << row.what;
        EXPECT_EQ(decoded(row.code), row.path) << row.what;
    }
}

// The command line's arguments are read back where they stand.
TEST(PathCoding, DecodesInPlace) {
    for (const Row& row : rows) {
        std::string text = row.code;
        text.resize(platform::decoded_path(text.c_str(), &text[0]));
        EXPECT_EQ(text, row.path) << row.what;
    }
}

// One to one: every string of one or two bytes, and each of three that
// starts a real U+F7xx, comes back as itself, through valid UTF-8 alone.
TEST(PathCoding, EveryShortByteStringComesBackAsItself) {
    int differ = 0;
    auto check = [&differ](const std::string& path) {
        std::string code = encoded(path);
        bool same = names::utf8_text(code.data(), code.size()) && decoded(code) == path;
        if (!same && ++differ < 10) ADD_FAILURE() << "bytes of size " << path.size() << ": " << code;
    };
    for (unsigned a = 1; a < 256; ++a) {
        check(std::string(1, static_cast<char>(a)));
        for (unsigned b = 1; b < 256; ++b) {
            check(std::string{static_cast<char>(a), static_cast<char>(b)});
            check(std::string{'\xEF', static_cast<char>(a), static_cast<char>(b)});
        }
    }
    EXPECT_EQ(differ, 0);
}

}  // namespace
