// The table of code page 932 the tools take wherever Windows's converter is
// not there, proved against glibc's iconv on every input: each byte alone and
// each pair of bytes to UTF-8, and each Unicode scalar back.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "../names/utf8.hpp"
#include "../platform/cp932_text.hpp"
#include "../text/cp932_utf8.hpp"

namespace {

// One converter for a whole test, reset before each conversion.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (open()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool open() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // What the tools did through iconv: each byte that starts no character,
    // or one cut off at the end, becomes U+FFFD and the rest goes on.
    std::string decoded(const std::string& bytes) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(bytes.data());
        std::size_t left = bytes.size();
        std::string out;
        while (left > 0) {
            char block[64];
            char* at = block;
            std::size_t room = sizeof block;
            std::size_t done = iconv(cd_, &in, &left, &at, &room);
            out.append(block, static_cast<std::size_t>(at - block));
            if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
            if (errno != EILSEQ && errno != EINVAL) return "iconv failed";
            out += "\xEF\xBF\xBD";
            ++in;
            --left;
        }
        return out;
    }

    // The whole of bytes converted, or false.
    bool whole(const std::string& bytes, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(bytes.data());
        std::size_t left = bytes.size();
        char block[16];
        char* at = block;
        std::size_t room = sizeof block;
        bool done = iconv(cd_, &in, &left, &at, &room) != static_cast<std::size_t>(-1) && left == 0;
        out.assign(block, static_cast<std::size_t>(at - block));
        return done;
    }

private:
    iconv_t cd_;
};

std::string hex(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        char two[4];
        std::snprintf(two, sizeof two, "%02X ", c);
        out += two;
    }
    return out;
}

std::string table_decoded(const std::string& bytes) {
    std::string out;
    int error = 0;
    EXPECT_TRUE(texts::utf8_from_cp932(bytes, out, error)) << hex(bytes);
    return out;
}

TEST(Cp932Table, EveryByteAloneAndEveryPairDecodeAsIconvDecodesThem) {
    Converter iconv_utf8("UTF-8", "CP932");
    ASSERT_TRUE(iconv_utf8.open());
    int differ = 0;
    for (unsigned a = 0; a < 256; ++a) {
        std::string one(1, static_cast<char>(a));
        if (table_decoded(one) != iconv_utf8.decoded(one) && ++differ < 10) ADD_FAILURE() << hex(one);
        for (unsigned b = 0; b < 256; ++b) {
            std::string two{static_cast<char>(a), static_cast<char>(b)};
            if (table_decoded(two) != iconv_utf8.decoded(two) && ++differ < 10) ADD_FAILURE() << hex(two);
        }
    }
    EXPECT_EQ(differ, 0);
}

// The old way: there and back through iconv, refused unless it comes back.
bool iconv_encoded(Converter& to_cp932, Converter& to_utf8, const std::string& character, std::string& bytes) {
    std::string back;
    return to_cp932.whole(character, bytes) && to_utf8.whole(bytes, back) && back == character;
}

TEST(Cp932Table, EveryScalarEncodesOrIsRefusedAsIconvDoes) {
    Converter to_cp932("CP932", "UTF-8"), to_utf8("UTF-8", "CP932");
    ASSERT_TRUE(to_cp932.open() && to_utf8.open());
    int differ = 0, held = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string character;
        names::put_utf8(character, c);
        std::string expected, got = "before ";
        bool iconv_holds = iconv_encoded(to_cp932, to_utf8, character, expected);
        int error = -1;
        bool table_holds = texts::cp932_from_utf8(character.data(), character.size(), got, error);
        if (iconv_holds) ++held;
        bool same = table_holds == iconv_holds && error == 0 && got == "before " + (iconv_holds ? expected : "");
        if (!same && ++differ < 10) ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(held, 9000);  // the code page's characters, not a table that refuses all
}

// What is not one UTF-8 character is refused, as iconv refuses it.
TEST(Cp932Table, BytesThatAreNoUtf8CharacterAreRefused) {
    const char* const rows[] = {"\x80", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                "\xE3\x81", "\xFF"};
    Converter to_cp932("CP932", "UTF-8"), to_utf8("UTF-8", "CP932");
    ASSERT_TRUE(to_cp932.open() && to_utf8.open());
    for (const char* row : rows) {
        std::string bytes(row), expected, got;
        int error = -1;
        EXPECT_FALSE(iconv_encoded(to_cp932, to_utf8, bytes, expected)) << hex(bytes);
        EXPECT_FALSE(texts::cp932_from_utf8(bytes.data(), bytes.size(), got, error)) << hex(bytes);
        EXPECT_EQ(error, 0) << hex(bytes);
        EXPECT_EQ(got, "") << hex(bytes);
    }
}

// romplan's whole names in the other encoding, as one iconv call converts them.
TEST(Cp932Table, WholeTextsConvertAsOneIconvCallDoes) {
    Converter to_utf8("UTF-8", "CP932"), to_cp932("CP932", "UTF-8");
    ASSERT_TRUE(to_utf8.open() && to_cp932.open());
    int differ = 0;
    auto same = [&differ](bool table, const std::string& got, bool by_iconv, const std::string& expected,
                          const std::string& text) {
        if ((table != by_iconv || (table && got != expected)) && ++differ < 10) ADD_FAILURE() << hex(text);
    };
    for (unsigned a = 0; a < 256; ++a) {
        for (unsigned b = 0; b < 257; ++b) {
            std::string text(1, static_cast<char>(a)), got, expected;
            if (b < 256) text += static_cast<char>(b);
            bool table = platform::utf8_text_from_cp932(text.data(), text.size(), got);
            same(table, got, to_utf8.whole(text, expected), expected, text);
        }
    }
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string text = "a", got, expected;
        names::put_utf8(text, c);
        bool table = platform::cp932_text_from_utf8(text.data(), text.size(), got);
        same(table, got, to_cp932.whole(text, expected), expected, text);
    }
    for (const char* row : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xE3\x81", "a\xFF"}) {
        std::string text(row), got, expected;
        bool table = platform::cp932_text_from_utf8(text.data(), text.size(), got);
        same(table, got, to_cp932.whole(text, expected), expected, text);
    }
    EXPECT_EQ(differ, 0);
}

}  // namespace
