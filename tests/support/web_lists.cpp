/*
 * Makes reproducible lists of clips, stores them as a text table and rebuilds the clips' WAV files
 * from it. random_lists draws the lists from one seed, table_text writes them and table_lists
 * reads them back. A clip carries only its format, length and seed, from which made_wav draws the
 * samples again. list_bytes gives the list file that names the clips, and picked_name gives a
 * clip's name as UTF-8.
 */
#include "web_lists.hpp"

#include <sstream>
#include <stdexcept>

#include "percent_coding.hpp"
#include "tool_run.hpp"
#include "wav_writer.hpp"

namespace {

// splitmix64: fixed arithmetic, so the table is the same everywhere.
struct Draw {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must not be 0; the result runs from 0 to n - 1.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(next() % n); }
    template <class T, std::size_t N>
    T from(const T (&pool)[N]) { return pool[below(N)]; }
};

const std::uint32_t device_rates[] = {8000, 11025, 16000, 22050, 32000, 44100};
const std::uint32_t clip_rates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 88200, 96000};
// 表 and ソ end in the byte 0x5C in code page 932, a backslash in ASCII.
const char* const japanese_words[] = {"音声", "こんにちは", "テスト", "ｱｲｳｴｵ", "ありがとう", "表示", "ソフト", "準備完了"};
const char* const ascii_words[] = {"clip", "a b", "vox-", "Hello", "x"};
const unsigned widths[] = {8, 12, 16};

std::string to_cp932(const std::string& utf8) {
    std::string out;
    if (!converted_whole("CP932", "UTF-8", utf8, out)) throw std::runtime_error("not code page 932: " + utf8);
    return out;
}

// The number is the clip's place in its list, so names within a list differ even when the same
// word is drawn twice. Japanese names come in UTF-8 in one case and in code page 932 in the other.
std::string clip_name(Draw& draw, std::size_t index) {
    std::string number = std::to_string(index + 1);
    switch (draw.below(3)) {
        case 0: return draw.from(ascii_words) + number + (draw.below(4) ? ".wav" : ".WAV");
        case 1: return draw.from(japanese_words) + number + ".wav";
        default: return to_cp932(draw.from(japanese_words) + number + ".wav");
    }
}

// One clip in eight on average has 1 to 3 frames, one in eight 40000 to 79999, and the others 100
// to 12099.
std::uint32_t clip_frames(Draw& draw) {
    switch (draw.below(8)) {
        case 0: return 1 + draw.below(3);  // a clip of one to three frames
        case 1: return 40000 + draw.below(40000);
        default: return 100 + draw.below(12000);
    }
}

WebClip random_clip(Draw& draw, std::uint32_t device_rate, std::size_t index) {
    WebClip clip;
    clip.name = clip_name(draw, index);
    // Draws again until the clip's rate is no lower than the device's. This can end because 96000
    // is above all the device rates; for 44100 it takes 44100, 48000, 88200 or 96000.
    do {
        clip.rate = draw.from(clip_rates);
    } while (clip.rate < device_rate);
    clip.channels = static_cast<std::uint16_t>(1 + draw.below(2));
    clip.bits = draw.below(3) ? 16 : 8;
    clip.frames = clip_frames(draw);
    clip.seed = draw.next();
    return clip;
}

// Two separators in a row give an empty piece, but one at the end gives none: "a::b:" becomes "a",
// "" and "b".
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, by);) out.push_back(piece);
    return out;
}

}  // namespace

// One Draw serves all the lists in turn, so an added or moved draw changes what comes after it. A
// smaller count with the same seed gives the first lists of a larger one.
std::vector<WebList> random_lists(std::uint64_t seed, std::size_t count) {
    Draw draw{seed};
    std::vector<WebList> lists;
    while (lists.size() < count) {
        WebList list;
        list.rate = draw.from(device_rates);
        list.width = draw.from(widths);
        list.crlf = draw.below(2);
        std::size_t clips = 1 + draw.below(6);
        for (std::size_t k = 0; k < clips; ++k) list.clips.push_back(random_clip(draw, list.rate, k));
        lists.push_back(list);
    }
    return lists;
}

std::string table_text(const std::vector<WebList>& lists) {
    std::string out =
        "# rate width line-end clip...: one list a line, each clip NAME:RATE:CHANNELS:BITS:FRAMES:SEED,\n"
        "# the name's bytes percent-encoded. Made by random_lists(27, 24) (tests/support/web_lists.cpp).\n";
    for (const WebList& list : lists) {
        out += std::to_string(list.rate) + " " + std::to_string(list.width) + (list.crlf ? " crlf" : " lf");
        for (const WebClip& c : list.clips) {
            // Spaces part the clips and colons their fields, so a name such as "a b" has to be
            // encoded to come back whole. The order of fields must match table_lists.
            out += " " + percent_encoded(c.name) + ":" + std::to_string(c.rate) + ":" + std::to_string(c.channels) +
                   ":" + std::to_string(c.bits) + ":" + std::to_string(c.frames) + ":" + std::to_string(c.seed);
        }
        out += "\n";
    }
    return out;
}

std::vector<WebList> table_lists(const std::string& text) {
    std::vector<WebList> lists;
    for (const std::string& line : split(text, '\n')) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> words = split(line, ' ');
        // Rate, width and line end take three words, so a fourth is needed for the first clip.
        if (words.size() < 4) throw std::runtime_error("a list line without a clip: " + line);
        WebList list{static_cast<std::uint32_t>(std::stoul(words[0])), static_cast<unsigned>(std::stoul(words[1])),
                     words[2] == "crlf", {}};
        for (std::size_t k = 3; k < words.size(); ++k) {
            std::vector<std::string> f = split(words[k], ':');
            if (f.size() != 6) throw std::runtime_error("a clip is not six fields: " + words[k]);
            list.clips.push_back({percent_decoded(f[0]), static_cast<std::uint32_t>(std::stoul(f[1])),
                                  static_cast<std::uint16_t>(std::stoul(f[2])),
                                  static_cast<std::uint16_t>(std::stoul(f[3])),
                                  static_cast<std::uint32_t>(std::stoul(f[4])), std::stoull(f[5])});
        }
        lists.push_back(list);
    }
    return lists;
}

// Starts a new Draw from the clip's own seed, so the samples do not depend on the other clips or
// on the order in which files are made.
std::string made_wav(const WebClip& clip) {
    Draw draw{clip.seed};
    Wav wav;
    wav.rate = clip.rate;
    wav.channels = clip.channels;
    wav.bits = clip.bits;
    // Widened before the multiplication, so that the product is worked out in size_t.
    std::size_t samples = std::size_t{clip.frames} * clip.channels;
    if (clip.bits == 8) {
        for (std::size_t k = 0; k < samples; ++k) wav.data += static_cast<char>(draw.below(256));
    } else {
        for (std::size_t k = 0; k < samples; ++k) wav.data += le16(static_cast<std::uint16_t>(draw.next()));
    }
    return wav_bytes(wav);
}

std::string list_bytes(const WebList& list) {
    std::string out;
    for (const WebClip& c : list.clips) out += c.name + (list.crlf ? "\r\n" : "\n");
    return out;
}

// Converting from UTF-8 to itself serves as a check that the bytes are valid. It must come first,
// since the bytes of a UTF-8 name can also pass as code page 932 and would then turn into other
// characters.
std::string picked_name(const std::string& name) {
    std::string out;
    if (converted_whole("UTF-8", "UTF-8", name, out)) return name;
    if (converted_whole("UTF-8", "CP932", name, out)) return out;
    throw std::runtime_error("a name in neither encoding: " + name);
}
