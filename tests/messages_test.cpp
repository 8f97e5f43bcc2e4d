// Every console text of the tools against its wording in UTF-8: the texts
// are code page 932 bytes that a reviewer reads in the comment beside each,
// and this keeps the two the same, for the texts no run can provoke too (a
// close or ftell that fails on a file already read). A new message is one
// more row.
#include <gtest/gtest.h>

#include <string>

#include "../text/messages.hpp"
#include "../text/rom2wav_messages.hpp"
#include "../text/romplan_messages.hpp"
#include "tool_run.hpp"

namespace {

struct Message {
    const char* name;
    const char* bytes;  // as the tool prints it
    const char* utf8;   // its wording, LF for each CR LF
};

void PrintTo(const Message& row, std::ostream* os) { *os << row.name; }

#define MESSAGE(text, utf8) Message{#text, text, utf8}

const Message wav2rom_messages[] = {
    MESSAGE(usage,
            "【ﾊﾟﾗﾒｰﾀ】\n"
            "P1:出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾊﾟｽ名\n"
            "P2:出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のﾊﾟｽ名\n"
            "P3:入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のﾊﾟｽ名\n"
            "P4:変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps](1000～44100)\n"
            "P5:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)\n"),
    MESSAGE(msg_rate_range, "変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps]が(1000～44100)の範囲でない P4:%u\n"),
    MESSAGE(msg_bits_value, "変換後の量子化ﾋﾞｯﾄ数が8･12･16の何れかでない P5:%u\n"),
    MESSAGE(msg_hex_fopen, "出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfopen()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_script_fopen, "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_list_fopen, "入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_hex_is_list, "出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)が入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)と同じﾌｧｲﾙである fname:%s\n"),
    MESSAGE(msg_script_is_list, "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)が入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)と同じﾌｧｲﾙである fname:%s\n"),
    MESSAGE(msg_script_is_hex, "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)が出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)と同じﾌｧｲﾙである fname:%s\n"),
    MESSAGE(msg_list_fgets, "入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfgets()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_wav_fopen, "入力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_wav_fseek, "入力ﾌｧｲﾙ(WAV)のfseek()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_wav_close, "入力ﾌｧｲﾙ(WAV)のclose()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_hex_close, "出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のclose()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_script_close, "出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_done, "HEXﾌｧｲﾙに%uﾊﾞｲﾄ出力しました\n"),
    MESSAGE(msg_list_close, "入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_wav_fread, "入力(WAV)ﾌｧｲﾙのfread()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_riff, "入力ﾌｧｲﾙ(WAV)のRIFFﾍｯﾀﾞｴﾗｰ fname:%s\n"),
    MESSAGE(msg_wave, "入力ﾌｧｲﾙ(WAV)のWAVEﾍｯﾀﾞｴﾗｰ fname:%s\n"),
    MESSAGE(msg_fmt_size, "入力ﾌｧｲﾙ(WAV)のfmtﾁｬﾝｸﾊﾞｲﾄ数が18(ﾘﾆｱPCM)でない fname:%s\n"),
    MESSAGE(msg_format_id, "入力ﾌｧｲﾙ(WAV)のﾌｫｰﾏｯﾄIDが1(ﾘﾆｱPCM)でない fname:%s\n"),
    MESSAGE(msg_channels, "入力ﾌｧｲﾙ(WAV)のﾁｬﾝﾈﾙ数が1(ﾓﾉﾗﾙ)か2(ｽﾃﾚｵ)でない fname:%s\n"),
    MESSAGE(msg_rate_zero, "入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが0である fname:%s\n"),
    MESSAGE(msg_rate_100k, "入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが100kを超えている fname:%s\n"),
    MESSAGE(msg_sample_bits, "入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾙ当たりﾋﾞｯﾄ数が8(ﾋﾞｯﾄ)または16(ﾋﾞｯﾄ)でない fname:%s\n"),
    MESSAGE(msg_data_zero, "入力ﾌｧｲﾙ(WAV)の波形ﾃﾞｰﾀﾊﾞｲﾄ数が0である fname:%s\n"),
    MESSAGE(msg_no_fmt, "入力ﾌｧｲﾙ(WAV)のdataﾁｬﾝｸの前にfmtﾁｬﾝｸが無い fname:%s\n"),
    MESSAGE(msg_rate_low, "入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ指定値より小さい fname:%s\n"),
    MESSAGE(msg_wav_ftell, "入力ﾌｧｲﾙ(WAV)のftell()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_chunk_id, "入力ﾌｧｲﾙ(WAV)のﾁｬﾝｸ識別子が規定外である fname:%s\n"),
    MESSAGE(msg_script_fprintf, "出力ﾌｧｲﾙ(vosmacｽｸﾘﾌﾟﾄ)のfprintf()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_capacity, "合計ﾊﾞｲﾄ数が0x1000000を超えた\n"),
    MESSAGE(msg_hex_fprintf, "出力(txt)ﾌｧｲﾙのfprintf()ｴﾗｰ fname:%s errno:%d\n"),
};

const Message rom2wav_messages[] = {
    MESSAGE(rom_usage,
            "【ﾊﾟﾗﾒｰﾀ】\n"
            "P1:入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾊﾟｽ名\n"
            "P2:入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のﾊﾟｽ名\n"
            "P3:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)\n"
            "P4:出力ﾌｫﾙﾀﾞ(WAV)のﾊﾟｽ名\n"),
    MESSAGE(msg_rom_bits, "変換後の量子化ﾋﾞｯﾄ数が8･12･16の何れかでない P3:%u\n"),
    MESSAGE(msg_rom_folder, "出力ﾌｫﾙﾀﾞ(WAV)が存在しない fname:%s\n"),
    MESSAGE(msg_rom_signals, "出力ﾌｫﾙﾀﾞ(WAV)のsigaction()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_hexin_fopen, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfopen()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_hexin_fread, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfread()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_hexin_close, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のclose()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_hexin_char, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾚｺｰﾄﾞに不正な文字がある fname:%s line:%u\n"),
    MESSAGE(msg_hexin_length, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾚｺｰﾄﾞ長が不正である fname:%s line:%u\n"),
    MESSAGE(msg_hexin_checksum, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾁｪｯｸｻﾑが一致しない fname:%s line:%u\n"),
    MESSAGE(msg_hexin_type, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾚｺｰﾄﾞﾀｲﾌﾟが規定外である fname:%s line:%u\n"),
    MESSAGE(msg_hexin_no_end, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のｴﾝﾄﾞﾚｺｰﾄﾞが無い fname:%s line:%u\n"),
    MESSAGE(msg_hexin_after_end, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のｴﾝﾄﾞﾚｺｰﾄﾞの後にﾚｺｰﾄﾞがある fname:%s line:%u\n"),
    MESSAGE(msg_hexin_address, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のｱﾄﾞﾚｽが0x2000000以上である fname:%s line:%u\n"),
    MESSAGE(msg_hexin_segment, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾃﾞｰﾀがｾｸﾞﾒﾝﾄの終わりを越える fname:%s line:%u\n"),
    MESSAGE(msg_hexin_overlap, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)の同じｱﾄﾞﾚｽに異なるﾃﾞｰﾀがある fname:%s line:%u line:%u\n"),
    MESSAGE(msg_hexin_fseek, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfseek()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_hexin_changed, "入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)が読込み中に変更された fname:%s\n"),
    MESSAGE(msg_scriptin_fopen, "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_scriptin_fread, "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfread()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_scriptin_close, "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_scriptin_line, "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の行の書式が不正である fname:%s line:%u\n"),
    MESSAGE(msg_scriptin_odd, "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のｻﾝﾌﾟﾙ数が12ﾋﾞｯﾄで奇数である fname:%s line:%u\n"),
    MESSAGE(msg_scriptin_beyond, "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の波形ﾃﾞｰﾀがHEXﾌｧｲﾙの範囲外である fname:%s line:%u\n"),
    MESSAGE(msg_scriptin_fseek, "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfseek()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_scriptin_layout, "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の波形ﾃﾞｰﾀの並びがHEXﾌｧｲﾙと合わない fname:%s line:%u\n"),
    MESSAGE(msg_scriptin_width, "入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の波形ﾃﾞｰﾀの並びが量子化ﾋﾞｯﾄ数%uと合わない(%uなら合う) fname:%s line:%u\n"),
    MESSAGE(msg_wavout_fopen, "出力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_wavout_fwrite, "出力ﾌｧｲﾙ(WAV)のfwrite()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_wavout_close, "出力ﾌｧｲﾙ(WAV)のclose()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_wavout_rename, "出力ﾌｧｲﾙ(WAV)のrename()ｴﾗｰ fname:%s errno:%d\n"),
    MESSAGE(msg_clip, "%03u ｱﾄﾞﾚｽ:0x%06x ｻﾝﾌﾟﾙ数:%u ｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ:%u[sps] 時間:%u.%03u秒 fname:%s\n"),
    MESSAGE(msg_rom_done, "WAVﾌｧｲﾙを%u個出力しました 合計ｻﾝﾌﾟﾙ数:%llu 合計時間:%llu.%03u秒\n"),
};

const Message romplan_messages[] = {
    MESSAGE(plan_usage,
            "【ﾊﾟﾗﾒｰﾀ】\n"
            "P1:入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のﾊﾟｽ名(wav2romのP3)\n"
            "P2:変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps](1000～44100)(wav2romのP4)\n"
            "P3:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)(wav2romのP5)\n"),
    MESSAGE(msg_plan_clip, "[%03u] 名前:%s\n"),
    MESSAGE(msg_plan_note_bom, "  注意:名前の先頭にBOM(EF BB BF)がある: ﾒﾓ帳のUTF-8保存で付き、wav2romは名前の一部として開く\n"),
    MESSAGE(msg_plan_note_lead_blank, "  注意:名前の先頭に空白かﾀﾌﾞが%u個ある\n"),
    MESSAGE(msg_plan_note_trail_blank, "  注意:名前の末尾に空白かﾀﾌﾞが%u個ある\n"),
    MESSAGE(msg_plan_note_cr, "  注意:名前にCRがある(LFの直前でないCRは名前の一部)\n"),
    MESSAGE(msg_plan_note_control, "  注意:名前に制御ﾊﾞｲﾄ0x%02xがある\n"),
    MESSAGE(msg_plan_note_cut, "  注意:254ﾊﾞｲﾄを超える行: 最初の254ﾊﾞｲﾄがこの名前、残りは次の名前になる\n"),
    MESSAGE(msg_plan_note_rest, "  注意:254ﾊﾞｲﾄで切られた前の行の残り\n"),
    MESSAGE(msg_plan_verdict_ok, "  判定:変換できる\n"),
    MESSAGE(msg_plan_verdict_refused, "  判定:wav2romはここで停止する (以降のｸﾘｯﾌﾟはこの行が無いものとして配置)\n"),
    MESSAGE(msg_plan_verdict_capacity,
            "  判定:wav2romの容量ﾁｪｯｸ(ｱﾄﾞﾚｽ+ｻﾝﾌﾟﾙ数が0x1000000以下)で停止する (以降のｸﾘｯﾌﾟはこの行が無いものとして配置)\n"),
    MESSAGE(msg_plan_unread_fifo, "  wav2romの動作:書き込み側を待って届いたﾊﾞｲﾄを読む (遅くともdataﾁｬﾝｸでftell()かfseek()のｴﾗｰ errno:29 になり停止する)\n"),
    MESSAGE(msg_plan_unread_device, "  wav2romの動作:ﾃﾞﾊﾞｲｽから読む (結果はﾃﾞﾊﾞｲｽが返すﾊﾞｲﾄ次第で、待ち続けることもある)\n"),
    MESSAGE(msg_plan_kind_wav, "  形式:WAV %uHz %uﾁｬﾝﾈﾙ%s %uﾋﾞｯﾄ %s%s\n"),
    MESSAGE(msg_plan_word_mono, "(ﾓﾉﾗﾙ)"),
    MESSAGE(msg_plan_word_stereo, "(ｽﾃﾚｵ)"),
    MESSAGE(msg_plan_word_none, ""),
    MESSAGE(msg_plan_word_pcm, "整数PCM"),
    MESSAGE(msg_plan_word_float, "浮動小数点"),
    MESSAGE(msg_plan_word_alaw, "A-law"),
    MESSAGE(msg_plan_word_mulaw, "μ-law"),
    MESSAGE(msg_plan_word_adpcm, "ADPCM"),
    MESSAGE(msg_plan_word_mpeg, "MPEG圧縮"),
    MESSAGE(msg_plan_word_other_format, "ﾌｫｰﾏｯﾄID 0x%04x"),
    MESSAGE(msg_plan_word_extensible, " (拡張形式)"),
    MESSAGE(msg_plan_kind_wav_no_fmt, "  形式:WAVだがfmtﾁｬﾝｸが見つからない\n"),
    MESSAGE(msg_plan_kind_mp3_id3, "  形式:MP3(ID3ﾀｸﾞ付き)\n"),
    MESSAGE(msg_plan_kind_mp3, "  形式:MP3\n"),
    MESSAGE(msg_plan_kind_flac, "  形式:FLAC\n"),
    MESSAGE(msg_plan_kind_ogg, "  形式:Ogg\n"),
    MESSAGE(msg_plan_kind_aiff, "  形式:AIFF\n"),
    MESSAGE(msg_plan_kind_aifc, "  形式:AIFF-C\n"),
    MESSAGE(msg_plan_kind_rf64, "  形式:RF64(4GB超のWAV)\n"),
    MESSAGE(msg_plan_kind_riff_other, "  形式:RIFFだがWAVEでない(%s)\n"),
    MESSAGE(msg_plan_kind_empty, "  形式:空のﾌｧｲﾙ(0ﾊﾞｲﾄ)\n"),
    MESSAGE(msg_plan_kind_unknown, "  形式:音声ﾌｧｲﾙでない(先頭ﾊﾞｲﾄ %s)\n"),
    MESSAGE(msg_plan_kind_unreadable, "  形式:読めない(ﾌｫﾙﾀﾞか読み取りできないﾌｧｲﾙ)\n"),
    MESSAGE(msg_plan_kind_fifo, "  形式:FIFO(名前付きﾊﾟｲﾌﾟ) romplanは読まない\n"),
    MESSAGE(msg_plan_kind_device, "  形式:ﾃﾞﾊﾞｲｽ romplanは読まない\n"),
    MESSAGE(msg_plan_fix_command, "  対策:%s\n"),
    MESSAGE(msg_plan_fix_none, "  対策:soxで読める音声ではないので変換ｺﾏﾝﾄﾞは無い\n"),
    MESSAGE(msg_plan_fix_name, "  対策:上の名前(ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽ)を確認する\n"),
    MESSAGE(msg_plan_fix_regular, "  対策:通常のﾌｧｲﾙにしてその名前をﾘｽﾄに書く\n"),
    MESSAGE(msg_plan_fix_rename,
            "  対策:ﾌｧｲﾙ名を変える (制御文字･見えない文字･不正なﾊﾞｲﾄを含む名前にｺﾏﾝﾄﾞは示さない) 名前:%s\n"),
    MESSAGE(msg_plan_group, "  ｸﾞﾙｰﾌﾟ:%uﾌﾚｰﾑ(%uｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:%u.%uHz 指定:%uHz\n"),
    MESSAGE(msg_plan_duration, "  時間:%u.%03u秒 機器上:%u.%03u秒 %c%u.%u%% %s\n"),
    MESSAGE(msg_plan_word_slower, "遅く低い音"),
    MESSAGE(msg_plan_word_faster, "速く高い音"),
    MESSAGE(msg_plan_word_same, "同じ速さ"),
    MESSAGE(msg_plan_warn_rate, "  警告:速さと音の高さが%u.%u%%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n"),
    MESSAGE(msg_plan_place, "  ｱﾄﾞﾚｽ:0x%06x ｻﾝﾌﾟﾙ数:%u ﾊﾞｲﾄ数:%llu(%uﾋﾞｯﾄ)\n"),
    MESSAGE(msg_plan_unplaced, "  ｻﾝﾌﾟﾙ数:%u ﾊﾞｲﾄ数:%llu(%uﾋﾞｯﾄ) 配置されない\n"),
    MESSAGE(msg_plan_level, "  ﾚﾍﾞﾙ範囲:0x%04x～0x%04x\n"),
    MESSAGE(msg_plan_warn_no_samples, "  警告:ｻﾝﾌﾟﾙ数が0: ｸﾘｯﾌﾟは空になる\n"),
    MESSAGE(msg_plan_warn_silent, "  警告:ﾚﾍﾞﾙ範囲が空(ﾃﾞｼﾞﾀﾙ無音): 全ｻﾝﾌﾟﾙが0になる\n"),
    MESSAGE(msg_plan_warn_narrow, "  警告:ﾚﾍﾞﾙ範囲がﾌﾙｽｹｰﾙの1/16未満: 伸張で雑音が24dB以上増える\n"),
    MESSAGE(msg_plan_total, "合計 ｸﾘｯﾌﾟ数:%u ｻﾝﾌﾟﾙ数:%u ｲﾒｰｼﾞﾊﾞｲﾄ数:%u(0x1000000の%u.%u%%)\n"),
    MESSAGE(msg_plan_total_width, "%uﾋﾞｯﾄなら:%lluﾊﾞｲﾄ\n"),
    MESSAGE(msg_plan_capacity_stop, "容量ﾁｪｯｸで停止するｸﾘｯﾌﾟ:[%03u] %s\n"),
    MESSAGE(msg_plan_capacity_pass, "容量ﾁｪｯｸ:全ｸﾘｯﾌﾟ通過\n"),
    MESSAGE(msg_plan_warn_image_size, "警告:ｲﾒｰｼﾞが0x1000000ﾊﾞｲﾄを超える: 24ﾋﾞｯﾄのｱﾄﾞﾚｽでは届かない\n"),
    MESSAGE(msg_plan_warn_utf8, "警告:ﾘｽﾄがUTF-8に見える: Windows版wav2romはCP932として読むので日本語の名前が開けない\n"),
    MESSAGE(msg_plan_result_ok, "結果:wav2romはこのﾘｽﾄを変換する\n"),
    MESSAGE(msg_plan_result_stop, "結果:wav2romは[%03u]で停止する 問題のあるｸﾘｯﾌﾟ:%u個\n"),
};

class Messages : public ::testing::TestWithParam<Message> {};

TEST_P(Messages, AreTheirWordingInCodePage932) {
    const Message& row = GetParam();
    EXPECT_EQ(std::string(row.bytes), cp932(row.utf8));
}

std::string name_of(const ::testing::TestParamInfo<Message>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Wav2rom, Messages, ::testing::ValuesIn(wav2rom_messages), name_of);
INSTANTIATE_TEST_SUITE_P(Rom2wav, Messages, ::testing::ValuesIn(rom2wav_messages), name_of);
INSTANTIATE_TEST_SUITE_P(Romplan, Messages, ::testing::ValuesIn(romplan_messages), name_of);

}  // namespace
