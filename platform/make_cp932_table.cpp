// Writes platform/cp932_table.cpp from the host's iconv (glibc's CP932), so
// that every platform without a converter of its own for the whole code page
// decodes and encodes it as glibc does. Run by platform/make_cp932_table.
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void stop(const char* what) {
    std::fprintf(stderr, "make_cp932_table: %s\n", what);
    std::exit(1);
}

iconv_t opened(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) stop("iconv_open failed");
    return cd;
}

// The first character of bytes as one code point, and how many bytes it took;
// 0 where iconv refuses it or finds it cut off.
std::size_t first_character(iconv_t cd, const std::string& bytes, char32_t& code) {
    if (iconv(cd, nullptr, nullptr, nullptr, nullptr) == static_cast<std::size_t>(-1)) stop("iconv reset failed");
    char* in = const_cast<char*>(bytes.data());
    std::size_t left = bytes.size();
    unsigned char out[4];
    char* at = reinterpret_cast<char*>(out);
    std::size_t room = sizeof out;  // one UTF-32 code point at most
    std::size_t done = iconv(cd, &in, &left, &at, &room);
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG && room == sizeof out) {
        if (errno != EILSEQ && errno != EINVAL) stop("iconv failed");
        return 0;
    }
    if (room != 0) stop("a character of other than one code point");
    code = static_cast<char32_t>(out[0]) << 24 | out[1] << 16 | out[2] << 8 | out[3];
    if (code > 0xFFFF) stop("a code point beyond the Basic Multilingual Plane");
    return bytes.size() - left;
}

// The code page's bytes for code; written false where iconv has none.
std::string encoded(iconv_t cd, char32_t code, bool& written) {
    if (iconv(cd, nullptr, nullptr, nullptr, nullptr) == static_cast<std::size_t>(-1)) stop("iconv reset failed");
    unsigned char in32[4] = {static_cast<unsigned char>(code >> 24), static_cast<unsigned char>(code >> 16),
                             static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code)};
    char* in = reinterpret_cast<char*>(in32);
    std::size_t left = sizeof in32;
    char out[8];
    char* at = out;
    std::size_t room = sizeof out;
    written = iconv(cd, &in, &left, &at, &room) != static_cast<std::size_t>(-1);
    if (!written) {
        if (errno != EILSEQ && errno != EINVAL) stop("iconv failed");
        return "";
    }
    if (iconv(cd, nullptr, nullptr, &at, &room) == static_cast<std::size_t>(-1)) stop("iconv flush failed");
    return std::string(out, static_cast<std::size_t>(at - out));
}

struct Tables {
    char32_t single[256];  // 0xFFFF: not a character alone
    std::vector<unsigned> leads;
    std::vector<std::vector<char32_t>> rows;  // per lead, per second byte; 0xFFFF: none
    unsigned first_trail = 0xFF, last_trail = 0;
    std::vector<std::pair<char32_t, unsigned>> encodings;  // code point, bytes (high byte first)
    std::vector<std::pair<char32_t, unsigned>> look_alikes;  // written, but read back as another
    char32_t dropped_first = 0, dropped_last = 0;           // written as nothing
};

void decode_all(Tables& t) {
    iconv_t cd = opened("UTF-32BE", "CP932");
    for (unsigned b = 0; b < 256; ++b) {
        char32_t code = 0;
        std::string one(1, static_cast<char>(b));
        t.single[b] = first_character(cd, one, code) == 1 ? code : 0xFFFF;
        if (t.single[b] != 0xFFFF) continue;
        std::vector<char32_t> row(256, 0xFFFF);
        bool any = false;
        for (unsigned s = 0; s < 256; ++s) {
            std::string two{static_cast<char>(b), static_cast<char>(s)};
            if (first_character(cd, two, code) != 2) continue;
            row[s] = code;
            any = true;
            if (s < t.first_trail) t.first_trail = s;
            if (s > t.last_trail) t.last_trail = s;
        }
        if (!any) continue;
        t.leads.push_back(b);
        t.rows.push_back(row);
    }
    if (iconv_close(cd) != 0) stop("iconv_close failed");
}

char32_t decoded(const Tables& t, const std::string& bytes) {
    unsigned b = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) return t.single[b];
    for (std::size_t i = 0; i < t.leads.size(); ++i)
        if (t.leads[i] == b) return t.rows[i][static_cast<unsigned char>(bytes[1])];
    return 0xFFFF;
}

// Only the mappings that come back to the same character: a look-alike's are refused.
void encode_all(Tables& t) {
    iconv_t cd = opened("CP932", "UTF-32BE");
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) continue;
        bool written = false;
        std::string bytes = encoded(cd, code, written);
        if (!written) continue;
        if (bytes.empty()) {
            if (t.dropped_last != 0 && t.dropped_last + 1 != code) stop("code points written as nothing apart");
            if (t.dropped_last == 0) t.dropped_first = code;
            t.dropped_last = code;
            continue;
        }
        if (bytes.size() > 2) stop("a code point written as more than two bytes");
        unsigned value = static_cast<unsigned char>(bytes[0]);
        if (bytes.size() == 2) value = value << 8 | static_cast<unsigned char>(bytes[1]);
        (decoded(t, bytes) == code ? t.encodings : t.look_alikes).emplace_back(code, value);
    }
    if (iconv_close(cd) != 0) stop("iconv_close failed");
}

void write(const Tables& t) {
    std::printf("// Made by platform/make_cp932_table from glibc's iconv (CP932); do not edit.\n");
    std::printf("#include \"cp932_table.hpp\"\n\nnamespace platform {\n\n");
    std::printf("static_assert(cp932_lead_count == %zu && cp932_first_trail == 0x%02X && cp932_trail_count == %u &&\n"
                "              cp932_encoding_count == %zu && cp932_look_alike_count == %zu &&\n"
                "              cp932_dropped_first == 0x%X && cp932_dropped_last == 0x%X,\n"
                "              \"cp932_table.hpp's counts are this table's\");\n\n",
                t.leads.size(), t.first_trail, t.last_trail - t.first_trail + 1, t.encodings.size(),
                t.look_alikes.size(), static_cast<unsigned>(t.dropped_first), static_cast<unsigned>(t.dropped_last));
    std::printf("const char16_t cp932_single[256] = {");
    for (unsigned b = 0; b < 256; ++b) std::printf("%s0x%04X,", b % 12 ? " " : "\n    ", static_cast<unsigned>(t.single[b]));
    std::printf("\n};\n\nconst unsigned char cp932_lead_row[256] = {");
    for (unsigned b = 0; b < 256; ++b) {
        unsigned row = 0;
        for (std::size_t i = 0; i < t.leads.size(); ++i)
            if (t.leads[i] == b) row = static_cast<unsigned>(i) + 1;
        std::printf("%s%u,", b % 16 ? " " : "\n    ", row);
    }
    std::printf("\n};\n\nconst char16_t cp932_pairs[cp932_lead_count][cp932_trail_count] = {\n");
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        std::printf("    {  // lead 0x%02X", t.leads[i]);
        for (unsigned s = t.first_trail; s <= t.last_trail; ++s)
            std::printf("%s0x%04X,", (s - t.first_trail) % 12 ? " " : "\n        ", static_cast<unsigned>(t.rows[i][s]));
        std::printf("\n    },\n");
    }
    std::printf("};\n\nconst Cp932Encoding cp932_encodings[cp932_encoding_count] = {");
    for (std::size_t i = 0; i < t.encodings.size(); ++i)
        std::printf("%s{0x%04X, 0x%04X},", i % 6 ? " " : "\n    ", static_cast<unsigned>(t.encodings[i].first),
                    t.encodings[i].second);
    std::printf("\n};\n\nconst Cp932Encoding cp932_look_alikes[cp932_look_alike_count] = {");
    for (std::size_t i = 0; i < t.look_alikes.size(); ++i)
        std::printf("%s{0x%04X, 0x%04X},", i % 6 ? " " : "\n    ", static_cast<unsigned>(t.look_alikes[i].first),
                    t.look_alikes[i].second);
    std::printf("\n};\n\n}  // namespace platform\n");
}

}  // namespace

int main() {
    Tables t;
    decode_all(t);
    encode_all(t);
    write(t);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) stop("writing failed");
    return 0;
}
