// Every console text of both tools against its wording in UTF-8: the texts
// are code page 932 bytes that a reviewer reads in the comment beside each,
// and this keeps the two the same, for the texts no run can provoke too (a
// close or ftell that fails on a file already read). A new message is one
// more row.
#include <gtest/gtest.h>

#include <string>

#include "../text/messages.hpp"
#include "../text/rom2wav_messages.hpp"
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

class Messages : public ::testing::TestWithParam<Message> {};

TEST_P(Messages, AreTheirWordingInCodePage932) {
    const Message& row = GetParam();
    EXPECT_EQ(std::string(row.bytes), cp932(row.utf8));
}

std::string name_of(const ::testing::TestParamInfo<Message>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Wav2rom, Messages, ::testing::ValuesIn(wav2rom_messages), name_of);
INSTANTIATE_TEST_SUITE_P(Rom2wav, Messages, ::testing::ValuesIn(rom2wav_messages), name_of);

}  // namespace
