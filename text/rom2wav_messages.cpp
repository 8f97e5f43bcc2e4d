// Made from text/rom2wav.texts by text/make_texts: edit that file, not this one.
#include "rom2wav_messages.hpp"

// 【ﾊﾟﾗﾒｰﾀ】\nP1:入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾊﾟｽ名\nP2:入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のﾊﾟｽ名\nP3:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)\nP4:出力ﾌｫﾙﾀﾞ(WAV)のﾊﾟｽ名\n  (usage text when fewer than four parameters are given)
const char rom_usage[] =
    "\201y\312\337\327\322\260\300\201z\r\n"
    "P1:\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\312\337\275\226\274\r\n"
    "P2:\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\312\337\275\226\274\r\n"
    "P3:\225\317\212\267\214\343\202\314\227\312\216q\211\273\313\336\257\304\220\224(8\24512\24516\202\314\211\275\202\352\202\251)\r\n"
    "P4:\217o\227\315\314\253\331\300\336(WAV)\202\314\312\337\275\226\274\r\n";

// 変換後の量子化ﾋﾞｯﾄ数が8･12･16の何れかでない P3:%u\n  (P3 none of 8, 12, 16)
const char msg_rom_bits[] = "\225\317\212\267\214\343\202\314\227\312\216q\211\273\313\336\257\304\220\224\202\2528\24512\24516\202\314\211\275\202\352\202\251\202\305\202\310\202\242 P3:%u\r\n";

// 出力ﾌｫﾙﾀﾞ(WAV)が存在しない fname:%s\n  (P4 is not an existing folder)
const char msg_rom_folder[] = "\217o\227\315\314\253\331\300\336(WAV)\202\252\221\266\215\335\202\265\202\310\202\242 fname:%s\r\n";

// 出力ﾌｫﾙﾀﾞ(WAV)のsigaction()ｴﾗｰ fname:%s errno:%d\n  (the signals that would leave a temporary file cannot be set)
const char msg_rom_signals[] = "\217o\227\315\314\253\331\300\336(WAV)\202\314sigaction()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfopen()ｴﾗｰ fname:%s errno:%d\n
const char msg_hexin_fopen[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfread()ｴﾗｰ fname:%s errno:%d\n
const char msg_hexin_fread[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314fread()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のclose()ｴﾗｰ fname:%s errno:%d\n
const char msg_hexin_close[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾚｺｰﾄﾞに不正な文字がある fname:%s line:%u\n  (no ':' first, or a byte that is no hexadecimal digit)
const char msg_hexin_char[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\332\272\260\304\336\202\311\225s\220\263\202\310\225\266\216\232\202\252\202\240\202\351 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾚｺｰﾄﾞ長が不正である fname:%s line:%u\n  (digits do not match the byte count, or a type's fixed length is not kept)
const char msg_hexin_length[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\332\272\260\304\336\222\267\202\252\225s\220\263\202\305\202\240\202\351 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾁｪｯｸｻﾑが一致しない fname:%s line:%u\n  (checksum does not match)
const char msg_hexin_checksum[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\301\252\257\270\273\321\202\252\210\352\222v\202\265\202\310\202\242 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾚｺｰﾄﾞﾀｲﾌﾟが規定外である fname:%s line:%u\n  (record type other than 00 to 05)
const char msg_hexin_type[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\332\272\260\304\336\300\262\314\337\202\252\213K\222\350\212O\202\305\202\240\202\351 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のｴﾝﾄﾞﾚｺｰﾄﾞが無い fname:%s line:%u\n  (the file ends without the end record; the line where it was due)
const char msg_hexin_no_end[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\264\335\304\336\332\272\260\304\336\202\252\226\263\202\242 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のｴﾝﾄﾞﾚｺｰﾄﾞの後にﾚｺｰﾄﾞがある fname:%s line:%u\n  (a line after the end record)
const char msg_hexin_after_end[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\264\335\304\336\332\272\260\304\336\202\314\214\343\202\311\332\272\260\304\336\202\252\202\240\202\351 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のｱﾄﾞﾚｽが0x2000000以上である fname:%s line:%u\n  (data beyond the largest image the converter can write)
const char msg_hexin_address[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\261\304\336\332\275\202\2520x2000000\210\310\217\343\202\305\202\240\202\351 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾃﾞｰﾀがｾｸﾞﾒﾝﾄの終わりを越える fname:%s line:%u\n  (a data record under a segment address record runs past offset 0xFFFF)
const char msg_hexin_segment[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\303\336\260\300\202\252\276\270\336\322\335\304\202\314\217I\202\355\202\350\202\360\211z\202\246\202\351 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)の同じｱﾄﾞﾚｽに異なるﾃﾞｰﾀがある fname:%s line:%u line:%u\n  (two records give one address different bytes: the earlier line, then the later)
const char msg_hexin_overlap[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\223\257\202\266\261\304\336\332\275\202\311\210\331\202\310\202\351\303\336\260\300\202\252\202\240\202\351 fname:%s line:%u line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfseek()ｴﾗｰ fname:%s errno:%d\n  (the file cannot be read again to find the earlier of two overlapping records)
const char msg_hexin_fseek[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314fseek()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)が読込み中に変更された fname:%s\n  (read again, the file no longer holds the earlier of two overlapping records)
const char msg_hexin_changed[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\252\223\307\215\236\202\335\222\206\202\311\225\317\215X\202\263\202\352\202\275 fname:%s\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n
const char msg_scriptin_fopen[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfread()ｴﾗｰ fname:%s errno:%d\n
const char msg_scriptin_fread[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314fread()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n
const char msg_scriptin_close[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の行の書式が不正である fname:%s line:%u\n  (a line that is not a vos_mac line as the converter writes it)
const char msg_scriptin_line[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\215s\202\314\217\221\216\256\202\252\225s\220\263\202\305\202\240\202\351 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のｻﾝﾌﾟﾙ数が12ﾋﾞｯﾄで奇数である fname:%s line:%u\n  (an odd sample count, which a 12-bit image never holds)
const char msg_scriptin_odd[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\273\335\314\337\331\220\224\202\25212\313\336\257\304\202\305\212\357\220\224\202\305\202\240\202\351 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の波形ﾃﾞｰﾀがHEXﾌｧｲﾙの範囲外である fname:%s line:%u\n  (the clip does not lie inside the image)
const char msg_scriptin_beyond[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\224g\214`\303\336\260\300\202\252HEX\314\247\262\331\202\314\224\315\210\315\212O\202\305\202\240\202\351 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfseek()ｴﾗｰ fname:%s errno:%d\n  (the script cannot be read a second time)
const char msg_scriptin_fseek[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314fseek()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の波形ﾃﾞｰﾀの並びがHEXﾌｧｲﾙと合わない fname:%s line:%u\n  (the clip does not start where the one before it ends, or image data follows the last clip)
const char msg_scriptin_layout[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\224g\214`\303\336\260\300\202\314\225\300\202\321\202\252HEX\314\247\262\331\202\306\215\207\202\355\202\310\202\242 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の波形ﾃﾞｰﾀの並びが量子化ﾋﾞｯﾄ数%uと合わない(%uなら合う) fname:%s line:%u\n  (the clips do not lie back to back at P3, and do at exactly one other width)
const char msg_scriptin_width[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\224g\214`\303\336\260\300\202\314\225\300\202\321\202\252\227\312\216q\211\273\313\336\257\304\220\224%u\202\306\215\207\202\355\202\310\202\242(%u\202\310\202\347\215\207\202\244) fname:%s line:%u\r\n";

// 出力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:%s errno:%d\n
const char msg_wavout_fopen[] = "\217o\227\315\314\247\262\331(WAV)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のfwrite()ｴﾗｰ fname:%s errno:%d\n
const char msg_wavout_fwrite[] = "\217o\227\315\314\247\262\331(WAV)\202\314fwrite()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のclose()ｴﾗｰ fname:%s errno:%d\n
const char msg_wavout_close[] = "\217o\227\315\314\247\262\331(WAV)\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のrename()ｴﾗｰ fname:%s errno:%d\n  (the finished file could not take its name)
const char msg_wavout_rename[] = "\217o\227\315\314\247\262\331(WAV)\202\314rename()\264\327\260 fname:%s errno:%d\r\n";

// ﾒﾓﾘ確保ｴﾗｰ fname:%s\n  (the memory the run needs was refused; the file being written then)
const char msg_rom_memory[] = "\322\323\330\212m\225\333\264\327\260 fname:%s\r\n";

// %03u ｱﾄﾞﾚｽ:0x%06x ｻﾝﾌﾟﾙ数:%u ｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ:%u[sps] 時間:%u.%03u秒 fname:%s\n  (one line per clip written)
const char msg_clip[] = "%03u \261\304\336\332\275:0x%06x \273\335\314\337\331\220\224:%u \273\335\314\337\330\335\270\336\332\260\304:%u[sps] \216\236\212\324:%u.%03u\225b fname:%s\r\n";

// WAVﾌｧｲﾙを%u個出力しました 合計ｻﾝﾌﾟﾙ数:%llu 合計時間:%llu.%03u秒\n  (the total at the end of the run)
const char msg_rom_done[] = "WAV\314\247\262\331\202\360%u\214\302\217o\227\315\202\265\202\334\202\265\202\275 \215\207\214v\273\335\314\337\331\220\224:%llu \215\207\214v\216\236\212\324:%llu.%03u\225b\r\n";
