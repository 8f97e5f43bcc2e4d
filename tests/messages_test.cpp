// wav2rom's console texts against their wording, written here a second time
// and apart from text/wav2rom.texts, so that the bytes made from that file are
// checked against something that was not made from it: the texts no run can
// provoke too (a close or ftell that fails on a file already read). A new
// message is one more row.
#include <gtest/gtest.h>

#include <string>

#include "../text/messages.hpp"
#include "../text/shell_messages.hpp"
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
    // The first field is the parameter's number: wav2rom's P4 and P5.
    MESSAGE(msg_rate_range, "変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps]が(1000～44100)の範囲でない P%u:%u\n"),
    MESSAGE(msg_bits_value, "変換後の量子化ﾋﾞｯﾄ数が8･12･16の何れかでない P%u:%u\n"),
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

class Messages : public ::testing::TestWithParam<Message> {};

TEST_P(Messages, AreTheirWordingInCodePage932) {
    const Message& row = GetParam();
    EXPECT_EQ(std::string(row.bytes), cp932(row.utf8));
}

std::string name_of(const ::testing::TestParamInfo<Message>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Wav2rom, Messages, ::testing::ValuesIn(wav2rom_messages), name_of);

}  // namespace
