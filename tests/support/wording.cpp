// The tools' texts as written apart from text/*.texts (see wording.hpp):
// every text of wav2rom, whose texts are fixed; of the other tools, the texts
// their tests expect.
#include "wording.hpp"

#include <gtest/gtest.h>

// Keeps the expected texts in two constant tables, one Japanese and one English, and finds a text
// in them by name alone. wording() searches the first table and english_wording() the second, and
// each hands back a std::string copy that the caller may change. The templates worded(), said()
// and english_worded() take their printf formats from these two lookups. wav_kind() and
// parameter_refusal() build on wording(), so they give Japanese text in UTF-8. A name that is not
// found is recorded as a test failure at the lookup, which then returns normally.
const std::vector<ToolWording>& tool_wording() {
    // Being local to the function, the table is built when control first reaches it; at namespace
    // scope, a constant in another source file could be initialised first and read an unbuilt
    // vector. The conversions in a row fix the number, type and order of the arguments its callers
    // pass: filled() hands them to snprintf unchecked, so a %llu needs an unsigned long long and a
    // %s a C string. The seconds and thousandths in msg_rom_done are separate fields, and %03u
    // pads the latter: 2 and 5 print as 2.005, not 2.5.
    static const std::vector<ToolWording> table = {
        {"wav2rom",
         {{"usage",
           "【ﾊﾟﾗﾒｰﾀ】\n"
           "P1:出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾊﾟｽ名\n"
           "P2:出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のﾊﾟｽ名\n"
           "P3:入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のﾊﾟｽ名\n"
           "P4:変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps](1000～44100)\n"
           "P5:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)\n"},
          {"msg_rate_range", "変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps]が(1000～44100)の範囲でない P%u:%u\n"},
          {"msg_bits_value", "変換後の量子化ﾋﾞｯﾄ数が8･12･16の何れかでない P%u:%u\n"},
          {"msg_hex_fopen", "出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfopen()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_script_fopen", "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_list_fopen", "入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_hex_is_list", "出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)が入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)と同じﾌｧｲﾙである fname:%s\n"},
          {"msg_script_is_list", "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)が入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)と同じﾌｧｲﾙである fname:%s\n"},
          {"msg_script_is_hex", "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)が出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)と同じﾌｧｲﾙである fname:%s\n"},
          {"msg_list_fgets", "入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfgets()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_wav_fopen", "入力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_wav_fseek", "入力ﾌｧｲﾙ(WAV)のfseek()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_wav_close", "入力ﾌｧｲﾙ(WAV)のclose()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_hex_close", "出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のclose()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_script_close", "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_done", "HEXﾌｧｲﾙに%uﾊﾞｲﾄ出力しました\n"},
          {"msg_list_close", "入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_wav_fread", "入力(WAV)ﾌｧｲﾙのfread()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_riff", "入力ﾌｧｲﾙ(WAV)のRIFFﾍｯﾀﾞｴﾗｰ fname:%s\n"},
          {"msg_wave", "入力ﾌｧｲﾙ(WAV)のWAVEﾍｯﾀﾞｴﾗｰ fname:%s\n"},
          {"msg_fmt_size", "入力ﾌｧｲﾙ(WAV)のfmtﾁｬﾝｸﾊﾞｲﾄ数が18(ﾘﾆｱPCM)でない fname:%s\n"},
          {"msg_format_id", "入力ﾌｧｲﾙ(WAV)のﾌｫｰﾏｯﾄIDが1(ﾘﾆｱPCM)でない fname:%s\n"},
          {"msg_channels", "入力ﾌｧｲﾙ(WAV)のﾁｬﾝﾈﾙ数が1(ﾓﾉﾗﾙ)か2(ｽﾃﾚｵ)でない fname:%s\n"},
          {"msg_rate_zero", "入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが0である fname:%s\n"},
          {"msg_rate_100k", "入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが100kを超えている fname:%s\n"},
          {"msg_sample_bits", "入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾙ当たりﾋﾞｯﾄ数が8(ﾋﾞｯﾄ)または16(ﾋﾞｯﾄ)でない fname:%s\n"},
          {"msg_data_zero", "入力ﾌｧｲﾙ(WAV)の波形ﾃﾞｰﾀﾊﾞｲﾄ数が0である fname:%s\n"},
          {"msg_no_fmt", "入力ﾌｧｲﾙ(WAV)のdataﾁｬﾝｸの前にfmtﾁｬﾝｸが無い fname:%s\n"},
          {"msg_rate_low", "入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ指定値より小さい fname:%s\n"},
          {"msg_wav_ftell", "入力ﾌｧｲﾙ(WAV)のftell()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_chunk_id", "入力ﾌｧｲﾙ(WAV)のﾁｬﾝｸ識別子が規定外である fname:%s\n"},
          {"msg_script_fprintf", "出力ﾌｧｲﾙ(vosmacｽｸﾘﾌﾟﾄ)のfprintf()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_capacity", "合計ﾊﾞｲﾄ数が0x1000000を超えた\n"},
          {"msg_hex_fprintf", "出力(txt)ﾌｧｲﾙのfprintf()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_hex_tmp_write", "出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)の一時ﾌｧｲﾙのfwrite()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_hex_tmp_close", "出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)の一時ﾌｧｲﾙのclose()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_hex_rename", "出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のrename()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_script_tmp_write", "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の一時ﾌｧｲﾙのfwrite()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_script_tmp_close", "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の一時ﾌｧｲﾙのclose()ｴﾗｰ fname:%s errno:%d\n"},
          {"msg_script_rename", "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のrename()ｴﾗｰ fname:%s errno:%d\n"},
         }},
        {"rom2wav",
         {
             {"msg_rom_done", "WAVﾌｧｲﾙを%u個出力しました 合計ｻﾝﾌﾟﾙ数:%llu 合計時間:%llu.%03u秒\n"},
             {"msg_wavout_fopen", "出力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:%s errno:%d\n"},
             {"msg_wavout_fwrite", "出力ﾌｧｲﾙ(WAV)のfwrite()ｴﾗｰ fname:%s errno:%d\n"},
             {"msg_wavout_rename", "出力ﾌｧｲﾙ(WAV)のrename()ｴﾗｰ fname:%s errno:%d\n"},
             {"msg_wavout_close", "出力ﾌｧｲﾙ(WAV)のclose()ｴﾗｰ fname:%s errno:%d\n"},
             {"msg_pageout_fwrite", "出力ﾌｧｲﾙ(HTML)のfwrite()ｴﾗｰ fname:%s errno:%d\n"},
             {"msg_pageout_close", "出力ﾌｧｲﾙ(HTML)のclose()ｴﾗｰ fname:%s errno:%d\n"},
             {"msg_rom_folder_busy", "出力ﾌｫﾙﾀﾞ(WAV)は別のromfixかrom2wavが使用中 fname:%s\n"},
             {"msg_rom_folder_lock", "出力ﾌｫﾙﾀﾞ(WAV)のﾛｯｸｴﾗｰ fname:%s errno:%d\n"},
         }},
        {"romfix",
         {
             {"msg_fix_folder_busy", "出力ﾌｫﾙﾀﾞは別のromfixかrom2wavが使用中 fname:%s\n"},
             {"msg_fix_folder_lock", "出力ﾌｫﾙﾀﾞのﾛｯｸｴﾗｰ fname:%s errno:%d\n"},
         }},
        {"romplan",
         {
             {"msg_plan_verdict_ok", "  判定:変換できる\n"},
             {"msg_plan_kind_wav", "  形式:WAV %uHz %uﾁｬﾝﾈﾙ%s %uﾋﾞｯﾄ %s%s\n"},
             {"msg_plan_word_mono", "(ﾓﾉﾗﾙ)"},
             {"msg_plan_word_stereo", "(ｽﾃﾚｵ)"},
             {"msg_plan_word_none", ""},
             {"msg_plan_word_pcm", "整数PCM"},
             {"msg_plan_word_float", "浮動小数点"},
             {"msg_plan_word_alaw", "A-law"},
             {"msg_plan_word_mulaw", "μ-law"},
             {"msg_plan_word_adpcm", "ADPCM"},
             {"msg_plan_word_extensible", " (拡張形式)"},
             {"msg_plan_kind_wav_no_fmt", "  形式:WAVだがfmtﾁｬﾝｸが見つからない\n"},
             {"msg_plan_kind_mp3", "  形式:MP3\n"},
             {"msg_plan_kind_rifx", "  形式:RIFX(ﾋﾞｯｸﾞｴﾝﾃﾞｨｱﾝのWAV)\n"},
             {"msg_plan_kind_w64", "  形式:W64(Sony Wave64)\n"},
             {"msg_plan_kind_au", "  形式:AU(Sun/NeXT .snd)\n"},
             {"msg_plan_kind_caf", "  形式:CAF(Apple Core Audio)\n"},
             {"msg_plan_kind_voc", "  形式:VOC(Creative Voice)\n"},
             {"msg_plan_kind_ircam", "  形式:IRCAM(Berkeley/IRCAM/CARL)\n"},
             {"msg_plan_kind_nist", "  形式:NIST SPHERE\n"},
             {"msg_plan_kind_paf", "  形式:PAF(Ensoniq PARIS)\n"},
             {"msg_plan_kind_svx", "  形式:IFF 8SVX/16SV(Amiga)\n"},
             {"msg_plan_kind_sds", "  形式:SDS(MIDIｻﾝﾌﾟﾙﾀﾞﾝﾌﾟ)\n"},
             {"msg_plan_kind_mat5", "  形式:MAT5(MATLAB 5.0)\n"},
             {"msg_plan_kind_pvf", "  形式:PVF(Portable Voice Format)\n"},
             {"msg_plan_kind_xi", "  形式:XI(FastTracker 2)\n"},
             {"msg_plan_kind_wve", "  形式:WVE(Psion)\n"},
             {"msg_plan_kind_avr", "  形式:AVR(Audio Visual Research)\n"},
             {"msg_plan_kind_aiff", "  形式:AIFF\n"},
             {"msg_plan_kind_aifc", "  形式:AIFF-C\n"},
             {"msg_plan_kind_rf64", "  形式:RF64(4GB超のWAV)\n"},
             {"msg_plan_kind_flac", "  形式:FLAC\n"},
             {"msg_plan_kind_ogg", "  形式:Ogg\n"},
             {"msg_plan_kind_unknown", "  形式:音声ﾌｧｲﾙでない(先頭ﾊﾞｲﾄ %s)\n"},
             {"msg_plan_fix_none", "  対策:soxで読める音声ではないので変換ｺﾏﾝﾄﾞは無い\n"},
             {"msg_plan_fix_romfix", "  対策:romfixで直せる (ﾘｽﾄ全体のromfixｺﾏﾝﾄﾞは最後に示す)\n"},
             {"msg_plan_note_nul", "  注意:名前にNUL(0x00)がある: wav2romはその前までを名前として読む: %s\n"},
             {"msg_plan_note_nul_line", "注意:%u行目(%uﾊﾞｲﾄ)の先頭がNUL(0x00): wav2romは空行として読み飛ばす\n"},
             {"msg_plan_note_list_end", "注意:%u行目の'/'でﾘｽﾄが終わる: その後の%u行をwav2romは読まない\n"},
             {"msg_plan_note_list_end_unread",
              "注意:%u行目の'/'でﾘｽﾄが終わる: その後の行は読み取りｴﾗｰで数えられない errno:%d\n"},
             {"msg_plan_warn_pause",
              "  警告:ほぼ無音(全ｻﾝﾌﾟﾙが無音から%uﾋﾞｯﾄの±2ｽﾃｯﾌﾟ以内): 丸めかﾃﾞｨｻﾞの雑音だけで、wav2romはそれをﾌﾙｽｹｰﾙに伸張する\n"},
             {"msg_plan_warn_narrow", "  警告:ﾚﾍﾞﾙ範囲がﾌﾙｽｹｰﾙの1/16未満: 伸張で雑音が24dB以上増える\n"},
             {"msg_plan_warn_no_samples", "  警告:ｻﾝﾌﾟﾙ数が0: ｸﾘｯﾌﾟは空になる\n"},
             {"msg_plan_warn_silent", "  警告:ﾚﾍﾞﾙ範囲が空(ﾃﾞｼﾞﾀﾙ無音): 全ｻﾝﾌﾟﾙが0になる\n"},
             {"msg_plan_warn_no_clips", "警告:ﾘｽﾄにｸﾘｯﾌﾟが1つも無い: wav2romは空のｲﾒｰｼﾞを書く\n"},
             {"msg_plan_warned_clips", "警告のあるｸﾘｯﾌﾟ:%u個 (wav2romはそこで停止しないが、上の警告を確認する)\n"},
             {"msg_plan_result_ok", "結果:wav2romはこのﾘｽﾄを変換する\n"},
             {"msg_plan_result_stop", "結果:wav2romは[%03u]で停止する 停止の原因になるｸﾘｯﾌﾟ:%u個\n"},
         }},
    };
    // Callers get a reference to the one table, which stays const and is never resized, so
    // references to its rows hold until the statics are destroyed at exit. The name and utf8
    // pointers lead to string literals, which last as long as the program.
    return table;
}

// The English needs a table of its own because both languages use the same names:
// msg_plan_verdict_ok, for one, is in each. The lookups compare names only, so in a merged table
// the row that came first would answer for both languages. wav2rom has no entry here, as its texts
// are fixed Japanese.
const std::vector<ToolWording>& english_tool_wording() {
    // A text found in both tables must keep the same conversions in the same order, since a tool
    // fills either language with the same arguments. Percentages come as a whole part and a tenth
    // with %% for the sign: 12 and 5 in "%u.%u %%" print as "12.5 %". filled() returns a format
    // unchanged when it gets no fields, so a %% in a text without fields would stay doubled.
    // Adjacent literals join with nothing between them, so a text split over source lines carries
    // the space at the end of a piece.
    static const std::vector<ToolWording> table = {
        {"romplan",
         {
             {"plan_synopsis", "list-file rate bits"},
             {"plan_usage",
              "[Parameters]\n"
              "P1: path of the input file (the list of WAV file paths: wav2rom's P3)\n"
              "P2: sampling rate after conversion [sps] (1000 to 44100: wav2rom's P4)\n"
              "P3: bits per sample after conversion (8, 12 or 16: wav2rom's P5)\n"},
             {"msg_plan_clip", "[%03u] Name: %s\n"},
             {"msg_plan_note_cut",
              "  Note: a line longer than 254 bytes: its first 254 bytes are this name, the rest becomes the next name\n"},
             {"msg_plan_note_rest", "  Note: the rest of the line above, which was cut at 254 bytes\n"},
             {"msg_plan_note_list_end", "Note: the '/' on line %u ends the list: wav2rom reads none of the %u line(s) after it\n"},
             {"msg_plan_verdict_ok", "  Verdict: wav2rom converts this clip\n"},
             {"msg_plan_verdict_refused",
              "  Verdict: wav2rom stops here (the clips below are placed as if this line were not in the list)\n"},
             {"msg_plan_verdict_capacity",
              "  Verdict: wav2rom stops here, at its capacity check, which asks that address + samples be at most "
              "0x1000000 (the clips below are placed as if this line were not in the list)\n"},
             {"msg_plan_kind_wav", "  Format: WAV, %u Hz, channels: %u%s, %u bits, %s%s\n"},
             {"msg_plan_word_mono", " (mono)"},
             {"msg_plan_word_stereo", " (stereo)"},
             {"msg_plan_word_none", ""},
             {"msg_plan_word_pcm", "integer PCM"},
             {"msg_plan_kind_mp3", "  Format: MP3\n"},
             {"msg_plan_kind_unreadable", "  Format: cannot be read (a folder, or a file that cannot be read)\n"},
             {"msg_plan_fix_romfix",
              "  Fix: romfix can fix this clip (the romfix command for the whole list is shown at the end)\n"},
             {"msg_plan_fix_command", "  Fix: %s\n"},
             {"msg_plan_fix_name", "  Fix: check the name above (a path relative to the current folder)\n"},
             {"msg_plan_group",
              "  Averaging: %u frame(s) (%u sample(s)) per output sample: the clip's real rate is %u.%u Hz, the rate "
              "given %u Hz\n"},
             {"msg_plan_duration", "  Duration: %u.%03u s in the file, %u.%03u s on the device: %u.%u %% %s, plays %u.%u %% %s\n"},
             {"msg_plan_word_shorter", "shorter"},
             {"msg_plan_word_longer", "longer"},
             {"msg_plan_word_same_length", "off (the same length)"},
             {"msg_plan_word_slower", "slow and low"},
             {"msg_plan_word_faster", "fast and high"},
             {"msg_plan_word_same", "off (at its own speed)"},
             {"msg_plan_warn_rate",
              "  Warning: the length changes by %u.%u %%, the speed and pitch by %u.%u %% (the file's rate is not a whole "
              "multiple of the rate given)\n"},
             {"msg_plan_place", "  Address: 0x%06x, samples: %u, bytes: %llu (%u bits)\n"},
             {"msg_plan_level", "  Level range: 0x%04x to 0x%04x\n"},
             {"msg_plan_total", "Total: clips: %u, samples: %u, image bytes: %u (%u.%u %% of 0x1000000)\n"},
             {"msg_plan_total_width", "At %u bits: %llu bytes\n"},
             {"msg_plan_capacity_pass", "Capacity check: every clip passes\n"},
             {"msg_plan_note_romfix_all",
              "Note: romfix writes its new list only when it can fix every clip: first fix the files as advised above "
              "and write their new names in the list\n"},
             {"msg_plan_romfix_command", "Fix: %s\n"},
             {"msg_plan_warned_clips",
              "Clips with a warning: %u (wav2rom does not stop at them, but check the warnings above)\n"},
             {"msg_plan_result_ok", "Result: wav2rom converts this list\n"},
             {"msg_plan_result_stop", "Result: wav2rom stops at [%03u]; clips that make it stop: %u\n"},
             {"msg_plan_means_wav_fopen", "  wav2rom's message above means: the WAV file cannot be opened (fopen() error)\n"},
             {"msg_plan_means_wav_fseek", "  wav2rom's message above means: moving in the WAV file failed (fseek() error)\n"},
             {"msg_plan_means_wav_fread", "  wav2rom's message above means: reading the WAV file failed (fread() error)\n"},
             {"msg_plan_means_riff",
              "  wav2rom's message above means: the file does not start with a RIFF header: it is not a WAV file\n"},
             {"msg_plan_means_wave", "  wav2rom's message above means: the RIFF file is not of the WAVE type: it is not a WAV file\n"},
             {"msg_plan_means_fmt_size",
              "  wav2rom's message above means: the fmt chunk's size is not 18 (or 16) bytes, that of linear PCM\n"},
             {"msg_plan_means_format_id", "  wav2rom's message above means: the format tag is not 1 (linear PCM)\n"},
             {"msg_plan_means_channels",
              "  wav2rom's message above means: the file has neither 1 channel (mono) nor 2 (stereo)\n"},
             {"msg_plan_means_rate_zero", "  wav2rom's message above means: the file's sampling rate is 0\n"},
             {"msg_plan_means_rate_100k",
              "  wav2rom's message above means: the file's sampling rate is above 100k (100000 Hz)\n"},
             {"msg_plan_means_sample_bits",
              "  wav2rom's message above means: the file's bits per sample are neither 8 nor 16\n"},
             {"msg_plan_means_data_zero", "  wav2rom's message above means: the data chunk holds no bytes of samples\n"},
             {"msg_plan_means_no_fmt", "  wav2rom's message above means: there is no fmt chunk before the data chunk\n"},
             {"msg_plan_means_rate_low",
              "  wav2rom's message above means: the file's sampling rate is lower than the rate after conversion (P2)\n"},
             {"msg_plan_means_chunk_id",
              "  wav2rom's message above means: a chunk's identifier is none of those wav2rom takes (fmt, fact, data, "
              "LIST)\n"},
             {"msg_plan_means_capacity",
              "  wav2rom's message above means: the image's total of bytes would pass 0x1000000, its capacity\n"},
             {"msg_plan_means_list_fopen", "wav2rom's message above means: the list file cannot be opened (fopen() error)\n"},
             {"msg_plan_means_list_fgets", "wav2rom's message above means: reading the list file failed (fgets() error)\n"},
         }},
        {"rom2wav",
         {
             {"rom_usage",
              "[Parameters]\n"
              "P1: path of the input file (Intel HEX: wav2rom's P1)\n"
              "P2: path of the input file (vos_mac script: wav2rom's P2)\n"
              "P3: bits per sample of the image (8, 12 or 16: wav2rom's P5)\n"
              "P4: path of the output folder (WAV), which must exist\n"},
             {"msg_clip", "%03u address:0x%06x samples:%u rate:%u[sps] time:%u.%03us fname:%s\n"},
             {"msg_rom_done", "WAV files written:%u total samples:%llu total time:%llu.%03us\n"},
             {"msg_rom_folder", "Output folder (WAV) does not exist (make it first) fname:%s\n"},
             {"msg_hexin_fopen", "Input file (Intel HEX): fopen() error fname:%s errno:%d\n"},
             {"msg_hexin_checksum", "Input file (Intel HEX): the checksum does not match fname:%s line:%u\n"},
             {"msg_scriptin_width",
              "Input file (vos_mac script): the clips do not fit %u bits per sample (they fit %u: give "
              "that as P3) fname:%s line:%u\n"},
             {"page_lang", "en"},
             {"page_map", "Memory map"},
             {"page_clip_list", "Clip list"},
             {"page_head_number", "No."},
             {"page_head_rate", "Sampling<br>rate [sps]"},
             {"page_rest_list_head", "Clips %u to %u"},
         }},
        {"romfix",
         {
             {"fix_usage",
              "[Parameters]\n"
              "P1: the path of the input file (the list of WAV file paths; wav2rom's P3)\n"
              "P2: the sample rate after conversion [sps] (1000 to 44100) (wav2rom's P4)\n"
              "P3: the path of the output folder (made when missing; its parent must exist)\n"
              "--phase: the phase of the resampling filter: minimum (the default), intermediate or linear\n"},
             {"msg_fix_clip", "[%03u] Name: %s\n"},
             {"msg_fix_format", "  Format: %s / %s %uHz channels:%u\n"},
             {"msg_fix_time",
              "  Time: %u.%03us (%llu samples at %uHz), after conversion: %u.%03us (%u samples at %uHz)\n"},
             {"msg_fix_gain", "  Gain: %sdB\n"},
             {"msg_fix_copied", "  Done: copied byte for byte, as wav2rom can convert it as it is\n"},
             {"msg_fix_converted",
              "  Done: mixed to mono, resampled (libsoxr high quality, wide passband, %s), its peak brought "
              "just under full scale, reduced to 16 bits (TPDF dither)\n"},
             {"msg_fix_phase_minimum", "minimum phase"},
             {"msg_fix_pause",
              "  Silence: every sample lies within 2 steps of zero at the input's resolution (nothing but "
              "rounding and dither noise), so it is written as digital silence (all 0)\n"},
             {"msg_fix_output", "  Output: %s\n"},
             {"msg_fix_open", "  Error: the input file does not open: open() error errno:%d\n"},
             {"msg_fix_totals", "Total clips:%u converted:%u copied:%u failed:%u\n"},
             {"msg_fix_list_written",
              "New list: %s\nNext command (16 bits per sample as an example; 8 and 12 work too):\n%s\n"},
             {"msg_fix_no_list",
              "Some clips failed, so the new list (%s) is not written: fix or remove them (see Error: "
              "above) and run romfix again\n"},
             {"msg_fix_list_is_input",
              "Output file (list of WAV file paths) is the same file as the input file (list of WAV file "
              "paths): give another output folder fname:%s\n"},
             {"msg_fix_not_folder",
              "Output folder is not a folder (a file or something else has that name: give another path) "
              "fname:%s\n"},
         }},
    };
    return table;
}

// Searches tool by tool and row by row and returns at the first match. The tool's name plays no
// part, so a message name has to be unique across the whole Japanese table: if two tools had rows
// of the same name, the later one could never be reached. A name that only the English table
// holds, such as msg_plan_clip, is not found here.
std::string wording(const std::string& name) {
    // Both loops bind by const reference, so a lookup copies no rows; only the text that matches
    // is copied, when it is returned.
    for (const ToolWording& tool : tool_wording()) {
        for (const Wording& row : tool.rows) {
            // One side is a std::string, so == compares characters, not addresses; with two const
            // char* it would compare pointers. The match is exact, case included.
            if (row.name == name) return row.utf8;
        }
    }
    // ADD_FAILURE records a nonfatal failure and lets the function go on. FAIL or an ASSERT macro
    // would not compile here, because they return without a value and this function returns a
    // string. The calling test also goes on, so a comparison that fails after this one may be only
    // its consequence: look at this message first.
    ADD_FAILURE() << name << " is not in tests/support/wording.cpp";
    return "";
}

// Works as wording() does, on the English table, and does not fall back to the Japanese. A text
// that has only a Japanese row, such as msg_plan_kind_flac, therefore fails the test that asks for
// its English, instead of passing the wrong language on to a comparison.
std::string english_wording(const std::string& name) {
    for (const ToolWording& tool : english_tool_wording()) {
        for (const Wording& row : tool.rows) {
            if (row.name == name) return row.utf8;
        }
    }
    // Worded differently from the failure in wording(), so the test log tells which of the two
    // tables needs the row.
    ADD_FAILURE() << name << " has no English in tests/support/wording.cpp";
    return "";
}

// Makes the Japanese line from four lookups: the line's own format, inside worded(), and the words
// for channels, format and extensible chunk. format_word is the name of a row, not the word
// itself: msg_plan_word_pcm gives 整数PCM. For 44100, 2, 16 and that name, the line reads "  形式:WAV
// 44100Hz 2ﾁｬﾝﾈﾙ(ｽﾃﾚｵ) 16ﾋﾞｯﾄ 整数PCM" up to the last field.
std::string wav_kind(unsigned rate, unsigned channels, unsigned bits, const std::string& format_word,
                     bool extensible) {
    // Counts other than 1 and 2, 0 and 6 for example, share the msg_plan_word_none row; the number
    // itself is still printed from channels. The variable holds a row's name, a literal, so
    // keeping the pointer past this statement is fine.
    const char* channel_word = channels == 1   ? "msg_plan_word_mono"
                               : channels == 2 ? "msg_plan_word_stereo"
                                               : "msg_plan_word_none";
    // Each wording() call returns a temporary string, and its c_str() is valid only until this
    // whole expression ends. That is long enough for both snprintf passes in filled(), but a
    // pointer put in a variable beforehand would dangle. The arguments follow the format's order,
    // in which the channel word comes between the channel count and the bits; moving one would put
    // a number where %s expects a pointer.
    return worded("msg_plan_kind_wav", rate, channels, wording(channel_word).c_str(), bits,
                  wording(format_word).c_str(),
                  wording(extensible ? "msg_plan_word_extensible" : "msg_plan_word_none").c_str());
}

// Writes the parameter and its value into the format as text, without printf, so shown can be
// whatever the tool prints and need not fit a %u. p is the number in the tool under test: the rate
// is P4 for wav2rom but P2 for romplan. With msg_rate_range, 2 and "45000", the end of the text
// becomes "P2:45000" and its line end.
std::string parameter_refusal(const std::string& name, unsigned p, const std::string& shown) {
    std::string text = wording(name);
    // Has to match the rows character for character. msg_rate_range and msg_bits_value both end
    // with it before the LF; if their conversions change, this literal has to change with them.
    const std::string fields = "P%u:%u";
    std::size_t at = text.find(fields);
    // The check must come before the replace() below, which throws std::out_of_range when its
    // position is npos. Here a text without the two fields, msg_capacity for example, becomes a
    // test failure that names it.
    if (at == std::string::npos) {
        ADD_FAILURE() << name << " names no parameter";
        return "";
    }
    // Replaces the six characters of "P%u:%u" and keeps everything around them, the final LF
    // included. Only the local copy changes, so the table's row still has its conversions for the
    // next call. No formatting follows, so a % inside shown stays as it is.
    return text.replace(at, fields.size(), "P" + std::to_string(p) + ":" + shown);
}
