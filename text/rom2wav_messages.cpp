// Made from text/rom2wav.texts by text/make_texts: edit that file, not this one.
#include "rom2wav_messages.hpp"

namespace {

// 【ﾊﾟﾗﾒｰﾀ】\nP1:入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾊﾟｽ名\nP2:入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のﾊﾟｽ名\nP3:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)\nP4:出力ﾌｫﾙﾀﾞ(WAV)のﾊﾟｽ名\n  (usage text when fewer than four parameters are given)
// [Parameters]\nP1: path of the input file (Intel HEX: wav2rom's P1)\nP2: path of the input file (vos_mac script: wav2rom's P2)\nP3: bits per sample of the image (8, 12 or 16: wav2rom's P5)\nP4: path of the output folder (WAV), which must exist\n
const char rom_usage_cp932[] =
    "\201y\312\337\327\322\260\300\201z\r\n"
    "P1:\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\312\337\275\226\274\r\n"
    "P2:\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\312\337\275\226\274\r\n"
    "P3:\225\317\212\267\214\343\202\314\227\312\216q\211\273\313\336\257\304\220\224(8\24512\24516\202\314\211\275\202\352\202\251)\r\n"
    "P4:\217o\227\315\314\253\331\300\336(WAV)\202\314\312\337\275\226\274\r\n";
const char rom_usage_utf8[] =
    "\343\200\220\357\276\212\357\276\237\357\276\227\357\276\222\357\275\260\357\276\200\343\200\221\r\n"
    "P1:\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256\357\276\212\357\276\237\357\275\275\345\220\215\r\n"
    "P2:\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(vos_mac\357\275\275\357\275\270\357\276\230\357\276\214\357\276\237\357\276\204)\343\201\256\357\276\212\357\276\237\357\275\275\345\220\215\r\n"
    "P3:\345\244\211\346\217\233\345\276\214\343\201\256\351\207\217\345\255\220\345\214\226\357\276\213\357\276\236\357\275\257\357\276\204\346\225\260(8\357\275\24512\357\275\24516\343\201\256\344\275\225\343\202\214\343\201\213)\r\n"
    "P4:\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236(WAV)\343\201\256\357\276\212\357\276\237\357\275\275\345\220\215\r\n";
const char rom_usage_en[] =
    "[Parameters]\r\n"
    "P1: path of the input file (Intel HEX: wav2rom's P1)\r\n"
    "P2: path of the input file (vos_mac script: wav2rom's P2)\r\n"
    "P3: bits per sample of the image (8, 12 or 16: wav2rom's P5)\r\n"
    "P4: path of the output folder (WAV), which must exist\r\n";

// hex-file script-file bits folder  (the parameters' names after the command's, the first line of the usage)
// hex-file script-file bits folder
const char rom_synopsis_cp932[] = "hex-file script-file bits folder";
const char rom_synopsis_utf8[] = "hex-file script-file bits folder";
const char rom_synopsis_en[] = "hex-file script-file bits folder";

// 出力ﾌｫﾙﾀﾞ(WAV)が存在しない fname:%s\n  (P4 is not an existing folder)
// Output folder (WAV) does not exist (make it first) fname:%s\n
const char msg_rom_folder_cp932[] = "\217o\227\315\314\253\331\300\336(WAV)\202\252\221\266\215\335\202\265\202\310\202\242 fname:%s\r\n";
const char msg_rom_folder_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236(WAV)\343\201\214\345\255\230\345\234\250\343\201\227\343\201\252\343\201\204 fname:%s\r\n";
const char msg_rom_folder_en[] = "Output folder (WAV) does not exist (make it first) fname:%s\r\n";

// 出力ﾌｫﾙﾀﾞ(WAV)のsigaction()ｴﾗｰ fname:%s errno:%d\n  (the signals that would leave a temporary file cannot be set)
// Output folder (WAV): sigaction() error fname:%s errno:%d\n
const char msg_rom_signals_cp932[] = "\217o\227\315\314\253\331\300\336(WAV)\202\314sigaction()\264\327\260 fname:%s errno:%d\r\n";
const char msg_rom_signals_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236(WAV)\343\201\256sigaction()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_rom_signals_en[] = "Output folder (WAV): sigaction() error fname:%s errno:%d\r\n";

// 出力ﾌｫﾙﾀﾞ(WAV)は別のromfixかrom2wavが使用中 fname:%s\n  (another romfix or rom2wav run holds the folder's lock)
// Output folder (WAV) is in use by another romfix or rom2wav run (wait until it ends) fname:%s\n
const char msg_rom_folder_busy_cp932[] = "\217o\227\315\314\253\331\300\336(WAV)\202\315\225\312\202\314romfix\202\251rom2wav\202\252\216g\227p\222\206 fname:%s\r\n";
const char msg_rom_folder_busy_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236(WAV)\343\201\257\345\210\245\343\201\256romfix\343\201\213rom2wav\343\201\214\344\275\277\347\224\250\344\270\255 fname:%s\r\n";
const char msg_rom_folder_busy_en[] = "Output folder (WAV) is in use by another romfix or rom2wav run (wait until it ends) fname:%s\r\n";

// 出力ﾌｫﾙﾀﾞ(WAV)のﾛｯｸｴﾗｰ fname:%s errno:%d\n  (the lock file cannot be made, held or written; its path)
// Output folder (WAV): lock file error fname:%s errno:%d\n
const char msg_rom_folder_lock_cp932[] = "\217o\227\315\314\253\331\300\336(WAV)\202\314\333\257\270\264\327\260 fname:%s errno:%d\r\n";
const char msg_rom_folder_lock_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236(WAV)\343\201\256\357\276\233\357\275\257\357\275\270\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_rom_folder_lock_en[] = "Output folder (WAV): lock file error fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfopen()ｴﾗｰ fname:%s errno:%d\n
// Input file (Intel HEX): fopen() error fname:%s errno:%d\n
const char msg_hexin_fopen_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";
const char msg_hexin_fopen_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256fopen()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_hexin_fopen_en[] = "Input file (Intel HEX): fopen() error fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfread()ｴﾗｰ fname:%s errno:%d\n
// Input file (Intel HEX): fread() error fname:%s errno:%d\n
const char msg_hexin_fread_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314fread()\264\327\260 fname:%s errno:%d\r\n";
const char msg_hexin_fread_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256fread()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_hexin_fread_en[] = "Input file (Intel HEX): fread() error fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のclose()ｴﾗｰ fname:%s errno:%d\n
// Input file (Intel HEX): close() error fname:%s errno:%d\n
const char msg_hexin_close_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314close()\264\327\260 fname:%s errno:%d\r\n";
const char msg_hexin_close_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256close()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_hexin_close_en[] = "Input file (Intel HEX): close() error fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾚｺｰﾄﾞに不正な文字がある fname:%s line:%u\n  (no ':' first, or a byte that is no hexadecimal digit)
// Input file (Intel HEX): a record holds an invalid character fname:%s line:%u\n
const char msg_hexin_char_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\332\272\260\304\336\202\311\225s\220\263\202\310\225\266\216\232\202\252\202\240\202\351 fname:%s line:%u\r\n";
const char msg_hexin_char_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256\357\276\232\357\275\272\357\275\260\357\276\204\357\276\236\343\201\253\344\270\215\346\255\243\343\201\252\346\226\207\345\255\227\343\201\214\343\201\202\343\202\213 fname:%s line:%u\r\n";
const char msg_hexin_char_en[] = "Input file (Intel HEX): a record holds an invalid character fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾚｺｰﾄﾞ長が不正である fname:%s line:%u\n  (digits do not match the byte count, or a type's fixed length is not kept)
// Input file (Intel HEX): a record's length is invalid fname:%s line:%u\n
const char msg_hexin_length_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\332\272\260\304\336\222\267\202\252\225s\220\263\202\305\202\240\202\351 fname:%s line:%u\r\n";
const char msg_hexin_length_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256\357\276\232\357\275\272\357\275\260\357\276\204\357\276\236\351\225\267\343\201\214\344\270\215\346\255\243\343\201\247\343\201\202\343\202\213 fname:%s line:%u\r\n";
const char msg_hexin_length_en[] = "Input file (Intel HEX): a record's length is invalid fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾁｪｯｸｻﾑが一致しない fname:%s line:%u\n  (checksum does not match)
// Input file (Intel HEX): the checksum does not match fname:%s line:%u\n
const char msg_hexin_checksum_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\301\252\257\270\273\321\202\252\210\352\222v\202\265\202\310\202\242 fname:%s line:%u\r\n";
const char msg_hexin_checksum_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256\357\276\201\357\275\252\357\275\257\357\275\270\357\275\273\357\276\221\343\201\214\344\270\200\350\207\264\343\201\227\343\201\252\343\201\204 fname:%s line:%u\r\n";
const char msg_hexin_checksum_en[] = "Input file (Intel HEX): the checksum does not match fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾚｺｰﾄﾞﾀｲﾌﾟが規定外である fname:%s line:%u\n  (record type other than 00 to 05)
// Input file (Intel HEX): the record type is not one of 00 to 05 fname:%s line:%u\n
const char msg_hexin_type_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\332\272\260\304\336\300\262\314\337\202\252\213K\222\350\212O\202\305\202\240\202\351 fname:%s line:%u\r\n";
const char msg_hexin_type_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256\357\276\232\357\275\272\357\275\260\357\276\204\357\276\236\357\276\200\357\275\262\357\276\214\357\276\237\343\201\214\350\246\217\345\256\232\345\244\226\343\201\247\343\201\202\343\202\213 fname:%s line:%u\r\n";
const char msg_hexin_type_en[] = "Input file (Intel HEX): the record type is not one of 00 to 05 fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のｴﾝﾄﾞﾚｺｰﾄﾞが無い fname:%s line:%u\n  (the file ends without the end record; the line where it was due)
// Input file (Intel HEX): the end record is missing (the file is cut short?) fname:%s line:%u\n
const char msg_hexin_no_end_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\264\335\304\336\332\272\260\304\336\202\252\226\263\202\242 fname:%s line:%u\r\n";
const char msg_hexin_no_end_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256\357\275\264\357\276\235\357\276\204\357\276\236\357\276\232\357\275\272\357\275\260\357\276\204\357\276\236\343\201\214\347\204\241\343\201\204 fname:%s line:%u\r\n";
const char msg_hexin_no_end_en[] = "Input file (Intel HEX): the end record is missing (the file is cut short?) fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のｴﾝﾄﾞﾚｺｰﾄﾞの後にﾚｺｰﾄﾞがある fname:%s line:%u\n  (a line after the end record)
// Input file (Intel HEX): a record follows the end record fname:%s line:%u\n
const char msg_hexin_after_end_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\264\335\304\336\332\272\260\304\336\202\314\214\343\202\311\332\272\260\304\336\202\252\202\240\202\351 fname:%s line:%u\r\n";
const char msg_hexin_after_end_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256\357\275\264\357\276\235\357\276\204\357\276\236\357\276\232\357\275\272\357\275\260\357\276\204\357\276\236\343\201\256\345\276\214\343\201\253\357\276\232\357\275\272\357\275\260\357\276\204\357\276\236\343\201\214\343\201\202\343\202\213 fname:%s line:%u\r\n";
const char msg_hexin_after_end_en[] = "Input file (Intel HEX): a record follows the end record fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のｱﾄﾞﾚｽが0x2000000以上である fname:%s line:%u\n  (data beyond the largest image the converter can write)
// Input file (Intel HEX): an address is 0x2000000 or above fname:%s line:%u\n
const char msg_hexin_address_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\261\304\336\332\275\202\2520x2000000\210\310\217\343\202\305\202\240\202\351 fname:%s line:%u\r\n";
const char msg_hexin_address_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256\357\275\261\357\276\204\357\276\236\357\276\232\357\275\275\343\201\2140x2000000\344\273\245\344\270\212\343\201\247\343\201\202\343\202\213 fname:%s line:%u\r\n";
const char msg_hexin_address_en[] = "Input file (Intel HEX): an address is 0x2000000 or above fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のﾃﾞｰﾀがｾｸﾞﾒﾝﾄの終わりを越える fname:%s line:%u\n  (a data record under a segment address record runs past offset 0xFFFF)
// Input file (Intel HEX): data runs past the end of its segment fname:%s line:%u\n
const char msg_hexin_segment_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\303\336\260\300\202\252\276\270\336\322\335\304\202\314\217I\202\355\202\350\202\360\211z\202\246\202\351 fname:%s line:%u\r\n";
const char msg_hexin_segment_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256\357\276\203\357\276\236\357\275\260\357\276\200\343\201\214\357\275\276\357\275\270\357\276\236\357\276\222\357\276\235\357\276\204\343\201\256\347\265\202\343\202\217\343\202\212\343\202\222\350\266\212\343\201\210\343\202\213 fname:%s line:%u\r\n";
const char msg_hexin_segment_en[] = "Input file (Intel HEX): data runs past the end of its segment fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)の同じｱﾄﾞﾚｽに異なるﾃﾞｰﾀがある fname:%s line:%u line:%u\n  (two records give one address different bytes: the earlier line, then the later)
// Input file (Intel HEX): different data for the same address fname:%s line:%u line:%u\n
const char msg_hexin_overlap_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314\223\257\202\266\261\304\336\332\275\202\311\210\331\202\310\202\351\303\336\260\300\202\252\202\240\202\351 fname:%s line:%u line:%u\r\n";
const char msg_hexin_overlap_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256\345\220\214\343\201\230\357\275\261\357\276\204\357\276\236\357\276\232\357\275\275\343\201\253\347\225\260\343\201\252\343\202\213\357\276\203\357\276\236\357\275\260\357\276\200\343\201\214\343\201\202\343\202\213 fname:%s line:%u line:%u\r\n";
const char msg_hexin_overlap_en[] = "Input file (Intel HEX): different data for the same address fname:%s line:%u line:%u\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)のfseek()ｴﾗｰ fname:%s errno:%d\n  (the file cannot be read again to find the earlier of two overlapping records)
// Input file (Intel HEX): fseek() error fname:%s errno:%d\n
const char msg_hexin_fseek_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\314fseek()\264\327\260 fname:%s errno:%d\r\n";
const char msg_hexin_fseek_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\256fseek()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_hexin_fseek_en[] = "Input file (Intel HEX): fseek() error fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(ｲﾝﾃﾙHEX)が読込み中に変更された fname:%s\n  (read again, the file no longer holds the earlier of two overlapping records)
// Input file (Intel HEX) was changed while it was read fname:%s\n
const char msg_hexin_changed_cp932[] = "\223\374\227\315\314\247\262\331(\262\335\303\331HEX)\202\252\223\307\215\236\202\335\222\206\202\311\225\317\215X\202\263\202\352\202\275 fname:%s\r\n";
const char msg_hexin_changed_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(\357\275\262\357\276\235\357\276\203\357\276\231HEX)\343\201\214\350\252\255\350\276\274\343\201\277\344\270\255\343\201\253\345\244\211\346\233\264\343\201\225\343\202\214\343\201\237 fname:%s\r\n";
const char msg_hexin_changed_en[] = "Input file (Intel HEX) was changed while it was read fname:%s\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n
// Input file (vos_mac script): fopen() error fname:%s errno:%d\n
const char msg_scriptin_fopen_cp932[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";
const char msg_scriptin_fopen_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(vos_mac\357\275\275\357\275\270\357\276\230\357\276\214\357\276\237\357\276\204)\343\201\256fopen()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_scriptin_fopen_en[] = "Input file (vos_mac script): fopen() error fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfread()ｴﾗｰ fname:%s errno:%d\n
// Input file (vos_mac script): fread() error fname:%s errno:%d\n
const char msg_scriptin_fread_cp932[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314fread()\264\327\260 fname:%s errno:%d\r\n";
const char msg_scriptin_fread_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(vos_mac\357\275\275\357\275\270\357\276\230\357\276\214\357\276\237\357\276\204)\343\201\256fread()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_scriptin_fread_en[] = "Input file (vos_mac script): fread() error fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n
// Input file (vos_mac script): close() error fname:%s errno:%d\n
const char msg_scriptin_close_cp932[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314close()\264\327\260 fname:%s errno:%d\r\n";
const char msg_scriptin_close_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(vos_mac\357\275\275\357\275\270\357\276\230\357\276\214\357\276\237\357\276\204)\343\201\256close()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_scriptin_close_en[] = "Input file (vos_mac script): close() error fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の行の書式が不正である fname:%s line:%u\n  (a line that is not a vos_mac line as the converter writes it)
// Input file (vos_mac script): a line is not a vos_mac line as wav2rom writes it fname:%s line:%u\n
const char msg_scriptin_line_cp932[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\215s\202\314\217\221\216\256\202\252\225s\220\263\202\305\202\240\202\351 fname:%s line:%u\r\n";
const char msg_scriptin_line_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(vos_mac\357\275\275\357\275\270\357\276\230\357\276\214\357\276\237\357\276\204)\343\201\256\350\241\214\343\201\256\346\233\270\345\274\217\343\201\214\344\270\215\346\255\243\343\201\247\343\201\202\343\202\213 fname:%s line:%u\r\n";
const char msg_scriptin_line_en[] = "Input file (vos_mac script): a line is not a vos_mac line as wav2rom writes it fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のｻﾝﾌﾟﾙ数が%uﾋﾞｯﾄで奇数である fname:%s line:%u\n  (an odd sample count at P3, a width whose samples pair up (12), which such an image never holds)
// Input file (vos_mac script): the sample count is odd, which a %u-bit image never holds fname:%s line:%u\n
const char msg_scriptin_odd_cp932[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\273\335\314\337\331\220\224\202\252%u\313\336\257\304\202\305\212\357\220\224\202\305\202\240\202\351 fname:%s line:%u\r\n";
const char msg_scriptin_odd_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(vos_mac\357\275\275\357\275\270\357\276\230\357\276\214\357\276\237\357\276\204)\343\201\256\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260\343\201\214%u\357\276\213\357\276\236\357\275\257\357\276\204\343\201\247\345\245\207\346\225\260\343\201\247\343\201\202\343\202\213 fname:%s line:%u\r\n";
const char msg_scriptin_odd_en[] = "Input file (vos_mac script): the sample count is odd, which a %u-bit image never holds fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の波形ﾃﾞｰﾀがHEXﾌｧｲﾙの範囲外である fname:%s line:%u\n  (the clip does not lie inside the image)
// Input file (vos_mac script): the clip lies outside the HEX file's data (are the two from the same wav2rom run?) fname:%s line:%u\n
const char msg_scriptin_beyond_cp932[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\224g\214`\303\336\260\300\202\252HEX\314\247\262\331\202\314\224\315\210\315\212O\202\305\202\240\202\351 fname:%s line:%u\r\n";
const char msg_scriptin_beyond_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(vos_mac\357\275\275\357\275\270\357\276\230\357\276\214\357\276\237\357\276\204)\343\201\256\346\263\242\345\275\242\357\276\203\357\276\236\357\275\260\357\276\200\343\201\214HEX\357\276\214\357\275\247\357\275\262\357\276\231\343\201\256\347\257\204\345\233\262\345\244\226\343\201\247\343\201\202\343\202\213 fname:%s line:%u\r\n";
const char msg_scriptin_beyond_en[] = "Input file (vos_mac script): the clip lies outside the HEX file's data (are the two from the same wav2rom run?) fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)のfseek()ｴﾗｰ fname:%s errno:%d\n  (the script cannot be read a second time)
// Input file (vos_mac script): fseek() error fname:%s errno:%d\n
const char msg_scriptin_fseek_cp932[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314fseek()\264\327\260 fname:%s errno:%d\r\n";
const char msg_scriptin_fseek_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(vos_mac\357\275\275\357\275\270\357\276\230\357\276\214\357\276\237\357\276\204)\343\201\256fseek()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_scriptin_fseek_en[] = "Input file (vos_mac script): fseek() error fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の波形ﾃﾞｰﾀの並びがHEXﾌｧｲﾙと合わない fname:%s line:%u\n  (the clip does not start where the one before it ends, or image data follows the last clip)
// Input file (vos_mac script): the clips do not lie in the HEX file as the script says (are the two from the same wav2rom run?) fname:%s line:%u\n
const char msg_scriptin_layout_cp932[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\224g\214`\303\336\260\300\202\314\225\300\202\321\202\252HEX\314\247\262\331\202\306\215\207\202\355\202\310\202\242 fname:%s line:%u\r\n";
const char msg_scriptin_layout_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(vos_mac\357\275\275\357\275\270\357\276\230\357\276\214\357\276\237\357\276\204)\343\201\256\346\263\242\345\275\242\357\276\203\357\276\236\357\275\260\357\276\200\343\201\256\344\270\246\343\201\263\343\201\214HEX\357\276\214\357\275\247\357\275\262\357\276\231\343\201\250\345\220\210\343\202\217\343\201\252\343\201\204 fname:%s line:%u\r\n";
const char msg_scriptin_layout_en[] = "Input file (vos_mac script): the clips do not lie in the HEX file as the script says (are the two from the same wav2rom run?) fname:%s line:%u\r\n";

// 入力ﾌｧｲﾙ(vos_macｽｸﾘﾌﾟﾄ)の波形ﾃﾞｰﾀの並びが量子化ﾋﾞｯﾄ数%uと合わない(%uなら合う) fname:%s line:%u\n  (the clips do not lie back to back at P3, and do at exactly one other width)
// Input file (vos_mac script): the clips do not fit %u bits per sample (they fit %u: give that as P3) fname:%s line:%u\n
const char msg_scriptin_width_cp932[] = "\223\374\227\315\314\247\262\331(vos_mac\275\270\330\314\337\304)\202\314\224g\214`\303\336\260\300\202\314\225\300\202\321\202\252\227\312\216q\211\273\313\336\257\304\220\224%u\202\306\215\207\202\355\202\310\202\242(%u\202\310\202\347\215\207\202\244) fname:%s line:%u\r\n";
const char msg_scriptin_width_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(vos_mac\357\275\275\357\275\270\357\276\230\357\276\214\357\276\237\357\276\204)\343\201\256\346\263\242\345\275\242\357\276\203\357\276\236\357\275\260\357\276\200\343\201\256\344\270\246\343\201\263\343\201\214\351\207\217\345\255\220\345\214\226\357\276\213\357\276\236\357\275\257\357\276\204\346\225\260%u\343\201\250\345\220\210\343\202\217\343\201\252\343\201\204(%u\343\201\252\343\202\211\345\220\210\343\201\206) fname:%s line:%u\r\n";
const char msg_scriptin_width_en[] = "Input file (vos_mac script): the clips do not fit %u bits per sample (they fit %u: give that as P3) fname:%s line:%u\r\n";

// 出力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:%s errno:%d\n  (shared: wavout_fopen)
// Output file (WAV): fopen() error fname:%s errno:%d\n
const char msg_wavout_fopen_cp932[] = "\217o\227\315\314\247\262\331(WAV)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";
const char msg_wavout_fopen_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV)\343\201\256fopen()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_wavout_fopen_en[] = "Output file (WAV): fopen() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のfwrite()ｴﾗｰ fname:%s errno:%d\n  (shared: wavout_fwrite)
// Output file (WAV): fwrite() error fname:%s errno:%d\n
const char msg_wavout_fwrite_cp932[] = "\217o\227\315\314\247\262\331(WAV)\202\314fwrite()\264\327\260 fname:%s errno:%d\r\n";
const char msg_wavout_fwrite_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV)\343\201\256fwrite()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_wavout_fwrite_en[] = "Output file (WAV): fwrite() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のclose()ｴﾗｰ fname:%s errno:%d\n  (shared: wavout_close)
// Output file (WAV): close() error fname:%s errno:%d\n
const char msg_wavout_close_cp932[] = "\217o\227\315\314\247\262\331(WAV)\202\314close()\264\327\260 fname:%s errno:%d\r\n";
const char msg_wavout_close_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV)\343\201\256close()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_wavout_close_en[] = "Output file (WAV): close() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のrename()ｴﾗｰ fname:%s errno:%d\n  (the finished file could not take its name; shared: wavout_rename)
// Output file (WAV): rename() error fname:%s errno:%d\n
const char msg_wavout_rename_cp932[] = "\217o\227\315\314\247\262\331(WAV)\202\314rename()\264\327\260 fname:%s errno:%d\r\n";
const char msg_wavout_rename_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV)\343\201\256rename()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_wavout_rename_en[] = "Output file (WAV): rename() error fname:%s errno:%d\r\n";

// ﾒﾓﾘ確保ｴﾗｰ fname:%s\n  (the memory the run needs was refused; the file being written then)
// Out of memory fname:%s\n
const char msg_rom_memory_cp932[] = "\322\323\330\212m\225\333\264\327\260 fname:%s\r\n";
const char msg_rom_memory_utf8[] = "\357\276\222\357\276\223\357\276\230\347\242\272\344\277\235\357\275\264\357\276\227\357\275\260 fname:%s\r\n";
const char msg_rom_memory_en[] = "Out of memory fname:%s\r\n";

// %03u ｱﾄﾞﾚｽ:0x%06x ｻﾝﾌﾟﾙ数:%u ｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ:%u[sps] 時間:%u.%03u秒 fname:%s\n  (one line per clip written)
// %03u address:0x%06x samples:%u rate:%u[sps] time:%u.%03us fname:%s\n
const char msg_clip_cp932[] = "%03u \261\304\336\332\275:0x%06x \273\335\314\337\331\220\224:%u \273\335\314\337\330\335\270\336\332\260\304:%u[sps] \216\236\212\324:%u.%03u\225b fname:%s\r\n";
const char msg_clip_utf8[] = "%03u \357\275\261\357\276\204\357\276\236\357\276\232\357\275\275:0x%06x \357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260:%u \357\275\273\357\276\235\357\276\214\357\276\237\357\276\230\357\276\235\357\275\270\357\276\236\357\276\232\357\275\260\357\276\204:%u[sps] \346\231\202\351\226\223:%u.%03u\347\247\222 fname:%s\r\n";
const char msg_clip_en[] = "%03u address:0x%06x samples:%u rate:%u[sps] time:%u.%03us fname:%s\r\n";

// WAVﾌｧｲﾙを%u個出力しました 合計ｻﾝﾌﾟﾙ数:%llu 合計時間:%llu.%03u秒\n  (the total at the end of the run)
// WAV files written:%u total samples:%llu total time:%llu.%03us\n
const char msg_rom_done_cp932[] = "WAV\314\247\262\331\202\360%u\214\302\217o\227\315\202\265\202\334\202\265\202\275 \215\207\214v\273\335\314\337\331\220\224:%llu \215\207\214v\216\236\212\324:%llu.%03u\225b\r\n";
const char msg_rom_done_utf8[] = "WAV\357\276\214\357\275\247\357\275\262\357\276\231\343\202\222%u\345\200\213\345\207\272\345\212\233\343\201\227\343\201\276\343\201\227\343\201\237 \345\220\210\350\250\210\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260:%llu \345\220\210\350\250\210\346\231\202\351\226\223:%llu.%03u\347\247\222\r\n";
const char msg_rom_done_en[] = "WAV files written:%u total samples:%llu total time:%llu.%03us\r\n";

// ｺﾝｿｰﾙ出力(UTF-8)への変換ｴﾗｰ errno:%d\n  (the converter from code page 932 to the UTF-8 console failed; errno (on Windows GetLastError()); shared: console_coding)
// Console output (UTF-8) cannot be converted: conversion error errno:%d\n
const char msg_rom_console_cp932[] = "\272\335\277\260\331\217o\227\315(UTF-8)\202\326\202\314\225\317\212\267\264\327\260 errno:%d\r\n";
const char msg_rom_console_utf8[] = "\357\275\272\357\276\235\357\275\277\357\275\260\357\276\231\345\207\272\345\212\233(UTF-8)\343\201\270\343\201\256\345\244\211\346\217\233\357\275\264\357\276\227\357\275\260 errno:%d\r\n";
const char msg_rom_console_en[] = "Console output (UTF-8) cannot be converted: conversion error errno:%d\r\n";

}  // namespace

const char* rom_usage = rom_usage_cp932;
const char* rom_synopsis = rom_synopsis_cp932;
const char* msg_rom_folder = msg_rom_folder_cp932;
const char* msg_rom_signals = msg_rom_signals_cp932;
const char* msg_rom_folder_busy = msg_rom_folder_busy_cp932;
const char* msg_rom_folder_lock = msg_rom_folder_lock_cp932;
const char* msg_hexin_fopen = msg_hexin_fopen_cp932;
const char* msg_hexin_fread = msg_hexin_fread_cp932;
const char* msg_hexin_close = msg_hexin_close_cp932;
const char* msg_hexin_char = msg_hexin_char_cp932;
const char* msg_hexin_length = msg_hexin_length_cp932;
const char* msg_hexin_checksum = msg_hexin_checksum_cp932;
const char* msg_hexin_type = msg_hexin_type_cp932;
const char* msg_hexin_no_end = msg_hexin_no_end_cp932;
const char* msg_hexin_after_end = msg_hexin_after_end_cp932;
const char* msg_hexin_address = msg_hexin_address_cp932;
const char* msg_hexin_segment = msg_hexin_segment_cp932;
const char* msg_hexin_overlap = msg_hexin_overlap_cp932;
const char* msg_hexin_fseek = msg_hexin_fseek_cp932;
const char* msg_hexin_changed = msg_hexin_changed_cp932;
const char* msg_scriptin_fopen = msg_scriptin_fopen_cp932;
const char* msg_scriptin_fread = msg_scriptin_fread_cp932;
const char* msg_scriptin_close = msg_scriptin_close_cp932;
const char* msg_scriptin_line = msg_scriptin_line_cp932;
const char* msg_scriptin_odd = msg_scriptin_odd_cp932;
const char* msg_scriptin_beyond = msg_scriptin_beyond_cp932;
const char* msg_scriptin_fseek = msg_scriptin_fseek_cp932;
const char* msg_scriptin_layout = msg_scriptin_layout_cp932;
const char* msg_scriptin_width = msg_scriptin_width_cp932;
const char* msg_wavout_fopen = msg_wavout_fopen_cp932;
const char* msg_wavout_fwrite = msg_wavout_fwrite_cp932;
const char* msg_wavout_close = msg_wavout_close_cp932;
const char* msg_wavout_rename = msg_wavout_rename_cp932;
const char* msg_rom_memory = msg_rom_memory_cp932;
const char* msg_clip = msg_clip_cp932;
const char* msg_rom_done = msg_rom_done_cp932;
const char* msg_rom_console = msg_rom_console_cp932;

void use_texts_rom2wav_messages(bool utf8, bool english) {
    if (english && utf8) {
        rom_usage = rom_usage_en;
        rom_synopsis = rom_synopsis_en;
        msg_rom_folder = msg_rom_folder_en;
        msg_rom_signals = msg_rom_signals_en;
        msg_rom_folder_busy = msg_rom_folder_busy_en;
        msg_rom_folder_lock = msg_rom_folder_lock_en;
        msg_hexin_fopen = msg_hexin_fopen_en;
        msg_hexin_fread = msg_hexin_fread_en;
        msg_hexin_close = msg_hexin_close_en;
        msg_hexin_char = msg_hexin_char_en;
        msg_hexin_length = msg_hexin_length_en;
        msg_hexin_checksum = msg_hexin_checksum_en;
        msg_hexin_type = msg_hexin_type_en;
        msg_hexin_no_end = msg_hexin_no_end_en;
        msg_hexin_after_end = msg_hexin_after_end_en;
        msg_hexin_address = msg_hexin_address_en;
        msg_hexin_segment = msg_hexin_segment_en;
        msg_hexin_overlap = msg_hexin_overlap_en;
        msg_hexin_fseek = msg_hexin_fseek_en;
        msg_hexin_changed = msg_hexin_changed_en;
        msg_scriptin_fopen = msg_scriptin_fopen_en;
        msg_scriptin_fread = msg_scriptin_fread_en;
        msg_scriptin_close = msg_scriptin_close_en;
        msg_scriptin_line = msg_scriptin_line_en;
        msg_scriptin_odd = msg_scriptin_odd_en;
        msg_scriptin_beyond = msg_scriptin_beyond_en;
        msg_scriptin_fseek = msg_scriptin_fseek_en;
        msg_scriptin_layout = msg_scriptin_layout_en;
        msg_scriptin_width = msg_scriptin_width_en;
        msg_wavout_fopen = msg_wavout_fopen_en;
        msg_wavout_fwrite = msg_wavout_fwrite_en;
        msg_wavout_close = msg_wavout_close_en;
        msg_wavout_rename = msg_wavout_rename_en;
        msg_rom_memory = msg_rom_memory_en;
        msg_clip = msg_clip_en;
        msg_rom_done = msg_rom_done_en;
        msg_rom_console = msg_rom_console_en;
    } else if (english) {
        rom_usage = rom_usage_en;
        rom_synopsis = rom_synopsis_en;
        msg_rom_folder = msg_rom_folder_en;
        msg_rom_signals = msg_rom_signals_en;
        msg_rom_folder_busy = msg_rom_folder_busy_en;
        msg_rom_folder_lock = msg_rom_folder_lock_en;
        msg_hexin_fopen = msg_hexin_fopen_en;
        msg_hexin_fread = msg_hexin_fread_en;
        msg_hexin_close = msg_hexin_close_en;
        msg_hexin_char = msg_hexin_char_en;
        msg_hexin_length = msg_hexin_length_en;
        msg_hexin_checksum = msg_hexin_checksum_en;
        msg_hexin_type = msg_hexin_type_en;
        msg_hexin_no_end = msg_hexin_no_end_en;
        msg_hexin_after_end = msg_hexin_after_end_en;
        msg_hexin_address = msg_hexin_address_en;
        msg_hexin_segment = msg_hexin_segment_en;
        msg_hexin_overlap = msg_hexin_overlap_en;
        msg_hexin_fseek = msg_hexin_fseek_en;
        msg_hexin_changed = msg_hexin_changed_en;
        msg_scriptin_fopen = msg_scriptin_fopen_en;
        msg_scriptin_fread = msg_scriptin_fread_en;
        msg_scriptin_close = msg_scriptin_close_en;
        msg_scriptin_line = msg_scriptin_line_en;
        msg_scriptin_odd = msg_scriptin_odd_en;
        msg_scriptin_beyond = msg_scriptin_beyond_en;
        msg_scriptin_fseek = msg_scriptin_fseek_en;
        msg_scriptin_layout = msg_scriptin_layout_en;
        msg_scriptin_width = msg_scriptin_width_en;
        msg_wavout_fopen = msg_wavout_fopen_en;
        msg_wavout_fwrite = msg_wavout_fwrite_en;
        msg_wavout_close = msg_wavout_close_en;
        msg_wavout_rename = msg_wavout_rename_en;
        msg_rom_memory = msg_rom_memory_en;
        msg_clip = msg_clip_en;
        msg_rom_done = msg_rom_done_en;
        msg_rom_console = msg_rom_console_en;
    } else {
        rom_usage = utf8 ? rom_usage_utf8 : rom_usage_cp932;
        rom_synopsis = utf8 ? rom_synopsis_utf8 : rom_synopsis_cp932;
        msg_rom_folder = utf8 ? msg_rom_folder_utf8 : msg_rom_folder_cp932;
        msg_rom_signals = utf8 ? msg_rom_signals_utf8 : msg_rom_signals_cp932;
        msg_rom_folder_busy = utf8 ? msg_rom_folder_busy_utf8 : msg_rom_folder_busy_cp932;
        msg_rom_folder_lock = utf8 ? msg_rom_folder_lock_utf8 : msg_rom_folder_lock_cp932;
        msg_hexin_fopen = utf8 ? msg_hexin_fopen_utf8 : msg_hexin_fopen_cp932;
        msg_hexin_fread = utf8 ? msg_hexin_fread_utf8 : msg_hexin_fread_cp932;
        msg_hexin_close = utf8 ? msg_hexin_close_utf8 : msg_hexin_close_cp932;
        msg_hexin_char = utf8 ? msg_hexin_char_utf8 : msg_hexin_char_cp932;
        msg_hexin_length = utf8 ? msg_hexin_length_utf8 : msg_hexin_length_cp932;
        msg_hexin_checksum = utf8 ? msg_hexin_checksum_utf8 : msg_hexin_checksum_cp932;
        msg_hexin_type = utf8 ? msg_hexin_type_utf8 : msg_hexin_type_cp932;
        msg_hexin_no_end = utf8 ? msg_hexin_no_end_utf8 : msg_hexin_no_end_cp932;
        msg_hexin_after_end = utf8 ? msg_hexin_after_end_utf8 : msg_hexin_after_end_cp932;
        msg_hexin_address = utf8 ? msg_hexin_address_utf8 : msg_hexin_address_cp932;
        msg_hexin_segment = utf8 ? msg_hexin_segment_utf8 : msg_hexin_segment_cp932;
        msg_hexin_overlap = utf8 ? msg_hexin_overlap_utf8 : msg_hexin_overlap_cp932;
        msg_hexin_fseek = utf8 ? msg_hexin_fseek_utf8 : msg_hexin_fseek_cp932;
        msg_hexin_changed = utf8 ? msg_hexin_changed_utf8 : msg_hexin_changed_cp932;
        msg_scriptin_fopen = utf8 ? msg_scriptin_fopen_utf8 : msg_scriptin_fopen_cp932;
        msg_scriptin_fread = utf8 ? msg_scriptin_fread_utf8 : msg_scriptin_fread_cp932;
        msg_scriptin_close = utf8 ? msg_scriptin_close_utf8 : msg_scriptin_close_cp932;
        msg_scriptin_line = utf8 ? msg_scriptin_line_utf8 : msg_scriptin_line_cp932;
        msg_scriptin_odd = utf8 ? msg_scriptin_odd_utf8 : msg_scriptin_odd_cp932;
        msg_scriptin_beyond = utf8 ? msg_scriptin_beyond_utf8 : msg_scriptin_beyond_cp932;
        msg_scriptin_fseek = utf8 ? msg_scriptin_fseek_utf8 : msg_scriptin_fseek_cp932;
        msg_scriptin_layout = utf8 ? msg_scriptin_layout_utf8 : msg_scriptin_layout_cp932;
        msg_scriptin_width = utf8 ? msg_scriptin_width_utf8 : msg_scriptin_width_cp932;
        msg_wavout_fopen = utf8 ? msg_wavout_fopen_utf8 : msg_wavout_fopen_cp932;
        msg_wavout_fwrite = utf8 ? msg_wavout_fwrite_utf8 : msg_wavout_fwrite_cp932;
        msg_wavout_close = utf8 ? msg_wavout_close_utf8 : msg_wavout_close_cp932;
        msg_wavout_rename = utf8 ? msg_wavout_rename_utf8 : msg_wavout_rename_cp932;
        msg_rom_memory = utf8 ? msg_rom_memory_utf8 : msg_rom_memory_cp932;
        msg_clip = utf8 ? msg_clip_utf8 : msg_clip_cp932;
        msg_rom_done = utf8 ? msg_rom_done_utf8 : msg_rom_done_cp932;
        msg_rom_console = utf8 ? msg_rom_console_utf8 : msg_rom_console_cp932;
    }
}
