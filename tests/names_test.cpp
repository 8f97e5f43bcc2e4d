// The names toolkit, one table a rule: what a character of code page 932 and
// of UTF-8 is, how a name reads and shows, how a path splits and how a new
// file's name is made. Every tool that reads, shows or makes a name takes it
// from these.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../names/console_name.hpp"
#include "../names/cp932.hpp"
#include "../names/hidden_chars.hpp"
#include "../names/hidden_replaced.hpp"
#include "../names/name_chars.hpp"
#include "../names/name_coding.hpp"
#include "../names/numbered_names.hpp"
#include "../names/out_name.hpp"
#include "../names/path_parts.hpp"
#include "../names/shell_quote.hpp"
#include "../names/shown_name.hpp"
#include "../names/utf8.hpp"
#include "tool_run.hpp"

namespace {

using names::CharKind;
using names::NameBreaks;
using names::NameCoding;
using names::Separators;
using names::ShownMode;

std::string hex_of(const std::string& bytes) {
    std::string text;
    for (char c : bytes) {
        char code[4];
        std::snprintf(code, sizeof code, "%02X ", static_cast<unsigned char>(c));
        text += code;
    }
    return text;
}

// As Windows defines code page 932: ASCII and the half-width katakana 0xA1 to
// 0xDF are one byte, a lead byte takes a second byte after it (0x5C, '\' in
// ASCII, among them), and 0x80, 0xA0 and 0xFD to 0xFF start no character. A
// walk steps over a byte that starts none alone.
TEST(NameRules, CodePage932CharactersAreOneOrTwoBytes) {
    struct Row {
        std::string bytes;
        unsigned size;  // 0: no character
        unsigned step;
    } rows[] = {
        {"a", 1, 1},          {"\x7F", 1, 1},       {"\xA1", 1, 1},       {"\xB1\x5C", 1, 1},
        {"\xDF", 1, 1},       {"\xDF\x40", 1, 1},   {"\x81\x40", 2, 2},   {"\x83\x5C", 2, 2},
        {"\x9F\xFC", 2, 2},   {"\xE0\x40", 2, 2},   {"\xFC\x80", 2, 2},   {"\xFC\xFC", 2, 2},
        {"\x80", 0, 1},       {"\x80\x40", 0, 1},   {"\xA0", 0, 1},       {"\xA0\x40", 0, 1},
        {"\xFD", 0, 1},       {"\xFD\x40", 0, 1},   {"\xFE", 0, 1},       {"\xFF", 0, 1},
        {"\x81", 0, 1},       {"\x81\x3F", 0, 1},   {"\x81\x7F", 0, 1},   {"\x81\xFD", 0, 1},
    };
    for (const Row& r : rows) {
        const auto* p = reinterpret_cast<const unsigned char*>(r.bytes.data());
        EXPECT_EQ(names::cp932_size(p, r.bytes.size()), r.size) << hex_of(r.bytes);
        EXPECT_EQ(names::cp932_step(r.bytes.data(), r.bytes.size()), r.step) << hex_of(r.bytes);
        EXPECT_EQ(names::cp932_text(r.bytes.data(), r.step), r.size != 0) << hex_of(r.bytes);
    }
}

// Valid UTF-8 is the shortest form of a code point up to U+10FFFF that is no
// surrogate; an overlong form of any length, a cut or broken sequence is none.
TEST(NameRules, Utf8CharactersAreTheShortestFormsOfTheirCodePoints) {
    struct Row {
        std::string bytes;
        unsigned size;  // 0: no character
        char32_t code;
    } rows[] = {
        {"A", 1, 0x41},
        {"\xC2\x80", 2, 0x80},
        {"\xDF\xBF", 2, 0x7FF},
        {"\xE0\xA0\x80", 3, 0x800},
        {"\xED\x9F\xBF", 3, 0xD7FF},
        {"\xEE\x80\x80", 3, 0xE000},
        {"\xEF\xBF\xBF", 3, 0xFFFF},
        {"\xF0\x90\x80\x80", 4, 0x10000},
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"\xC0\xAF", 0, 0},              // '/' in two bytes
        {"\xC1\xBF", 0, 0},
        {"\xE0\x80\xAF", 0, 0},          // '/' in three bytes
        {"\xE0\x9F\xBF", 0, 0},          // U+07FF in three bytes
        {"\xF0\x80\x80\xAF", 0, 0},      // '/' in four bytes
        {"\xF0\x8F\xBF\xBF", 0, 0},      // U+FFFF in four bytes
        {"\xED\xA0\x80", 0, 0},          // a surrogate
        {"\xED\xBF\xBF", 0, 0},
        {"\xF4\x90\x80\x80", 0, 0},      // past U+10FFFF
        {"\xF5\x80\x80\x80", 0, 0},
        {"\x80", 0, 0},                  // a stray continuation
        {"\xE3\x81", 0, 0},              // cut short
        {"\xE3\x81\x41", 0, 0},          // broken
    };
    for (const Row& r : rows) {
        const auto* p = reinterpret_cast<const unsigned char*>(r.bytes.data());
        char32_t code = 0;
        unsigned size = names::utf8_size(p, r.bytes.size(), code);
        EXPECT_EQ(size, r.size) << hex_of(r.bytes);
        if (size) {
            EXPECT_EQ(code, r.code) << hex_of(r.bytes);
        }
        EXPECT_EQ(names::utf8_step(r.bytes.data(), r.bytes.size()), r.size ? r.size : 1) << hex_of(r.bytes);
        EXPECT_EQ(names::utf8_text(r.bytes.data(), r.bytes.size()), r.size == r.bytes.size()) << hex_of(r.bytes);
    }
}

// Where a cut ends a piece inside a character: its lead byte and the
// continuations so far, fewer than the lead announces.
TEST(NameRules, AUtf8CharacterCutShortIsBegunButNotWhole) {
    struct Row {
        std::string bytes;
        bool begun;
    } rows[] = {
        {"\xE3", true},          {"\xE3\x81", true},     {"\xF0\x90\x80", true},  {"\xC2", true},
        {"\xE3\x81\x82", false}, {"\xE3\x41", false},    {"\x80", false},          {"\xC0", false},
        {"\xF5", false},         {"A", false},
    };
    for (const Row& r : rows) {
        const auto* p = reinterpret_cast<const unsigned char*>(r.bytes.data());
        EXPECT_EQ(names::utf8_begun(p, r.bytes.size()), r.begun) << hex_of(r.bytes);
    }
}

TEST(NameRules, CodePointsAreWrittenInUtf8) {
    struct Row {
        char32_t code;
        std::string bytes;
    } rows[] = {
        {0x41, "A"},          {0x7F, "\x7F"},          {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},  {0x800, "\xE0\xA0\x80"}, {0xFF71, "\xEF\xBD\xB1"},
        {0xFFFF, "\xEF\xBF\xBF"}, {0x10000, "\xF0\x90\x80\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Row& r : rows) {
        std::string out;
        names::put_utf8(out, r.code);
        EXPECT_EQ(out, r.bytes) << std::hex << static_cast<unsigned>(r.code);
    }
}

// One reading for all the names: UTF-8 while every name is UTF-8, else code
// page 932 while every one is that, else escaped.
TEST(NameRules, TheNamesOfAListAreReadOneWay) {
    const std::string utf8 = "\xE9\x9F\xB3.wav", cp932 = "\x89\xB9.wav", neither = "\xFF.wav";
    struct Row {
        std::vector<std::string> names;
        NameCoding coding;
    } rows[] = {
        {{}, NameCoding::utf8},
        {{"a.wav", "b c.wav"}, NameCoding::utf8},
        {{"a.wav", utf8}, NameCoding::utf8},
        {{utf8, cp932}, NameCoding::cp932},
        {{cp932, "a.wav"}, NameCoding::cp932},
        {{cp932, neither}, NameCoding::escaped},
        {{"\xC0\xAF.wav"}, NameCoding::cp932},      // an overlong form is no UTF-8
        {{"\xE0\x80\xAF.wav"}, NameCoding::cp932},  // nor in three bytes
        {{"\xE3\x81"}, NameCoding::cp932},          // a sequence cut short is none either
        {{"\xB1\xDF.wav"}, NameCoding::cp932},      // half-width katakana, the last of them 0xDF
        {{"\x80.wav"}, NameCoding::escaped},        // no character in either
        {{"\xA0.wav"}, NameCoding::escaped},
        {{"\xFD.wav"}, NameCoding::escaped},
    };
    for (const Row& r : rows) {
        names::NameCodings codings;
        for (const std::string& name : r.names) names::feed_name(codings, name.data(), name.size());
        EXPECT_EQ(names::coding_of(codings), r.coding) << (r.names.empty() ? "" : hex_of(r.names[0]));
    }
}

// What a terminal would not show as it is: a control, a UTF-8 character that
// hides or reorders the text around it, a byte that starts no character.
TEST(NameRules, ANamesCharactersAreToldByKind) {
    struct Row {
        std::string bytes;
        bool utf8;
        unsigned size;
        CharKind kind;
        char32_t code;
    } rows[] = {
        {"a", true, 1, CharKind::plain, 'a'},
        {"\t", false, 1, CharKind::control, '\t'},
        {"\x7F", true, 1, CharKind::control, 0x7F},
        {"\xE9\x9F\xB3", true, 3, CharKind::plain, 0x97F3},
        {"\xC2\x80", true, 2, CharKind::hidden, 0x80},
        {"\xC2\x9F", true, 2, CharKind::hidden, 0x9F},
        {"\xC2\xA0", true, 2, CharKind::plain, 0xA0},
        {"\xE2\x80\x8A", true, 3, CharKind::plain, 0x200A},
        {"\xE2\x80\x8B", true, 3, CharKind::hidden, 0x200B},
        {"\xE2\x80\x8F", true, 3, CharKind::hidden, 0x200F},
        {"\xE2\x80\x90", true, 3, CharKind::plain, 0x2010},
        {"\xE2\x80\xA7", true, 3, CharKind::plain, 0x2027},
        {"\xE2\x80\xA9", true, 3, CharKind::hidden, 0x2029},
        {"\xE2\x80\xAA", true, 3, CharKind::hidden, 0x202A},
        {"\xE2\x80\xAE", true, 3, CharKind::hidden, 0x202E},
        {"\xE2\x80\xAF", true, 3, CharKind::plain, 0x202F},
        {"\xE2\x81\xA5", true, 3, CharKind::plain, 0x2065},
        {"\xE2\x81\xA6", true, 3, CharKind::hidden, 0x2066},
        {"\xE2\x81\xA9", true, 3, CharKind::hidden, 0x2069},
        {"\xE2\x81\xAA", true, 3, CharKind::hidden, 0x206A},
        {"\xEF\xBB\xBF", true, 3, CharKind::hidden, 0xFEFF},
        {"\xF3\xA0\x80\x81", true, 4, CharKind::hidden, 0xE0001},
        {"\xFF", true, 1, CharKind::invalid, 0xFF},
        {"\xE2\x80\xAE", false, 2, CharKind::plain, 0xE2},
        {"\x83\x5C", false, 2, CharKind::plain, 0x83},
        {"\xDF", false, 1, CharKind::plain, 0xDF},
        {"\x80", false, 1, CharKind::invalid, 0x80},
        {"\xA0", false, 1, CharKind::invalid, 0xA0},
        {"\xFD\x40", false, 1, CharKind::invalid, 0xFD},
    };
    for (const Row& r : rows) {
        names::NameChar c = names::name_char(r.bytes.data(), r.bytes.size(), r.utf8);
        EXPECT_EQ(c.size, r.size) << hex_of(r.bytes) << r.utf8;
        EXPECT_EQ(c.kind, r.kind) << hex_of(r.bytes) << r.utf8;
        EXPECT_EQ(c.code, r.code) << hex_of(r.bytes) << r.utf8;
    }
}

std::string utf8_of(char32_t c) {
    std::string bytes;
    names::put_utf8(bytes, c);
    return bytes;
}

bool hidden_in_a_name(char32_t c) {
    std::string bytes = utf8_of(c);
    return names::name_char(bytes.data(), bytes.size(), true).kind == CharKind::hidden;
}

// Each range's ends are hidden, in a name's bytes too, and the code points
// just outside are not; the ranges ascend and never touch, so that an end one
// off shows here.
TEST(HiddenChars, EachRangeHoldsItsEndsAndNothingJustOutside) {
    char32_t after_last = 0;
    for (const names::CodeRange& r : names::hidden_ranges) {
        SCOPED_TRACE(testing::Message() << std::hex << "U+" << r.first << "..U+" << r.last);
        ASSERT_LE(r.first, r.last);
        ASSERT_GT(r.first, after_last) << "out of order, or touching the range before";
        for (char32_t c : {r.first, r.last}) {
            EXPECT_TRUE(names::is_hidden_code(c));
            EXPECT_TRUE(hidden_in_a_name(c));
        }
        for (char32_t c : {r.first - 1, r.last + 1}) {
            EXPECT_FALSE(names::is_hidden_code(c)) << std::hex << c;
            EXPECT_FALSE(hidden_in_a_name(c)) << std::hex << c;
        }
        after_last = r.last + 1;
    }
}

// Unicode 15.0 has 170 format characters; with the 32 C1 controls and the two
// separators, 204 code points are hidden. Those below are spelled apart from
// the table: the ones the tools once let through among them.
TEST(HiddenChars, EveryFormatCharacterAndBothSeparatorsAreHidden) {
    const char32_t hidden[] = {0x00AD, 0x0600,  0x0605,  0x061C,  0x06DD,  0x070F,  0x0890,  0x0891,
                               0x08E2, 0x180E,  0x200B,  0x200F,  0x2028,  0x2029,  0x202A,  0x202E,
                               0x2060, 0x2064,  0x2066,  0x206F,  0xFEFF,  0xFFF9,  0xFFFB,  0x110BD,
                               0x110CD, 0x13430, 0x1343F, 0x1BCA0, 0x1BCA3, 0x1D173, 0x1D17A, 0xE0001,
                               0xE0020, 0xE0041, 0xE007F};
    for (char32_t c : hidden) EXPECT_TRUE(hidden_in_a_name(c)) << std::hex << c;
    const char32_t shown[] = {'a', 0x00A0, 0x00AC, 0x00AE, 0x2027, 0x202F, 0x2065, 0x2070,
                              0x3000, 0xFEFE, 0xFF00, 0xFFFC, 0xFFFD, 0xE0000, 0xE0002, 0xE0080};
    for (char32_t c : shown) EXPECT_FALSE(hidden_in_a_name(c)) << std::hex << c;
    unsigned count = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) count += names::is_hidden_code(c) ? 1 : 0;
    EXPECT_EQ(count, 204u);
}

// python3 prints its Unicode version, then every code point in runs: H for a
// format character, a separator or a C1 control, U for one unassigned in its
// data, O for any other.
constexpr char unicode_runs[] = R"(import unicodedata as u
def kind(c):
    g = u.category(chr(c))
    if g in ('Cf', 'Zl', 'Zp') or 0x80 <= c <= 0x9F: return 'H'
    return 'U' if g == 'Cn' else 'O'
print(u.unidata_version)
start, was = 0, kind(0)
for c in range(1, 0x110001):
    now = kind(c) if c < 0x110000 else None
    if now != was:
        print('%x %x %s' % (start, c - 1, was))
        start, was = c, now
)";

// The whole table against the machine's own Unicode data, every code point:
// hidden exactly where the data says so. Data older than 15.0 may leave a
// character of the table unassigned; from 15.0 on, none.
TEST(HiddenChars, TheTableIsTheMachinesUnicodeData) {
    if (!tool_installed("python3")) {
        GTEST_SKIP() << "python3 is not installed: the table is not checked against the Unicode data";
    }
    TempDir dir;
    ToolResult r = run_limited({"python3", "-c", unicode_runs}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string version;
    ASSERT_TRUE(std::getline(lines, version));
    std::map<char, std::vector<char32_t>> against;  // what the table says against the data, by kind
    char32_t next = 0;
    for (std::string line; std::getline(lines, line);) {
        unsigned long first = 0, last = 0;
        char kind = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lx %lx %c", &first, &last, &kind), 3) << line;
        ASSERT_EQ(first, next) << line;
        for (char32_t c = first; c <= last; ++c) {
            if (names::is_hidden_code(c) != (kind == 'H')) against[kind].push_back(c);
        }
        next = static_cast<char32_t>(last + 1);
    }
    EXPECT_EQ(next, 0x110000u) << "python3's runs end early";
    EXPECT_EQ(against['H'].size(), 0u) << "hidden in Unicode " << version << " but not in the table, from U+"
                                        << std::hex << (against['H'].empty() ? 0 : against['H'][0]);
    EXPECT_EQ(against['O'].size(), 0u) << "in the table but shown in Unicode " << version << ", from U+"
                                        << std::hex << (against['O'].empty() ? 0 : against['O'][0]);
    if (std::stoi(version) >= 15) {
        EXPECT_EQ(against['U'].size(), 0u) << "in the table but unassigned in Unicode " << version;
    }
}

// A new file's name loses each hidden character to one byte, read as the
// console reads the name alone; a code page 932 name keeps its bytes.
TEST(HiddenChars, ANewNameReplacesEachHiddenCharacter) {
    struct Row {
        std::string name, replaced;
    } rows[] = {
        {"004_\xE2\x80\xAEgnp", "004__gnp"},
        {"bom\xEF\xBB\xBF", "bom_"},
        {"\xE2\x81\xA0\xC2\xAD" "a", "__a"},
        {"x\xF3\xA0\x80\x81y\xF3\xA0\x81\xBF", "x_y_"},
        {"\xC2\x9B" "2J", "_2J"},
        {"\xE2\x80\xA8\xE2\x80\xA9", "__"},
        {"plain \xE9\x9F\xB3.", "plain \xE9\x9F\xB3."},
        {"\x83\x5C\xB1", "\x83\x5C\xB1"},
#ifndef _WIN32
        {"\xE2\x80\xAE\xFF", "_\xFF"},  // valid in neither encoding: read as UTF-8
#endif
    };
    for (const Row& r : rows) {
        EXPECT_EQ(names::hidden_replaced(r.name.data(), r.name.size(), '_'), r.replaced) << hex_of(r.name);
    }
}

// The folder ends at the last separator, walked by character; a dot that
// starts the last part starts no extension.
TEST(NameRules, APathSplitsAtItsLastSeparator) {
    struct Row {
        std::string path;
        names::CharStep step;
        Separators separators;
        std::string last, stem, without_extension;
    } rows[] = {
        {"a/b/c.d.wav", names::cp932_step, Separators::either, "c.d.wav", "c.d", "a/b/c.d"},
        {"dir.x/noext", names::cp932_step, Separators::posix, "noext", "noext", "dir.x/noext"},
        {".hidden", names::cp932_step, Separators::posix, ".hidden", ".hidden", ".hidden"},
        {"d/.wav", names::utf8_step, Separators::posix, ".wav", ".wav", "d/.wav"},
        {"dir/", names::cp932_step, Separators::posix, "", "", "dir/"},
        {"a\\b.wav", names::cp932_step, Separators::either, "b.wav", "b", "a\\b"},
        {"a\\b.wav", names::cp932_step, Separators::windows, "b.wav", "b", "a\\b"},
        {"a\\b.wav", names::cp932_step, Separators::posix, "a\\b.wav", "a\\b", "a\\b"},
        {"C:clip.wav", names::cp932_step, Separators::windows, "clip.wav", "clip", "C:clip"},
        {"C:clip.wav", names::cp932_step, Separators::either, "C:clip.wav", "C:clip", "C:clip"},
        {"d\\\x83\x5C.wav", names::cp932_step, Separators::either, "\x83\x5C.wav", "\x83\x5C", "d\\\x83\x5C"},
        {"\x83\x5C.wav", names::utf8_step, Separators::either, ".wav", ".wav", "\x83\x5C.wav"},
        // あ then '\': in code page 932 the backslash is the second byte of 82 5C
        {"\xE3\x81\x82\\x.wav", names::utf8_step, Separators::either, "x.wav", "x", "\xE3\x81\x82\\x"},
        {"\xE3\x81\x82\\x.wav", names::cp932_step, Separators::either, "\xE3\x81\x82\\x.wav", "\xE3\x81\x82\\x",
         "\xE3\x81\x82\\x"},
        {"\xE3\x81\x82\\x.wav", names::step_of("\xE3\x81\x82\\x.wav"), Separators::either, "x.wav", "x",
         "\xE3\x81\x82\\x"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(names::last_part(r.path, r.step, r.separators), r.last) << hex_of(r.path);
        EXPECT_EQ(names::stem(r.path, r.step, r.separators), r.stem) << hex_of(r.path);
        EXPECT_EQ(names::without_extension(r.path, r.step, r.separators), r.without_extension) << hex_of(r.path);
    }
}

// Each mode shows every character that would not show as itself in a form a
// reader sees; escaped, every byte beyond ASCII by its number.
TEST(NameRules, ANameIsShownAsItReads) {
    struct Row {
        std::string name;
        NameCoding coding;
        ShownMode mode;
        NameBreaks breaks;
        std::string shown;
    } rows[] = {
        {"a b.wav", NameCoding::utf8, ShownMode::console, NameBreaks::none, "a b.wav"},
        {"a\x1b[2J\t.wav", NameCoding::utf8, ShownMode::console, NameBreaks::none, "a<0x1B>[2J<0x09>.wav"},
        {"a\xE2\x80\xAEvaw.exe", NameCoding::utf8, ShownMode::console, NameBreaks::none, "a<U+202E>vaw.exe"},
        {"\xC2\x9B" "2J", NameCoding::utf8, ShownMode::console, NameBreaks::none, "<U+009B>2J"},
        {"\xE9\x9F\xB3\xFF.wav", NameCoding::utf8, ShownMode::console, NameBreaks::none, "\xE9\x9F\xB3<0xFF>.wav"},
        {"\x89\xB9\xB1\xDF.wav", NameCoding::cp932, ShownMode::console, NameBreaks::none, "\x89\xB9\xB1\xDF.wav"},
        {"\x80\xA0\xFD.wav", NameCoding::cp932, ShownMode::console, NameBreaks::none, "<0x80><0xA0><0xFD>.wav"},
        {"\xE9\x9F\xB3\t.wav", NameCoding::escaped, ShownMode::console, NameBreaks::none,
         "<0xE9><0x9F><0xB3><0x09>.wav"},
        {"a&<b>\"'.wav", NameCoding::utf8, ShownMode::page, NameBreaks::none, "a&amp;&lt;b&gt;&quot;&#39;.wav"},
        {"a_b-c.d/e", NameCoding::utf8, ShownMode::page, NameBreaks::at_separators,
         "a_<wbr>b-<wbr>c.<wbr>d/<wbr>e"},
        {"a_b", NameCoding::utf8, ShownMode::page, NameBreaks::none, "a_b"},
        {"\x1b\x7F", NameCoding::utf8, ShownMode::page, NameBreaks::none, "&#x241B;&#x2421;"},
        {"\xE2\x80\xAE", NameCoding::utf8, ShownMode::page, NameBreaks::none, "&lt;U+202E&gt;"},
        {"\xE9\x9F\xB3\xFF", NameCoding::utf8, ShownMode::page, NameBreaks::none, "\xE9\x9F\xB3\xEF\xBF\xBD"},
        {"\xE9\x9F\xB3\x1b", NameCoding::escaped, ShownMode::page, NameBreaks::none,
         "&lt;0xE9&gt;&lt;0x9F&gt;&lt;0xB3&gt;&#x241B;"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(names::shown_name(r.name, r.coding, r.mode, r.breaks), r.shown) << hex_of(r.name);
    }
}

// A name read alone: a hidden character is shown by its code point, a code
// page 932 name keeps its bytes.
TEST(NameRules, ANameAloneIsShownInItsOwnReading) {
    struct Row {
        std::string name, shown;
    } rows[] = {
        {"a\xE2\x80\xAEvaw.wav", "a<U+202E>vaw.wav"},
        {"\xE2\x80\x8F.wav", "<U+200F>.wav"},
        {"out\x1b[2J", "out<0x1B>[2J"},
        {"\x83\x5C.wav", "\x83\x5C.wav"},
    };
    for (const Row& r : rows) EXPECT_EQ(names::console_shown(r.name), r.shown) << hex_of(r.name);
}

// A name on either console, in that console's bytes: a character converted
// where the console's encoding holds it, else each of its bytes by number;
// the visible forms, being ASCII, the same on both.
TEST(NameRules, ANameGoesToEitherConsoleInItsEncoding) {
    struct Row {
        const char* label;
        std::string name;
        NameCoding coding;
        bool console_utf8;
        std::string shown;
    } rows[] = {
        {"ASCII on code page 932", "a b.wav", NameCoding::utf8, false, "a b.wav"},
        // ようこそ.wav
        {"UTF-8 held by code page 932", "\xE3\x82\x88\xE3\x81\x86\xE3\x81\x93\xE3\x81\x9D.wav", NameCoding::utf8,
         false, "\x82\xE6\x82\xA4\x82\xB1\x82\xBB.wav"},
        {"UTF-8 on UTF-8", "\xE3\x82\x88.wav", NameCoding::utf8, true, "\xE3\x82\x88.wav"},
        // café.wav: code page 932 has no é.
        {"UTF-8 beyond code page 932", "caf\xC3\xA9.wav", NameCoding::utf8, false, "caf<0xC3><0xA9>.wav"},
        // ～ (U+FF5E) is 81 60 in code page 932; 〜 (U+301C) only looks like it.
        {"the full-width tilde", "\xEF\xBD\x9E", NameCoding::utf8, false, "\x81\x60"},
        {"the wave dash, a look-alike", "\xE3\x80\x9C", NameCoding::utf8, false, "<0xE3><0x80><0x9C>"},
        {"a hidden character on code page 932", "a\xE2\x80\xAE" "b", NameCoding::utf8, false, "a<U+202E>b"},
        {"a control on code page 932", "a\x1b" "b", NameCoding::utf8, false, "a<0x1B>b"},
        {"an invalid byte in a UTF-8 reading", "\xE3\x82\x88\xFF", NameCoding::utf8, false, "\x82\xE6<0xFF>"},
        // ようこそ.wav in code page 932.
        {"code page 932 on UTF-8", "\x82\xE6\x82\xA4\x82\xB1\x82\xBB.wav", NameCoding::cp932, true,
         "\xE3\x82\x88\xE3\x81\x86\xE3\x81\x93\xE3\x81\x9D.wav"},
        {"code page 932 on code page 932", "\x83\x5C.wav", NameCoding::cp932, false, "\x83\x5C.wav"},
        {"an invalid byte of code page 932 on UTF-8", "\x83\x5C\xFD", NameCoding::cp932, true,
         "\xE3\x82\xBD<0xFD>"},
        {"escaped on either", "\xE9\x9F\xB3\x1b", NameCoding::escaped, false, "<0xE9><0x9F><0xB3><0x1B>"},
        {"escaped on UTF-8", "\xE9\x9F\xB3", NameCoding::escaped, true, "<0xE9><0x9F><0xB3>"},
    };
    for (const Row& r : rows) {
        std::string out;
        int error = -1;
        EXPECT_TRUE(names::console_name(r.name, r.coding, r.console_utf8, out, error)) << r.label;
        EXPECT_EQ(out, r.shown) << r.label;
    }
}

// Only a name whose every character shows as itself, ASCII or in the
// console's own encoding, is repeated raw.
TEST(NameRules, AConsoleShowsANameAsItselfOnlyInItsOwnEncoding) {
    struct Row {
        std::string name;
        NameCoding coding;
        bool on_cp932, on_utf8;
    } rows[] = {
        {"a b.wav", NameCoding::utf8, true, true},
        {"a b.wav", NameCoding::escaped, true, true},
        {"\xE3\x82\x88.wav", NameCoding::utf8, false, true},
        {"\x83\x5C.wav", NameCoding::cp932, true, false},
        {"\xE9\x9F\xB3", NameCoding::escaped, false, false},
        {"a\tb.wav", NameCoding::utf8, false, false},
        {"a\xE2\x80\x8B.wav", NameCoding::utf8, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(names::console_shows_itself(r.name, r.coding, false), r.on_cp932) << hex_of(r.name);
        EXPECT_EQ(names::console_shows_itself(r.name, r.coding, true), r.on_utf8) << hex_of(r.name);
    }
}

#ifndef _WIN32
// Bytes a console cannot show, spelled for sh: ASCII letters, digits and a
// few marks as they are, every other byte as printf's octal escape.
TEST(ShellWords, BytesTheConsoleCannotShowAreSpelledInOctal) {
    struct Row {
        std::string path, word;
    } rows[] = {
        {"a b.wav", "\"$(printf 'a b.wav')\""},
        {"\x83\x5C.wav", "\"$(printf '\\203\\134.wav')\""},
        {"it's 100%.wav", "\"$(printf 'it\\047s 100\\045.wav')\""},
        {"-n.wav", "\"$(printf '\\055n.wav')\""},
        {"a-b", "\"$(printf 'a-b')\""},
        {"$(id)`id`\\\"", "\"$(printf '\\044\\050id\\051\\140id\\140\\134\\042')\""},
        {"a\tb\rc\x1b", "\"$(printf 'a\\011b\\015c\\033')\""},
        // A command substitution drops the line feeds its output ends in.
        {"a\n", ""},
        {"", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(names::shell_spelled(r.path), r.word) << hex_of(r.path);
    EXPECT_EQ(names::shell_word("a'b", true), "'a'\\''b'");
    EXPECT_EQ(names::shell_word("a'b", false), "\"$(printf 'a\\047b')\"");
}

// Each shell turns the spelled word back into the very bytes: every byte
// from 1 to 255 in turn, and a line feed inside a name.
TEST(ShellWords, DashAndBashTurnTheSpelledWordBackIntoTheBytes) {
    std::vector<std::string> paths = {"\n\na\nb", "%s%%\\\\0", "-e", "'\"'"};
    for (unsigned b = 1; b < 256; ++b) paths.push_back(std::string("x") + static_cast<char>(b) + "y");
    std::string every;
    for (unsigned b = 1; b < 256; ++b) every += static_cast<char>(b);
    paths.push_back(every.substr(0, every.size()));
    std::string script;
    for (const std::string& p : paths) script += "printf '%s|' " + names::shell_spelled(p) + "\n";
    std::string expected;
    for (const std::string& p : paths) expected += p + "|";
    for (const char* shell : {"dash", "bash"}) {
        SCOPED_TRACE(shell);
        REQUIRE_TOOL(shell);
        TempDir dir;
        ToolResult r = run_limited({shell, "-c", script}, dir.path());
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, expected);
    }
}
#endif

// Any text as a PowerShell expression of printable ASCII: the runs of it
// quoted (a quote doubled), every other character by its code point.
TEST(ShellWords, PowerShellBuildsAnyTextFromAsciiAlone) {
    struct Row {
        std::u32string text;
        std::string built;
    } rows[] = {
        {U"a.wav", "(''+'a.wav')"},
        {U"\u97F3\u58F0.wav", "(''+[char]0x97F3+[char]0x58F0+'.wav')"},
        {U"it's \u00E9", "(''+'it''s '+[char]0x00E9)"},
        {U"a\tb", "(''+'a'+[char]0x0009+'b')"},
        {U"\U0001F600", "(''+[char]::ConvertFromUtf32(0x1F600))"},
        {U"", "('')"},
    };
    for (const Row& r : rows) EXPECT_EQ(names::powershell_built(r.text), r.built);
}

names::NameChar cp932_char(const char* p, unsigned left) { return names::name_char(p, left, false); }

unsigned bytes_of(const names::NameChar& c) { return c.size; }

unsigned one_each(const names::NameChar&) { return 1; }

char letters_kept(char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80 ? c : '_'; }

// The part is cut by whole characters, never between a lead byte and its
// second byte, at the bytes or the units the room allows.
TEST(NameRules, ANewNameIsMadeWithinItsRoom) {
    struct Row {
        std::string head, part, tail;
        names::NameRoom room;
        unsigned (*units)(const names::NameChar&);
        std::string name;
    } rows[] = {
        {"001_", "hello", ".wav", {255, 255}, bytes_of, "001_hello.wav"},
        {"001_", "a b;c", ".wav", {255, 255}, bytes_of, "001_a_b_c.wav"},
        {"", "\x83\x5Cx", "_8000.wav", {12, 12}, bytes_of, "\x83\x5Cx_8000.wav"},
        {"", "\x83\x5Cx", "_8000.wav", {11, 11}, bytes_of, "\x83\x5C_8000.wav"},
        {"", "\x83\x5Cx", "_8000.wav", {10, 10}, bytes_of, "_8000.wav"},
        {"2_", "\x83\x5Cx", "_8000.wav", {5, 5}, bytes_of, "2__8000.wav"},
        {"", "\x80z", ".wav", {255, 255}, bytes_of, "_z.wav"},
        {"", "\x83\x5C\x83\x5C", ".wav", {255, 6}, one_each, "\x83\x5C\x83\x5C.wav"},
        {"", "\x83\x5C\x83\x5C", ".wav", {255, 5}, one_each, "\x83\x5C.wav"},
        {"", "\x83\x5C\x83\x5C", ".wav", {7, 255}, one_each, "\x83\x5C.wav"},
    };
    for (const Row& r : rows) {
        std::string name = names::out_name(r.head, r.part.data(), r.part.size(), r.tail, r.room,
                                           {cp932_char, r.units}, letters_kept);
        EXPECT_EQ(name, r.name) << hex_of(r.part) << r.room.bytes << " " << r.room.units;
    }
}

names::NameChar utf8_char(const char* p, unsigned left) { return names::name_char(p, left, true); }

// A character the platform's reading calls hidden becomes one '_', whatever
// its bytes.
TEST(HiddenChars, ANewNameMakesEachCharacterThePlatformHidesAnUnderscore) {
    struct Row {
        std::string part, name;
    } rows[] = {
        {"a\xC2\xAD" "b", "001_a_b.wav"},
        {"\xEF\xBB\xBF", "001__.wav"},
        {"a\xC2\xA0" "b", "001_a\xC2\xA0" "b.wav"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(names::out_name("001_", r.part.data(), r.part.size(), ".wav", {255, 255}, {utf8_char, bytes_of},
                                  letters_kept),
                  r.name)
            << hex_of(r.part);
    }
}

}  // namespace

namespace {

bool byte_less(const std::string& a, const std::string& b) { return a < b; }

// As a file system that ignores the case of ASCII letters compares.
bool ascii_case_less(const std::string& a, const std::string& b) {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    return lower(a) < lower(b);
}

// The names the numbering gives for each wanted name in turn, and the names
// the maker was asked for (the probes).
struct Numbered {
    std::vector<std::string> names;
    unsigned long probes = 0;
};

Numbered numbered(const std::vector<std::string>& wanted, names::NameLess less,
                  const std::set<std::string>& kept = {}) {
    names::NumberedNames numbering(less);
    Numbered result;
    for (const std::string& base : wanted) {
        result.names.push_back(numbering.take(
            [&](unsigned number) {
                ++result.probes;
                return number == 1 ? base : std::to_string(number) + "_" + base;
            },
            [&](const std::string& name) { return kept.count(name) == 0; }));
    }
    return result;
}

}  // namespace

// The first of a name keeps it, each next one takes the least number free;
// a name the caller keeps (an input) is stepped around as a taken one is, and
// two names the file system takes for one are one.
TEST(NumberedNames, TakeTheLeastFreeNumber) {
    struct Row {
        const char* label;
        std::vector<std::string> wanted;
        names::NameLess less;
        std::set<std::string> kept;
        std::vector<std::string> given;
    } rows[] = {
        {"distinct", {"a", "b"}, byte_less, {}, {"a", "b"}},
        {"repeated", {"a", "a", "a"}, byte_less, {}, {"a", "2_a", "3_a"}},
        {"a number's name listed", {"a", "2_a", "a"}, byte_less, {}, {"a", "2_a", "3_a"}},
        {"kept names stepped around", {"a", "a"}, byte_less, {"a", "3_a"}, {"2_a", "4_a"}},
        {"bytes tell case apart", {"A", "a"}, byte_less, {}, {"A", "a"}},
        {"a folding file system does not", {"A", "a", "B"}, ascii_case_less, {}, {"A", "2_a", "B"}},
        {"folded kept name", {"a"}, byte_less, {"A"}, {"a"}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(numbered(r.wanted, r.less, r.kept).names, r.given) << r.label;
    }
}

// 4,000 clips of one name cost two names made each (the name as it is, which
// keys its numbering, and the one taken), not the 8 million of a numbering
// that starts again from 1 for each; interleaved with another name too.
TEST(NumberedNames, ManyOfOneNameTakeOneProbeEach) {
    std::vector<std::string> wanted(4000, "clip");
    Numbered one = numbered(wanted, byte_less);
    EXPECT_EQ(one.probes, 2 * wanted.size() - 1);
    EXPECT_EQ(one.names.back(), "4000_clip");
    std::vector<std::string> mixed;
    for (unsigned k = 0; k < 2000; ++k) {
        mixed.push_back("a");
        mixed.push_back("2_a");
    }
    Numbered two = numbered(mixed, byte_less);
    EXPECT_EQ(std::set<std::string>(two.names.begin(), two.names.end()).size(), mixed.size());
    EXPECT_LE(two.probes, 3 * mixed.size());
}
