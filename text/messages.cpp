// Made from text/wav2rom.texts by text/make_texts: edit that file, not this one.
#include "messages.hpp"

// 【ﾊﾟﾗﾒｰﾀ】\nP1:出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾊﾟｽ名\nP2:出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のﾊﾟｽ名\nP3:入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のﾊﾟｽ名\nP4:変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps](1000～44100)\nP5:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)\n  (usage text when fewer than five parameters are given)
const char usage[] =
    "\201y\312\337\327\322\260\300\201z\r\n"
    "P1:\217o\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\312\337\275\226\274\r\n"
    "P2:\217o\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\312\337\275\226\274\r\n"
    "P3:\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314\312\337\275\226\274\r\n"
    "P4:\225\317\212\267\214\343\202\314\273\335\314\337\330\335\270\336\332\260\304[sps](1000\201`44100)\r\n"
    "P5:\225\317\212\267\214\343\202\314\227\312\216q\211\273\313\336\257\304\220\224(8\24512\24516\202\314\211\275\202\352\202\251)\r\n";

// 出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfopen()ｴﾗｰ fname:%s errno:%d\n
const char msg_hex_fopen[] = "\217o\227\315\314\247\262\331(\262\335\303\331HEX)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n
const char msg_script_fopen[] = "\217o\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n  (shared: list_fopen)
const char msg_list_fopen[] = "\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)が入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)と同じﾌｧｲﾙである fname:%s\n  (P1 names the list)
const char msg_hex_is_list[] = "\217o\227\315\314\247\262\331(\262\335\303\331HEX)\202\252\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\306\223\257\202\266\314\247\262\331\202\305\202\240\202\351 fname:%s\r\n";

// 出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)が入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)と同じﾌｧｲﾙである fname:%s\n  (P2 names the list)
const char msg_script_is_list[] = "\217o\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\252\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\306\223\257\202\266\314\247\262\331\202\305\202\240\202\351 fname:%s\r\n";

// 出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)が出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)と同じﾌｧｲﾙである fname:%s\n  (P2 names the HEX file)
const char msg_script_is_hex[] = "\217o\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\252\217o\227\315\314\247\262\331(\262\335\303\331HEX)\202\306\223\257\202\266\314\247\262\331\202\305\202\240\202\351 fname:%s\r\n";

// 入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfgets()ｴﾗｰ fname:%s errno:%d\n  (shared: list_fgets)
const char msg_list_fgets[] = "\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314fgets()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:%s errno:%d\n
const char msg_wav_fopen[] = "\223\374\227\315\314\247\262\331(WAV)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(WAV)のfseek()ｴﾗｰ fname:%s errno:%d\n
const char msg_wav_fseek[] = "\223\374\227\315\314\247\262\331(WAV)\202\314fseek()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(WAV)のclose()ｴﾗｰ fname:%s errno:%d\n
const char msg_wav_close[] = "\223\374\227\315\314\247\262\331(WAV)\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のclose()ｴﾗｰ fname:%s errno:%d\n
const char msg_hex_close[] = "\217o\227\315\314\247\262\331(\262\335\303\331HEX)\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n
const char msg_script_close[] = "\217o\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// HEXﾌｧｲﾙに%uﾊﾞｲﾄ出力しました\n  (so many bytes were written to the HEX file)
const char msg_done[] = "HEX\314\247\262\331\202\311%u\312\336\262\304\217o\227\315\202\265\202\334\202\265\202\275\r\n";

// 入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n  (shared: list_close)
const char msg_list_close[] = "\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// 入力(WAV)ﾌｧｲﾙのfread()ｴﾗｰ fname:%s errno:%d\n  (the one WAV message with (WAV) before ﾌｧｲﾙ)
const char msg_wav_fread[] = "\223\374\227\315(WAV)\314\247\262\331\202\314fread()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(WAV)のRIFFﾍｯﾀﾞｴﾗｰ fname:%s\n  (RIFF header error)
const char msg_riff[] = "\223\374\227\315\314\247\262\331(WAV)\202\314RIFF\315\257\300\336\264\327\260 fname:%s\r\n";

// 入力ﾌｧｲﾙ(WAV)のWAVEﾍｯﾀﾞｴﾗｰ fname:%s\n  (WAVE header error)
const char msg_wave[] = "\223\374\227\315\314\247\262\331(WAV)\202\314WAVE\315\257\300\336\264\327\260 fname:%s\r\n";

// 入力ﾌｧｲﾙ(WAV)のfmtﾁｬﾝｸﾊﾞｲﾄ数が18(ﾘﾆｱPCM)でない fname:%s\n  (fmt chunk size not 18 (16 is accepted too))
const char msg_fmt_size[] = "\223\374\227\315\314\247\262\331(WAV)\202\314fmt\301\254\335\270\312\336\262\304\220\224\202\25218(\330\306\261PCM)\202\305\202\310\202\242 fname:%s\r\n";

// 入力ﾌｧｲﾙ(WAV)のﾌｫｰﾏｯﾄIDが1(ﾘﾆｱPCM)でない fname:%s\n  (format tag not 1)
const char msg_format_id[] = "\223\374\227\315\314\247\262\331(WAV)\202\314\314\253\260\317\257\304ID\202\2521(\330\306\261PCM)\202\305\202\310\202\242 fname:%s\r\n";

// 入力ﾌｧｲﾙ(WAV)のﾁｬﾝﾈﾙ数が1(ﾓﾉﾗﾙ)か2(ｽﾃﾚｵ)でない fname:%s\n  (channel count neither 1 nor 2)
const char msg_channels[] = "\223\374\227\315\314\247\262\331(WAV)\202\314\301\254\335\310\331\220\224\202\2521(\323\311\327\331)\202\2512(\275\303\332\265)\202\305\202\310\202\242 fname:%s\r\n";

// 入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが0である fname:%s\n  (sampling rate 0)
const char msg_rate_zero[] = "\223\374\227\315\314\247\262\331(WAV)\202\314\273\335\314\337\330\335\270\336\332\260\304\202\2520\202\305\202\240\202\351 fname:%s\r\n";

// 入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが100kを超えている fname:%s\n  (sampling rate above 100000)
const char msg_rate_100k[] = "\223\374\227\315\314\247\262\331(WAV)\202\314\273\335\314\337\330\335\270\336\332\260\304\202\252100k\202\360\222\264\202\246\202\304\202\242\202\351 fname:%s\r\n";

// 入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾙ当たりﾋﾞｯﾄ数が8(ﾋﾞｯﾄ)または16(ﾋﾞｯﾄ)でない fname:%s\n  (bits per sample neither 8 nor 16)
const char msg_sample_bits[] = "\223\374\227\315\314\247\262\331(WAV)\202\314\273\335\314\337\331\223\226\202\275\202\350\313\336\257\304\220\224\202\2528(\313\336\257\304)\202\334\202\275\202\31516(\313\336\257\304)\202\305\202\310\202\242 fname:%s\r\n";

// 入力ﾌｧｲﾙ(WAV)の波形ﾃﾞｰﾀﾊﾞｲﾄ数が0である fname:%s\n  (data chunk of 0 bytes)
const char msg_data_zero[] = "\223\374\227\315\314\247\262\331(WAV)\202\314\224g\214`\303\336\260\300\312\336\262\304\220\224\202\2520\202\305\202\240\202\351 fname:%s\r\n";

// 入力ﾌｧｲﾙ(WAV)のdataﾁｬﾝｸの前にfmtﾁｬﾝｸが無い fname:%s\n  (data chunk before any fmt chunk)
const char msg_no_fmt[] = "\223\374\227\315\314\247\262\331(WAV)\202\314data\301\254\335\270\202\314\221O\202\311fmt\301\254\335\270\202\252\226\263\202\242 fname:%s\r\n";

// 入力ﾌｧｲﾙ(WAV)のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ指定値より小さい fname:%s\n  (file rate below the conversion rate)
const char msg_rate_low[] = "\223\374\227\315\314\247\262\331(WAV)\202\314\273\335\314\337\330\335\270\336\332\260\304\202\252\225\317\212\267\214\343\202\314\273\335\314\337\330\335\270\336\332\260\304\216w\222\350\222l\202\346\202\350\217\254\202\263\202\242 fname:%s\r\n";

// 入力ﾌｧｲﾙ(WAV)のftell()ｴﾗｰ fname:%s errno:%d\n
const char msg_wav_ftell[] = "\223\374\227\315\314\247\262\331(WAV)\202\314ftell()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(WAV)のﾁｬﾝｸ識別子が規定外である fname:%s\n  (chunk identifier not one of fmt, fact, data, LIST)
const char msg_chunk_id[] = "\223\374\227\315\314\247\262\331(WAV)\202\314\301\254\335\270\216\257\225\312\216q\202\252\213K\222\350\212O\202\305\202\240\202\351 fname:%s\r\n";

// 出力ﾌｧｲﾙ(vosmacｽｸﾘﾌﾟﾄ)のfprintf()ｴﾗｰ fname:%s errno:%d\n  (spelled vosmac, without the underscore)
const char msg_script_fprintf[] = "\217o\227\315\314\247\262\331(vosmac\275\270\330\314\337\304)\202\314fprintf()\264\327\260 fname:%s errno:%d\r\n";

// 合計ﾊﾞｲﾄ数が0x1000000を超えた\n  (the image would pass 0x1000000)
const char msg_capacity[] = "\215\207\214v\312\336\262\304\220\224\202\2520x1000000\202\360\222\264\202\246\202\275\r\n";

// 出力(txt)ﾌｧｲﾙのfprintf()ｴﾗｰ fname:%s errno:%d\n  (write error on the HEX file)
const char msg_hex_fprintf[] = "\217o\227\315(txt)\314\247\262\331\202\314fprintf()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)の一時ﾌｧｲﾙのfwrite()ｴﾗｰ fname:%s errno:%d\n  (the HEX file's temporary, written beside it until the run succeeds, could not be written)
const char msg_hex_tmp_write[] = "\217o\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\210\352\216\236\314\247\262\331\202\314fwrite()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)の一時ﾌｧｲﾙのclose()ｴﾗｰ fname:%s errno:%d\n  (the HEX file's temporary could not be closed)
const char msg_hex_tmp_close[] = "\217o\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\210\352\216\236\314\247\262\331\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のrename()ｴﾗｰ fname:%s errno:%d\n  (the HEX file's temporary could not be renamed over the HEX file)
const char msg_hex_rename[] = "\217o\227\315\314\247\262\331(\262\335\303\331HEX)\202\314rename()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の一時ﾌｧｲﾙのfwrite()ｴﾗｰ fname:%s errno:%d\n  (the script's temporary could not be written)
const char msg_script_tmp_write[] = "\217o\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\210\352\216\236\314\247\262\331\202\314fwrite()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の一時ﾌｧｲﾙのclose()ｴﾗｰ fname:%s errno:%d\n  (the script's temporary could not be closed)
const char msg_script_tmp_close[] = "\217o\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\210\352\216\236\314\247\262\331\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のrename()ｴﾗｰ fname:%s errno:%d\n  (the script's temporary could not be renamed over the script)
const char msg_script_rename[] = "\217o\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314rename()\264\327\260 fname:%s errno:%d\r\n";
