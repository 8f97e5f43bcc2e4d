// Made from text/rom2wav.texts by text/make_texts: edit that file, not this one.
#include "page_texts.hpp"

namespace {

// ja  (the page's language, as its lang attribute names it)
// en
const char page_lang_ja[] = "ja";
const char page_lang_en[] = "en";

// rom2wav: 
// rom2wav: 
const char page_title_ja[] = "rom2wav: ";
const char page_title_en[] = "rom2wav: ";

// HEXファイル  (the HEX file wav2rom writes, as a page names it: rom2wav's, the browser page's link; shared: hex_file)
// HEX file
const char page_hex_ja[] = "HEX\343\203\225\343\202\241\343\202\244\343\203\253";
const char page_hex_en[] = "HEX file";

// vos_macスクリプト
// vos_mac script
const char page_script_ja[] = "vos_mac\343\202\271\343\202\257\343\203\252\343\203\227\343\203\210";
const char page_script_en[] = "vos_mac script";

// 量子化ビット数  (the samples' width, as a page names it: rom2wav's, the browser page's choice; shared: bits_per_sample)
// Bits per sample
const char page_bits_ja[] = "\351\207\217\345\255\220\345\214\226\343\203\223\343\203\203\343\203\210\346\225\260";
const char page_bits_en[] = "Bits per sample";

// クリップ数
// Clips
const char page_count_ja[] = "\343\202\257\343\203\252\343\203\203\343\203\227\346\225\260";
const char page_count_en[] = "Clips";

// 合計時間
// Total time
const char page_total_ja[] = "\345\220\210\350\250\210\346\231\202\351\226\223";
const char page_total_en[] = "Total time";

// イメージのバイト数  (the clips' bytes, as wav2rom counts them)
// Image size
const char page_bytes_ja[] = "\343\202\244\343\203\241\343\203\274\343\202\270\343\201\256\343\203\220\343\202\244\343\203\210\346\225\260";
const char page_bytes_en[] = "Image size";

// 0x1000000に占める割合
// Share of 0x1000000 bytes
const char page_share_ja[] = "0x1000000\343\201\253\345\215\240\343\202\201\343\202\213\345\211\262\345\220\210";
const char page_share_en[] = "Share of 0x1000000 bytes";

// パディング込みのバイト数  (the HEX file's data: the clips and the padding of the last record)
// Size with padding
const char page_padded_ja[] = "\343\203\221\343\203\207\343\202\243\343\203\263\343\202\260\350\276\274\343\201\277\343\201\256\343\203\220\343\202\244\343\203\210\346\225\260";
const char page_padded_en[] = "Size with padding";

// メモリマップ
// Memory map
const char page_map_ja[] = "\343\203\241\343\203\242\343\203\252\343\203\236\343\203\203\343\203\227";
const char page_map_en[] = "Memory map";

// イメージ部分の拡大: 
// The image part enlarged: 
const char page_zoom_ja[] = "\343\202\244\343\203\241\343\203\274\343\202\270\351\203\250\345\210\206\343\201\256\346\213\241\345\244\247: ";
const char page_zoom_en[] = "The image part enlarged: ";

// ～
//  to 
const char page_to_ja[] = "\357\275\236";
const char page_to_en[] = " to ";

// クリップ(隣り合うクリップは2色で交互に)
// Clip (neighbouring clips alternate between two colours)
const char page_key_clip_ja[] = "\343\202\257\343\203\252\343\203\203\343\203\227(\351\232\243\343\202\212\345\220\210\343\201\206\343\202\257\343\203\252\343\203\203\343\203\227\343\201\2572\350\211\262\343\201\247\344\272\244\344\272\222\343\201\253)";
const char page_key_clip_en[] = "Clip (neighbouring clips alternate between two colours)";

// クリップ外のデータ(パディングなど)
// Data outside the clips (padding and such)
const char page_key_pad_ja[] = "\343\202\257\343\203\252\343\203\203\343\203\227\345\244\226\343\201\256\343\203\207\343\203\274\343\202\277(\343\203\221\343\203\207\343\202\243\343\203\263\343\202\260\343\201\252\343\201\251)";
const char page_key_pad_en[] = "Data outside the clips (padding and such)";

// 未使用
// Unused
const char page_key_free_ja[] = "\346\234\252\344\275\277\347\224\250";
const char page_key_free_en[] = "Unused";

// クリップ一覧
// Clip list
const char page_clip_list_ja[] = "\343\202\257\343\203\252\343\203\203\343\203\227\344\270\200\350\246\247";
const char page_clip_list_en[] = "Clip list";

// 番号
// No.
const char page_head_number_ja[] = "\347\225\252\345\217\267";
const char page_head_number_en[] = "No.";

// 名前<br>(スクリプトのパス)
// Name<br>(path in the script)
const char page_head_name_ja[] = "\345\220\215\345\211\215<br>(\343\202\271\343\202\257\343\203\252\343\203\227\343\203\210\343\201\256\343\203\221\343\202\271)";
const char page_head_name_en[] = "Name<br>(path in the script)";

// アドレス
// Address
const char page_head_address_ja[] = "\343\202\242\343\203\211\343\203\254\343\202\271";
const char page_head_address_en[] = "Address";

// サンプル数
// Samples
const char page_head_samples_ja[] = "\343\202\265\343\203\263\343\203\227\343\203\253\346\225\260";
const char page_head_samples_en[] = "Samples";

// サンプリング<br>レート[sps]  (a header keeps to its lines, broken where <br> stands only)
// Sampling<br>rate [sps]
const char page_head_rate_ja[] = "\343\202\265\343\203\263\343\203\227\343\203\252\343\203\263\343\202\260<br>\343\203\254\343\203\274\343\203\210[sps]";
const char page_head_rate_en[] = "Sampling<br>rate [sps]";

// 時間[秒]
// Time [s]
const char page_head_time_ja[] = "\346\231\202\351\226\223[\347\247\222]";
const char page_head_time_en[] = "Time [s]";

// 振幅
// Level
const char page_head_level_ja[] = "\346\214\257\345\271\205";
const char page_head_level_en[] = "Level";

// 波形と再生
// Waveform and player
const char page_head_media_ja[] = "\346\263\242\345\275\242\343\201\250\345\206\215\347\224\237";
const char page_head_media_en[] = "Waveform and player";

// 振幅は、フルスケールに届かないクリップにだけ示します(wav2romはどのクリップもフルスケールまで伸長します)。  (above the table, where the level column stands)
// The level is shown only for clips that do not reach full scale (wav2rom stretches every clip to full scale).
const char page_level_note_ja[] = "\346\214\257\345\271\205\343\201\257\343\200\201\343\203\225\343\203\253\343\202\271\343\202\261\343\203\274\343\203\253\343\201\253\345\261\212\343\201\213\343\201\252\343\201\204\343\202\257\343\203\252\343\203\203\343\203\227\343\201\253\343\201\240\343\201\221\347\244\272\343\201\227\343\201\276\343\201\231(wav2rom\343\201\257\343\201\251\343\201\256\343\202\257\343\203\252\343\203\203\343\203\227\343\202\202\343\203\225\343\203\253\343\202\271\343\202\261\343\203\274\343\203\253\343\201\276\343\201\247\344\274\270\351\225\267\343\201\227\343\201\276\343\201\231)\343\200\202";
const char page_level_note_en[] = "The level is shown only for clips that do not reach full scale (wav2rom stretches every clip to full scale).";

// 秒
//  s
const char page_seconds_ja[] = "\347\247\222";
const char page_seconds_en[] = " s";

// バイト
//  bytes
const char page_byte_unit_ja[] = "\343\203\220\343\202\244\343\203\210";
const char page_byte_unit_en[] = " bytes";

// 最小値(0)または最大値(フルスケール)が3サンプル以上続く箇所: 
// Runs of 3 or more samples at the minimum (0) or the maximum (full scale): 
const char page_runs_ja[] = "\346\234\200\345\260\217\345\200\244(0)\343\201\276\343\201\237\343\201\257\346\234\200\345\244\247\345\200\244(\343\203\225\343\203\253\343\202\271\343\202\261\343\203\274\343\203\253)\343\201\2143\343\202\265\343\203\263\343\203\227\343\203\253\344\273\245\344\270\212\347\266\232\343\201\217\347\256\207\346\211\200: ";
const char page_runs_en[] = "Runs of 3 or more samples at the minimum (0) or the maximum (full scale): ";

// 箇所(クリッピング)
//  (clipping)
const char page_runs_unit_ja[] = "\347\256\207\346\211\200(\343\202\257\343\203\252\343\203\203\343\203\224\343\203\263\343\202\260)";
const char page_runs_unit_en[] = " (clipping)";

// 無音
// silent
const char page_silent_ja[] = "\347\204\241\351\237\263";
const char page_silent_en[] = "silent";

// Chromiumは3000sps未満のメディアを再生できません(WAVファイルはこのレートのままです)
// Chromium cannot play media below 3000 sps (the WAV file keeps this rate)
const char page_low_rate_ja[] = "Chromium\343\201\2573000sps\346\234\252\346\272\200\343\201\256\343\203\241\343\203\207\343\202\243\343\202\242\343\202\222\345\206\215\347\224\237\343\201\247\343\201\215\343\201\276\343\201\233\343\202\223(WAV\343\203\225\343\202\241\343\202\244\343\203\253\343\201\257\343\201\223\343\201\256\343\203\254\343\203\274\343\203\210\343\201\256\343\201\276\343\201\276\343\201\247\343\201\231)";
const char page_low_rate_en[] = "Chromium cannot play media below 3000 sps (the WAV file keeps this rate)";

// メモリマップには最初の%uクリップを1つずつ示し、クリップ%u～%u(%u個)は1つの区画にまとめています。
// The memory map shows the first %u clips one by one, and clips %u to %u (%u in all) as one block.
const char page_rest_map_ja[] = "\343\203\241\343\203\242\343\203\252\343\203\236\343\203\203\343\203\227\343\201\253\343\201\257\346\234\200\345\210\235\343\201\256%u\343\202\257\343\203\252\343\203\203\343\203\227\343\202\2221\343\201\244\343\201\232\343\201\244\347\244\272\343\201\227\343\200\201\343\202\257\343\203\252\343\203\203\343\203\227%u\357\275\236%u(%u\345\200\213)\343\201\2571\343\201\244\343\201\256\345\214\272\347\224\273\343\201\253\343\201\276\343\201\250\343\202\201\343\201\246\343\201\204\343\201\276\343\201\231\343\200\202";
const char page_rest_map_en[] = "The memory map shows the first %u clips one by one, and clips %u to %u (%u in all) as one block.";

// クリップ%u～%u
// Clips %u to %u
const char page_rest_list_head_ja[] = "\343\202\257\343\203\252\343\203\203\343\203\227%u\357\275\236%u";
const char page_rest_list_head_en[] = "Clips %u to %u";

// クリップ%u～%u(%u個)は波形と再生を省き、1行に1クリップを示します: 番号、アドレス、サンプル数、サンプリングレート[sps]、時間[秒]、振幅(フルスケールに届かないクリップのみ、ほかは-)、最小値または最大値が3サンプル以上続く箇所の数、名前(スクリプトのパス)。WAVファイルはこのページと同じフォルダにあります。
// Clips %u to %u (%u in all) are shown without waveform and player, one clip per line: number, address, samples, sampling rate [sps], time [s], level (only for a clip below full scale, else -), how many runs of 3 or more samples at the minimum or the maximum, name (path in the script). The WAV files are in the same folder as this page.
const char page_rest_list_ja[] = "\343\202\257\343\203\252\343\203\203\343\203\227%u\357\275\236%u(%u\345\200\213)\343\201\257\346\263\242\345\275\242\343\201\250\345\206\215\347\224\237\343\202\222\347\234\201\343\201\215\343\200\2011\350\241\214\343\201\2531\343\202\257\343\203\252\343\203\203\343\203\227\343\202\222\347\244\272\343\201\227\343\201\276\343\201\231: \347\225\252\345\217\267\343\200\201\343\202\242\343\203\211\343\203\254\343\202\271\343\200\201\343\202\265\343\203\263\343\203\227\343\203\253\346\225\260\343\200\201\343\202\265\343\203\263\343\203\227\343\203\252\343\203\263\343\202\260\343\203\254\343\203\274\343\203\210[sps]\343\200\201\346\231\202\351\226\223[\347\247\222]\343\200\201\346\214\257\345\271\205(\343\203\225\343\203\253\343\202\271\343\202\261\343\203\274\343\203\253\343\201\253\345\261\212\343\201\213\343\201\252\343\201\204\343\202\257\343\203\252\343\203\203\343\203\227\343\201\256\343\201\277\343\200\201\343\201\273\343\201\213\343\201\257-)\343\200\201\346\234\200\345\260\217\345\200\244\343\201\276\343\201\237\343\201\257\346\234\200\345\244\247\345\200\244\343\201\2143\343\202\265\343\203\263\343\203\227\343\203\253\344\273\245\344\270\212\347\266\232\343\201\217\347\256\207\346\211\200\343\201\256\346\225\260\343\200\201\345\220\215\345\211\215(\343\202\271\343\202\257\343\203\252\343\203\227\343\203\210\343\201\256\343\203\221\343\202\271)\343\200\202WAV\343\203\225\343\202\241\343\202\244\343\203\253\343\201\257\343\201\223\343\201\256\343\203\232\343\203\274\343\202\270\343\201\250\345\220\214\343\201\230\343\203\225\343\202\251\343\203\253\343\203\200\343\201\253\343\201\202\343\202\212\343\201\276\343\201\231\343\200\202";
const char page_rest_list_en[] = "Clips %u to %u (%u in all) are shown without waveform and player, one clip per line: number, address, samples, sampling rate [sps], time [s], level (only for a clip below full scale, else -), how many runs of 3 or more samples at the minimum or the maximum, name (path in the script). The WAV files are in the same folder as this page.";

}  // namespace

const char* page_lang = page_lang_ja;
const char* page_title = page_title_ja;
const char* page_hex = page_hex_ja;
const char* page_script = page_script_ja;
const char* page_bits = page_bits_ja;
const char* page_count = page_count_ja;
const char* page_total = page_total_ja;
const char* page_bytes = page_bytes_ja;
const char* page_share = page_share_ja;
const char* page_padded = page_padded_ja;
const char* page_map = page_map_ja;
const char* page_zoom = page_zoom_ja;
const char* page_to = page_to_ja;
const char* page_key_clip = page_key_clip_ja;
const char* page_key_pad = page_key_pad_ja;
const char* page_key_free = page_key_free_ja;
const char* page_clip_list = page_clip_list_ja;
const char* page_head_number = page_head_number_ja;
const char* page_head_name = page_head_name_ja;
const char* page_head_address = page_head_address_ja;
const char* page_head_samples = page_head_samples_ja;
const char* page_head_rate = page_head_rate_ja;
const char* page_head_time = page_head_time_ja;
const char* page_head_level = page_head_level_ja;
const char* page_head_media = page_head_media_ja;
const char* page_level_note = page_level_note_ja;
const char* page_seconds = page_seconds_ja;
const char* page_byte_unit = page_byte_unit_ja;
const char* page_runs = page_runs_ja;
const char* page_runs_unit = page_runs_unit_ja;
const char* page_silent = page_silent_ja;
const char* page_low_rate = page_low_rate_ja;
const char* page_rest_map = page_rest_map_ja;
const char* page_rest_list_head = page_rest_list_head_ja;
const char* page_rest_list = page_rest_list_ja;

void use_english_page_texts() {
    page_lang = page_lang_en;
    page_title = page_title_en;
    page_hex = page_hex_en;
    page_script = page_script_en;
    page_bits = page_bits_en;
    page_count = page_count_en;
    page_total = page_total_en;
    page_bytes = page_bytes_en;
    page_share = page_share_en;
    page_padded = page_padded_en;
    page_map = page_map_en;
    page_zoom = page_zoom_en;
    page_to = page_to_en;
    page_key_clip = page_key_clip_en;
    page_key_pad = page_key_pad_en;
    page_key_free = page_key_free_en;
    page_clip_list = page_clip_list_en;
    page_head_number = page_head_number_en;
    page_head_name = page_head_name_en;
    page_head_address = page_head_address_en;
    page_head_samples = page_head_samples_en;
    page_head_rate = page_head_rate_en;
    page_head_time = page_head_time_en;
    page_head_level = page_head_level_en;
    page_head_media = page_head_media_en;
    page_level_note = page_level_note_en;
    page_seconds = page_seconds_en;
    page_byte_unit = page_byte_unit_en;
    page_runs = page_runs_en;
    page_runs_unit = page_runs_unit_en;
    page_silent = page_silent_en;
    page_low_rate = page_low_rate_en;
    page_rest_map = page_rest_map_en;
    page_rest_list_head = page_rest_list_head_en;
    page_rest_list = page_rest_list_en;
}
