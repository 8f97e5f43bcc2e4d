// Made from text/romplan.texts by text/make_texts: edit that file, not this one.
#include "romplan_messages.hpp"

namespace {

// 【ﾊﾟﾗﾒｰﾀ】\nP1:入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のﾊﾟｽ名(wav2romのP3)\nP2:変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps](1000～44100)(wav2romのP4)\nP3:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)(wav2romのP5)\n  (usage text when fewer than three parameters are given)
// [Parameters]\nP1: path of the input file (the list of WAV file paths: wav2rom's P3)\nP2: sampling rate after conversion [sps] (1000 to 44100: wav2rom's P4)\nP3: bits per sample after conversion (8, 12 or 16: wav2rom's P5)\n
const char plan_usage_cp932[] =
    "\201y\312\337\327\322\260\300\201z\r\n"
    "P1:\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314\312\337\275\226\274(wav2rom\202\314P3)\r\n"
    "P2:\225\317\212\267\214\343\202\314\273\335\314\337\330\335\270\336\332\260\304[sps](1000\201`44100)(wav2rom\202\314P4)\r\n"
    "P3:\225\317\212\267\214\343\202\314\227\312\216q\211\273\313\336\257\304\220\224(8\24512\24516\202\314\211\275\202\352\202\251)(wav2rom\202\314P5)\r\n";
const char plan_usage_utf8[] =
    "\343\200\220\357\276\212\357\276\237\357\276\227\357\276\222\357\275\260\357\276\200\343\200\221\r\n"
    "P1:\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV\357\276\214\357\275\247\357\275\262\357\276\231\357\276\212\357\276\237\357\275\275\345\220\215\357\276\230\357\275\275\357\276\204)\343\201\256\357\276\212\357\276\237\357\275\275\345\220\215(wav2rom\343\201\256P3)\r\n"
    "P2:\345\244\211\346\217\233\345\276\214\343\201\256\357\275\273\357\276\235\357\276\214\357\276\237\357\276\230\357\276\235\357\275\270\357\276\236\357\276\232\357\275\260\357\276\204[sps](1000\357\275\23644100)(wav2rom\343\201\256P4)\r\n"
    "P3:\345\244\211\346\217\233\345\276\214\343\201\256\351\207\217\345\255\220\345\214\226\357\276\213\357\276\236\357\275\257\357\276\204\346\225\260(8\357\275\24512\357\275\24516\343\201\256\344\275\225\343\202\214\343\201\213)(wav2rom\343\201\256P5)\r\n";
const char plan_usage_en[] =
    "[Parameters]\r\n"
    "P1: path of the input file (the list of WAV file paths: wav2rom's P3)\r\n"
    "P2: sampling rate after conversion [sps] (1000 to 44100: wav2rom's P4)\r\n"
    "P3: bits per sample after conversion (8, 12 or 16: wav2rom's P5)\r\n";

// list-file rate bits  (the parameters' names after the command's, the first line of the usage)
// list-file rate bits
const char plan_synopsis_cp932[] = "list-file rate bits";
const char plan_synopsis_utf8[] = "list-file rate bits";
const char plan_synopsis_en[] = "list-file rate bits";

// [%03u] 名前:%s\n  (a name as wav2rom will use it, unseen bytes shown as <BOM>, <SP>, <TAB>, <CR>, <0xNN>; shared: clip_name)
// [%03u] Name: %s\n
const char msg_plan_clip_cp932[] = "[%03u] \226\274\221O:%s\r\n";
const char msg_plan_clip_utf8[] = "[%03u] \345\220\215\345\211\215:%s\r\n";
const char msg_plan_clip_en[] = "[%03u] Name: %s\r\n";

//   注意:名前の先頭にBOM(EF BB BF)がある: ﾒﾓ帳のUTF-8保存で付き、wav2romは名前の一部として開く\n  (the list starts with a byte order mark)
//   Note: the name starts with a BOM (EF BB BF): Notepad adds it when it saves in UTF-8, and wav2rom opens the file with it as part of the name\n
const char msg_plan_note_bom_cp932[] = "  \222\215\210\323:\226\274\221O\202\314\220\346\223\252\202\311BOM(EF BB BF)\202\252\202\240\202\351: \322\323\222\240\202\314UTF-8\225\333\221\266\202\305\225t\202\253\201Awav2rom\202\315\226\274\221O\202\314\210\352\225\224\202\306\202\265\202\304\212J\202\255\r\n";
const char msg_plan_note_bom_utf8[] = "  \346\263\250\346\204\217:\345\220\215\345\211\215\343\201\256\345\205\210\351\240\255\343\201\253BOM(EF BB BF)\343\201\214\343\201\202\343\202\213: \357\276\222\357\276\223\345\270\263\343\201\256UTF-8\344\277\235\345\255\230\343\201\247\344\273\230\343\201\215\343\200\201wav2rom\343\201\257\345\220\215\345\211\215\343\201\256\344\270\200\351\203\250\343\201\250\343\201\227\343\201\246\351\226\213\343\201\217\r\n";
const char msg_plan_note_bom_en[] = "  Note: the name starts with a BOM (EF BB BF): Notepad adds it when it saves in UTF-8, and wav2rom opens the file with it as part of the name\r\n";

//   注意:名前の先頭に空白かﾀﾌﾞが%u個ある\n  (spaces or tabs before the name)
//   Note: the name starts with %u space(s) or tab(s), which wav2rom keeps in the name\n
const char msg_plan_note_lead_blank_cp932[] = "  \222\215\210\323:\226\274\221O\202\314\220\346\223\252\202\311\213\363\224\222\202\251\300\314\336\202\252%u\214\302\202\240\202\351\r\n";
const char msg_plan_note_lead_blank_utf8[] = "  \346\263\250\346\204\217:\345\220\215\345\211\215\343\201\256\345\205\210\351\240\255\343\201\253\347\251\272\347\231\275\343\201\213\357\276\200\357\276\214\357\276\236\343\201\214%u\345\200\213\343\201\202\343\202\213\r\n";
const char msg_plan_note_lead_blank_en[] = "  Note: the name starts with %u space(s) or tab(s), which wav2rom keeps in the name\r\n";

//   注意:名前の末尾に空白かﾀﾌﾞが%u個ある\n  (spaces or tabs after the name)
//   Note: the name ends with %u space(s) or tab(s), which wav2rom keeps in the name\n
const char msg_plan_note_trail_blank_cp932[] = "  \222\215\210\323:\226\274\221O\202\314\226\226\224\366\202\311\213\363\224\222\202\251\300\314\336\202\252%u\214\302\202\240\202\351\r\n";
const char msg_plan_note_trail_blank_utf8[] = "  \346\263\250\346\204\217:\345\220\215\345\211\215\343\201\256\346\234\253\345\260\276\343\201\253\347\251\272\347\231\275\343\201\213\357\276\200\357\276\214\357\276\236\343\201\214%u\345\200\213\343\201\202\343\202\213\r\n";
const char msg_plan_note_trail_blank_en[] = "  Note: the name ends with %u space(s) or tab(s), which wav2rom keeps in the name\r\n";

//   注意:名前にCRがある(LFの直前でないCRは名前の一部)\n  (a CR that is not part of a CR LF)
//   Note: the name holds a CR (a CR that does not stand right before an LF is part of the name)\n
const char msg_plan_note_cr_cp932[] = "  \222\215\210\323:\226\274\221O\202\311CR\202\252\202\240\202\351(LF\202\314\222\274\221O\202\305\202\310\202\242CR\202\315\226\274\221O\202\314\210\352\225\224)\r\n";
const char msg_plan_note_cr_utf8[] = "  \346\263\250\346\204\217:\345\220\215\345\211\215\343\201\253CR\343\201\214\343\201\202\343\202\213(LF\343\201\256\347\233\264\345\211\215\343\201\247\343\201\252\343\201\204CR\343\201\257\345\220\215\345\211\215\343\201\256\344\270\200\351\203\250)\r\n";
const char msg_plan_note_cr_en[] = "  Note: the name holds a CR (a CR that does not stand right before an LF is part of the name)\r\n";

//   注意:名前に制御ﾊﾞｲﾄ0x%02xがある\n  (a control byte in the name)
//   Note: the name holds the control byte 0x%02x\n
const char msg_plan_note_control_cp932[] = "  \222\215\210\323:\226\274\221O\202\311\220\247\214\344\312\336\262\3040x%02x\202\252\202\240\202\351\r\n";
const char msg_plan_note_control_utf8[] = "  \346\263\250\346\204\217:\345\220\215\345\211\215\343\201\253\345\210\266\345\276\241\357\276\212\357\276\236\357\275\262\357\276\2040x%02x\343\201\214\343\201\202\343\202\213\r\n";
const char msg_plan_note_control_en[] = "  Note: the name holds the control byte 0x%02x\r\n";

//   注意:254ﾊﾞｲﾄを超える行: 最初の254ﾊﾞｲﾄがこの名前、残りは次の名前になる\n  (a line longer than 254 bytes, cut here)
//   Note: a line longer than 254 bytes: its first 254 bytes are this name, the rest becomes the next name\n
const char msg_plan_note_cut_cp932[] = "  \222\215\210\323:254\312\336\262\304\202\360\222\264\202\246\202\351\215s: \215\305\217\211\202\314254\312\336\262\304\202\252\202\261\202\314\226\274\221O\201A\216c\202\350\202\315\216\237\202\314\226\274\221O\202\311\202\310\202\351\r\n";
const char msg_plan_note_cut_utf8[] = "  \346\263\250\346\204\217:254\357\276\212\357\276\236\357\275\262\357\276\204\343\202\222\350\266\205\343\201\210\343\202\213\350\241\214: \346\234\200\345\210\235\343\201\256254\357\276\212\357\276\236\357\275\262\357\276\204\343\201\214\343\201\223\343\201\256\345\220\215\345\211\215\343\200\201\346\256\213\343\202\212\343\201\257\346\254\241\343\201\256\345\220\215\345\211\215\343\201\253\343\201\252\343\202\213\r\n";
const char msg_plan_note_cut_en[] = "  Note: a line longer than 254 bytes: its first 254 bytes are this name, the rest becomes the next name\r\n";

//   注意:254ﾊﾞｲﾄで切られた前の行の残り\n  (the rest of a cut line, read as a name of its own)
//   Note: the rest of the line above, which was cut at 254 bytes\n
const char msg_plan_note_rest_cp932[] = "  \222\215\210\323:254\312\336\262\304\202\305\220\330\202\347\202\352\202\275\221O\202\314\215s\202\314\216c\202\350\r\n";
const char msg_plan_note_rest_utf8[] = "  \346\263\250\346\204\217:254\357\276\212\357\276\236\357\275\262\357\276\204\343\201\247\345\210\207\343\202\211\343\202\214\343\201\237\345\211\215\343\201\256\350\241\214\343\201\256\346\256\213\343\202\212\r\n";
const char msg_plan_note_rest_en[] = "  Note: the rest of the line above, which was cut at 254 bytes\r\n";

//   注意:名前にNUL(0x00)がある: wav2romはその前までを名前として読む: %s\n  (a NUL byte in the line: the converter's name ends before it (that name))
//   Note: the name holds a NUL byte (0x00): wav2rom reads only what comes before it as the name: %s\n
const char msg_plan_note_nul_cp932[] = "  \222\215\210\323:\226\274\221O\202\311NUL(0x00)\202\252\202\240\202\351: wav2rom\202\315\202\273\202\314\221O\202\334\202\305\202\360\226\274\221O\202\306\202\265\202\304\223\307\202\336: %s\r\n";
const char msg_plan_note_nul_utf8[] = "  \346\263\250\346\204\217:\345\220\215\345\211\215\343\201\253NUL(0x00)\343\201\214\343\201\202\343\202\213: wav2rom\343\201\257\343\201\235\343\201\256\345\211\215\343\201\276\343\201\247\343\202\222\345\220\215\345\211\215\343\201\250\343\201\227\343\201\246\350\252\255\343\202\200: %s\r\n";
const char msg_plan_note_nul_en[] = "  Note: the name holds a NUL byte (0x00): wav2rom reads only what comes before it as the name: %s\r\n";

// 注意:%u行目(%uﾊﾞｲﾄ)の先頭がNUL(0x00): wav2romは空行として読み飛ばす\n  (a line whose first byte is NUL: the converter skips it as a blank line (its number, its bytes))
// Note: line %u (%u byte(s)) starts with a NUL byte (0x00): wav2rom skips it as a blank line\n
const char msg_plan_note_nul_line_cp932[] = "\222\215\210\323:%u\215s\226\332(%u\312\336\262\304)\202\314\220\346\223\252\202\252NUL(0x00): wav2rom\202\315\213\363\215s\202\306\202\265\202\304\223\307\202\335\224\362\202\316\202\267\r\n";
const char msg_plan_note_nul_line_utf8[] = "\346\263\250\346\204\217:%u\350\241\214\347\233\256(%u\357\276\212\357\276\236\357\275\262\357\276\204)\343\201\256\345\205\210\351\240\255\343\201\214NUL(0x00): wav2rom\343\201\257\347\251\272\350\241\214\343\201\250\343\201\227\343\201\246\350\252\255\343\201\277\351\243\233\343\201\260\343\201\231\r\n";
const char msg_plan_note_nul_line_en[] = "Note: line %u (%u byte(s)) starts with a NUL byte (0x00): wav2rom skips it as a blank line\r\n";

// 注意:%u行目の'/'でﾘｽﾄが終わる: その後の%u行をwav2romは読まない\n  (the line whose "/" ends the list, and the lines after it that wav2rom never reads)
// Note: the '/' on line %u ends the list: wav2rom reads none of the %u line(s) after it\n
const char msg_plan_note_list_end_cp932[] = "\222\215\210\323:%u\215s\226\332\202\314'/'\202\305\330\275\304\202\252\217I\202\355\202\351: \202\273\202\314\214\343\202\314%u\215s\202\360wav2rom\202\315\223\307\202\334\202\310\202\242\r\n";
const char msg_plan_note_list_end_utf8[] = "\346\263\250\346\204\217:%u\350\241\214\347\233\256\343\201\256'/'\343\201\247\357\276\230\357\275\275\357\276\204\343\201\214\347\265\202\343\202\217\343\202\213: \343\201\235\343\201\256\345\276\214\343\201\256%u\350\241\214\343\202\222wav2rom\343\201\257\350\252\255\343\201\276\343\201\252\343\201\204\r\n";
const char msg_plan_note_list_end_en[] = "Note: the '/' on line %u ends the list: wav2rom reads none of the %u line(s) after it\r\n";

// 注意:%u行目の'/'でﾘｽﾄが終わる: その後の行は読み取りｴﾗｰで数えられない errno:%d\n  (the same, where the list could not be read past that line (errno))
// Note: the '/' on line %u ends the list: the lines after it cannot be counted, as reading them failed errno:%d\n
const char msg_plan_note_list_end_unread_cp932[] = "\222\215\210\323:%u\215s\226\332\202\314'/'\202\305\330\275\304\202\252\217I\202\355\202\351: \202\273\202\314\214\343\202\314\215s\202\315\223\307\202\335\216\346\202\350\264\327\260\202\305\220\224\202\246\202\347\202\352\202\310\202\242 errno:%d\r\n";
const char msg_plan_note_list_end_unread_utf8[] = "\346\263\250\346\204\217:%u\350\241\214\347\233\256\343\201\256'/'\343\201\247\357\276\230\357\275\275\357\276\204\343\201\214\347\265\202\343\202\217\343\202\213: \343\201\235\343\201\256\345\276\214\343\201\256\350\241\214\343\201\257\350\252\255\343\201\277\345\217\226\343\202\212\357\275\264\357\276\227\357\275\260\343\201\247\346\225\260\343\201\210\343\202\211\343\202\214\343\201\252\343\201\204 errno:%d\r\n";
const char msg_plan_note_list_end_unread_en[] = "Note: the '/' on line %u ends the list: the lines after it cannot be counted, as reading them failed errno:%d\r\n";

//   判定:変換できる\n  (wav2rom converts this clip)
//   Verdict: wav2rom converts this clip\n
const char msg_plan_verdict_ok_cp932[] = "  \224\273\222\350:\225\317\212\267\202\305\202\253\202\351\r\n";
const char msg_plan_verdict_ok_utf8[] = "  \345\210\244\345\256\232:\345\244\211\346\217\233\343\201\247\343\201\215\343\202\213\r\n";
const char msg_plan_verdict_ok_en[] = "  Verdict: wav2rom converts this clip\r\n";

//   判定:wav2romはここで停止する (以降のｸﾘｯﾌﾟはこの行が無いものとして配置)\n  (wav2rom stops at this clip; the later clips are placed as if its line were not there)
//   Verdict: wav2rom stops here (the clips below are placed as if this line were not in the list)\n
const char msg_plan_verdict_refused_cp932[] = "  \224\273\222\350:wav2rom\202\315\202\261\202\261\202\305\222\342\216~\202\267\202\351 (\210\310\215~\202\314\270\330\257\314\337\202\315\202\261\202\314\215s\202\252\226\263\202\242\202\340\202\314\202\306\202\265\202\304\224z\222u)\r\n";
const char msg_plan_verdict_refused_utf8[] = "  \345\210\244\345\256\232:wav2rom\343\201\257\343\201\223\343\201\223\343\201\247\345\201\234\346\255\242\343\201\231\343\202\213 (\344\273\245\351\231\215\343\201\256\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\343\201\257\343\201\223\343\201\256\350\241\214\343\201\214\347\204\241\343\201\204\343\202\202\343\201\256\343\201\250\343\201\227\343\201\246\351\205\215\347\275\256)\r\n";
const char msg_plan_verdict_refused_en[] = "  Verdict: wav2rom stops here (the clips below are placed as if this line were not in the list)\r\n";

//   判定:wav2romの容量ﾁｪｯｸ(ｱﾄﾞﾚｽ+ｻﾝﾌﾟﾙ数が0x1000000以下)で停止する (以降のｸﾘｯﾌﾟはこの行が無いものとして配置)\n  (the clip fails the capacity check; the later clips are placed as if its line were not there)
//   Verdict: wav2rom stops here, at its capacity check, which asks that address + samples be at most 0x1000000 (the clips below are placed as if this line were not in the list)\n
const char msg_plan_verdict_capacity_cp932[] = "  \224\273\222\350:wav2rom\202\314\227e\227\312\301\252\257\270(\261\304\336\332\275+\273\335\314\337\331\220\224\202\2520x1000000\210\310\211\272)\202\305\222\342\216~\202\267\202\351 (\210\310\215~\202\314\270\330\257\314\337\202\315\202\261\202\314\215s\202\252\226\263\202\242\202\340\202\314\202\306\202\265\202\304\224z\222u)\r\n";
const char msg_plan_verdict_capacity_utf8[] = "  \345\210\244\345\256\232:wav2rom\343\201\256\345\256\271\351\207\217\357\276\201\357\275\252\357\275\257\357\275\270(\357\275\261\357\276\204\357\276\236\357\276\232\357\275\275+\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260\343\201\2140x1000000\344\273\245\344\270\213)\343\201\247\345\201\234\346\255\242\343\201\231\343\202\213 (\344\273\245\351\231\215\343\201\256\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\343\201\257\343\201\223\343\201\256\350\241\214\343\201\214\347\204\241\343\201\204\343\202\202\343\201\256\343\201\250\343\201\227\343\201\246\351\205\215\347\275\256)\r\n";
const char msg_plan_verdict_capacity_en[] = "  Verdict: wav2rom stops here, at its capacity check, which asks that address + samples be at most 0x1000000 (the clips below are placed as if this line were not in the list)\r\n";

//   (the meaning of wav2rom's msg_wav_fopen)
//   wav2rom's message above means: the WAV file cannot be opened (fopen() error)\n
const char msg_plan_means_wav_fopen_cp932[] = "";
const char msg_plan_means_wav_fopen_utf8[] = "";
const char msg_plan_means_wav_fopen_en[] = "  wav2rom's message above means: the WAV file cannot be opened (fopen() error)\r\n";

//   (the meaning of wav2rom's msg_wav_fseek)
//   wav2rom's message above means: moving in the WAV file failed (fseek() error)\n
const char msg_plan_means_wav_fseek_cp932[] = "";
const char msg_plan_means_wav_fseek_utf8[] = "";
const char msg_plan_means_wav_fseek_en[] = "  wav2rom's message above means: moving in the WAV file failed (fseek() error)\r\n";

//   (the meaning of wav2rom's msg_wav_close)
//   wav2rom's message above means: closing the WAV file failed (close() error)\n
const char msg_plan_means_wav_close_cp932[] = "";
const char msg_plan_means_wav_close_utf8[] = "";
const char msg_plan_means_wav_close_en[] = "  wav2rom's message above means: closing the WAV file failed (close() error)\r\n";

//   (the meaning of wav2rom's msg_wav_fread)
//   wav2rom's message above means: reading the WAV file failed (fread() error)\n
const char msg_plan_means_wav_fread_cp932[] = "";
const char msg_plan_means_wav_fread_utf8[] = "";
const char msg_plan_means_wav_fread_en[] = "  wav2rom's message above means: reading the WAV file failed (fread() error)\r\n";

//   (the meaning of wav2rom's msg_riff)
//   wav2rom's message above means: the file does not start with a RIFF header: it is not a WAV file\n
const char msg_plan_means_riff_cp932[] = "";
const char msg_plan_means_riff_utf8[] = "";
const char msg_plan_means_riff_en[] = "  wav2rom's message above means: the file does not start with a RIFF header: it is not a WAV file\r\n";

//   (the meaning of wav2rom's msg_wave)
//   wav2rom's message above means: the RIFF file is not of the WAVE type: it is not a WAV file\n
const char msg_plan_means_wave_cp932[] = "";
const char msg_plan_means_wave_utf8[] = "";
const char msg_plan_means_wave_en[] = "  wav2rom's message above means: the RIFF file is not of the WAVE type: it is not a WAV file\r\n";

//   (the meaning of wav2rom's msg_fmt_size)
//   wav2rom's message above means: the fmt chunk's size is not 18 (or 16) bytes, that of linear PCM\n
const char msg_plan_means_fmt_size_cp932[] = "";
const char msg_plan_means_fmt_size_utf8[] = "";
const char msg_plan_means_fmt_size_en[] = "  wav2rom's message above means: the fmt chunk's size is not 18 (or 16) bytes, that of linear PCM\r\n";

//   (the meaning of wav2rom's msg_format_id)
//   wav2rom's message above means: the format tag is not 1 (linear PCM)\n
const char msg_plan_means_format_id_cp932[] = "";
const char msg_plan_means_format_id_utf8[] = "";
const char msg_plan_means_format_id_en[] = "  wav2rom's message above means: the format tag is not 1 (linear PCM)\r\n";

//   (the meaning of wav2rom's msg_channels)
//   wav2rom's message above means: the file has neither 1 channel (mono) nor 2 (stereo)\n
const char msg_plan_means_channels_cp932[] = "";
const char msg_plan_means_channels_utf8[] = "";
const char msg_plan_means_channels_en[] = "  wav2rom's message above means: the file has neither 1 channel (mono) nor 2 (stereo)\r\n";

//   (the meaning of wav2rom's msg_rate_zero)
//   wav2rom's message above means: the file's sampling rate is 0\n
const char msg_plan_means_rate_zero_cp932[] = "";
const char msg_plan_means_rate_zero_utf8[] = "";
const char msg_plan_means_rate_zero_en[] = "  wav2rom's message above means: the file's sampling rate is 0\r\n";

//   (the meaning of wav2rom's msg_rate_100k)
//   wav2rom's message above means: the file's sampling rate is above 100k (100000 Hz)\n
const char msg_plan_means_rate_100k_cp932[] = "";
const char msg_plan_means_rate_100k_utf8[] = "";
const char msg_plan_means_rate_100k_en[] = "  wav2rom's message above means: the file's sampling rate is above 100k (100000 Hz)\r\n";

//   (the meaning of wav2rom's msg_sample_bits)
//   wav2rom's message above means: the file's bits per sample are neither 8 nor 16\n
const char msg_plan_means_sample_bits_cp932[] = "";
const char msg_plan_means_sample_bits_utf8[] = "";
const char msg_plan_means_sample_bits_en[] = "  wav2rom's message above means: the file's bits per sample are neither 8 nor 16\r\n";

//   (the meaning of wav2rom's msg_data_zero)
//   wav2rom's message above means: the data chunk holds no bytes of samples\n
const char msg_plan_means_data_zero_cp932[] = "";
const char msg_plan_means_data_zero_utf8[] = "";
const char msg_plan_means_data_zero_en[] = "  wav2rom's message above means: the data chunk holds no bytes of samples\r\n";

//   (the meaning of wav2rom's msg_no_fmt)
//   wav2rom's message above means: there is no fmt chunk before the data chunk\n
const char msg_plan_means_no_fmt_cp932[] = "";
const char msg_plan_means_no_fmt_utf8[] = "";
const char msg_plan_means_no_fmt_en[] = "  wav2rom's message above means: there is no fmt chunk before the data chunk\r\n";

//   (the meaning of wav2rom's msg_rate_low)
//   wav2rom's message above means: the file's sampling rate is lower than the rate after conversion (P2)\n
const char msg_plan_means_rate_low_cp932[] = "";
const char msg_plan_means_rate_low_utf8[] = "";
const char msg_plan_means_rate_low_en[] = "  wav2rom's message above means: the file's sampling rate is lower than the rate after conversion (P2)\r\n";

//   (the meaning of wav2rom's msg_wav_ftell)
//   wav2rom's message above means: telling the place in the WAV file failed (ftell() error)\n
const char msg_plan_means_wav_ftell_cp932[] = "";
const char msg_plan_means_wav_ftell_utf8[] = "";
const char msg_plan_means_wav_ftell_en[] = "  wav2rom's message above means: telling the place in the WAV file failed (ftell() error)\r\n";

//   (the meaning of wav2rom's msg_chunk_id)
//   wav2rom's message above means: a chunk's identifier is none of those wav2rom takes (fmt, fact, data, LIST)\n
const char msg_plan_means_chunk_id_cp932[] = "";
const char msg_plan_means_chunk_id_utf8[] = "";
const char msg_plan_means_chunk_id_en[] = "  wav2rom's message above means: a chunk's identifier is none of those wav2rom takes (fmt, fact, data, LIST)\r\n";

//   (the meaning of wav2rom's msg_capacity)
//   wav2rom's message above means: the image's total of bytes would pass 0x1000000, its capacity\n
const char msg_plan_means_capacity_cp932[] = "";
const char msg_plan_means_capacity_utf8[] = "";
const char msg_plan_means_capacity_en[] = "  wav2rom's message above means: the image's total of bytes would pass 0x1000000, its capacity\r\n";

//   wav2romの動作:書き込み側を待って届いたﾊﾞｲﾄを読む (遅くともdataﾁｬﾝｸでftell()かfseek()のｴﾗｰ errno:29 になり停止する)\n  (what wav2rom does with a FIFO, which romplan does not read)
//   What wav2rom does: it waits for a writer and reads the bytes that come; by the data chunk at the latest it stops with "入力ﾌｧｲﾙ(WAV)のftell()ｴﾗｰ" or "入力ﾌｧｲﾙ(WAV)のfseek()ｴﾗｰ" (the WAV file's ftell() or fseek() failed) and errno:29 (an illegal seek: a pipe has no place to tell)\n
const char msg_plan_unread_fifo_cp932[] = "  wav2rom\202\314\223\256\215\354:\217\221\202\253\215\236\202\335\221\244\202\360\221\322\202\301\202\304\223\315\202\242\202\275\312\336\262\304\202\360\223\307\202\336 (\222x\202\255\202\306\202\340data\301\254\335\270\202\305ftell()\202\251fseek()\202\314\264\327\260 errno:29 \202\311\202\310\202\350\222\342\216~\202\267\202\351)\r\n";
const char msg_plan_unread_fifo_utf8[] = "  wav2rom\343\201\256\345\213\225\344\275\234:\346\233\270\343\201\215\350\276\274\343\201\277\345\201\264\343\202\222\345\276\205\343\201\243\343\201\246\345\261\212\343\201\204\343\201\237\357\276\212\357\276\236\357\275\262\357\276\204\343\202\222\350\252\255\343\202\200 (\351\201\205\343\201\217\343\201\250\343\202\202data\357\276\201\357\275\254\357\276\235\357\275\270\343\201\247ftell()\343\201\213fseek()\343\201\256\357\275\264\357\276\227\357\275\260 errno:29 \343\201\253\343\201\252\343\202\212\345\201\234\346\255\242\343\201\231\343\202\213)\r\n";
const char msg_plan_unread_fifo_en_cp932[] = "  What wav2rom does: it waits for a writer and reads the bytes that come; by the data chunk at the latest it stops with \"\223\374\227\315\314\247\262\331(WAV)\202\314ftell()\264\327\260\" or \"\223\374\227\315\314\247\262\331(WAV)\202\314fseek()\264\327\260\" (the WAV file's ftell() or fseek() failed) and errno:29 (an illegal seek: a pipe has no place to tell)\r\n";
const char msg_plan_unread_fifo_en_utf8[] = "  What wav2rom does: it waits for a writer and reads the bytes that come; by the data chunk at the latest it stops with \"\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV)\343\201\256ftell()\357\275\264\357\276\227\357\275\260\" or \"\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV)\343\201\256fseek()\357\275\264\357\276\227\357\275\260\" (the WAV file's ftell() or fseek() failed) and errno:29 (an illegal seek: a pipe has no place to tell)\r\n";

//   wav2romの動作:ﾃﾞﾊﾞｲｽから読む (結果はﾃﾞﾊﾞｲｽが返すﾊﾞｲﾄ次第で、待ち続けることもある)\n  (what wav2rom does with a device, which romplan does not read)
//   What wav2rom does: it reads from the device (what comes of it depends on the bytes the device returns; it may wait for ever)\n
const char msg_plan_unread_device_cp932[] = "  wav2rom\202\314\223\256\215\354:\303\336\312\336\262\275\202\251\202\347\223\307\202\336 (\214\213\211\312\202\315\303\336\312\336\262\275\202\252\225\324\202\267\312\336\262\304\216\237\221\346\202\305\201A\221\322\202\277\221\261\202\257\202\351\202\261\202\306\202\340\202\240\202\351)\r\n";
const char msg_plan_unread_device_utf8[] = "  wav2rom\343\201\256\345\213\225\344\275\234:\357\276\203\357\276\236\357\276\212\357\276\236\357\275\262\357\275\275\343\201\213\343\202\211\350\252\255\343\202\200 (\347\265\220\346\236\234\343\201\257\357\276\203\357\276\236\357\276\212\357\276\236\357\275\262\357\275\275\343\201\214\350\277\224\343\201\231\357\276\212\357\276\236\357\275\262\357\276\204\346\254\241\347\254\254\343\201\247\343\200\201\345\276\205\343\201\241\347\266\232\343\201\221\343\202\213\343\201\223\343\201\250\343\202\202\343\201\202\343\202\213)\r\n";
const char msg_plan_unread_device_en[] = "  What wav2rom does: it reads from the device (what comes of it depends on the bytes the device returns; it may wait for ever)\r\n";

//   形式:WAV %uHz %uﾁｬﾝﾈﾙ%s %uﾋﾞｯﾄ %s%s\n  (a WAV file: rate, channels, bits, sample format)
//   Format: WAV, %u Hz, channels: %u%s, %u bits, %s%s\n
const char msg_plan_kind_wav_cp932[] = "  \214`\216\256:WAV %uHz %u\301\254\335\310\331%s %u\313\336\257\304 %s%s\r\n";
const char msg_plan_kind_wav_utf8[] = "  \345\275\242\345\274\217:WAV %uHz %u\357\276\201\357\275\254\357\276\235\357\276\210\357\276\231%s %u\357\276\213\357\276\236\357\275\257\357\276\204 %s%s\r\n";
const char msg_plan_kind_wav_en[] = "  Format: WAV, %u Hz, channels: %u%s, %u bits, %s%s\r\n";

// (ﾓﾉﾗﾙ)  (one channel)
//  (mono)
const char msg_plan_word_mono_cp932[] = "(\323\311\327\331)";
const char msg_plan_word_mono_utf8[] = "(\357\276\223\357\276\211\357\276\227\357\276\231)";
const char msg_plan_word_mono_en[] = " (mono)";

// (ｽﾃﾚｵ)  (two channels)
//  (stereo)
const char msg_plan_word_stereo_cp932[] = "(\275\303\332\265)";
const char msg_plan_word_stereo_utf8[] = "(\357\275\275\357\276\203\357\276\232\357\275\265)";
const char msg_plan_word_stereo_en[] = " (stereo)";

//   (nothing)
// 
const char msg_plan_word_none_cp932[] = "";
const char msg_plan_word_none_utf8[] = "";
const char msg_plan_word_none_en[] = "";

// 整数PCM  (linear PCM)
// integer PCM
const char msg_plan_word_pcm_cp932[] = "\220\256\220\224PCM";
const char msg_plan_word_pcm_utf8[] = "\346\225\264\346\225\260PCM";
const char msg_plan_word_pcm_en[] = "integer PCM";

// 浮動小数点  (IEEE float)
// floating point
const char msg_plan_word_float_cp932[] = "\225\202\223\256\217\254\220\224\223_";
const char msg_plan_word_float_utf8[] = "\346\265\256\345\213\225\345\260\217\346\225\260\347\202\271";
const char msg_plan_word_float_en[] = "floating point";

// A-law  (A-law)
// A-law
const char msg_plan_word_alaw_cp932[] = "A-law";
const char msg_plan_word_alaw_utf8[] = "A-law";
const char msg_plan_word_alaw_en[] = "A-law";

// μ-law  (µ-law)
// mu-law
const char msg_plan_word_mulaw_cp932[] = "\203\312-law";
const char msg_plan_word_mulaw_utf8[] = "\316\274-law";
const char msg_plan_word_mulaw_en[] = "mu-law";

// ADPCM  (ADPCM)
// ADPCM
const char msg_plan_word_adpcm_cp932[] = "ADPCM";
const char msg_plan_word_adpcm_utf8[] = "ADPCM";
const char msg_plan_word_adpcm_en[] = "ADPCM";

// MPEG圧縮  (MPEG audio inside a WAV file)
// MPEG compressed
const char msg_plan_word_mpeg_cp932[] = "MPEG\210\263\217k";
const char msg_plan_word_mpeg_utf8[] = "MPEG\345\234\247\347\270\256";
const char msg_plan_word_mpeg_en[] = "MPEG compressed";

// ﾌｫｰﾏｯﾄID 0x%04x  (another format tag)
// format tag 0x%04x
const char msg_plan_word_other_format_cp932[] = "\314\253\260\317\257\304ID 0x%04x";
const char msg_plan_word_other_format_utf8[] = "\357\276\214\357\275\253\357\275\260\357\276\217\357\275\257\357\276\204ID 0x%04x";
const char msg_plan_word_other_format_en[] = "format tag 0x%04x";

//  (拡張形式)  (the extensible fmt chunk)
//  (extensible format)
const char msg_plan_word_extensible_cp932[] = " (\212g\222\243\214`\216\256)";
const char msg_plan_word_extensible_utf8[] = " (\346\213\241\345\274\265\345\275\242\345\274\217)";
const char msg_plan_word_extensible_en[] = " (extensible format)";

//   形式:WAVだがfmtﾁｬﾝｸが見つからない\n  (RIFF WAVE without a fmt chunk that can be read)
//   Format: WAV, but no fmt chunk is found\n
const char msg_plan_kind_wav_no_fmt_cp932[] = "  \214`\216\256:WAV\202\276\202\252fmt\301\254\335\270\202\252\214\251\202\302\202\251\202\347\202\310\202\242\r\n";
const char msg_plan_kind_wav_no_fmt_utf8[] = "  \345\275\242\345\274\217:WAV\343\201\240\343\201\214fmt\357\276\201\357\275\254\357\276\235\357\275\270\343\201\214\350\246\213\343\201\244\343\201\213\343\202\211\343\201\252\343\201\204\r\n";
const char msg_plan_kind_wav_no_fmt_en[] = "  Format: WAV, but no fmt chunk is found\r\n";

//   形式:MP3(ID3ﾀｸﾞ付き)\n  (an MP3 file with an ID3 tag)
//   Format: MP3 (with an ID3 tag)\n
const char msg_plan_kind_mp3_id3_cp932[] = "  \214`\216\256:MP3(ID3\300\270\336\225t\202\253)\r\n";
const char msg_plan_kind_mp3_id3_utf8[] = "  \345\275\242\345\274\217:MP3(ID3\357\276\200\357\275\270\357\276\236\344\273\230\343\201\215)\r\n";
const char msg_plan_kind_mp3_id3_en[] = "  Format: MP3 (with an ID3 tag)\r\n";

//   形式:MP3\n  (an MP3 file (frame sync))
//   Format: MP3\n
const char msg_plan_kind_mp3_cp932[] = "  \214`\216\256:MP3\r\n";
const char msg_plan_kind_mp3_utf8[] = "  \345\275\242\345\274\217:MP3\r\n";
const char msg_plan_kind_mp3_en[] = "  Format: MP3\r\n";

//   形式:FLAC\n  (a FLAC file)
//   Format: FLAC\n
const char msg_plan_kind_flac_cp932[] = "  \214`\216\256:FLAC\r\n";
const char msg_plan_kind_flac_utf8[] = "  \345\275\242\345\274\217:FLAC\r\n";
const char msg_plan_kind_flac_en[] = "  Format: FLAC\r\n";

//   形式:Ogg\n  (an Ogg file (Vorbis, Opus...))
//   Format: Ogg\n
const char msg_plan_kind_ogg_cp932[] = "  \214`\216\256:Ogg\r\n";
const char msg_plan_kind_ogg_utf8[] = "  \345\275\242\345\274\217:Ogg\r\n";
const char msg_plan_kind_ogg_en[] = "  Format: Ogg\r\n";

//   形式:AIFF\n  (an AIFF file)
//   Format: AIFF\n
const char msg_plan_kind_aiff_cp932[] = "  \214`\216\256:AIFF\r\n";
const char msg_plan_kind_aiff_utf8[] = "  \345\275\242\345\274\217:AIFF\r\n";
const char msg_plan_kind_aiff_en[] = "  Format: AIFF\r\n";

//   形式:AIFF-C\n  (an AIFF-C file)
//   Format: AIFF-C\n
const char msg_plan_kind_aifc_cp932[] = "  \214`\216\256:AIFF-C\r\n";
const char msg_plan_kind_aifc_utf8[] = "  \345\275\242\345\274\217:AIFF-C\r\n";
const char msg_plan_kind_aifc_en[] = "  Format: AIFF-C\r\n";

//   形式:RF64(4GB超のWAV)\n  (an RF64 file)
//   Format: RF64 (WAV beyond 4 GB)\n
const char msg_plan_kind_rf64_cp932[] = "  \214`\216\256:RF64(4GB\222\264\202\314WAV)\r\n";
const char msg_plan_kind_rf64_utf8[] = "  \345\275\242\345\274\217:RF64(4GB\350\266\205\343\201\256WAV)\r\n";
const char msg_plan_kind_rf64_en[] = "  Format: RF64 (WAV beyond 4 GB)\r\n";

//   形式:RIFX(ﾋﾞｯｸﾞｴﾝﾃﾞｨｱﾝのWAV)\n  (a RIFX file: a WAV file in big-endian byte order)
//   Format: RIFX (big-endian WAV)\n
const char msg_plan_kind_rifx_cp932[] = "  \214`\216\256:RIFX(\313\336\257\270\336\264\335\303\336\250\261\335\202\314WAV)\r\n";
const char msg_plan_kind_rifx_utf8[] = "  \345\275\242\345\274\217:RIFX(\357\276\213\357\276\236\357\275\257\357\275\270\357\276\236\357\275\264\357\276\235\357\276\203\357\276\236\357\275\250\357\275\261\357\276\235\343\201\256WAV)\r\n";
const char msg_plan_kind_rifx_en[] = "  Format: RIFX (big-endian WAV)\r\n";

//   形式:W64(Sony Wave64)\n  (a Sony Wave64 file)
//   Format: W64 (Sony Wave64)\n
const char msg_plan_kind_w64_cp932[] = "  \214`\216\256:W64(Sony Wave64)\r\n";
const char msg_plan_kind_w64_utf8[] = "  \345\275\242\345\274\217:W64(Sony Wave64)\r\n";
const char msg_plan_kind_w64_en[] = "  Format: W64 (Sony Wave64)\r\n";

//   形式:AU(Sun/NeXT .snd)\n  (a Sun/NeXT AU file (.snd))
//   Format: AU (Sun/NeXT .snd)\n
const char msg_plan_kind_au_cp932[] = "  \214`\216\256:AU(Sun/NeXT .snd)\r\n";
const char msg_plan_kind_au_utf8[] = "  \345\275\242\345\274\217:AU(Sun/NeXT .snd)\r\n";
const char msg_plan_kind_au_en[] = "  Format: AU (Sun/NeXT .snd)\r\n";

//   形式:CAF(Apple Core Audio)\n  (an Apple Core Audio file)
//   Format: CAF (Apple Core Audio)\n
const char msg_plan_kind_caf_cp932[] = "  \214`\216\256:CAF(Apple Core Audio)\r\n";
const char msg_plan_kind_caf_utf8[] = "  \345\275\242\345\274\217:CAF(Apple Core Audio)\r\n";
const char msg_plan_kind_caf_en[] = "  Format: CAF (Apple Core Audio)\r\n";

//   形式:VOC(Creative Voice)\n  (a Creative Voice file)
//   Format: VOC (Creative Voice)\n
const char msg_plan_kind_voc_cp932[] = "  \214`\216\256:VOC(Creative Voice)\r\n";
const char msg_plan_kind_voc_utf8[] = "  \345\275\242\345\274\217:VOC(Creative Voice)\r\n";
const char msg_plan_kind_voc_en[] = "  Format: VOC (Creative Voice)\r\n";

//   形式:IRCAM(Berkeley/IRCAM/CARL)\n  (an IRCAM (Berkeley/IRCAM/CARL) file)
//   Format: IRCAM (Berkeley/IRCAM/CARL)\n
const char msg_plan_kind_ircam_cp932[] = "  \214`\216\256:IRCAM(Berkeley/IRCAM/CARL)\r\n";
const char msg_plan_kind_ircam_utf8[] = "  \345\275\242\345\274\217:IRCAM(Berkeley/IRCAM/CARL)\r\n";
const char msg_plan_kind_ircam_en[] = "  Format: IRCAM (Berkeley/IRCAM/CARL)\r\n";

//   形式:NIST SPHERE\n  (a NIST SPHERE file)
//   Format: NIST SPHERE\n
const char msg_plan_kind_nist_cp932[] = "  \214`\216\256:NIST SPHERE\r\n";
const char msg_plan_kind_nist_utf8[] = "  \345\275\242\345\274\217:NIST SPHERE\r\n";
const char msg_plan_kind_nist_en[] = "  Format: NIST SPHERE\r\n";

//   形式:PAF(Ensoniq PARIS)\n  (an Ensoniq PARIS file)
//   Format: PAF (Ensoniq PARIS)\n
const char msg_plan_kind_paf_cp932[] = "  \214`\216\256:PAF(Ensoniq PARIS)\r\n";
const char msg_plan_kind_paf_utf8[] = "  \345\275\242\345\274\217:PAF(Ensoniq PARIS)\r\n";
const char msg_plan_kind_paf_en[] = "  Format: PAF (Ensoniq PARIS)\r\n";

//   形式:IFF 8SVX/16SV(Amiga)\n  (an Amiga IFF 8SVX or 16SV file)
//   Format: IFF 8SVX/16SV (Amiga)\n
const char msg_plan_kind_svx_cp932[] = "  \214`\216\256:IFF 8SVX/16SV(Amiga)\r\n";
const char msg_plan_kind_svx_utf8[] = "  \345\275\242\345\274\217:IFF 8SVX/16SV(Amiga)\r\n";
const char msg_plan_kind_svx_en[] = "  Format: IFF 8SVX/16SV (Amiga)\r\n";

//   形式:SDS(MIDIｻﾝﾌﾟﾙﾀﾞﾝﾌﾟ)\n  (a MIDI Sample Dump Standard file)
//   Format: SDS (MIDI sample dump)\n
const char msg_plan_kind_sds_cp932[] = "  \214`\216\256:SDS(MIDI\273\335\314\337\331\300\336\335\314\337)\r\n";
const char msg_plan_kind_sds_utf8[] = "  \345\275\242\345\274\217:SDS(MIDI\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\357\276\200\357\276\236\357\276\235\357\276\214\357\276\237)\r\n";
const char msg_plan_kind_sds_en[] = "  Format: SDS (MIDI sample dump)\r\n";

//   形式:MAT5(MATLAB 5.0)\n  (a MATLAB 5 file)
//   Format: MAT5 (MATLAB 5.0)\n
const char msg_plan_kind_mat5_cp932[] = "  \214`\216\256:MAT5(MATLAB 5.0)\r\n";
const char msg_plan_kind_mat5_utf8[] = "  \345\275\242\345\274\217:MAT5(MATLAB 5.0)\r\n";
const char msg_plan_kind_mat5_en[] = "  Format: MAT5 (MATLAB 5.0)\r\n";

//   形式:PVF(Portable Voice Format)\n  (a Portable Voice Format file)
//   Format: PVF (Portable Voice Format)\n
const char msg_plan_kind_pvf_cp932[] = "  \214`\216\256:PVF(Portable Voice Format)\r\n";
const char msg_plan_kind_pvf_utf8[] = "  \345\275\242\345\274\217:PVF(Portable Voice Format)\r\n";
const char msg_plan_kind_pvf_en[] = "  Format: PVF (Portable Voice Format)\r\n";

//   形式:XI(FastTracker 2)\n  (a FastTracker 2 instrument)
//   Format: XI (FastTracker 2)\n
const char msg_plan_kind_xi_cp932[] = "  \214`\216\256:XI(FastTracker 2)\r\n";
const char msg_plan_kind_xi_utf8[] = "  \345\275\242\345\274\217:XI(FastTracker 2)\r\n";
const char msg_plan_kind_xi_en[] = "  Format: XI (FastTracker 2)\r\n";

//   形式:WVE(Psion)\n  (a Psion Series 3 sound file)
//   Format: WVE (Psion)\n
const char msg_plan_kind_wve_cp932[] = "  \214`\216\256:WVE(Psion)\r\n";
const char msg_plan_kind_wve_utf8[] = "  \345\275\242\345\274\217:WVE(Psion)\r\n";
const char msg_plan_kind_wve_en[] = "  Format: WVE (Psion)\r\n";

//   形式:AVR(Audio Visual Research)\n  (an Audio Visual Research file)
//   Format: AVR (Audio Visual Research)\n
const char msg_plan_kind_avr_cp932[] = "  \214`\216\256:AVR(Audio Visual Research)\r\n";
const char msg_plan_kind_avr_utf8[] = "  \345\275\242\345\274\217:AVR(Audio Visual Research)\r\n";
const char msg_plan_kind_avr_en[] = "  Format: AVR (Audio Visual Research)\r\n";

//   形式:RIFFだがWAVEでない(%s)\n  (a RIFF file of another type)
//   Format: RIFF, but not WAVE (%s)\n
const char msg_plan_kind_riff_other_cp932[] = "  \214`\216\256:RIFF\202\276\202\252WAVE\202\305\202\310\202\242(%s)\r\n";
const char msg_plan_kind_riff_other_utf8[] = "  \345\275\242\345\274\217:RIFF\343\201\240\343\201\214WAVE\343\201\247\343\201\252\343\201\204(%s)\r\n";
const char msg_plan_kind_riff_other_en[] = "  Format: RIFF, but not WAVE (%s)\r\n";

//   形式:空のﾌｧｲﾙ(0ﾊﾞｲﾄ)\n  (an empty file)
//   Format: an empty file (0 bytes)\n
const char msg_plan_kind_empty_cp932[] = "  \214`\216\256:\213\363\202\314\314\247\262\331(0\312\336\262\304)\r\n";
const char msg_plan_kind_empty_utf8[] = "  \345\275\242\345\274\217:\347\251\272\343\201\256\357\276\214\357\275\247\357\275\262\357\276\231(0\357\276\212\357\276\236\357\275\262\357\276\204)\r\n";
const char msg_plan_kind_empty_en[] = "  Format: an empty file (0 bytes)\r\n";

//   形式:音声ﾌｧｲﾙでない(先頭ﾊﾞｲﾄ %s)\n  (none of the known kinds; its first bytes in hexadecimal)
//   Format: not a sound file (first bytes %s)\n
const char msg_plan_kind_unknown_cp932[] = "  \214`\216\256:\211\271\220\272\314\247\262\331\202\305\202\310\202\242(\220\346\223\252\312\336\262\304 %s)\r\n";
const char msg_plan_kind_unknown_utf8[] = "  \345\275\242\345\274\217:\351\237\263\345\243\260\357\276\214\357\275\247\357\275\262\357\276\231\343\201\247\343\201\252\343\201\204(\345\205\210\351\240\255\357\276\212\357\276\236\357\275\262\357\276\204 %s)\r\n";
const char msg_plan_kind_unknown_en[] = "  Format: not a sound file (first bytes %s)\r\n";

//   形式:読めない(ﾌｫﾙﾀﾞか読み取りできないﾌｧｲﾙ)\n  (the file opens but cannot be read)
//   Format: cannot be read (a folder, or a file that cannot be read)\n
const char msg_plan_kind_unreadable_cp932[] = "  \214`\216\256:\223\307\202\337\202\310\202\242(\314\253\331\300\336\202\251\223\307\202\335\216\346\202\350\202\305\202\253\202\310\202\242\314\247\262\331)\r\n";
const char msg_plan_kind_unreadable_utf8[] = "  \345\275\242\345\274\217:\350\252\255\343\202\201\343\201\252\343\201\204(\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\213\350\252\255\343\201\277\345\217\226\343\202\212\343\201\247\343\201\215\343\201\252\343\201\204\357\276\214\357\275\247\357\275\262\357\276\231)\r\n";
const char msg_plan_kind_unreadable_en[] = "  Format: cannot be read (a folder, or a file that cannot be read)\r\n";

//   形式:FIFO(名前付きﾊﾟｲﾌﾟ) romplanは読まない\n  (a FIFO: not read)
//   Format: FIFO (named pipe), which romplan does not read\n
const char msg_plan_kind_fifo_cp932[] = "  \214`\216\256:FIFO(\226\274\221O\225t\202\253\312\337\262\314\337) romplan\202\315\223\307\202\334\202\310\202\242\r\n";
const char msg_plan_kind_fifo_utf8[] = "  \345\275\242\345\274\217:FIFO(\345\220\215\345\211\215\344\273\230\343\201\215\357\276\212\357\276\237\357\275\262\357\276\214\357\276\237) romplan\343\201\257\350\252\255\343\201\276\343\201\252\343\201\204\r\n";
const char msg_plan_kind_fifo_en[] = "  Format: FIFO (named pipe), which romplan does not read\r\n";

//   形式:ﾃﾞﾊﾞｲｽ romplanは読まない\n  (a device (on Windows also a pipe, or a name such as NUL or COM1): not read)
//   Format: device, which romplan does not read\n
const char msg_plan_kind_device_cp932[] = "  \214`\216\256:\303\336\312\336\262\275 romplan\202\315\223\307\202\334\202\310\202\242\r\n";
const char msg_plan_kind_device_utf8[] = "  \345\275\242\345\274\217:\357\276\203\357\276\236\357\276\212\357\276\236\357\275\262\357\275\275 romplan\343\201\257\350\252\255\343\201\276\343\201\252\343\201\204\r\n";
const char msg_plan_kind_device_en[] = "  Format: device, which romplan does not read\r\n";

//   対策:%s\n  (the sox command that makes a file wav2rom accepts)
//   Fix: %s\n
const char msg_plan_fix_command_cp932[] = "  \221\316\215\364:%s\r\n";
const char msg_plan_fix_command_utf8[] = "  \345\257\276\347\255\226:%s\r\n";
const char msg_plan_fix_command_en[] = "  Fix: %s\r\n";

//   対策:romfixで直せる (ﾘｽﾄ全体のromfixｺﾏﾝﾄﾞは最後に示す)\n  (romfix fixes this clip: its command for the whole list comes at the end)
//   Fix: romfix can fix this clip (the romfix command for the whole list is shown at the end)\n
const char msg_plan_fix_romfix_cp932[] = "  \221\316\215\364:romfix\202\305\222\274\202\271\202\351 (\330\275\304\221S\221\314\202\314romfix\272\317\335\304\336\202\315\215\305\214\343\202\311\216\246\202\267)\r\n";
const char msg_plan_fix_romfix_utf8[] = "  \345\257\276\347\255\226:romfix\343\201\247\347\233\264\343\201\233\343\202\213 (\357\276\230\357\275\275\357\276\204\345\205\250\344\275\223\343\201\256romfix\357\275\272\357\276\217\357\276\235\357\276\204\357\276\236\343\201\257\346\234\200\345\276\214\343\201\253\347\244\272\343\201\231)\r\n";
const char msg_plan_fix_romfix_en[] = "  Fix: romfix can fix this clip (the romfix command for the whole list is shown at the end)\r\n";

//   注意:このｺﾏﾝﾄﾞは既にあるﾌｧｲﾙを置き換える: %s\n  (the fix command would replace a file that exists)
//   Note: this command replaces a file that exists: %s\n
const char msg_plan_note_replace_cp932[] = "  \222\215\210\323:\202\261\202\314\272\317\335\304\336\202\315\212\371\202\311\202\240\202\351\314\247\262\331\202\360\222u\202\253\212\267\202\246\202\351: %s\r\n";
const char msg_plan_note_replace_utf8[] = "  \346\263\250\346\204\217:\343\201\223\343\201\256\357\275\272\357\276\217\357\276\235\357\276\204\357\276\236\343\201\257\346\227\242\343\201\253\343\201\202\343\202\213\357\276\214\357\275\247\357\275\262\357\276\231\343\202\222\347\275\256\343\201\215\346\217\233\343\201\210\343\202\213: %s\r\n";
const char msg_plan_note_replace_en[] = "  Note: this command replaces a file that exists: %s\r\n";

//   注意:この名前のﾌｧｲﾙは無いが、同じ名前を%sで書いたﾌｧｲﾙがある (ﾘｽﾄとﾌｧｲﾙ名の文字ｺｰﾄﾞが違う)\n  (the name is not found, but the same name in the other encoding is (the encoding the file's name is in))
//   Note: there is no file of this name, but there is one whose name is the same written in %s (the list and the file's name use different encodings)\n
const char msg_plan_note_other_coding_cp932[] = "  \222\215\210\323:\202\261\202\314\226\274\221O\202\314\314\247\262\331\202\315\226\263\202\242\202\252\201A\223\257\202\266\226\274\221O\202\360%s\202\305\217\221\202\242\202\275\314\247\262\331\202\252\202\240\202\351 (\330\275\304\202\306\314\247\262\331\226\274\202\314\225\266\216\232\272\260\304\336\202\252\210\341\202\244)\r\n";
const char msg_plan_note_other_coding_utf8[] = "  \346\263\250\346\204\217:\343\201\223\343\201\256\345\220\215\345\211\215\343\201\256\357\276\214\357\275\247\357\275\262\357\276\231\343\201\257\347\204\241\343\201\204\343\201\214\343\200\201\345\220\214\343\201\230\345\220\215\345\211\215\343\202\222%s\343\201\247\346\233\270\343\201\204\343\201\237\357\276\214\357\275\247\357\275\262\357\276\231\343\201\214\343\201\202\343\202\213 (\357\276\230\357\275\275\357\276\204\343\201\250\357\276\214\357\275\247\357\275\262\357\276\231\345\220\215\343\201\256\346\226\207\345\255\227\357\275\272\357\275\260\357\276\204\357\276\236\343\201\214\351\201\225\343\201\206)\r\n";
const char msg_plan_note_other_coding_en[] = "  Note: there is no file of this name, but there is one whose name is the same written in %s (the list and the file's name use different encodings)\r\n";

//   対策:ﾘｽﾄを%sで保存し直す\n  (save the list in the encoding the files' names use)
//   Fix: save the list again in %s\n
const char msg_plan_fix_save_list_cp932[] = "  \221\316\215\364:\330\275\304\202\360%s\202\305\225\333\221\266\202\265\222\274\202\267\r\n";
const char msg_plan_fix_save_list_utf8[] = "  \345\257\276\347\255\226:\357\276\230\357\275\275\357\276\204\343\202\222%s\343\201\247\344\277\235\345\255\230\343\201\227\347\233\264\343\201\231\r\n";
const char msg_plan_fix_save_list_en[] = "  Fix: save the list again in %s\r\n";

//   対策:またはﾘｽﾄを%sで保存し直す\n  (the other way: rename the file (after its command))
//   Fix: or else save the list again in %s\n
const char msg_plan_fix_or_save_list_cp932[] = "  \221\316\215\364:\202\334\202\275\202\315\330\275\304\202\360%s\202\305\225\333\221\266\202\265\222\274\202\267\r\n";
const char msg_plan_fix_or_save_list_utf8[] = "  \345\257\276\347\255\226:\343\201\276\343\201\237\343\201\257\357\276\230\357\275\275\357\276\204\343\202\222%s\343\201\247\344\277\235\345\255\230\343\201\227\347\233\264\343\201\231\r\n";
const char msg_plan_fix_or_save_list_en[] = "  Fix: or else save the list again in %s\r\n";

// ANSIｺｰﾄﾞﾍﾟｰｼﾞ(%u)  (the Windows build reads names in the ANSI code page)
// the ANSI code page (%u)
const char msg_plan_word_ansi_cp932[] = "ANSI\272\260\304\336\315\337\260\274\336(%u)";
const char msg_plan_word_ansi_utf8[] = "ANSI\357\275\272\357\275\260\357\276\204\357\276\236\357\276\215\357\276\237\357\275\260\357\275\274\357\276\236(%u)";
const char msg_plan_word_ansi_en[] = "the ANSI code page (%u)";

//   対策:ﾌｧｲﾙ名に%sに無い文字があり、ﾘｽﾄをそのｺｰﾄﾞﾍﾟｰｼﾞで保存し直しても開けない: ﾌｧｲﾙ名をそのｺｰﾄﾞﾍﾟｰｼﾞにある文字だけの名前に変え、ﾘｽﾄにもその名前を書く (次の行はPowerShellのｺﾏﾝﾄﾞ)\n  (the ANSI code page (the word) lacks a character of the file's name: rename the file, its PowerShell command on the next line)
//   Fix: the file's name holds characters that %s lacks, so no list saved in that code page opens it: rename the file to a name of characters the code page has, and write that name in the list (the next line is the PowerShell command)\n
const char msg_plan_fix_rename_ansi_cp932[] = "  \221\316\215\364:\314\247\262\331\226\274\202\311%s\202\311\226\263\202\242\225\266\216\232\202\252\202\240\202\350\201A\330\275\304\202\360\202\273\202\314\272\260\304\336\315\337\260\274\336\202\305\225\333\221\266\202\265\222\274\202\265\202\304\202\340\212J\202\257\202\310\202\242: \314\247\262\331\226\274\202\360\202\273\202\314\272\260\304\336\315\337\260\274\336\202\311\202\240\202\351\225\266\216\232\202\276\202\257\202\314\226\274\221O\202\311\225\317\202\246\201A\330\275\304\202\311\202\340\202\273\202\314\226\274\221O\202\360\217\221\202\255 (\216\237\202\314\215s\202\315PowerShell\202\314\272\317\335\304\336)\r\n";
const char msg_plan_fix_rename_ansi_utf8[] = "  \345\257\276\347\255\226:\357\276\214\357\275\247\357\275\262\357\276\231\345\220\215\343\201\253%s\343\201\253\347\204\241\343\201\204\346\226\207\345\255\227\343\201\214\343\201\202\343\202\212\343\200\201\357\276\230\357\275\275\357\276\204\343\202\222\343\201\235\343\201\256\357\275\272\357\275\260\357\276\204\357\276\236\357\276\215\357\276\237\357\275\260\357\275\274\357\276\236\343\201\247\344\277\235\345\255\230\343\201\227\347\233\264\343\201\227\343\201\246\343\202\202\351\226\213\343\201\221\343\201\252\343\201\204: \357\276\214\357\275\247\357\275\262\357\276\231\345\220\215\343\202\222\343\201\235\343\201\256\357\275\272\357\275\260\357\276\204\357\276\236\357\276\215\357\276\237\357\275\260\357\275\274\357\276\236\343\201\253\343\201\202\343\202\213\346\226\207\345\255\227\343\201\240\343\201\221\343\201\256\345\220\215\345\211\215\343\201\253\345\244\211\343\201\210\343\200\201\357\276\230\357\275\275\357\276\204\343\201\253\343\202\202\343\201\235\343\201\256\345\220\215\345\211\215\343\202\222\346\233\270\343\201\217 (\346\254\241\343\201\256\350\241\214\343\201\257PowerShell\343\201\256\357\275\272\357\276\217\357\276\235\357\276\204\357\276\236)\r\n";
const char msg_plan_fix_rename_ansi_en[] = "  Fix: the file's name holds characters that %s lacks, so no list saved in that code page opens it: rename the file to a name of characters the code page has, and write that name in the list (the next line is the PowerShell command)\r\n";

//   対策:soxで読める音声ではないので変換ｺﾏﾝﾄﾞは無い\n  (no sox command can help)
//   Fix: no conversion command, as this is not sound that sox can read\n
const char msg_plan_fix_none_cp932[] = "  \221\316\215\364:sox\202\305\223\307\202\337\202\351\211\271\220\272\202\305\202\315\202\310\202\242\202\314\202\305\225\317\212\267\272\317\335\304\336\202\315\226\263\202\242\r\n";
const char msg_plan_fix_none_utf8[] = "  \345\257\276\347\255\226:sox\343\201\247\350\252\255\343\202\201\343\202\213\351\237\263\345\243\260\343\201\247\343\201\257\343\201\252\343\201\204\343\201\256\343\201\247\345\244\211\346\217\233\357\275\272\357\276\217\357\276\235\357\276\204\357\276\236\343\201\257\347\204\241\343\201\204\r\n";
const char msg_plan_fix_none_en[] = "  Fix: no conversion command, as this is not sound that sox can read\r\n";

//   対策:上の名前(ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽ)を確認する\n  (the file cannot be opened: check the name)
//   Fix: check the name above (a path relative to the current folder)\n
const char msg_plan_fix_name_cp932[] = "  \221\316\215\364:\217\343\202\314\226\274\221O(\266\332\335\304\314\253\331\300\336\202\251\202\347\202\314\221\212\221\316\312\337\275)\202\360\212m\224F\202\267\202\351\r\n";
const char msg_plan_fix_name_utf8[] = "  \345\257\276\347\255\226:\344\270\212\343\201\256\345\220\215\345\211\215(\357\275\266\357\276\232\357\276\235\357\276\204\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\213\343\202\211\343\201\256\347\233\270\345\257\276\357\276\212\357\276\237\357\275\275)\343\202\222\347\242\272\350\252\215\343\201\231\343\202\213\r\n";
const char msg_plan_fix_name_en[] = "  Fix: check the name above (a path relative to the current folder)\r\n";

//   対策:通常のﾌｧｲﾙにしてその名前をﾘｽﾄに書く\n  (a FIFO or a device: list a regular file instead)
//   Fix: make it a regular file and write that file's name in the list\n
const char msg_plan_fix_regular_cp932[] = "  \221\316\215\364:\222\312\217\355\202\314\314\247\262\331\202\311\202\265\202\304\202\273\202\314\226\274\221O\202\360\330\275\304\202\311\217\221\202\255\r\n";
const char msg_plan_fix_regular_utf8[] = "  \345\257\276\347\255\226:\351\200\232\345\270\270\343\201\256\357\276\214\357\275\247\357\275\262\357\276\231\343\201\253\343\201\227\343\201\246\343\201\235\343\201\256\345\220\215\345\211\215\343\202\222\357\276\230\357\275\275\357\276\204\343\201\253\346\233\270\343\201\217\r\n";
const char msg_plan_fix_regular_en[] = "  Fix: make it a regular file and write that file's name in the list\r\n";

//   対策:ﾌｧｲﾙ名を変える (制御文字･見えない文字･不正なﾊﾞｲﾄを含む名前にｺﾏﾝﾄﾞは示さない) 名前:%s\n  (a name that does not show as it is gets no command)
//   Fix: rename the file (no command is shown for a name with control characters, invisible characters or invalid bytes); its name: %s\n
const char msg_plan_fix_rename_cp932[] = "  \221\316\215\364:\314\247\262\331\226\274\202\360\225\317\202\246\202\351 (\220\247\214\344\225\266\216\232\245\214\251\202\246\202\310\202\242\225\266\216\232\245\225s\220\263\202\310\312\336\262\304\202\360\212\334\202\336\226\274\221O\202\311\272\317\335\304\336\202\315\216\246\202\263\202\310\202\242) \226\274\221O:%s\r\n";
const char msg_plan_fix_rename_utf8[] = "  \345\257\276\347\255\226:\357\276\214\357\275\247\357\275\262\357\276\231\345\220\215\343\202\222\345\244\211\343\201\210\343\202\213 (\345\210\266\345\276\241\346\226\207\345\255\227\357\275\245\350\246\213\343\201\210\343\201\252\343\201\204\346\226\207\345\255\227\357\275\245\344\270\215\346\255\243\343\201\252\357\276\212\357\276\236\357\275\262\357\276\204\343\202\222\345\220\253\343\202\200\345\220\215\345\211\215\343\201\253\357\275\272\357\276\217\357\276\235\357\276\204\357\276\236\343\201\257\347\244\272\343\201\225\343\201\252\343\201\204) \345\220\215\345\211\215:%s\r\n";
const char msg_plan_fix_rename_en[] = "  Fix: rename the file (no command is shown for a name with control characters, invisible characters or invalid bytes); its name: %s\r\n";

//   ｸﾞﾙｰﾌﾟ:%uﾌﾚｰﾑ(%uｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:%u.%uHz 指定:%uHz\n  (frames and samples per group, the rate the clip really has, RATE)
//   Averaging: %u frame(s) (%u sample(s)) per output sample: the clip's real rate is %u.%u Hz, the rate given %u Hz\n
const char msg_plan_group_cp932[] = "  \270\336\331\260\314\337:%u\314\332\260\321(%u\273\335\314\337\331) \216\300\215\333\202\314\332\260\304:%u.%uHz \216w\222\350:%uHz\r\n";
const char msg_plan_group_utf8[] = "  \357\275\270\357\276\236\357\276\231\357\275\260\357\276\214\357\276\237:%u\357\276\214\357\276\232\357\275\260\357\276\221(%u\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231) \345\256\237\351\232\233\343\201\256\357\276\232\357\275\260\357\276\204:%u.%uHz \346\214\207\345\256\232:%uHz\r\n";
const char msg_plan_group_en[] = "  Averaging: %u frame(s) (%u sample(s)) per output sample: the clip's real rate is %u.%u Hz, the rate given %u Hz\r\n";

//   時間:%u.%03u秒 機器上:%u.%03u秒 %u.%u%%%s、%u.%u%%%s\n  (duration in the file and on the device, how much shorter or longer it is there, and how much faster and higher or slower and lower it plays)
//   Duration: %u.%03u s in the file, %u.%03u s on the device: %u.%u %% %s, plays %u.%u %% %s\n
const char msg_plan_duration_cp932[] = "  \216\236\212\324:%u.%03u\225b \213@\212\355\217\343:%u.%03u\225b %u.%u%%%s\201A%u.%u%%%s\r\n";
const char msg_plan_duration_utf8[] = "  \346\231\202\351\226\223:%u.%03u\347\247\222 \346\251\237\345\231\250\344\270\212:%u.%03u\347\247\222 %u.%u%%%s\343\200\201%u.%u%%%s\r\n";
const char msg_plan_duration_en[] = "  Duration: %u.%03u s in the file, %u.%03u s on the device: %u.%u %% %s, plays %u.%u %% %s\r\n";

// 短い  (shorter on the device)
// shorter
const char msg_plan_word_shorter_cp932[] = "\222Z\202\242";
const char msg_plan_word_shorter_utf8[] = "\347\237\255\343\201\204";
const char msg_plan_word_shorter_en[] = "shorter";

// 長い  (longer on the device)
// longer
const char msg_plan_word_longer_cp932[] = "\222\267\202\242";
const char msg_plan_word_longer_utf8[] = "\351\225\267\343\201\204";
const char msg_plan_word_longer_en[] = "longer";

// 同じ長さ  (as long on the device)
// off (the same length)
const char msg_plan_word_same_length_cp932[] = "\223\257\202\266\222\267\202\263";
const char msg_plan_word_same_length_utf8[] = "\345\220\214\343\201\230\351\225\267\343\201\225";
const char msg_plan_word_same_length_en[] = "off (the same length)";

// 遅く低く鳴る  (plays slower and lower)
// slow and low
const char msg_plan_word_slower_cp932[] = "\222x\202\255\222\341\202\255\226\302\202\351";
const char msg_plan_word_slower_utf8[] = "\351\201\205\343\201\217\344\275\216\343\201\217\351\263\264\343\202\213";
const char msg_plan_word_slower_en[] = "slow and low";

// 速く高く鳴る  (plays faster and higher)
// fast and high
const char msg_plan_word_faster_cp932[] = "\221\254\202\255\215\202\202\255\226\302\202\351";
const char msg_plan_word_faster_utf8[] = "\351\200\237\343\201\217\351\253\230\343\201\217\351\263\264\343\202\213";
const char msg_plan_word_faster_en[] = "fast and high";

// 同じ速さで鳴る  (plays at its own speed)
// off (at its own speed)
const char msg_plan_word_same_cp932[] = "\223\257\202\266\221\254\202\263\202\305\226\302\202\351";
const char msg_plan_word_same_utf8[] = "\345\220\214\343\201\230\351\200\237\343\201\225\343\201\247\351\263\264\343\202\213";
const char msg_plan_word_same_en[] = "off (at its own speed)";

//   警告:長さが%u.%u%%、速さと音の高さが%u.%u%%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n  (the clip lasts more than 1 % longer or shorter: that change, and how far its speed and pitch are off)
//   Warning: the length changes by %u.%u %%, the speed and pitch by %u.%u %% (the file's rate is not a whole multiple of the rate given)\n
const char msg_plan_warn_rate_cp932[] = "  \214x\215\220:\222\267\202\263\202\252%u.%u%%\201A\221\254\202\263\202\306\211\271\202\314\215\202\202\263\202\252%u.%u%%\202\270\202\352\202\351(\314\247\262\331\202\314\332\260\304\202\252\216w\222\350\332\260\304\202\314\220\256\220\224\224{\202\305\202\310\202\242)\r\n";
const char msg_plan_warn_rate_utf8[] = "  \350\255\246\345\221\212:\351\225\267\343\201\225\343\201\214%u.%u%%\343\200\201\351\200\237\343\201\225\343\201\250\351\237\263\343\201\256\351\253\230\343\201\225\343\201\214%u.%u%%\343\201\232\343\202\214\343\202\213(\357\276\214\357\275\247\357\275\262\357\276\231\343\201\256\357\276\232\357\275\260\357\276\204\343\201\214\346\214\207\345\256\232\357\276\232\357\275\260\357\276\204\343\201\256\346\225\264\346\225\260\345\200\215\343\201\247\343\201\252\343\201\204)\r\n";
const char msg_plan_warn_rate_en[] = "  Warning: the length changes by %u.%u %%, the speed and pitch by %u.%u %% (the file's rate is not a whole multiple of the rate given)\r\n";

//   ｱﾄﾞﾚｽ:0x%06x ｻﾝﾌﾟﾙ数:%u ﾊﾞｲﾄ数:%llu(%uﾋﾞｯﾄ)\n  (where the clip lies in the image and its size at BITS)
//   Address: 0x%06x, samples: %u, bytes: %llu (%u bits)\n
const char msg_plan_place_cp932[] = "  \261\304\336\332\275:0x%06x \273\335\314\337\331\220\224:%u \312\336\262\304\220\224:%llu(%u\313\336\257\304)\r\n";
const char msg_plan_place_utf8[] = "  \357\275\261\357\276\204\357\276\236\357\276\232\357\275\275:0x%06x \357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260:%u \357\276\212\357\276\236\357\275\262\357\276\204\346\225\260:%llu(%u\357\276\213\357\276\236\357\275\257\357\276\204)\r\n";
const char msg_plan_place_en[] = "  Address: 0x%06x, samples: %u, bytes: %llu (%u bits)\r\n";

//   ｻﾝﾌﾟﾙ数:%u ﾊﾞｲﾄ数:%llu(%uﾋﾞｯﾄ) 配置されない\n  (the size of a clip that does not fit)
//   Samples: %u, bytes: %llu (%u bits), not placed in the image\n
const char msg_plan_unplaced_cp932[] = "  \273\335\314\337\331\220\224:%u \312\336\262\304\220\224:%llu(%u\313\336\257\304) \224z\222u\202\263\202\352\202\310\202\242\r\n";
const char msg_plan_unplaced_utf8[] = "  \357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260:%u \357\276\212\357\276\236\357\275\262\357\276\204\346\225\260:%llu(%u\357\276\213\357\276\236\357\275\257\357\276\204) \351\205\215\347\275\256\343\201\225\343\202\214\343\201\252\343\201\204\r\n";
const char msg_plan_unplaced_en[] = "  Samples: %u, bytes: %llu (%u bits), not placed in the image\r\n";

//   ﾚﾍﾞﾙ範囲:0x%04x～0x%04x\n  (the smallest and largest group average)
//   Level range: 0x%04x to 0x%04x\n
const char msg_plan_level_cp932[] = "  \332\315\336\331\224\315\210\315:0x%04x\201`0x%04x\r\n";
const char msg_plan_level_utf8[] = "  \357\276\232\357\276\215\357\276\236\357\276\231\347\257\204\345\233\262:0x%04x\357\275\2360x%04x\r\n";
const char msg_plan_level_en[] = "  Level range: 0x%04x to 0x%04x\r\n";

//   警告:ｻﾝﾌﾟﾙ数が0: ｸﾘｯﾌﾟは空になる\n  (the clip is too short for one output sample)
//   Warning: 0 samples: the clip will be empty\n
const char msg_plan_warn_no_samples_cp932[] = "  \214x\215\220:\273\335\314\337\331\220\224\202\2520: \270\330\257\314\337\202\315\213\363\202\311\202\310\202\351\r\n";
const char msg_plan_warn_no_samples_utf8[] = "  \350\255\246\345\221\212:\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260\343\201\2140: \357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\343\201\257\347\251\272\343\201\253\343\201\252\343\202\213\r\n";
const char msg_plan_warn_no_samples_en[] = "  Warning: 0 samples: the clip will be empty\r\n";

//   警告:ﾚﾍﾞﾙ範囲が空(ﾃﾞｼﾞﾀﾙ無音): 全ｻﾝﾌﾟﾙが0になる\n  (every group average is the same)
//   Warning: the level range is empty (digital silence): every sample becomes 0\n
const char msg_plan_warn_silent_cp932[] = "  \214x\215\220:\332\315\336\331\224\315\210\315\202\252\213\363(\303\336\274\336\300\331\226\263\211\271): \221S\273\335\314\337\331\202\2520\202\311\202\310\202\351\r\n";
const char msg_plan_warn_silent_utf8[] = "  \350\255\246\345\221\212:\357\276\232\357\276\215\357\276\236\357\276\231\347\257\204\345\233\262\343\201\214\347\251\272(\357\276\203\357\276\236\357\275\274\357\276\236\357\276\200\357\276\231\347\204\241\351\237\263): \345\205\250\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\343\201\2140\343\201\253\343\201\252\343\202\213\r\n";
const char msg_plan_warn_silent_en[] = "  Warning: the level range is empty (digital silence): every sample becomes 0\r\n";

//   警告:ﾚﾍﾞﾙ範囲がﾌﾙｽｹｰﾙの1/16未満: 伸張で雑音が24dB以上増える\n  (the level range is below a sixteenth of the full scale)
//   Warning: the level range is under 1/16 of full scale: wav2rom stretches it to full scale, which raises the noise by 24 dB or more\n
const char msg_plan_warn_narrow_cp932[] = "  \214x\215\220:\332\315\336\331\224\315\210\315\202\252\314\331\275\271\260\331\202\3141/16\226\242\226\236: \220L\222\243\202\305\216G\211\271\202\25224dB\210\310\217\343\221\235\202\246\202\351\r\n";
const char msg_plan_warn_narrow_utf8[] = "  \350\255\246\345\221\212:\357\276\232\357\276\215\357\276\236\357\276\231\347\257\204\345\233\262\343\201\214\357\276\214\357\276\231\357\275\275\357\275\271\357\275\260\357\276\231\343\201\2561/16\346\234\252\346\272\200: \344\274\270\345\274\265\343\201\247\351\233\221\351\237\263\343\201\21424dB\344\273\245\344\270\212\345\242\227\343\201\210\343\202\213\r\n";
const char msg_plan_warn_narrow_en[] = "  Warning: the level range is under 1/16 of full scale: wav2rom stretches it to full scale, which raises the noise by 24 dB or more\r\n";

//   警告:ほぼ無音(全ｻﾝﾌﾟﾙが無音から%uﾋﾞｯﾄの±2ｽﾃｯﾌﾟ以内): 丸めかﾃﾞｨｻﾞの雑音だけで、wav2romはそれをﾌﾙｽｹｰﾙに伸張する\n  (every raw sample of the source, of every channel, lies within two steps of silence at its own resolution (its bits), as romfix judges a pause: rounding and dither, no sound)
//   Warning: almost silent (every sample is within +/-2 steps of silence, at %u-bit resolution): only rounding or dither noise, which wav2rom stretches to full scale\n
const char msg_plan_warn_pause_cp932[] = "  \214x\215\220:\202\331\202\332\226\263\211\271(\221S\273\335\314\337\331\202\252\226\263\211\271\202\251\202\347%u\313\336\257\304\202\314\201}2\275\303\257\314\337\210\310\223\340): \212\333\202\337\202\251\303\336\250\273\336\202\314\216G\211\271\202\276\202\257\202\305\201Awav2rom\202\315\202\273\202\352\202\360\314\331\275\271\260\331\202\311\220L\222\243\202\267\202\351\r\n";
const char msg_plan_warn_pause_utf8[] = "  \350\255\246\345\221\212:\343\201\273\343\201\274\347\204\241\351\237\263(\345\205\250\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\343\201\214\347\204\241\351\237\263\343\201\213\343\202\211%u\357\276\213\357\276\236\357\275\257\357\276\204\343\201\256\302\2612\357\275\275\357\276\203\357\275\257\357\276\214\357\276\237\344\273\245\345\206\205): \344\270\270\343\202\201\343\201\213\357\276\203\357\276\236\357\275\250\357\275\273\357\276\236\343\201\256\351\233\221\351\237\263\343\201\240\343\201\221\343\201\247\343\200\201wav2rom\343\201\257\343\201\235\343\202\214\343\202\222\357\276\214\357\276\231\357\275\275\357\275\271\357\275\260\357\276\231\343\201\253\344\274\270\345\274\265\343\201\231\343\202\213\r\n";
const char msg_plan_warn_pause_en[] = "  Warning: almost silent (every sample is within +/-2 steps of silence, at %u-bit resolution): only rounding or dither noise, which wav2rom stretches to full scale\r\n";

// 合計 ｸﾘｯﾌﾟ数:%u ｻﾝﾌﾟﾙ数:%u ｲﾒｰｼﾞﾊﾞｲﾄ数:%u(0x1000000の%u.%u%%)\n  (the placed clips: count, samples, image bytes, share of 0x1000000)
// Total: clips: %u, samples: %u, image bytes: %u (%u.%u %% of 0x1000000)\n
const char msg_plan_total_cp932[] = "\215\207\214v \270\330\257\314\337\220\224:%u \273\335\314\337\331\220\224:%u \262\322\260\274\336\312\336\262\304\220\224:%u(0x1000000\202\314%u.%u%%)\r\n";
const char msg_plan_total_utf8[] = "\345\220\210\350\250\210 \357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\346\225\260:%u \357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260:%u \357\275\262\357\276\222\357\275\260\357\275\274\357\276\236\357\276\212\357\276\236\357\275\262\357\276\204\346\225\260:%u(0x1000000\343\201\256%u.%u%%)\r\n";
const char msg_plan_total_en[] = "Total: clips: %u, samples: %u, image bytes: %u (%u.%u %% of 0x1000000)\r\n";

// %uﾋﾞｯﾄなら:%lluﾊﾞｲﾄ\n  (the bytes every clip wav2rom reads would take at one width)
// At %u bits: %llu bytes\n
const char msg_plan_total_width_cp932[] = "%u\313\336\257\304\202\310\202\347:%llu\312\336\262\304\r\n";
const char msg_plan_total_width_utf8[] = "%u\357\276\213\357\276\236\357\275\257\357\276\204\343\201\252\343\202\211:%llu\357\276\212\357\276\236\357\275\262\357\276\204\r\n";
const char msg_plan_total_width_en[] = "At %u bits: %llu bytes\r\n";

// 容量ﾁｪｯｸで停止するｸﾘｯﾌﾟ:[%03u] %s\n  (the clip at which the capacity check stops)
// Clip the capacity check stops at: [%03u] %s\n
const char msg_plan_capacity_stop_cp932[] = "\227e\227\312\301\252\257\270\202\305\222\342\216~\202\267\202\351\270\330\257\314\337:[%03u] %s\r\n";
const char msg_plan_capacity_stop_utf8[] = "\345\256\271\351\207\217\357\276\201\357\275\252\357\275\257\357\275\270\343\201\247\345\201\234\346\255\242\343\201\231\343\202\213\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237:[%03u] %s\r\n";
const char msg_plan_capacity_stop_en[] = "Clip the capacity check stops at: [%03u] %s\r\n";

// 容量ﾁｪｯｸ:全ｸﾘｯﾌﾟ通過\n  (no clip fails the capacity check)
// Capacity check: every clip passes\n
const char msg_plan_capacity_pass_cp932[] = "\227e\227\312\301\252\257\270:\221S\270\330\257\314\337\222\312\211\337\r\n";
const char msg_plan_capacity_pass_utf8[] = "\345\256\271\351\207\217\357\276\201\357\275\252\357\275\257\357\275\270:\345\205\250\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\351\200\232\351\201\216\r\n";
const char msg_plan_capacity_pass_en[] = "Capacity check: every clip passes\r\n";

// 警告:ｲﾒｰｼﾞが0x1000000ﾊﾞｲﾄを超える: 24ﾋﾞｯﾄのｱﾄﾞﾚｽでは届かない\n  (the image passes what a 24-bit address reaches)
// Warning: the image is larger than 0x1000000 bytes: 24-bit addresses do not reach all of it\n
const char msg_plan_warn_image_size_cp932[] = "\214x\215\220:\262\322\260\274\336\202\2520x1000000\312\336\262\304\202\360\222\264\202\246\202\351: 24\313\336\257\304\202\314\261\304\336\332\275\202\305\202\315\223\315\202\251\202\310\202\242\r\n";
const char msg_plan_warn_image_size_utf8[] = "\350\255\246\345\221\212:\357\275\262\357\276\222\357\275\260\357\275\274\357\276\236\343\201\2140x1000000\357\276\212\357\276\236\357\275\262\357\276\204\343\202\222\350\266\205\343\201\210\343\202\213: 24\357\276\213\357\276\236\357\275\257\357\276\204\343\201\256\357\275\261\357\276\204\357\276\236\357\276\232\357\275\275\343\201\247\343\201\257\345\261\212\343\201\213\343\201\252\343\201\204\r\n";
const char msg_plan_warn_image_size_en[] = "Warning: the image is larger than 0x1000000 bytes: 24-bit addresses do not reach all of it\r\n";

// 警告:ﾘｽﾄにｸﾘｯﾌﾟが1つも無い: wav2romは空のｲﾒｰｼﾞを書く\n  (the list gives no name: wav2rom writes an image of no clip)
// Warning: the list names no clip: wav2rom writes an empty image\n
const char msg_plan_warn_no_clips_cp932[] = "\214x\215\220:\330\275\304\202\311\270\330\257\314\337\202\2521\202\302\202\340\226\263\202\242: wav2rom\202\315\213\363\202\314\262\322\260\274\336\202\360\217\221\202\255\r\n";
const char msg_plan_warn_no_clips_utf8[] = "\350\255\246\345\221\212:\357\276\230\357\275\275\357\276\204\343\201\253\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\343\201\2141\343\201\244\343\202\202\347\204\241\343\201\204: wav2rom\343\201\257\347\251\272\343\201\256\357\275\262\357\276\222\357\275\260\357\275\274\357\276\236\343\202\222\346\233\270\343\201\217\r\n";
const char msg_plan_warn_no_clips_en[] = "Warning: the list names no clip: wav2rom writes an empty image\r\n";

// 警告:ﾘｽﾄがUTF-8に見える: Windows版wav2romはCP932として読むので日本語の名前が開けない\n  (the list is UTF-8 with non-ASCII bytes)
// Warning: the list looks like UTF-8: the Windows wav2rom reads it as CP932, so it cannot open names with Japanese characters\n
const char msg_plan_warn_utf8_cp932[] = "\214x\215\220:\330\275\304\202\252UTF-8\202\311\214\251\202\246\202\351: Windows\224\305wav2rom\202\315CP932\202\306\202\265\202\304\223\307\202\336\202\314\202\305\223\372\226{\214\352\202\314\226\274\221O\202\252\212J\202\257\202\310\202\242\r\n";
const char msg_plan_warn_utf8_utf8[] = "\350\255\246\345\221\212:\357\276\230\357\275\275\357\276\204\343\201\214UTF-8\343\201\253\350\246\213\343\201\210\343\202\213: Windows\347\211\210wav2rom\343\201\257CP932\343\201\250\343\201\227\343\201\246\350\252\255\343\202\200\343\201\256\343\201\247\346\227\245\346\234\254\350\252\236\343\201\256\345\220\215\345\211\215\343\201\214\351\226\213\343\201\221\343\201\252\343\201\204\r\n";
const char msg_plan_warn_utf8_en[] = "Warning: the list looks like UTF-8: the Windows wav2rom reads it as CP932, so it cannot open names with Japanese characters\r\n";

// 警告:ﾘｽﾄがUTF-8に見える: Windows版wav2romは%sとして読むので、ASCII以外の文字を含む名前が開けない\n  (the list is UTF-8 with non-ASCII bytes, where the Windows build's ANSI code page (the word) is not 932)
// Warning: the list looks like UTF-8: the Windows wav2rom reads it in %s, so names with characters beyond ASCII do not open\n
const char msg_plan_warn_utf8_ansi_cp932[] = "\214x\215\220:\330\275\304\202\252UTF-8\202\311\214\251\202\246\202\351: Windows\224\305wav2rom\202\315%s\202\306\202\265\202\304\223\307\202\336\202\314\202\305\201AASCII\210\310\212O\202\314\225\266\216\232\202\360\212\334\202\336\226\274\221O\202\252\212J\202\257\202\310\202\242\r\n";
const char msg_plan_warn_utf8_ansi_utf8[] = "\350\255\246\345\221\212:\357\276\230\357\275\275\357\276\204\343\201\214UTF-8\343\201\253\350\246\213\343\201\210\343\202\213: Windows\347\211\210wav2rom\343\201\257%s\343\201\250\343\201\227\343\201\246\350\252\255\343\202\200\343\201\256\343\201\247\343\200\201ASCII\344\273\245\345\244\226\343\201\256\346\226\207\345\255\227\343\202\222\345\220\253\343\202\200\345\220\215\345\211\215\343\201\214\351\226\213\343\201\221\343\201\252\343\201\204\r\n";
const char msg_plan_warn_utf8_ansi_en[] = "Warning: the list looks like UTF-8: the Windows wav2rom reads it in %s, so names with characters beyond ASCII do not open\r\n";

// 注意:romfixは全ｸﾘｯﾌﾟを直せたときだけﾘｽﾄを書く: 先に上の対策で直したﾌｧｲﾙの名前をﾘｽﾄに書く\n  (some clip romfix cannot read: romfix writes its list only when it reads every clip)
// Note: romfix writes its new list only when it can fix every clip: first fix the files as advised above and write their new names in the list\n
const char msg_plan_note_romfix_all_cp932[] = "\222\215\210\323:romfix\202\315\221S\270\330\257\314\337\202\360\222\274\202\271\202\275\202\306\202\253\202\276\202\257\330\275\304\202\360\217\221\202\255: \220\346\202\311\217\343\202\314\221\316\215\364\202\305\222\274\202\265\202\275\314\247\262\331\202\314\226\274\221O\202\360\330\275\304\202\311\217\221\202\255\r\n";
const char msg_plan_note_romfix_all_utf8[] = "\346\263\250\346\204\217:romfix\343\201\257\345\205\250\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\343\202\222\347\233\264\343\201\233\343\201\237\343\201\250\343\201\215\343\201\240\343\201\221\357\276\230\357\275\275\357\276\204\343\202\222\346\233\270\343\201\217: \345\205\210\343\201\253\344\270\212\343\201\256\345\257\276\347\255\226\343\201\247\347\233\264\343\201\227\343\201\237\357\276\214\357\275\247\357\275\262\357\276\231\343\201\256\345\220\215\345\211\215\343\202\222\357\276\230\357\275\275\357\276\204\343\201\253\346\233\270\343\201\217\r\n";
const char msg_plan_note_romfix_all_en[] = "Note: romfix writes its new list only when it can fix every clip: first fix the files as advised above and write their new names in the list\r\n";

// 対策:%s\n  (the romfix command for the whole list, the last advice)
// Fix: %s\n
const char msg_plan_romfix_command_cp932[] = "\221\316\215\364:%s\r\n";
const char msg_plan_romfix_command_utf8[] = "\345\257\276\347\255\226:%s\r\n";
const char msg_plan_romfix_command_en[] = "Fix: %s\r\n";

// 対策:romfixで直せるが、ﾘｽﾄの名前に見えない文字か不正なﾊﾞｲﾄがあるのでｺﾏﾝﾄﾞは示さない: ﾘｽﾄの名前を変える\n  (the list's name does not show as it is: no romfix command)
// Fix: romfix can fix the clips, but the list's name holds invisible characters or invalid bytes, so no command is shown: rename the list\n
const char msg_plan_romfix_rename_cp932[] = "\221\316\215\364:romfix\202\305\222\274\202\271\202\351\202\252\201A\330\275\304\202\314\226\274\221O\202\311\214\251\202\246\202\310\202\242\225\266\216\232\202\251\225s\220\263\202\310\312\336\262\304\202\252\202\240\202\351\202\314\202\305\272\317\335\304\336\202\315\216\246\202\263\202\310\202\242: \330\275\304\202\314\226\274\221O\202\360\225\317\202\246\202\351\r\n";
const char msg_plan_romfix_rename_utf8[] = "\345\257\276\347\255\226:romfix\343\201\247\347\233\264\343\201\233\343\202\213\343\201\214\343\200\201\357\276\230\357\275\275\357\276\204\343\201\256\345\220\215\345\211\215\343\201\253\350\246\213\343\201\210\343\201\252\343\201\204\346\226\207\345\255\227\343\201\213\344\270\215\346\255\243\343\201\252\357\276\212\357\276\236\357\275\262\357\276\204\343\201\214\343\201\202\343\202\213\343\201\256\343\201\247\357\275\272\357\276\217\357\276\235\357\276\204\357\276\236\343\201\257\347\244\272\343\201\225\343\201\252\343\201\204: \357\276\230\357\275\275\357\276\204\343\201\256\345\220\215\345\211\215\343\202\222\345\244\211\343\201\210\343\202\213\r\n";
const char msg_plan_romfix_rename_en[] = "Fix: romfix can fix the clips, but the list's name holds invisible characters or invalid bytes, so no command is shown: rename the list\r\n";

// 警告のあるｸﾘｯﾌﾟ:%u個 (wav2romはそこで停止しないが、上の警告を確認する)\n  (the clips with a warning of their own that wav2rom does not stop at (their number))
// Clips with a warning: %u (wav2rom does not stop at them, but check the warnings above)\n
const char msg_plan_warned_clips_cp932[] = "\214x\215\220\202\314\202\240\202\351\270\330\257\314\337:%u\214\302 (wav2rom\202\315\202\273\202\261\202\305\222\342\216~\202\265\202\310\202\242\202\252\201A\217\343\202\314\214x\215\220\202\360\212m\224F\202\267\202\351)\r\n";
const char msg_plan_warned_clips_utf8[] = "\350\255\246\345\221\212\343\201\256\343\201\202\343\202\213\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237:%u\345\200\213 (wav2rom\343\201\257\343\201\235\343\201\223\343\201\247\345\201\234\346\255\242\343\201\227\343\201\252\343\201\204\343\201\214\343\200\201\344\270\212\343\201\256\350\255\246\345\221\212\343\202\222\347\242\272\350\252\215\343\201\231\343\202\213)\r\n";
const char msg_plan_warned_clips_en[] = "Clips with a warning: %u (wav2rom does not stop at them, but check the warnings above)\r\n";

// 結果:wav2romはこのﾘｽﾄを変換する\n  (wav2rom converts the list)
// Result: wav2rom converts this list\n
const char msg_plan_result_ok_cp932[] = "\214\213\211\312:wav2rom\202\315\202\261\202\314\330\275\304\202\360\225\317\212\267\202\267\202\351\r\n";
const char msg_plan_result_ok_utf8[] = "\347\265\220\346\236\234:wav2rom\343\201\257\343\201\223\343\201\256\357\276\230\357\275\275\357\276\204\343\202\222\345\244\211\346\217\233\343\201\231\343\202\213\r\n";
const char msg_plan_result_ok_en[] = "Result: wav2rom converts this list\r\n";

// 結果:wav2romは[%03u]で停止する 停止の原因になるｸﾘｯﾌﾟ:%u個\n  (wav2rom stops at this clip; the number of clips it stops at, once each before is taken out)
// Result: wav2rom stops at [%03u]; clips that make it stop: %u\n
const char msg_plan_result_stop_cp932[] = "\214\213\211\312:wav2rom\202\315[%03u]\202\305\222\342\216~\202\267\202\351 \222\342\216~\202\314\214\264\210\366\202\311\202\310\202\351\270\330\257\314\337:%u\214\302\r\n";
const char msg_plan_result_stop_utf8[] = "\347\265\220\346\236\234:wav2rom\343\201\257[%03u]\343\201\247\345\201\234\346\255\242\343\201\231\343\202\213 \345\201\234\346\255\242\343\201\256\345\216\237\345\233\240\343\201\253\343\201\252\343\202\213\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237:%u\345\200\213\r\n";
const char msg_plan_result_stop_en[] = "Result: wav2rom stops at [%03u]; clips that make it stop: %u\r\n";

//   (the meaning of wav2rom's msg_list_fopen, which ends romplan's run as it ends wav2rom's)
// wav2rom's message above means: the list file cannot be opened (fopen() error)\n
const char msg_plan_means_list_fopen_cp932[] = "";
const char msg_plan_means_list_fopen_utf8[] = "";
const char msg_plan_means_list_fopen_en[] = "wav2rom's message above means: the list file cannot be opened (fopen() error)\r\n";

//   (the meaning of wav2rom's msg_list_fgets, which ends romplan's run as it ends wav2rom's)
// wav2rom's message above means: reading the list file failed (fgets() error)\n
const char msg_plan_means_list_fgets_cp932[] = "";
const char msg_plan_means_list_fgets_utf8[] = "";
const char msg_plan_means_list_fgets_en[] = "wav2rom's message above means: reading the list file failed (fgets() error)\r\n";

//   (the meaning of wav2rom's msg_list_close, which ends romplan's run as it ends wav2rom's)
// wav2rom's message above means: closing the list file failed (close() error)\n
const char msg_plan_means_list_close_cp932[] = "";
const char msg_plan_means_list_close_utf8[] = "";
const char msg_plan_means_list_close_en[] = "wav2rom's message above means: closing the list file failed (close() error)\r\n";

// ｺﾝｿｰﾙ出力(UTF-8)への変換ｴﾗｰ errno:%d\n  (the converter from code page 932 to the UTF-8 console failed; errno (on Windows GetLastError()); shared: console_coding)
// Console output (UTF-8) cannot be converted: conversion error errno:%d\n
const char msg_plan_console_cp932[] = "\272\335\277\260\331\217o\227\315(UTF-8)\202\326\202\314\225\317\212\267\264\327\260 errno:%d\r\n";
const char msg_plan_console_utf8[] = "\357\275\272\357\276\235\357\275\277\357\275\260\357\276\231\345\207\272\345\212\233(UTF-8)\343\201\270\343\201\256\345\244\211\346\217\233\357\275\264\357\276\227\357\275\260 errno:%d\r\n";
const char msg_plan_console_en[] = "Console output (UTF-8) cannot be converted: conversion error errno:%d\r\n";

}  // namespace

const char* plan_usage = plan_usage_cp932;
const char* plan_synopsis = plan_synopsis_cp932;
const char* msg_plan_clip = msg_plan_clip_cp932;
const char* msg_plan_note_bom = msg_plan_note_bom_cp932;
const char* msg_plan_note_lead_blank = msg_plan_note_lead_blank_cp932;
const char* msg_plan_note_trail_blank = msg_plan_note_trail_blank_cp932;
const char* msg_plan_note_cr = msg_plan_note_cr_cp932;
const char* msg_plan_note_control = msg_plan_note_control_cp932;
const char* msg_plan_note_cut = msg_plan_note_cut_cp932;
const char* msg_plan_note_rest = msg_plan_note_rest_cp932;
const char* msg_plan_note_nul = msg_plan_note_nul_cp932;
const char* msg_plan_note_nul_line = msg_plan_note_nul_line_cp932;
const char* msg_plan_note_list_end = msg_plan_note_list_end_cp932;
const char* msg_plan_note_list_end_unread = msg_plan_note_list_end_unread_cp932;
const char* msg_plan_verdict_ok = msg_plan_verdict_ok_cp932;
const char* msg_plan_verdict_refused = msg_plan_verdict_refused_cp932;
const char* msg_plan_verdict_capacity = msg_plan_verdict_capacity_cp932;
const char* msg_plan_means_wav_fopen = msg_plan_means_wav_fopen_cp932;
const char* msg_plan_means_wav_fseek = msg_plan_means_wav_fseek_cp932;
const char* msg_plan_means_wav_close = msg_plan_means_wav_close_cp932;
const char* msg_plan_means_wav_fread = msg_plan_means_wav_fread_cp932;
const char* msg_plan_means_riff = msg_plan_means_riff_cp932;
const char* msg_plan_means_wave = msg_plan_means_wave_cp932;
const char* msg_plan_means_fmt_size = msg_plan_means_fmt_size_cp932;
const char* msg_plan_means_format_id = msg_plan_means_format_id_cp932;
const char* msg_plan_means_channels = msg_plan_means_channels_cp932;
const char* msg_plan_means_rate_zero = msg_plan_means_rate_zero_cp932;
const char* msg_plan_means_rate_100k = msg_plan_means_rate_100k_cp932;
const char* msg_plan_means_sample_bits = msg_plan_means_sample_bits_cp932;
const char* msg_plan_means_data_zero = msg_plan_means_data_zero_cp932;
const char* msg_plan_means_no_fmt = msg_plan_means_no_fmt_cp932;
const char* msg_plan_means_rate_low = msg_plan_means_rate_low_cp932;
const char* msg_plan_means_wav_ftell = msg_plan_means_wav_ftell_cp932;
const char* msg_plan_means_chunk_id = msg_plan_means_chunk_id_cp932;
const char* msg_plan_means_capacity = msg_plan_means_capacity_cp932;
const char* msg_plan_unread_fifo = msg_plan_unread_fifo_cp932;
const char* msg_plan_unread_device = msg_plan_unread_device_cp932;
const char* msg_plan_kind_wav = msg_plan_kind_wav_cp932;
const char* msg_plan_word_mono = msg_plan_word_mono_cp932;
const char* msg_plan_word_stereo = msg_plan_word_stereo_cp932;
const char* msg_plan_word_none = msg_plan_word_none_cp932;
const char* msg_plan_word_pcm = msg_plan_word_pcm_cp932;
const char* msg_plan_word_float = msg_plan_word_float_cp932;
const char* msg_plan_word_alaw = msg_plan_word_alaw_cp932;
const char* msg_plan_word_mulaw = msg_plan_word_mulaw_cp932;
const char* msg_plan_word_adpcm = msg_plan_word_adpcm_cp932;
const char* msg_plan_word_mpeg = msg_plan_word_mpeg_cp932;
const char* msg_plan_word_other_format = msg_plan_word_other_format_cp932;
const char* msg_plan_word_extensible = msg_plan_word_extensible_cp932;
const char* msg_plan_kind_wav_no_fmt = msg_plan_kind_wav_no_fmt_cp932;
const char* msg_plan_kind_mp3_id3 = msg_plan_kind_mp3_id3_cp932;
const char* msg_plan_kind_mp3 = msg_plan_kind_mp3_cp932;
const char* msg_plan_kind_flac = msg_plan_kind_flac_cp932;
const char* msg_plan_kind_ogg = msg_plan_kind_ogg_cp932;
const char* msg_plan_kind_aiff = msg_plan_kind_aiff_cp932;
const char* msg_plan_kind_aifc = msg_plan_kind_aifc_cp932;
const char* msg_plan_kind_rf64 = msg_plan_kind_rf64_cp932;
const char* msg_plan_kind_rifx = msg_plan_kind_rifx_cp932;
const char* msg_plan_kind_w64 = msg_plan_kind_w64_cp932;
const char* msg_plan_kind_au = msg_plan_kind_au_cp932;
const char* msg_plan_kind_caf = msg_plan_kind_caf_cp932;
const char* msg_plan_kind_voc = msg_plan_kind_voc_cp932;
const char* msg_plan_kind_ircam = msg_plan_kind_ircam_cp932;
const char* msg_plan_kind_nist = msg_plan_kind_nist_cp932;
const char* msg_plan_kind_paf = msg_plan_kind_paf_cp932;
const char* msg_plan_kind_svx = msg_plan_kind_svx_cp932;
const char* msg_plan_kind_sds = msg_plan_kind_sds_cp932;
const char* msg_plan_kind_mat5 = msg_plan_kind_mat5_cp932;
const char* msg_plan_kind_pvf = msg_plan_kind_pvf_cp932;
const char* msg_plan_kind_xi = msg_plan_kind_xi_cp932;
const char* msg_plan_kind_wve = msg_plan_kind_wve_cp932;
const char* msg_plan_kind_avr = msg_plan_kind_avr_cp932;
const char* msg_plan_kind_riff_other = msg_plan_kind_riff_other_cp932;
const char* msg_plan_kind_empty = msg_plan_kind_empty_cp932;
const char* msg_plan_kind_unknown = msg_plan_kind_unknown_cp932;
const char* msg_plan_kind_unreadable = msg_plan_kind_unreadable_cp932;
const char* msg_plan_kind_fifo = msg_plan_kind_fifo_cp932;
const char* msg_plan_kind_device = msg_plan_kind_device_cp932;
const char* msg_plan_fix_command = msg_plan_fix_command_cp932;
const char* msg_plan_fix_romfix = msg_plan_fix_romfix_cp932;
const char* msg_plan_note_replace = msg_plan_note_replace_cp932;
const char* msg_plan_note_other_coding = msg_plan_note_other_coding_cp932;
const char* msg_plan_fix_save_list = msg_plan_fix_save_list_cp932;
const char* msg_plan_fix_or_save_list = msg_plan_fix_or_save_list_cp932;
const char* msg_plan_word_ansi = msg_plan_word_ansi_cp932;
const char* msg_plan_fix_rename_ansi = msg_plan_fix_rename_ansi_cp932;
const char* msg_plan_fix_none = msg_plan_fix_none_cp932;
const char* msg_plan_fix_name = msg_plan_fix_name_cp932;
const char* msg_plan_fix_regular = msg_plan_fix_regular_cp932;
const char* msg_plan_fix_rename = msg_plan_fix_rename_cp932;
const char* msg_plan_group = msg_plan_group_cp932;
const char* msg_plan_duration = msg_plan_duration_cp932;
const char* msg_plan_word_shorter = msg_plan_word_shorter_cp932;
const char* msg_plan_word_longer = msg_plan_word_longer_cp932;
const char* msg_plan_word_same_length = msg_plan_word_same_length_cp932;
const char* msg_plan_word_slower = msg_plan_word_slower_cp932;
const char* msg_plan_word_faster = msg_plan_word_faster_cp932;
const char* msg_plan_word_same = msg_plan_word_same_cp932;
const char* msg_plan_warn_rate = msg_plan_warn_rate_cp932;
const char* msg_plan_place = msg_plan_place_cp932;
const char* msg_plan_unplaced = msg_plan_unplaced_cp932;
const char* msg_plan_level = msg_plan_level_cp932;
const char* msg_plan_warn_no_samples = msg_plan_warn_no_samples_cp932;
const char* msg_plan_warn_silent = msg_plan_warn_silent_cp932;
const char* msg_plan_warn_narrow = msg_plan_warn_narrow_cp932;
const char* msg_plan_warn_pause = msg_plan_warn_pause_cp932;
const char* msg_plan_total = msg_plan_total_cp932;
const char* msg_plan_total_width = msg_plan_total_width_cp932;
const char* msg_plan_capacity_stop = msg_plan_capacity_stop_cp932;
const char* msg_plan_capacity_pass = msg_plan_capacity_pass_cp932;
const char* msg_plan_warn_image_size = msg_plan_warn_image_size_cp932;
const char* msg_plan_warn_no_clips = msg_plan_warn_no_clips_cp932;
const char* msg_plan_warn_utf8 = msg_plan_warn_utf8_cp932;
const char* msg_plan_warn_utf8_ansi = msg_plan_warn_utf8_ansi_cp932;
const char* msg_plan_note_romfix_all = msg_plan_note_romfix_all_cp932;
const char* msg_plan_romfix_command = msg_plan_romfix_command_cp932;
const char* msg_plan_romfix_rename = msg_plan_romfix_rename_cp932;
const char* msg_plan_warned_clips = msg_plan_warned_clips_cp932;
const char* msg_plan_result_ok = msg_plan_result_ok_cp932;
const char* msg_plan_result_stop = msg_plan_result_stop_cp932;
const char* msg_plan_means_list_fopen = msg_plan_means_list_fopen_cp932;
const char* msg_plan_means_list_fgets = msg_plan_means_list_fgets_cp932;
const char* msg_plan_means_list_close = msg_plan_means_list_close_cp932;
const char* msg_plan_console = msg_plan_console_cp932;

void use_texts_romplan_messages(bool utf8, bool english) {
    if (english && utf8) {
        plan_usage = plan_usage_en;
        plan_synopsis = plan_synopsis_en;
        msg_plan_clip = msg_plan_clip_en;
        msg_plan_note_bom = msg_plan_note_bom_en;
        msg_plan_note_lead_blank = msg_plan_note_lead_blank_en;
        msg_plan_note_trail_blank = msg_plan_note_trail_blank_en;
        msg_plan_note_cr = msg_plan_note_cr_en;
        msg_plan_note_control = msg_plan_note_control_en;
        msg_plan_note_cut = msg_plan_note_cut_en;
        msg_plan_note_rest = msg_plan_note_rest_en;
        msg_plan_note_nul = msg_plan_note_nul_en;
        msg_plan_note_nul_line = msg_plan_note_nul_line_en;
        msg_plan_note_list_end = msg_plan_note_list_end_en;
        msg_plan_note_list_end_unread = msg_plan_note_list_end_unread_en;
        msg_plan_verdict_ok = msg_plan_verdict_ok_en;
        msg_plan_verdict_refused = msg_plan_verdict_refused_en;
        msg_plan_verdict_capacity = msg_plan_verdict_capacity_en;
        msg_plan_means_wav_fopen = msg_plan_means_wav_fopen_en;
        msg_plan_means_wav_fseek = msg_plan_means_wav_fseek_en;
        msg_plan_means_wav_close = msg_plan_means_wav_close_en;
        msg_plan_means_wav_fread = msg_plan_means_wav_fread_en;
        msg_plan_means_riff = msg_plan_means_riff_en;
        msg_plan_means_wave = msg_plan_means_wave_en;
        msg_plan_means_fmt_size = msg_plan_means_fmt_size_en;
        msg_plan_means_format_id = msg_plan_means_format_id_en;
        msg_plan_means_channels = msg_plan_means_channels_en;
        msg_plan_means_rate_zero = msg_plan_means_rate_zero_en;
        msg_plan_means_rate_100k = msg_plan_means_rate_100k_en;
        msg_plan_means_sample_bits = msg_plan_means_sample_bits_en;
        msg_plan_means_data_zero = msg_plan_means_data_zero_en;
        msg_plan_means_no_fmt = msg_plan_means_no_fmt_en;
        msg_plan_means_rate_low = msg_plan_means_rate_low_en;
        msg_plan_means_wav_ftell = msg_plan_means_wav_ftell_en;
        msg_plan_means_chunk_id = msg_plan_means_chunk_id_en;
        msg_plan_means_capacity = msg_plan_means_capacity_en;
        msg_plan_unread_fifo = msg_plan_unread_fifo_en_utf8;
        msg_plan_unread_device = msg_plan_unread_device_en;
        msg_plan_kind_wav = msg_plan_kind_wav_en;
        msg_plan_word_mono = msg_plan_word_mono_en;
        msg_plan_word_stereo = msg_plan_word_stereo_en;
        msg_plan_word_none = msg_plan_word_none_en;
        msg_plan_word_pcm = msg_plan_word_pcm_en;
        msg_plan_word_float = msg_plan_word_float_en;
        msg_plan_word_alaw = msg_plan_word_alaw_en;
        msg_plan_word_mulaw = msg_plan_word_mulaw_en;
        msg_plan_word_adpcm = msg_plan_word_adpcm_en;
        msg_plan_word_mpeg = msg_plan_word_mpeg_en;
        msg_plan_word_other_format = msg_plan_word_other_format_en;
        msg_plan_word_extensible = msg_plan_word_extensible_en;
        msg_plan_kind_wav_no_fmt = msg_plan_kind_wav_no_fmt_en;
        msg_plan_kind_mp3_id3 = msg_plan_kind_mp3_id3_en;
        msg_plan_kind_mp3 = msg_plan_kind_mp3_en;
        msg_plan_kind_flac = msg_plan_kind_flac_en;
        msg_plan_kind_ogg = msg_plan_kind_ogg_en;
        msg_plan_kind_aiff = msg_plan_kind_aiff_en;
        msg_plan_kind_aifc = msg_plan_kind_aifc_en;
        msg_plan_kind_rf64 = msg_plan_kind_rf64_en;
        msg_plan_kind_rifx = msg_plan_kind_rifx_en;
        msg_plan_kind_w64 = msg_plan_kind_w64_en;
        msg_plan_kind_au = msg_plan_kind_au_en;
        msg_plan_kind_caf = msg_plan_kind_caf_en;
        msg_plan_kind_voc = msg_plan_kind_voc_en;
        msg_plan_kind_ircam = msg_plan_kind_ircam_en;
        msg_plan_kind_nist = msg_plan_kind_nist_en;
        msg_plan_kind_paf = msg_plan_kind_paf_en;
        msg_plan_kind_svx = msg_plan_kind_svx_en;
        msg_plan_kind_sds = msg_plan_kind_sds_en;
        msg_plan_kind_mat5 = msg_plan_kind_mat5_en;
        msg_plan_kind_pvf = msg_plan_kind_pvf_en;
        msg_plan_kind_xi = msg_plan_kind_xi_en;
        msg_plan_kind_wve = msg_plan_kind_wve_en;
        msg_plan_kind_avr = msg_plan_kind_avr_en;
        msg_plan_kind_riff_other = msg_plan_kind_riff_other_en;
        msg_plan_kind_empty = msg_plan_kind_empty_en;
        msg_plan_kind_unknown = msg_plan_kind_unknown_en;
        msg_plan_kind_unreadable = msg_plan_kind_unreadable_en;
        msg_plan_kind_fifo = msg_plan_kind_fifo_en;
        msg_plan_kind_device = msg_plan_kind_device_en;
        msg_plan_fix_command = msg_plan_fix_command_en;
        msg_plan_fix_romfix = msg_plan_fix_romfix_en;
        msg_plan_note_replace = msg_plan_note_replace_en;
        msg_plan_note_other_coding = msg_plan_note_other_coding_en;
        msg_plan_fix_save_list = msg_plan_fix_save_list_en;
        msg_plan_fix_or_save_list = msg_plan_fix_or_save_list_en;
        msg_plan_word_ansi = msg_plan_word_ansi_en;
        msg_plan_fix_rename_ansi = msg_plan_fix_rename_ansi_en;
        msg_plan_fix_none = msg_plan_fix_none_en;
        msg_plan_fix_name = msg_plan_fix_name_en;
        msg_plan_fix_regular = msg_plan_fix_regular_en;
        msg_plan_fix_rename = msg_plan_fix_rename_en;
        msg_plan_group = msg_plan_group_en;
        msg_plan_duration = msg_plan_duration_en;
        msg_plan_word_shorter = msg_plan_word_shorter_en;
        msg_plan_word_longer = msg_plan_word_longer_en;
        msg_plan_word_same_length = msg_plan_word_same_length_en;
        msg_plan_word_slower = msg_plan_word_slower_en;
        msg_plan_word_faster = msg_plan_word_faster_en;
        msg_plan_word_same = msg_plan_word_same_en;
        msg_plan_warn_rate = msg_plan_warn_rate_en;
        msg_plan_place = msg_plan_place_en;
        msg_plan_unplaced = msg_plan_unplaced_en;
        msg_plan_level = msg_plan_level_en;
        msg_plan_warn_no_samples = msg_plan_warn_no_samples_en;
        msg_plan_warn_silent = msg_plan_warn_silent_en;
        msg_plan_warn_narrow = msg_plan_warn_narrow_en;
        msg_plan_warn_pause = msg_plan_warn_pause_en;
        msg_plan_total = msg_plan_total_en;
        msg_plan_total_width = msg_plan_total_width_en;
        msg_plan_capacity_stop = msg_plan_capacity_stop_en;
        msg_plan_capacity_pass = msg_plan_capacity_pass_en;
        msg_plan_warn_image_size = msg_plan_warn_image_size_en;
        msg_plan_warn_no_clips = msg_plan_warn_no_clips_en;
        msg_plan_warn_utf8 = msg_plan_warn_utf8_en;
        msg_plan_warn_utf8_ansi = msg_plan_warn_utf8_ansi_en;
        msg_plan_note_romfix_all = msg_plan_note_romfix_all_en;
        msg_plan_romfix_command = msg_plan_romfix_command_en;
        msg_plan_romfix_rename = msg_plan_romfix_rename_en;
        msg_plan_warned_clips = msg_plan_warned_clips_en;
        msg_plan_result_ok = msg_plan_result_ok_en;
        msg_plan_result_stop = msg_plan_result_stop_en;
        msg_plan_means_list_fopen = msg_plan_means_list_fopen_en;
        msg_plan_means_list_fgets = msg_plan_means_list_fgets_en;
        msg_plan_means_list_close = msg_plan_means_list_close_en;
        msg_plan_console = msg_plan_console_en;
    } else if (english) {
        plan_usage = plan_usage_en;
        plan_synopsis = plan_synopsis_en;
        msg_plan_clip = msg_plan_clip_en;
        msg_plan_note_bom = msg_plan_note_bom_en;
        msg_plan_note_lead_blank = msg_plan_note_lead_blank_en;
        msg_plan_note_trail_blank = msg_plan_note_trail_blank_en;
        msg_plan_note_cr = msg_plan_note_cr_en;
        msg_plan_note_control = msg_plan_note_control_en;
        msg_plan_note_cut = msg_plan_note_cut_en;
        msg_plan_note_rest = msg_plan_note_rest_en;
        msg_plan_note_nul = msg_plan_note_nul_en;
        msg_plan_note_nul_line = msg_plan_note_nul_line_en;
        msg_plan_note_list_end = msg_plan_note_list_end_en;
        msg_plan_note_list_end_unread = msg_plan_note_list_end_unread_en;
        msg_plan_verdict_ok = msg_plan_verdict_ok_en;
        msg_plan_verdict_refused = msg_plan_verdict_refused_en;
        msg_plan_verdict_capacity = msg_plan_verdict_capacity_en;
        msg_plan_means_wav_fopen = msg_plan_means_wav_fopen_en;
        msg_plan_means_wav_fseek = msg_plan_means_wav_fseek_en;
        msg_plan_means_wav_close = msg_plan_means_wav_close_en;
        msg_plan_means_wav_fread = msg_plan_means_wav_fread_en;
        msg_plan_means_riff = msg_plan_means_riff_en;
        msg_plan_means_wave = msg_plan_means_wave_en;
        msg_plan_means_fmt_size = msg_plan_means_fmt_size_en;
        msg_plan_means_format_id = msg_plan_means_format_id_en;
        msg_plan_means_channels = msg_plan_means_channels_en;
        msg_plan_means_rate_zero = msg_plan_means_rate_zero_en;
        msg_plan_means_rate_100k = msg_plan_means_rate_100k_en;
        msg_plan_means_sample_bits = msg_plan_means_sample_bits_en;
        msg_plan_means_data_zero = msg_plan_means_data_zero_en;
        msg_plan_means_no_fmt = msg_plan_means_no_fmt_en;
        msg_plan_means_rate_low = msg_plan_means_rate_low_en;
        msg_plan_means_wav_ftell = msg_plan_means_wav_ftell_en;
        msg_plan_means_chunk_id = msg_plan_means_chunk_id_en;
        msg_plan_means_capacity = msg_plan_means_capacity_en;
        msg_plan_unread_fifo = msg_plan_unread_fifo_en_cp932;
        msg_plan_unread_device = msg_plan_unread_device_en;
        msg_plan_kind_wav = msg_plan_kind_wav_en;
        msg_plan_word_mono = msg_plan_word_mono_en;
        msg_plan_word_stereo = msg_plan_word_stereo_en;
        msg_plan_word_none = msg_plan_word_none_en;
        msg_plan_word_pcm = msg_plan_word_pcm_en;
        msg_plan_word_float = msg_plan_word_float_en;
        msg_plan_word_alaw = msg_plan_word_alaw_en;
        msg_plan_word_mulaw = msg_plan_word_mulaw_en;
        msg_plan_word_adpcm = msg_plan_word_adpcm_en;
        msg_plan_word_mpeg = msg_plan_word_mpeg_en;
        msg_plan_word_other_format = msg_plan_word_other_format_en;
        msg_plan_word_extensible = msg_plan_word_extensible_en;
        msg_plan_kind_wav_no_fmt = msg_plan_kind_wav_no_fmt_en;
        msg_plan_kind_mp3_id3 = msg_plan_kind_mp3_id3_en;
        msg_plan_kind_mp3 = msg_plan_kind_mp3_en;
        msg_plan_kind_flac = msg_plan_kind_flac_en;
        msg_plan_kind_ogg = msg_plan_kind_ogg_en;
        msg_plan_kind_aiff = msg_plan_kind_aiff_en;
        msg_plan_kind_aifc = msg_plan_kind_aifc_en;
        msg_plan_kind_rf64 = msg_plan_kind_rf64_en;
        msg_plan_kind_rifx = msg_plan_kind_rifx_en;
        msg_plan_kind_w64 = msg_plan_kind_w64_en;
        msg_plan_kind_au = msg_plan_kind_au_en;
        msg_plan_kind_caf = msg_plan_kind_caf_en;
        msg_plan_kind_voc = msg_plan_kind_voc_en;
        msg_plan_kind_ircam = msg_plan_kind_ircam_en;
        msg_plan_kind_nist = msg_plan_kind_nist_en;
        msg_plan_kind_paf = msg_plan_kind_paf_en;
        msg_plan_kind_svx = msg_plan_kind_svx_en;
        msg_plan_kind_sds = msg_plan_kind_sds_en;
        msg_plan_kind_mat5 = msg_plan_kind_mat5_en;
        msg_plan_kind_pvf = msg_plan_kind_pvf_en;
        msg_plan_kind_xi = msg_plan_kind_xi_en;
        msg_plan_kind_wve = msg_plan_kind_wve_en;
        msg_plan_kind_avr = msg_plan_kind_avr_en;
        msg_plan_kind_riff_other = msg_plan_kind_riff_other_en;
        msg_plan_kind_empty = msg_plan_kind_empty_en;
        msg_plan_kind_unknown = msg_plan_kind_unknown_en;
        msg_plan_kind_unreadable = msg_plan_kind_unreadable_en;
        msg_plan_kind_fifo = msg_plan_kind_fifo_en;
        msg_plan_kind_device = msg_plan_kind_device_en;
        msg_plan_fix_command = msg_plan_fix_command_en;
        msg_plan_fix_romfix = msg_plan_fix_romfix_en;
        msg_plan_note_replace = msg_plan_note_replace_en;
        msg_plan_note_other_coding = msg_plan_note_other_coding_en;
        msg_plan_fix_save_list = msg_plan_fix_save_list_en;
        msg_plan_fix_or_save_list = msg_plan_fix_or_save_list_en;
        msg_plan_word_ansi = msg_plan_word_ansi_en;
        msg_plan_fix_rename_ansi = msg_plan_fix_rename_ansi_en;
        msg_plan_fix_none = msg_plan_fix_none_en;
        msg_plan_fix_name = msg_plan_fix_name_en;
        msg_plan_fix_regular = msg_plan_fix_regular_en;
        msg_plan_fix_rename = msg_plan_fix_rename_en;
        msg_plan_group = msg_plan_group_en;
        msg_plan_duration = msg_plan_duration_en;
        msg_plan_word_shorter = msg_plan_word_shorter_en;
        msg_plan_word_longer = msg_plan_word_longer_en;
        msg_plan_word_same_length = msg_plan_word_same_length_en;
        msg_plan_word_slower = msg_plan_word_slower_en;
        msg_plan_word_faster = msg_plan_word_faster_en;
        msg_plan_word_same = msg_plan_word_same_en;
        msg_plan_warn_rate = msg_plan_warn_rate_en;
        msg_plan_place = msg_plan_place_en;
        msg_plan_unplaced = msg_plan_unplaced_en;
        msg_plan_level = msg_plan_level_en;
        msg_plan_warn_no_samples = msg_plan_warn_no_samples_en;
        msg_plan_warn_silent = msg_plan_warn_silent_en;
        msg_plan_warn_narrow = msg_plan_warn_narrow_en;
        msg_plan_warn_pause = msg_plan_warn_pause_en;
        msg_plan_total = msg_plan_total_en;
        msg_plan_total_width = msg_plan_total_width_en;
        msg_plan_capacity_stop = msg_plan_capacity_stop_en;
        msg_plan_capacity_pass = msg_plan_capacity_pass_en;
        msg_plan_warn_image_size = msg_plan_warn_image_size_en;
        msg_plan_warn_no_clips = msg_plan_warn_no_clips_en;
        msg_plan_warn_utf8 = msg_plan_warn_utf8_en;
        msg_plan_warn_utf8_ansi = msg_plan_warn_utf8_ansi_en;
        msg_plan_note_romfix_all = msg_plan_note_romfix_all_en;
        msg_plan_romfix_command = msg_plan_romfix_command_en;
        msg_plan_romfix_rename = msg_plan_romfix_rename_en;
        msg_plan_warned_clips = msg_plan_warned_clips_en;
        msg_plan_result_ok = msg_plan_result_ok_en;
        msg_plan_result_stop = msg_plan_result_stop_en;
        msg_plan_means_list_fopen = msg_plan_means_list_fopen_en;
        msg_plan_means_list_fgets = msg_plan_means_list_fgets_en;
        msg_plan_means_list_close = msg_plan_means_list_close_en;
        msg_plan_console = msg_plan_console_en;
    } else {
        plan_usage = utf8 ? plan_usage_utf8 : plan_usage_cp932;
        plan_synopsis = utf8 ? plan_synopsis_utf8 : plan_synopsis_cp932;
        msg_plan_clip = utf8 ? msg_plan_clip_utf8 : msg_plan_clip_cp932;
        msg_plan_note_bom = utf8 ? msg_plan_note_bom_utf8 : msg_plan_note_bom_cp932;
        msg_plan_note_lead_blank = utf8 ? msg_plan_note_lead_blank_utf8 : msg_plan_note_lead_blank_cp932;
        msg_plan_note_trail_blank = utf8 ? msg_plan_note_trail_blank_utf8 : msg_plan_note_trail_blank_cp932;
        msg_plan_note_cr = utf8 ? msg_plan_note_cr_utf8 : msg_plan_note_cr_cp932;
        msg_plan_note_control = utf8 ? msg_plan_note_control_utf8 : msg_plan_note_control_cp932;
        msg_plan_note_cut = utf8 ? msg_plan_note_cut_utf8 : msg_plan_note_cut_cp932;
        msg_plan_note_rest = utf8 ? msg_plan_note_rest_utf8 : msg_plan_note_rest_cp932;
        msg_plan_note_nul = utf8 ? msg_plan_note_nul_utf8 : msg_plan_note_nul_cp932;
        msg_plan_note_nul_line = utf8 ? msg_plan_note_nul_line_utf8 : msg_plan_note_nul_line_cp932;
        msg_plan_note_list_end = utf8 ? msg_plan_note_list_end_utf8 : msg_plan_note_list_end_cp932;
        msg_plan_note_list_end_unread = utf8 ? msg_plan_note_list_end_unread_utf8 : msg_plan_note_list_end_unread_cp932;
        msg_plan_verdict_ok = utf8 ? msg_plan_verdict_ok_utf8 : msg_plan_verdict_ok_cp932;
        msg_plan_verdict_refused = utf8 ? msg_plan_verdict_refused_utf8 : msg_plan_verdict_refused_cp932;
        msg_plan_verdict_capacity = utf8 ? msg_plan_verdict_capacity_utf8 : msg_plan_verdict_capacity_cp932;
        msg_plan_means_wav_fopen = utf8 ? msg_plan_means_wav_fopen_utf8 : msg_plan_means_wav_fopen_cp932;
        msg_plan_means_wav_fseek = utf8 ? msg_plan_means_wav_fseek_utf8 : msg_plan_means_wav_fseek_cp932;
        msg_plan_means_wav_close = utf8 ? msg_plan_means_wav_close_utf8 : msg_plan_means_wav_close_cp932;
        msg_plan_means_wav_fread = utf8 ? msg_plan_means_wav_fread_utf8 : msg_plan_means_wav_fread_cp932;
        msg_plan_means_riff = utf8 ? msg_plan_means_riff_utf8 : msg_plan_means_riff_cp932;
        msg_plan_means_wave = utf8 ? msg_plan_means_wave_utf8 : msg_plan_means_wave_cp932;
        msg_plan_means_fmt_size = utf8 ? msg_plan_means_fmt_size_utf8 : msg_plan_means_fmt_size_cp932;
        msg_plan_means_format_id = utf8 ? msg_plan_means_format_id_utf8 : msg_plan_means_format_id_cp932;
        msg_plan_means_channels = utf8 ? msg_plan_means_channels_utf8 : msg_plan_means_channels_cp932;
        msg_plan_means_rate_zero = utf8 ? msg_plan_means_rate_zero_utf8 : msg_plan_means_rate_zero_cp932;
        msg_plan_means_rate_100k = utf8 ? msg_plan_means_rate_100k_utf8 : msg_plan_means_rate_100k_cp932;
        msg_plan_means_sample_bits = utf8 ? msg_plan_means_sample_bits_utf8 : msg_plan_means_sample_bits_cp932;
        msg_plan_means_data_zero = utf8 ? msg_plan_means_data_zero_utf8 : msg_plan_means_data_zero_cp932;
        msg_plan_means_no_fmt = utf8 ? msg_plan_means_no_fmt_utf8 : msg_plan_means_no_fmt_cp932;
        msg_plan_means_rate_low = utf8 ? msg_plan_means_rate_low_utf8 : msg_plan_means_rate_low_cp932;
        msg_plan_means_wav_ftell = utf8 ? msg_plan_means_wav_ftell_utf8 : msg_plan_means_wav_ftell_cp932;
        msg_plan_means_chunk_id = utf8 ? msg_plan_means_chunk_id_utf8 : msg_plan_means_chunk_id_cp932;
        msg_plan_means_capacity = utf8 ? msg_plan_means_capacity_utf8 : msg_plan_means_capacity_cp932;
        msg_plan_unread_fifo = utf8 ? msg_plan_unread_fifo_utf8 : msg_plan_unread_fifo_cp932;
        msg_plan_unread_device = utf8 ? msg_plan_unread_device_utf8 : msg_plan_unread_device_cp932;
        msg_plan_kind_wav = utf8 ? msg_plan_kind_wav_utf8 : msg_plan_kind_wav_cp932;
        msg_plan_word_mono = utf8 ? msg_plan_word_mono_utf8 : msg_plan_word_mono_cp932;
        msg_plan_word_stereo = utf8 ? msg_plan_word_stereo_utf8 : msg_plan_word_stereo_cp932;
        msg_plan_word_none = utf8 ? msg_plan_word_none_utf8 : msg_plan_word_none_cp932;
        msg_plan_word_pcm = utf8 ? msg_plan_word_pcm_utf8 : msg_plan_word_pcm_cp932;
        msg_plan_word_float = utf8 ? msg_plan_word_float_utf8 : msg_plan_word_float_cp932;
        msg_plan_word_alaw = utf8 ? msg_plan_word_alaw_utf8 : msg_plan_word_alaw_cp932;
        msg_plan_word_mulaw = utf8 ? msg_plan_word_mulaw_utf8 : msg_plan_word_mulaw_cp932;
        msg_plan_word_adpcm = utf8 ? msg_plan_word_adpcm_utf8 : msg_plan_word_adpcm_cp932;
        msg_plan_word_mpeg = utf8 ? msg_plan_word_mpeg_utf8 : msg_plan_word_mpeg_cp932;
        msg_plan_word_other_format = utf8 ? msg_plan_word_other_format_utf8 : msg_plan_word_other_format_cp932;
        msg_plan_word_extensible = utf8 ? msg_plan_word_extensible_utf8 : msg_plan_word_extensible_cp932;
        msg_plan_kind_wav_no_fmt = utf8 ? msg_plan_kind_wav_no_fmt_utf8 : msg_plan_kind_wav_no_fmt_cp932;
        msg_plan_kind_mp3_id3 = utf8 ? msg_plan_kind_mp3_id3_utf8 : msg_plan_kind_mp3_id3_cp932;
        msg_plan_kind_mp3 = utf8 ? msg_plan_kind_mp3_utf8 : msg_plan_kind_mp3_cp932;
        msg_plan_kind_flac = utf8 ? msg_plan_kind_flac_utf8 : msg_plan_kind_flac_cp932;
        msg_plan_kind_ogg = utf8 ? msg_plan_kind_ogg_utf8 : msg_plan_kind_ogg_cp932;
        msg_plan_kind_aiff = utf8 ? msg_plan_kind_aiff_utf8 : msg_plan_kind_aiff_cp932;
        msg_plan_kind_aifc = utf8 ? msg_plan_kind_aifc_utf8 : msg_plan_kind_aifc_cp932;
        msg_plan_kind_rf64 = utf8 ? msg_plan_kind_rf64_utf8 : msg_plan_kind_rf64_cp932;
        msg_plan_kind_rifx = utf8 ? msg_plan_kind_rifx_utf8 : msg_plan_kind_rifx_cp932;
        msg_plan_kind_w64 = utf8 ? msg_plan_kind_w64_utf8 : msg_plan_kind_w64_cp932;
        msg_plan_kind_au = utf8 ? msg_plan_kind_au_utf8 : msg_plan_kind_au_cp932;
        msg_plan_kind_caf = utf8 ? msg_plan_kind_caf_utf8 : msg_plan_kind_caf_cp932;
        msg_plan_kind_voc = utf8 ? msg_plan_kind_voc_utf8 : msg_plan_kind_voc_cp932;
        msg_plan_kind_ircam = utf8 ? msg_plan_kind_ircam_utf8 : msg_plan_kind_ircam_cp932;
        msg_plan_kind_nist = utf8 ? msg_plan_kind_nist_utf8 : msg_plan_kind_nist_cp932;
        msg_plan_kind_paf = utf8 ? msg_plan_kind_paf_utf8 : msg_plan_kind_paf_cp932;
        msg_plan_kind_svx = utf8 ? msg_plan_kind_svx_utf8 : msg_plan_kind_svx_cp932;
        msg_plan_kind_sds = utf8 ? msg_plan_kind_sds_utf8 : msg_plan_kind_sds_cp932;
        msg_plan_kind_mat5 = utf8 ? msg_plan_kind_mat5_utf8 : msg_plan_kind_mat5_cp932;
        msg_plan_kind_pvf = utf8 ? msg_plan_kind_pvf_utf8 : msg_plan_kind_pvf_cp932;
        msg_plan_kind_xi = utf8 ? msg_plan_kind_xi_utf8 : msg_plan_kind_xi_cp932;
        msg_plan_kind_wve = utf8 ? msg_plan_kind_wve_utf8 : msg_plan_kind_wve_cp932;
        msg_plan_kind_avr = utf8 ? msg_plan_kind_avr_utf8 : msg_plan_kind_avr_cp932;
        msg_plan_kind_riff_other = utf8 ? msg_plan_kind_riff_other_utf8 : msg_plan_kind_riff_other_cp932;
        msg_plan_kind_empty = utf8 ? msg_plan_kind_empty_utf8 : msg_plan_kind_empty_cp932;
        msg_plan_kind_unknown = utf8 ? msg_plan_kind_unknown_utf8 : msg_plan_kind_unknown_cp932;
        msg_plan_kind_unreadable = utf8 ? msg_plan_kind_unreadable_utf8 : msg_plan_kind_unreadable_cp932;
        msg_plan_kind_fifo = utf8 ? msg_plan_kind_fifo_utf8 : msg_plan_kind_fifo_cp932;
        msg_plan_kind_device = utf8 ? msg_plan_kind_device_utf8 : msg_plan_kind_device_cp932;
        msg_plan_fix_command = utf8 ? msg_plan_fix_command_utf8 : msg_plan_fix_command_cp932;
        msg_plan_fix_romfix = utf8 ? msg_plan_fix_romfix_utf8 : msg_plan_fix_romfix_cp932;
        msg_plan_note_replace = utf8 ? msg_plan_note_replace_utf8 : msg_plan_note_replace_cp932;
        msg_plan_note_other_coding = utf8 ? msg_plan_note_other_coding_utf8 : msg_plan_note_other_coding_cp932;
        msg_plan_fix_save_list = utf8 ? msg_plan_fix_save_list_utf8 : msg_plan_fix_save_list_cp932;
        msg_plan_fix_or_save_list = utf8 ? msg_plan_fix_or_save_list_utf8 : msg_plan_fix_or_save_list_cp932;
        msg_plan_word_ansi = utf8 ? msg_plan_word_ansi_utf8 : msg_plan_word_ansi_cp932;
        msg_plan_fix_rename_ansi = utf8 ? msg_plan_fix_rename_ansi_utf8 : msg_plan_fix_rename_ansi_cp932;
        msg_plan_fix_none = utf8 ? msg_plan_fix_none_utf8 : msg_plan_fix_none_cp932;
        msg_plan_fix_name = utf8 ? msg_plan_fix_name_utf8 : msg_plan_fix_name_cp932;
        msg_plan_fix_regular = utf8 ? msg_plan_fix_regular_utf8 : msg_plan_fix_regular_cp932;
        msg_plan_fix_rename = utf8 ? msg_plan_fix_rename_utf8 : msg_plan_fix_rename_cp932;
        msg_plan_group = utf8 ? msg_plan_group_utf8 : msg_plan_group_cp932;
        msg_plan_duration = utf8 ? msg_plan_duration_utf8 : msg_plan_duration_cp932;
        msg_plan_word_shorter = utf8 ? msg_plan_word_shorter_utf8 : msg_plan_word_shorter_cp932;
        msg_plan_word_longer = utf8 ? msg_plan_word_longer_utf8 : msg_plan_word_longer_cp932;
        msg_plan_word_same_length = utf8 ? msg_plan_word_same_length_utf8 : msg_plan_word_same_length_cp932;
        msg_plan_word_slower = utf8 ? msg_plan_word_slower_utf8 : msg_plan_word_slower_cp932;
        msg_plan_word_faster = utf8 ? msg_plan_word_faster_utf8 : msg_plan_word_faster_cp932;
        msg_plan_word_same = utf8 ? msg_plan_word_same_utf8 : msg_plan_word_same_cp932;
        msg_plan_warn_rate = utf8 ? msg_plan_warn_rate_utf8 : msg_plan_warn_rate_cp932;
        msg_plan_place = utf8 ? msg_plan_place_utf8 : msg_plan_place_cp932;
        msg_plan_unplaced = utf8 ? msg_plan_unplaced_utf8 : msg_plan_unplaced_cp932;
        msg_plan_level = utf8 ? msg_plan_level_utf8 : msg_plan_level_cp932;
        msg_plan_warn_no_samples = utf8 ? msg_plan_warn_no_samples_utf8 : msg_plan_warn_no_samples_cp932;
        msg_plan_warn_silent = utf8 ? msg_plan_warn_silent_utf8 : msg_plan_warn_silent_cp932;
        msg_plan_warn_narrow = utf8 ? msg_plan_warn_narrow_utf8 : msg_plan_warn_narrow_cp932;
        msg_plan_warn_pause = utf8 ? msg_plan_warn_pause_utf8 : msg_plan_warn_pause_cp932;
        msg_plan_total = utf8 ? msg_plan_total_utf8 : msg_plan_total_cp932;
        msg_plan_total_width = utf8 ? msg_plan_total_width_utf8 : msg_plan_total_width_cp932;
        msg_plan_capacity_stop = utf8 ? msg_plan_capacity_stop_utf8 : msg_plan_capacity_stop_cp932;
        msg_plan_capacity_pass = utf8 ? msg_plan_capacity_pass_utf8 : msg_plan_capacity_pass_cp932;
        msg_plan_warn_image_size = utf8 ? msg_plan_warn_image_size_utf8 : msg_plan_warn_image_size_cp932;
        msg_plan_warn_no_clips = utf8 ? msg_plan_warn_no_clips_utf8 : msg_plan_warn_no_clips_cp932;
        msg_plan_warn_utf8 = utf8 ? msg_plan_warn_utf8_utf8 : msg_plan_warn_utf8_cp932;
        msg_plan_warn_utf8_ansi = utf8 ? msg_plan_warn_utf8_ansi_utf8 : msg_plan_warn_utf8_ansi_cp932;
        msg_plan_note_romfix_all = utf8 ? msg_plan_note_romfix_all_utf8 : msg_plan_note_romfix_all_cp932;
        msg_plan_romfix_command = utf8 ? msg_plan_romfix_command_utf8 : msg_plan_romfix_command_cp932;
        msg_plan_romfix_rename = utf8 ? msg_plan_romfix_rename_utf8 : msg_plan_romfix_rename_cp932;
        msg_plan_warned_clips = utf8 ? msg_plan_warned_clips_utf8 : msg_plan_warned_clips_cp932;
        msg_plan_result_ok = utf8 ? msg_plan_result_ok_utf8 : msg_plan_result_ok_cp932;
        msg_plan_result_stop = utf8 ? msg_plan_result_stop_utf8 : msg_plan_result_stop_cp932;
        msg_plan_means_list_fopen = utf8 ? msg_plan_means_list_fopen_utf8 : msg_plan_means_list_fopen_cp932;
        msg_plan_means_list_fgets = utf8 ? msg_plan_means_list_fgets_utf8 : msg_plan_means_list_fgets_cp932;
        msg_plan_means_list_close = utf8 ? msg_plan_means_list_close_utf8 : msg_plan_means_list_close_cp932;
        msg_plan_console = utf8 ? msg_plan_console_utf8 : msg_plan_console_cp932;
    }
}
