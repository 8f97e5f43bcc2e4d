// Made from text/romfix.texts by text/make_texts: edit that file, not this one.
#include "romfix_messages.hpp"

namespace {

// 【ﾊﾟﾗﾒｰﾀ】\nP1:入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のﾊﾟｽ名(wav2romのP3)\nP2:変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps](1000～44100)(wav2romのP4)\nP3:出力ﾌｫﾙﾀﾞのﾊﾟｽ名(無ければ作る。親ﾌｫﾙﾀﾞは必要)\n--phase:ﾘｻﾝﾌﾟﾙのﾌｨﾙﾀの位相 minimum(既定)、intermediate、linear\n  (usage text when fewer than three parameters are given)
// [Parameters]\nP1: the path of the input file (the list of WAV file paths; wav2rom's P3)\nP2: the sample rate after conversion [sps] (1000 to 44100) (wav2rom's P4)\nP3: the path of the output folder (made when missing; its parent must exist)\n--phase: the phase of the resampling filter: minimum (the default), intermediate or linear\n
const char fix_usage_cp932[] =
    "\201y\312\337\327\322\260\300\201z\r\n"
    "P1:\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314\312\337\275\226\274(wav2rom\202\314P3)\r\n"
    "P2:\225\317\212\267\214\343\202\314\273\335\314\337\330\335\270\336\332\260\304[sps](1000\201`44100)(wav2rom\202\314P4)\r\n"
    "P3:\217o\227\315\314\253\331\300\336\202\314\312\337\275\226\274(\226\263\202\257\202\352\202\316\215\354\202\351\201B\220e\314\253\331\300\336\202\315\225K\227v)\r\n"
    "--phase:\330\273\335\314\337\331\202\314\314\250\331\300\202\314\210\312\221\212 minimum(\212\371\222\350)\201Aintermediate\201Alinear\r\n";
const char fix_usage_utf8[] =
    "\343\200\220\357\276\212\357\276\237\357\276\227\357\276\222\357\275\260\357\276\200\343\200\221\r\n"
    "P1:\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV\357\276\214\357\275\247\357\275\262\357\276\231\357\276\212\357\276\237\357\275\275\345\220\215\357\276\230\357\275\275\357\276\204)\343\201\256\357\276\212\357\276\237\357\275\275\345\220\215(wav2rom\343\201\256P3)\r\n"
    "P2:\345\244\211\346\217\233\345\276\214\343\201\256\357\275\273\357\276\235\357\276\214\357\276\237\357\276\230\357\276\235\357\275\270\357\276\236\357\276\232\357\275\260\357\276\204[sps](1000\357\275\23644100)(wav2rom\343\201\256P4)\r\n"
    "P3:\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\256\357\276\212\357\276\237\357\275\275\345\220\215(\347\204\241\343\201\221\343\202\214\343\201\260\344\275\234\343\202\213\343\200\202\350\246\252\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\257\345\277\205\350\246\201)\r\n"
    "--phase:\357\276\230\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\343\201\256\357\276\214\357\275\250\357\276\231\357\276\200\343\201\256\344\275\215\347\233\270 minimum(\346\227\242\345\256\232)\343\200\201intermediate\343\200\201linear\r\n";
const char fix_usage_en[] =
    "[Parameters]\r\n"
    "P1: the path of the input file (the list of WAV file paths; wav2rom's P3)\r\n"
    "P2: the sample rate after conversion [sps] (1000 to 44100) (wav2rom's P4)\r\n"
    "P3: the path of the output folder (made when missing; its parent must exist)\r\n"
    "--phase: the phase of the resampling filter: minimum (the default), intermediate or linear\r\n";

// [--phase minimum|intermediate|linear] list-file rate out-folder  (the parameters' names after the command's, the first line of the usage)
// [--phase minimum|intermediate|linear] list-file rate out-folder
const char fix_synopsis_cp932[] = "[--phase minimum|intermediate|linear] list-file rate out-folder";
const char fix_synopsis_utf8[] = "[--phase minimum|intermediate|linear] list-file rate out-folder";
const char fix_synopsis_en[] = "[--phase minimum|intermediate|linear] list-file rate out-folder";

// 入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n  (shared: list_fopen)
// Input file (list of WAV file paths): fopen() error fname:%s errno:%d\n
const char msg_fix_list_fopen_cp932[] = "\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_list_fopen_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV\357\276\214\357\275\247\357\275\262\357\276\231\357\276\212\357\276\237\357\275\275\345\220\215\357\276\230\357\275\275\357\276\204)\343\201\256fopen()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_list_fopen_en[] = "Input file (list of WAV file paths): fopen() error fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfgets()ｴﾗｰ fname:%s errno:%d\n  (shared: list_fgets)
// Input file (list of WAV file paths): fgets() error fname:%s errno:%d\n
const char msg_fix_list_fgets_cp932[] = "\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314fgets()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_list_fgets_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV\357\276\214\357\275\247\357\275\262\357\276\231\357\276\212\357\276\237\357\275\275\345\220\215\357\276\230\357\275\275\357\276\204)\343\201\256fgets()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_list_fgets_en[] = "Input file (list of WAV file paths): fgets() error fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n  (shared: list_close)
// Input file (list of WAV file paths): close() error fname:%s errno:%d\n
const char msg_fix_list_close_cp932[] = "\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314close()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_list_close_utf8[] = "\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV\357\276\214\357\275\247\357\275\262\357\276\231\357\276\212\357\276\237\357\275\275\345\220\215\357\276\230\357\275\275\357\276\204)\343\201\256close()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_list_close_en[] = "Input file (list of WAV file paths): close() error fname:%s errno:%d\r\n";

// 出力ﾌｫﾙﾀﾞのmkdir()ｴﾗｰ fname:%s errno:%d\n  (P3 neither exists nor can be made (its parent is missing, or no folder))
// Output folder: mkdir() error (does its parent folder exist?) fname:%s errno:%d\n
const char msg_fix_folder_make_cp932[] = "\217o\227\315\314\253\331\300\336\202\314mkdir()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_folder_make_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\256mkdir()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_folder_make_en[] = "Output folder: mkdir() error (does its parent folder exist?) fname:%s errno:%d\r\n";

// 出力ﾌｫﾙﾀﾞが存在しない fname:%s\n  (P3 is there but is no folder files can go into)
// Output folder does not exist fname:%s\n
const char msg_fix_folder_cp932[] = "\217o\227\315\314\253\331\300\336\202\252\221\266\215\335\202\265\202\310\202\242 fname:%s\r\n";
const char msg_fix_folder_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\214\345\255\230\345\234\250\343\201\227\343\201\252\343\201\204 fname:%s\r\n";
const char msg_fix_folder_en[] = "Output folder does not exist fname:%s\r\n";

// 出力ﾌｫﾙﾀﾞがﾌｫﾙﾀﾞでない fname:%s\n  (P3 names a file, or anything else that is no folder)
// Output folder is not a folder (a file or something else has that name: give another path) fname:%s\n
const char msg_fix_not_folder_cp932[] = "\217o\227\315\314\253\331\300\336\202\252\314\253\331\300\336\202\305\202\310\202\242 fname:%s\r\n";
const char msg_fix_not_folder_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\214\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\247\343\201\252\343\201\204 fname:%s\r\n";
const char msg_fix_not_folder_en[] = "Output folder is not a folder (a file or something else has that name: give another path) fname:%s\r\n";

// 出力ﾌｫﾙﾀﾞのsigaction()ｴﾗｰ fname:%s errno:%d\n  (the signals that would leave a temporary file cannot be set)
// Output folder: sigaction() error fname:%s errno:%d\n
const char msg_fix_signals_cp932[] = "\217o\227\315\314\253\331\300\336\202\314sigaction()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_signals_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\256sigaction()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_signals_en[] = "Output folder: sigaction() error fname:%s errno:%d\r\n";

// 出力ﾌｫﾙﾀﾞは別のromfixかrom2wavが使用中 fname:%s\n  (another romfix or rom2wav run holds the folder's lock)
// Output folder is in use by another romfix or rom2wav run (wait until it ends) fname:%s\n
const char msg_fix_folder_busy_cp932[] = "\217o\227\315\314\253\331\300\336\202\315\225\312\202\314romfix\202\251rom2wav\202\252\216g\227p\222\206 fname:%s\r\n";
const char msg_fix_folder_busy_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\257\345\210\245\343\201\256romfix\343\201\213rom2wav\343\201\214\344\275\277\347\224\250\344\270\255 fname:%s\r\n";
const char msg_fix_folder_busy_en[] = "Output folder is in use by another romfix or rom2wav run (wait until it ends) fname:%s\r\n";

// 出力ﾌｫﾙﾀﾞのﾛｯｸｴﾗｰ fname:%s errno:%d\n  (the lock file cannot be made, held or written; its path)
// Output folder: lock file error fname:%s errno:%d\n
const char msg_fix_folder_lock_cp932[] = "\217o\227\315\314\253\331\300\336\202\314\333\257\270\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_folder_lock_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\256\357\276\233\357\275\257\357\275\270\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_folder_lock_en[] = "Output folder: lock file error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)が入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)と同じﾌｧｲﾙである fname:%s\n  (P3/list.txt is the list P1 names)
// Output file (list of WAV file paths) is the same file as the input file (list of WAV file paths): give another output folder fname:%s\n
const char msg_fix_list_is_input_cp932[] = "\217o\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\252\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\306\223\257\202\266\314\247\262\331\202\305\202\240\202\351 fname:%s\r\n";
const char msg_fix_list_is_input_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV\357\276\214\357\275\247\357\275\262\357\276\231\357\276\212\357\276\237\357\275\275\345\220\215\357\276\230\357\275\275\357\276\204)\343\201\214\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV\357\276\214\357\275\247\357\275\262\357\276\231\357\276\212\357\276\237\357\275\275\345\220\215\357\276\230\357\275\275\357\276\204)\343\201\250\345\220\214\343\201\230\357\276\214\357\275\247\357\275\262\357\276\231\343\201\247\343\201\202\343\202\213 fname:%s\r\n";
const char msg_fix_list_is_input_en[] = "Output file (list of WAV file paths) is the same file as the input file (list of WAV file paths): give another output folder fname:%s\r\n";

// 新しいﾘｽﾄの%u番目のﾊﾟｽが/で始まる(wav2romではﾘｽﾄの終わり) ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽにもできない fname:%s\n  (a new list line would start with "/", which ends wav2rom's list, even relative to the current folder)
// Path %u of the new list would start with / (which ends the list for wav2rom), and it cannot be made relative to the current folder either: run romfix nearer the output folder fname:%s\n
const char msg_fix_path_slash_cp932[] = "\220V\202\265\202\242\330\275\304\202\314%u\224\324\226\332\202\314\312\337\275\202\252/\202\305\216n\202\334\202\351(wav2rom\202\305\202\315\330\275\304\202\314\217I\202\355\202\350) \266\332\335\304\314\253\331\300\336\202\251\202\347\202\314\221\212\221\316\312\337\275\202\311\202\340\202\305\202\253\202\310\202\242 fname:%s\r\n";
const char msg_fix_path_slash_utf8[] = "\346\226\260\343\201\227\343\201\204\357\276\230\357\275\275\357\276\204\343\201\256%u\347\225\252\347\233\256\343\201\256\357\276\212\357\276\237\357\275\275\343\201\214/\343\201\247\345\247\213\343\201\276\343\202\213(wav2rom\343\201\247\343\201\257\357\276\230\357\275\275\357\276\204\343\201\256\347\265\202\343\202\217\343\202\212) \357\275\266\357\276\232\357\276\235\357\276\204\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\213\343\202\211\343\201\256\347\233\270\345\257\276\357\276\212\357\276\237\357\275\275\343\201\253\343\202\202\343\201\247\343\201\215\343\201\252\343\201\204 fname:%s\r\n";
const char msg_fix_path_slash_en[] = "Path %u of the new list would start with / (which ends the list for wav2rom), and it cannot be made relative to the current folder either: run romfix nearer the output folder fname:%s\r\n";

// 新しいﾘｽﾄの%u番目のﾊﾟｽが254ﾊﾞｲﾄを超える ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽでも収まらない fname:%s\n  (a new list line would pass 254 bytes, even relative to the current folder)
// Path %u of the new list would be longer than 254 bytes, even relative to the current folder: give a shorter output folder, or run romfix nearer it fname:%s\n
const char msg_fix_path_long_cp932[] = "\220V\202\265\202\242\330\275\304\202\314%u\224\324\226\332\202\314\312\337\275\202\252254\312\336\262\304\202\360\222\264\202\246\202\351 \266\332\335\304\314\253\331\300\336\202\251\202\347\202\314\221\212\221\316\312\337\275\202\305\202\340\216\373\202\334\202\347\202\310\202\242 fname:%s\r\n";
const char msg_fix_path_long_utf8[] = "\346\226\260\343\201\227\343\201\204\357\276\230\357\275\275\357\276\204\343\201\256%u\347\225\252\347\233\256\343\201\256\357\276\212\357\276\237\357\275\275\343\201\214254\357\276\212\357\276\236\357\275\262\357\276\204\343\202\222\350\266\205\343\201\210\343\202\213 \357\275\266\357\276\232\357\276\235\357\276\204\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\213\343\202\211\343\201\256\347\233\270\345\257\276\357\276\212\357\276\237\357\275\275\343\201\247\343\202\202\345\217\216\343\201\276\343\202\211\343\201\252\343\201\204 fname:%s\r\n";
const char msg_fix_path_long_en[] = "Path %u of the new list would be longer than 254 bytes, even relative to the current folder: give a shorter output folder, or run romfix nearer it fname:%s\r\n";

// 出力ﾌｫﾙﾀﾞのﾊﾟｽ名にCRかLFがあり、新しいﾘｽﾄの行にできない fname:%s\n  (P3 holds a line end, which would split the new list's line)
// Output folder's path holds a CR or LF, which cannot stand in a line of the new list: give another path fname:%s\n
const char msg_fix_path_line_end_cp932[] = "\217o\227\315\314\253\331\300\336\202\314\312\337\275\226\274\202\311CR\202\251LF\202\252\202\240\202\350\201A\220V\202\265\202\242\330\275\304\202\314\215s\202\311\202\305\202\253\202\310\202\242 fname:%s\r\n";
const char msg_fix_path_line_end_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\256\357\276\212\357\276\237\357\275\275\345\220\215\343\201\253CR\343\201\213LF\343\201\214\343\201\202\343\202\212\343\200\201\346\226\260\343\201\227\343\201\204\357\276\230\357\275\275\357\276\204\343\201\256\350\241\214\343\201\253\343\201\247\343\201\215\343\201\252\343\201\204 fname:%s\r\n";
const char msg_fix_path_line_end_en[] = "Output folder's path holds a CR or LF, which cannot stand in a line of the new list: give another path fname:%s\r\n";

// [%03u] 名前:%s\n  (a clip's number and its name as the list gives it; shared: clip_name)
// [%03u] Name: %s\n
const char msg_fix_clip_cp932[] = "[%03u] \226\274\221O:%s\r\n";
const char msg_fix_clip_utf8[] = "[%03u] \345\220\215\345\211\215:%s\r\n";
const char msg_fix_clip_en[] = "[%03u] Name: %s\r\n";

//   形式:%s / %s %uHz %uﾁｬﾝﾈﾙ\n  (the format libsndfile reads: its container, its encoding, rate and channels)
//   Format: %s / %s %uHz channels:%u\n
const char msg_fix_format_cp932[] = "  \214`\216\256:%s / %s %uHz %u\301\254\335\310\331\r\n";
const char msg_fix_format_utf8[] = "  \345\275\242\345\274\217:%s / %s %uHz %u\357\276\201\357\275\254\357\276\235\357\276\210\357\276\231\r\n";
const char msg_fix_format_en[] = "  Format: %s / %s %uHz channels:%u\r\n";

//   時間:%u.%03u秒(%lluｻﾝﾌﾟﾙ %uHz) 変換後:%u.%03u秒(%uｻﾝﾌﾟﾙ %uHz)\n  (the duration before and after, in seconds and samples)
//   Time: %u.%03us (%llu samples at %uHz), after conversion: %u.%03us (%u samples at %uHz)\n
const char msg_fix_time_cp932[] = "  \216\236\212\324:%u.%03u\225b(%llu\273\335\314\337\331 %uHz) \225\317\212\267\214\343:%u.%03u\225b(%u\273\335\314\337\331 %uHz)\r\n";
const char msg_fix_time_utf8[] = "  \346\231\202\351\226\223:%u.%03u\347\247\222(%llu\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231 %uHz) \345\244\211\346\217\233\345\276\214:%u.%03u\347\247\222(%u\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231 %uHz)\r\n";
const char msg_fix_time_en[] = "  Time: %u.%03us (%llu samples at %uHz), after conversion: %u.%03us (%u samples at %uHz)\r\n";

//   音量:%sdB\n  (the level change that keeps every sample within full scale, in dB (0.0: none))
//   Gain: %sdB\n
const char msg_fix_gain_cp932[] = "  \211\271\227\312:%sdB\r\n";
const char msg_fix_gain_utf8[] = "  \351\237\263\351\207\217:%sdB\r\n";
const char msg_fix_gain_en[] = "  Gain: %sdB\r\n";

//   処理:wav2romがそのまま変換できるのでﾊﾞｲﾄ単位でｺﾋﾟｰ\n  (the clip wav2rom takes as it is, copied byte for byte)
//   Done: copied byte for byte, as wav2rom can convert it as it is\n
const char msg_fix_copied_cp932[] = "  \217\210\227\235:wav2rom\202\252\202\273\202\314\202\334\202\334\225\317\212\267\202\305\202\253\202\351\202\314\202\305\312\336\262\304\222P\210\312\202\305\272\313\337\260\r\n";
const char msg_fix_copied_utf8[] = "  \345\207\246\347\220\206:wav2rom\343\201\214\343\201\235\343\201\256\343\201\276\343\201\276\345\244\211\346\217\233\343\201\247\343\201\215\343\202\213\343\201\256\343\201\247\357\276\212\357\276\236\357\275\262\357\276\204\345\215\230\344\275\215\343\201\247\357\275\272\357\276\213\357\276\237\357\275\260\r\n";
const char msg_fix_copied_en[] = "  Done: copied byte for byte, as wav2rom can convert it as it is\r\n";

//   処理:ﾓﾉﾗﾙ化、ﾘｻﾝﾌﾟﾙ(libsoxr 高品質 広帯域 %s)、最大値を全振幅の直下へ、16ﾋﾞｯﾄ化(TPDFﾃﾞｨｻﾞ)\n  (the clip decoded, mixed to mono, resampled and dithered to 16 bits)
//   Done: mixed to mono, resampled (libsoxr high quality, wide passband, %s), its peak brought just under full scale, reduced to 16 bits (TPDF dither)\n
const char msg_fix_converted_cp932[] = "  \217\210\227\235:\323\311\327\331\211\273\201A\330\273\335\314\337\331(libsoxr \215\202\225i\216\277 \215L\221\321\210\346 %s)\201A\215\305\221\345\222l\202\360\221S\220U\225\235\202\314\222\274\211\272\202\326\201A16\313\336\257\304\211\273(TPDF\303\336\250\273\336)\r\n";
const char msg_fix_converted_utf8[] = "  \345\207\246\347\220\206:\357\276\223\357\276\211\357\276\227\357\276\231\345\214\226\343\200\201\357\276\230\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231(libsoxr \351\253\230\345\223\201\350\263\252 \345\272\203\345\270\257\345\237\237 %s)\343\200\201\346\234\200\345\244\247\345\200\244\343\202\222\345\205\250\346\214\257\345\271\205\343\201\256\347\233\264\344\270\213\343\201\270\343\200\20116\357\276\213\357\276\236\357\275\257\357\276\204\345\214\226(TPDF\357\276\203\357\276\236\357\275\250\357\275\273\357\276\236)\r\n";
const char msg_fix_converted_en[] = "  Done: mixed to mono, resampled (libsoxr high quality, wide passband, %s), its peak brought just under full scale, reduced to 16 bits (TPDF dither)\r\n";

//   無音:全ｻﾝﾌﾟﾙが入力の分解能で±2ｽﾃｯﾌﾟ以内(丸めとﾃﾞｨｻﾞだけ)なのでﾃﾞｼﾞﾀﾙ無音(全て0)として書く\n  (every sample lies within two steps of the source's resolution (rounding and dither, no signal): written as zeros)
//   Silence: every sample lies within 2 steps of zero at the input's resolution (nothing but rounding and dither noise), so it is written as digital silence (all 0)\n
const char msg_fix_pause_cp932[] = "  \226\263\211\271:\221S\273\335\314\337\331\202\252\223\374\227\315\202\314\225\252\211\360\224\\\202\305\201}2\275\303\257\314\337\210\310\223\340(\212\333\202\337\202\306\303\336\250\273\336\202\276\202\257)\202\310\202\314\202\305\303\336\274\336\300\331\226\263\211\271(\221S\202\3040)\202\306\202\265\202\304\217\221\202\255\r\n";
const char msg_fix_pause_utf8[] = "  \347\204\241\351\237\263:\345\205\250\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\343\201\214\345\205\245\345\212\233\343\201\256\345\210\206\350\247\243\350\203\275\343\201\247\302\2612\357\275\275\357\276\203\357\275\257\357\276\214\357\276\237\344\273\245\345\206\205(\344\270\270\343\202\201\343\201\250\357\276\203\357\276\236\357\275\250\357\275\273\357\276\236\343\201\240\343\201\221)\343\201\252\343\201\256\343\201\247\357\276\203\357\276\236\357\275\274\357\276\236\357\276\200\357\276\231\347\204\241\351\237\263(\345\205\250\343\201\2460)\343\201\250\343\201\227\343\201\246\346\233\270\343\201\217\r\n";
const char msg_fix_pause_en[] = "  Silence: every sample lies within 2 steps of zero at the input's resolution (nothing but rounding and dither noise), so it is written as digital silence (all 0)\r\n";

//   出力:%s\n  (the new file as the new list names it)
//   Output: %s\n
const char msg_fix_output_cp932[] = "  \217o\227\315:%s\r\n";
const char msg_fix_output_utf8[] = "  \345\207\272\345\212\233:%s\r\n";
const char msg_fix_output_en[] = "  Output: %s\r\n";

//   ｴﾗｰ:FIFO(名前付きﾊﾟｲﾌﾟ)なので開かない\n  (a FIFO in the list: not opened)
//   Error: it is a FIFO (named pipe), so it is not opened\n
const char msg_fix_fifo_cp932[] = "  \264\327\260:FIFO(\226\274\221O\225t\202\253\312\337\262\314\337)\202\310\202\314\202\305\212J\202\251\202\310\202\242\r\n";
const char msg_fix_fifo_utf8[] = "  \357\275\264\357\276\227\357\275\260:FIFO(\345\220\215\345\211\215\344\273\230\343\201\215\357\276\212\357\276\237\357\275\262\357\276\214\357\276\237)\343\201\252\343\201\256\343\201\247\351\226\213\343\201\213\343\201\252\343\201\204\r\n";
const char msg_fix_fifo_en[] = "  Error: it is a FIFO (named pipe), so it is not opened\r\n";

//   ｴﾗｰ:ﾃﾞﾊﾞｲｽなので開かない\n  (a device in the list (on Windows also a pipe, or a name such as NUL or COM1): not opened)
//   Error: it is a device, so it is not opened\n
const char msg_fix_device_cp932[] = "  \264\327\260:\303\336\312\336\262\275\202\310\202\314\202\305\212J\202\251\202\310\202\242\r\n";
const char msg_fix_device_utf8[] = "  \357\275\264\357\276\227\357\275\260:\357\276\203\357\276\236\357\276\212\357\276\236\357\275\262\357\275\275\343\201\252\343\201\256\343\201\247\351\226\213\343\201\213\343\201\252\343\201\204\r\n";
const char msg_fix_device_en[] = "  Error: it is a device, so it is not opened\r\n";

//   ｴﾗｰ:入力ﾌｧｲﾙのopen()ｴﾗｰ errno:%d\n  (the name does not open)
//   Error: the input file does not open: open() error errno:%d\n
const char msg_fix_open_cp932[] = "  \264\327\260:\223\374\227\315\314\247\262\331\202\314open()\264\327\260 errno:%d\r\n";
const char msg_fix_open_utf8[] = "  \357\275\264\357\276\227\357\275\260:\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231\343\201\256open()\357\275\264\357\276\227\357\275\260 errno:%d\r\n";
const char msg_fix_open_en[] = "  Error: the input file does not open: open() error errno:%d\r\n";

//   ｴﾗｰ:dataﾁｬﾝｸの前のﾁｬﾝｸが2GiB以上を宣言している(libsndfileに渡さない)\n  (a chunk ahead of the samples declares 2 GiB or more: not given to libsndfile, which would not end on it)
//   Error: a chunk before the data chunk declares 2 GiB or more (the file looks damaged; not given to libsndfile)\n
const char msg_fix_chunk_size_cp932[] = "  \264\327\260:data\301\254\335\270\202\314\221O\202\314\301\254\335\270\202\2522GiB\210\310\217\343\202\360\220\351\214\276\202\265\202\304\202\242\202\351(libsndfile\202\311\223n\202\263\202\310\202\242)\r\n";
const char msg_fix_chunk_size_utf8[] = "  \357\275\264\357\276\227\357\275\260:data\357\276\201\357\275\254\357\276\235\357\275\270\343\201\256\345\211\215\343\201\256\357\276\201\357\275\254\357\276\235\357\275\270\343\201\2142GiB\344\273\245\344\270\212\343\202\222\345\256\243\350\250\200\343\201\227\343\201\246\343\201\204\343\202\213(libsndfile\343\201\253\346\270\241\343\201\225\343\201\252\343\201\204)\r\n";
const char msg_fix_chunk_size_en[] = "  Error: a chunk before the data chunk declares 2 GiB or more (the file looks damaged; not given to libsndfile)\r\n";

//   ｴﾗｰ:W64の%lluﾊﾞｲﾄ目のﾁｬﾝｸのｻｲｽﾞがﾌｧｲﾙに収まらない 宣言:%lluﾊﾞｲﾄ ﾌｧｲﾙ内:%lluﾊﾞｲﾄ(libsndfileに渡さない)\n  (a W64 chunk up to the samples declares more bytes than the file holds from its start, or one read after them declares a size libsndfile overflows on: its offset, its size and the bytes from it to the end)
//   Error: the W64 chunk at byte %llu declares a size the file cannot hold: declared %llu bytes, in the file %llu bytes (the file looks damaged; not given to libsndfile)\n
const char msg_fix_w64_chunk_cp932[] = "  \264\327\260:W64\202\314%llu\312\336\262\304\226\332\202\314\301\254\335\270\202\314\273\262\275\336\202\252\314\247\262\331\202\311\216\373\202\334\202\347\202\310\202\242 \220\351\214\276:%llu\312\336\262\304 \314\247\262\331\223\340:%llu\312\336\262\304(libsndfile\202\311\223n\202\263\202\310\202\242)\r\n";
const char msg_fix_w64_chunk_utf8[] = "  \357\275\264\357\276\227\357\275\260:W64\343\201\256%llu\357\276\212\357\276\236\357\275\262\357\276\204\347\233\256\343\201\256\357\276\201\357\275\254\357\276\235\357\275\270\343\201\256\357\275\273\357\275\262\357\275\275\357\276\236\343\201\214\357\276\214\357\275\247\357\275\262\357\276\231\343\201\253\345\217\216\343\201\276\343\202\211\343\201\252\343\201\204 \345\256\243\350\250\200:%llu\357\276\212\357\276\236\357\275\262\357\276\204 \357\276\214\357\275\247\357\275\262\357\276\231\345\206\205:%llu\357\276\212\357\276\236\357\275\262\357\276\204(libsndfile\343\201\253\346\270\241\343\201\225\343\201\252\343\201\204)\r\n";
const char msg_fix_w64_chunk_en[] = "  Error: the W64 chunk at byte %llu declares a size the file cannot hold: declared %llu bytes, in the file %llu bytes (the file looks damaged; not given to libsndfile)\r\n";

//   ｴﾗｰ:AUのﾃﾞｰﾀの位置がﾌｧｲﾙの外にある 位置:%lluﾊﾞｲﾄ目 ﾌｧｲﾙ:%lluﾊﾞｲﾄ(libsndfileに渡さない)\n  (an AU file's data offset lies past the file's end: the offset and the file's size)
//   Error: the AU file's samples start outside the file: at byte %llu of a file of %llu bytes (the file looks damaged; not given to libsndfile)\n
const char msg_fix_au_offset_cp932[] = "  \264\327\260:AU\202\314\303\336\260\300\202\314\210\312\222u\202\252\314\247\262\331\202\314\212O\202\311\202\240\202\351 \210\312\222u:%llu\312\336\262\304\226\332 \314\247\262\331:%llu\312\336\262\304(libsndfile\202\311\223n\202\263\202\310\202\242)\r\n";
const char msg_fix_au_offset_utf8[] = "  \357\275\264\357\276\227\357\275\260:AU\343\201\256\357\276\203\357\276\236\357\275\260\357\276\200\343\201\256\344\275\215\347\275\256\343\201\214\357\276\214\357\275\247\357\275\262\357\276\231\343\201\256\345\244\226\343\201\253\343\201\202\343\202\213 \344\275\215\347\275\256:%llu\357\276\212\357\276\236\357\275\262\357\276\204\347\233\256 \357\276\214\357\275\247\357\275\262\357\276\231:%llu\357\276\212\357\276\236\357\275\262\357\276\204(libsndfile\343\201\253\346\270\241\343\201\225\343\201\252\343\201\204)\r\n";
const char msg_fix_au_offset_en[] = "  Error: the AU file's samples start outside the file: at byte %llu of a file of %llu bytes (the file looks damaged; not given to libsndfile)\r\n";

//   ｴﾗｰ:AUのﾃﾞｰﾀの位置とｻｲｽﾞの和が2GiB以上になる 位置:%lluﾊﾞｲﾄ目 ｻｲｽﾞ:%lluﾊﾞｲﾄ(libsndfileに渡さない)\n  (an AU file's data offset and data size add up to 2 GiB or more, which libsndfile adds in 32-bit signed integers)
//   Error: the AU file's data offset and data size add up to 2 GiB or more: offset byte %llu, size %llu bytes (the file looks damaged; not given to libsndfile)\n
const char msg_fix_au_size_cp932[] = "  \264\327\260:AU\202\314\303\336\260\300\202\314\210\312\222u\202\306\273\262\275\336\202\314\230a\202\2522GiB\210\310\217\343\202\311\202\310\202\351 \210\312\222u:%llu\312\336\262\304\226\332 \273\262\275\336:%llu\312\336\262\304(libsndfile\202\311\223n\202\263\202\310\202\242)\r\n";
const char msg_fix_au_size_utf8[] = "  \357\275\264\357\276\227\357\275\260:AU\343\201\256\357\276\203\357\276\236\357\275\260\357\276\200\343\201\256\344\275\215\347\275\256\343\201\250\357\275\273\357\275\262\357\275\275\357\276\236\343\201\256\345\222\214\343\201\2142GiB\344\273\245\344\270\212\343\201\253\343\201\252\343\202\213 \344\275\215\347\275\256:%llu\357\276\212\357\276\236\357\275\262\357\276\204\347\233\256 \357\275\273\357\275\262\357\275\275\357\276\236:%llu\357\276\212\357\276\236\357\275\262\357\276\204(libsndfile\343\201\253\346\270\241\343\201\225\343\201\252\343\201\204)\r\n";
const char msg_fix_au_size_en[] = "  Error: the AU file's data offset and data size add up to 2 GiB or more: offset byte %llu, size %llu bytes (the file looks damaged; not given to libsndfile)\r\n";

//   ｴﾗｰ:RF64のds64ﾁｬﾝｸのｻｲｽﾞがlibsndfileの計算で溢れる 宣言:%lluﾊﾞｲﾄ(libsndfileに渡さない)\n  (an RF64 file's ds64 chunk declares a RIFF or data size that libsndfile's signed 64-bit arithmetic overflows on (adding 8, or the data's offset): the size)
//   Error: a size in the RF64 file's ds64 chunk overflows libsndfile's arithmetic: declared %llu bytes (the file looks damaged; not given to libsndfile)\n
const char msg_fix_rf64_size_cp932[] = "  \264\327\260:RF64\202\314ds64\301\254\335\270\202\314\273\262\275\336\202\252libsndfile\202\314\214v\216Z\202\305\210\354\202\352\202\351 \220\351\214\276:%llu\312\336\262\304(libsndfile\202\311\223n\202\263\202\310\202\242)\r\n";
const char msg_fix_rf64_size_utf8[] = "  \357\275\264\357\276\227\357\275\260:RF64\343\201\256ds64\357\276\201\357\275\254\357\276\235\357\275\270\343\201\256\357\275\273\357\275\262\357\275\275\357\276\236\343\201\214libsndfile\343\201\256\350\250\210\347\256\227\343\201\247\346\272\242\343\202\214\343\202\213 \345\256\243\350\250\200:%llu\357\276\212\357\276\236\357\275\262\357\276\204(libsndfile\343\201\253\346\270\241\343\201\225\343\201\252\343\201\204)\r\n";
const char msg_fix_rf64_size_en[] = "  Error: a size in the RF64 file's ds64 chunk overflows libsndfile's arithmetic: declared %llu bytes (the file looks damaged; not given to libsndfile)\r\n";

//   ｴﾗｰ:AVRのﾌﾚｰﾑ数がlibsndfileの計算で溢れる 宣言:%lld(libsndfileに渡さない)\n  (an AVR file of 16-bit samples declares a frame count whose bytes libsndfile's signed 32-bit arithmetic overflows on: the count)
//   Error: the AVR file's frame count overflows libsndfile's arithmetic: declared %lld (the file looks damaged; not given to libsndfile)\n
const char msg_fix_avr_frames_cp932[] = "  \264\327\260:AVR\202\314\314\332\260\321\220\224\202\252libsndfile\202\314\214v\216Z\202\305\210\354\202\352\202\351 \220\351\214\276:%lld(libsndfile\202\311\223n\202\263\202\310\202\242)\r\n";
const char msg_fix_avr_frames_utf8[] = "  \357\275\264\357\276\227\357\275\260:AVR\343\201\256\357\276\214\357\276\232\357\275\260\357\276\221\346\225\260\343\201\214libsndfile\343\201\256\350\250\210\347\256\227\343\201\247\346\272\242\343\202\214\343\202\213 \345\256\243\350\250\200:%lld(libsndfile\343\201\253\346\270\241\343\201\225\343\201\252\343\201\204)\r\n";
const char msg_fix_avr_frames_en[] = "  Error: the AVR file's frame count overflows libsndfile's arithmetic: declared %lld (the file looks damaged; not given to libsndfile)\r\n";

//   ｴﾗｰ:MAT4のﾁｬﾝﾈﾙ数(行数)が負 宣言:%d(libsndfileに渡さない)\n  (a MAT4 file's matrix of samples declares a negative row count (its channels), which libsndfile multiplies by the sample's bytes in a signed 32-bit integer: the count)
//   Error: the MAT4 file's channel count (its rows) is negative: declared %d (the file looks damaged; not given to libsndfile)\n
const char msg_fix_mat4_rows_cp932[] = "  \264\327\260:MAT4\202\314\301\254\335\310\331\220\224(\215s\220\224)\202\252\225\211 \220\351\214\276:%d(libsndfile\202\311\223n\202\263\202\310\202\242)\r\n";
const char msg_fix_mat4_rows_utf8[] = "  \357\275\264\357\276\227\357\275\260:MAT4\343\201\256\357\276\201\357\275\254\357\276\235\357\276\210\357\276\231\346\225\260(\350\241\214\346\225\260)\343\201\214\350\262\240 \345\256\243\350\250\200:%d(libsndfile\343\201\253\346\270\241\343\201\225\343\201\252\343\201\204)\r\n";
const char msg_fix_mat4_rows_en[] = "  Error: the MAT4 file's channel count (its rows) is negative: declared %d (the file looks damaged; not given to libsndfile)\r\n";

//   ｴﾗｰ:MAT5のﾁｬﾝﾈﾙ数(行数)がlibsndfileの計算で溢れる 宣言:%d(libsndfileに渡さない)\n  (a MAT5 file's matrix of samples declares a row count (its channels) that is negative or past 2^28, which libsndfile multiplies by the sample's bytes in a signed 32-bit integer: the count)
//   Error: the MAT5 file's channel count (its rows) overflows libsndfile's arithmetic: declared %d (the file looks damaged; not given to libsndfile)\n
const char msg_fix_mat5_rows_cp932[] = "  \264\327\260:MAT5\202\314\301\254\335\310\331\220\224(\215s\220\224)\202\252libsndfile\202\314\214v\216Z\202\305\210\354\202\352\202\351 \220\351\214\276:%d(libsndfile\202\311\223n\202\263\202\310\202\242)\r\n";
const char msg_fix_mat5_rows_utf8[] = "  \357\275\264\357\276\227\357\275\260:MAT5\343\201\256\357\276\201\357\275\254\357\276\235\357\276\210\357\276\231\346\225\260(\350\241\214\346\225\260)\343\201\214libsndfile\343\201\256\350\250\210\347\256\227\343\201\247\346\272\242\343\202\214\343\202\213 \345\256\243\350\250\200:%d(libsndfile\343\201\253\346\270\241\343\201\225\343\201\252\343\201\204)\r\n";
const char msg_fix_mat5_rows_en[] = "  Error: the MAT5 file's channel count (its rows) overflows libsndfile's arithmetic: declared %d (the file looks damaged; not given to libsndfile)\r\n";

//   ｴﾗｰ:libsndfileが読めない: %s\n  (libsndfile does not take the file: its own reason)
//   Error: libsndfile cannot read it: %s\n
const char msg_fix_refused_cp932[] = "  \264\327\260:libsndfile\202\252\223\307\202\337\202\310\202\242: %s\r\n";
const char msg_fix_refused_utf8[] = "  \357\275\264\357\276\227\357\275\260:libsndfile\343\201\214\350\252\255\343\202\201\343\201\252\343\201\204: %s\r\n";
const char msg_fix_refused_en[] = "  Error: libsndfile cannot read it: %s\r\n";

//   ｴﾗｰ:通常ﾌｧｲﾙだがlibsndfileが音声として復号できない\n  (a regular file libsndfile does not take, where its reason would say the file is missing or no regular file)
//   Error: a regular file, but libsndfile cannot decode it as sound\n
const char msg_fix_undecodable_cp932[] = "  \264\327\260:\222\312\217\355\314\247\262\331\202\276\202\252libsndfile\202\252\211\271\220\272\202\306\202\265\202\304\225\234\215\206\202\305\202\253\202\310\202\242\r\n";
const char msg_fix_undecodable_utf8[] = "  \357\275\264\357\276\227\357\275\260:\351\200\232\345\270\270\357\276\214\357\275\247\357\275\262\357\276\231\343\201\240\343\201\214libsndfile\343\201\214\351\237\263\345\243\260\343\201\250\343\201\227\343\201\246\345\276\251\345\217\267\343\201\247\343\201\215\343\201\252\343\201\204\r\n";
const char msg_fix_undecodable_en[] = "  Error: a regular file, but libsndfile cannot decode it as sound\r\n";

//   ｴﾗｰ:入力のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄが(1000～768000)の範囲でない %uHz\n  (the source's rate, as the file declares it, is below 1000 Hz or above 768,000 Hz)
//   Error: the input's sampling rate is not within 1000 to 768000: %uHz\n
const char msg_fix_source_rate_cp932[] = "  \264\327\260:\223\374\227\315\202\314\273\335\314\337\330\335\270\336\332\260\304\202\252(1000\201`768000)\202\314\224\315\210\315\202\305\202\310\202\242 %uHz\r\n";
const char msg_fix_source_rate_utf8[] = "  \357\275\264\357\276\227\357\275\260:\345\205\245\345\212\233\343\201\256\357\275\273\357\276\235\357\276\214\357\276\237\357\276\230\357\276\235\357\275\270\357\276\236\357\276\232\357\275\260\357\276\204\343\201\214(1000\357\275\236768000)\343\201\256\347\257\204\345\233\262\343\201\247\343\201\252\343\201\204 %uHz\r\n";
const char msg_fix_source_rate_en[] = "  Error: the input's sampling rate is not within 1000 to 768000: %uHz\r\n";

//   ｴﾗｰ:dataﾁｬﾝｸが宣言するﾊﾞｲﾄ数をﾌｧｲﾙが持たない 宣言:%lluﾊﾞｲﾄ ﾌｧｲﾙ内:%lluﾊﾞｲﾄ\n  (a RIFF file's data chunk declares more bytes than the file holds after it starts)
//   Error: the file holds fewer bytes than its data chunk declares (is it cut short?) declared:%llu bytes, in the file:%llu bytes\n
const char msg_fix_data_short_cp932[] = "  \264\327\260:data\301\254\335\270\202\252\220\351\214\276\202\267\202\351\312\336\262\304\220\224\202\360\314\247\262\331\202\252\216\235\202\275\202\310\202\242 \220\351\214\276:%llu\312\336\262\304 \314\247\262\331\223\340:%llu\312\336\262\304\r\n";
const char msg_fix_data_short_utf8[] = "  \357\275\264\357\276\227\357\275\260:data\357\276\201\357\275\254\357\276\235\357\275\270\343\201\214\345\256\243\350\250\200\343\201\231\343\202\213\357\276\212\357\276\236\357\275\262\357\276\204\346\225\260\343\202\222\357\276\214\357\275\247\357\275\262\357\276\231\343\201\214\346\214\201\343\201\237\343\201\252\343\201\204 \345\256\243\350\250\200:%llu\357\276\212\357\276\236\357\275\262\357\276\204 \357\276\214\357\275\247\357\275\262\357\276\231\345\206\205:%llu\357\276\212\357\276\236\357\275\262\357\276\204\r\n";
const char msg_fix_data_short_en[] = "  Error: the file holds fewer bytes than its data chunk declares (is it cut short?) declared:%llu bytes, in the file:%llu bytes\r\n";

//   ｴﾗｰ:読めたﾌﾚｰﾑ数が宣言より少ない 宣言:%llu 読込み:%llu\n  (fewer frames were read than the file declares: the declared count and the count read)
//   Error: fewer frames could be read than the file declares (is it cut short?) declared:%llu read:%llu\n
const char msg_fix_frames_short_cp932[] = "  \264\327\260:\223\307\202\337\202\275\314\332\260\321\220\224\202\252\220\351\214\276\202\346\202\350\217\255\202\310\202\242 \220\351\214\276:%llu \223\307\215\236\202\335:%llu\r\n";
const char msg_fix_frames_short_utf8[] = "  \357\275\264\357\276\227\357\275\260:\350\252\255\343\202\201\343\201\237\357\276\214\357\276\232\357\275\260\357\276\221\346\225\260\343\201\214\345\256\243\350\250\200\343\202\210\343\202\212\345\260\221\343\201\252\343\201\204 \345\256\243\350\250\200:%llu \350\252\255\350\276\274\343\201\277:%llu\r\n";
const char msg_fix_frames_short_en[] = "  Error: fewer frames could be read than the file declares (is it cut short?) declared:%llu read:%llu\r\n";

//   ｴﾗｰ:宣言されたﾌﾚｰﾑ数(%llu)を超えて読める\n  (the decoder gives frames past the count the file declares)
//   Error: more frames can be read than the file declares (%llu)\n
const char msg_fix_frames_over_cp932[] = "  \264\327\260:\220\351\214\276\202\263\202\352\202\275\314\332\260\321\220\224(%llu)\202\360\222\264\202\246\202\304\223\307\202\337\202\351\r\n";
const char msg_fix_frames_over_utf8[] = "  \357\275\264\357\276\227\357\275\260:\345\256\243\350\250\200\343\201\225\343\202\214\343\201\237\357\276\214\357\276\232\357\275\260\357\276\221\346\225\260(%llu)\343\202\222\350\266\205\343\201\210\343\201\246\350\252\255\343\202\201\343\202\213\r\n";
const char msg_fix_frames_over_en[] = "  Error: more frames can be read than the file declares (%llu)\r\n";

//   ｴﾗｰ:読んでいる間に入力ﾌｧｲﾙが変わった(ｻｲｽﾞか更新時刻) 出力しない\n  (the file's size or modification time changed while it was read: nothing written)
//   Error: the input file changed while it was read (its size or modification time): nothing written\n
const char msg_fix_changed_cp932[] = "  \264\327\260:\223\307\202\361\202\305\202\242\202\351\212\324\202\311\223\374\227\315\314\247\262\331\202\252\225\317\202\355\202\301\202\275(\273\262\275\336\202\251\215X\220V\216\236\215\217) \217o\227\315\202\265\202\310\202\242\r\n";
const char msg_fix_changed_utf8[] = "  \357\275\264\357\276\227\357\275\260:\350\252\255\343\202\223\343\201\247\343\201\204\343\202\213\351\226\223\343\201\253\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231\343\201\214\345\244\211\343\202\217\343\201\243\343\201\237(\357\275\273\357\275\262\357\275\275\357\276\236\343\201\213\346\233\264\346\226\260\346\231\202\345\210\273) \345\207\272\345\212\233\343\201\227\343\201\252\343\201\204\r\n";
const char msg_fix_changed_en[] = "  Error: the input file changed while it was read (its size or modification time): nothing written\r\n";

//   ｴﾗｰ:libsndfileの読込みｴﾗｰ: %s\n  (libsndfile fails while reading the samples: its own reason)
//   Error: libsndfile read error: %s\n
const char msg_fix_read_cp932[] = "  \264\327\260:libsndfile\202\314\223\307\215\236\202\335\264\327\260: %s\r\n";
const char msg_fix_read_utf8[] = "  \357\275\264\357\276\227\357\275\260:libsndfile\343\201\256\350\252\255\350\276\274\343\201\277\357\275\264\357\276\227\357\275\260: %s\r\n";
const char msg_fix_read_en[] = "  Error: libsndfile read error: %s\r\n";

//   ｴﾗｰ:変換後のｻﾝﾌﾟﾙ数が0になる\n  (the file holds no sample, or too few for one at the new rate)
//   Error: the clip would have 0 samples after conversion (the file holds no sample, or too few)\n
const char msg_fix_empty_cp932[] = "  \264\327\260:\225\317\212\267\214\343\202\314\273\335\314\337\331\220\224\202\2520\202\311\202\310\202\351\r\n";
const char msg_fix_empty_utf8[] = "  \357\275\264\357\276\227\357\275\260:\345\244\211\346\217\233\345\276\214\343\201\256\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260\343\201\2140\343\201\253\343\201\252\343\202\213\r\n";
const char msg_fix_empty_en[] = "  Error: the clip would have 0 samples after conversion (the file holds no sample, or too few)\r\n";

//   ｴﾗｰ:変換後のｻﾝﾌﾟﾙ数が16777216を超える(ｲﾒｰｼﾞに収まらない)\n  (the clip would pass 16,777,216 samples at the new rate, more than any image holds)
//   Error: the clip would have more than 16777216 samples after conversion (more than an image holds: cut the clip shorter)\n
const char msg_fix_too_long_cp932[] = "  \264\327\260:\225\317\212\267\214\343\202\314\273\335\314\337\331\220\224\202\25216777216\202\360\222\264\202\246\202\351(\262\322\260\274\336\202\311\216\373\202\334\202\347\202\310\202\242)\r\n";
const char msg_fix_too_long_utf8[] = "  \357\275\264\357\276\227\357\275\260:\345\244\211\346\217\233\345\276\214\343\201\256\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260\343\201\21416777216\343\202\222\350\266\205\343\201\210\343\202\213(\357\275\262\357\276\222\357\275\260\357\275\274\357\276\236\343\201\253\345\217\216\343\201\276\343\202\211\343\201\252\343\201\204)\r\n";
const char msg_fix_too_long_en[] = "  Error: the clip would have more than 16777216 samples after conversion (more than an image holds: cut the clip shorter)\r\n";

//   ｴﾗｰ:libsoxrのｴﾗｰ: %s\n  (libsoxr refuses the rates or fails: its own reason)
//   Error: libsoxr error: %s\n
const char msg_fix_resampler_cp932[] = "  \264\327\260:libsoxr\202\314\264\327\260: %s\r\n";
const char msg_fix_resampler_utf8[] = "  \357\275\264\357\276\227\357\275\260:libsoxr\343\201\256\357\275\264\357\276\227\357\275\260: %s\r\n";
const char msg_fix_resampler_en[] = "  Error: libsoxr error: %s\r\n";

//   ｴﾗｰ:入力ﾌｧｲﾙのread()ｴﾗｰ errno:%d\n  (the file cannot be read again for its byte-for-byte copy)
//   Error: input file: read() error errno:%d\n
const char msg_fix_copy_read_cp932[] = "  \264\327\260:\223\374\227\315\314\247\262\331\202\314read()\264\327\260 errno:%d\r\n";
const char msg_fix_copy_read_utf8[] = "  \357\275\264\357\276\227\357\275\260:\345\205\245\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231\343\201\256read()\357\275\264\357\276\227\357\275\260 errno:%d\r\n";
const char msg_fix_copy_read_en[] = "  Error: input file: read() error errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:%s errno:%d\n  (shared: wavout_fopen)
// Output file (WAV): fopen() error fname:%s errno:%d\n
const char msg_fix_wavout_fopen_cp932[] = "\217o\227\315\314\247\262\331(WAV)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_wavout_fopen_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV)\343\201\256fopen()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_wavout_fopen_en[] = "Output file (WAV): fopen() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のfwrite()ｴﾗｰ fname:%s errno:%d\n  (shared: wavout_fwrite)
// Output file (WAV): fwrite() error fname:%s errno:%d\n
const char msg_fix_wavout_fwrite_cp932[] = "\217o\227\315\314\247\262\331(WAV)\202\314fwrite()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_wavout_fwrite_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV)\343\201\256fwrite()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_wavout_fwrite_en[] = "Output file (WAV): fwrite() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のclose()ｴﾗｰ fname:%s errno:%d\n  (shared: wavout_close)
// Output file (WAV): close() error fname:%s errno:%d\n
const char msg_fix_wavout_close_cp932[] = "\217o\227\315\314\247\262\331(WAV)\202\314close()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_wavout_close_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV)\343\201\256close()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_wavout_close_en[] = "Output file (WAV): close() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のrename()ｴﾗｰ fname:%s errno:%d\n  (the finished file could not take its name; shared: wavout_rename)
// Output file (WAV): rename() error fname:%s errno:%d\n
const char msg_fix_wavout_rename_cp932[] = "\217o\227\315\314\247\262\331(WAV)\202\314rename()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_wavout_rename_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV)\343\201\256rename()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_wavout_rename_en[] = "Output file (WAV): rename() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n
// Output file (list of WAV file paths): fopen() error fname:%s errno:%d\n
const char msg_fix_listout_fopen_cp932[] = "\217o\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_listout_fopen_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV\357\276\214\357\275\247\357\275\262\357\276\231\357\276\212\357\276\237\357\275\275\345\220\215\357\276\230\357\275\275\357\276\204)\343\201\256fopen()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_listout_fopen_en[] = "Output file (list of WAV file paths): fopen() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfwrite()ｴﾗｰ fname:%s errno:%d\n
// Output file (list of WAV file paths): fwrite() error fname:%s errno:%d\n
const char msg_fix_listout_fwrite_cp932[] = "\217o\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314fwrite()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_listout_fwrite_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV\357\276\214\357\275\247\357\275\262\357\276\231\357\276\212\357\276\237\357\275\275\345\220\215\357\276\230\357\275\275\357\276\204)\343\201\256fwrite()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_listout_fwrite_en[] = "Output file (list of WAV file paths): fwrite() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n
// Output file (list of WAV file paths): close() error fname:%s errno:%d\n
const char msg_fix_listout_close_cp932[] = "\217o\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314close()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_listout_close_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV\357\276\214\357\275\247\357\275\262\357\276\231\357\276\212\357\276\237\357\275\275\345\220\215\357\276\230\357\275\275\357\276\204)\343\201\256close()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_listout_close_en[] = "Output file (list of WAV file paths): close() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のrename()ｴﾗｰ fname:%s errno:%d\n
// Output file (list of WAV file paths): rename() error fname:%s errno:%d\n
const char msg_fix_listout_rename_cp932[] = "\217o\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314rename()\264\327\260 fname:%s errno:%d\r\n";
const char msg_fix_listout_rename_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(WAV\357\276\214\357\275\247\357\275\262\357\276\231\357\276\212\357\276\237\357\275\275\345\220\215\357\276\230\357\275\275\357\276\204)\343\201\256rename()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_fix_listout_rename_en[] = "Output file (list of WAV file paths): rename() error fname:%s errno:%d\r\n";

// 合計 ｸﾘｯﾌﾟ数:%u 変換:%u ｺﾋﾟｰ:%u 失敗:%u\n  (the totals: clips, how many were converted, copied, not fixed)
// Total clips:%u converted:%u copied:%u failed:%u\n
const char msg_fix_totals_cp932[] = "\215\207\214v \270\330\257\314\337\220\224:%u \225\317\212\267:%u \272\313\337\260:%u \216\270\224s:%u\r\n";
const char msg_fix_totals_utf8[] = "\345\220\210\350\250\210 \357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\346\225\260:%u \345\244\211\346\217\233:%u \357\275\272\357\276\213\357\276\237\357\275\260:%u \345\244\261\346\225\227:%u\r\n";
const char msg_fix_totals_en[] = "Total clips:%u converted:%u copied:%u failed:%u\r\n";

// 新しいﾘｽﾄ:%s\n次のｺﾏﾝﾄﾞ(量子化ﾋﾞｯﾄ数16の例):\n%s\n  (every clip fixed: the new list, and the wav2rom command that converts it (16 bits shown; 8 and 12 work too))
// New list: %s\nNext command (16 bits per sample as an example; 8 and 12 work too):\n%s\n
const char msg_fix_list_written_cp932[] =
    "\220V\202\265\202\242\330\275\304:%s\r\n"
    "\216\237\202\314\272\317\335\304\336(\227\312\216q\211\273\313\336\257\304\220\22416\202\314\227\341):\r\n"
    "%s\r\n";
const char msg_fix_list_written_utf8[] =
    "\346\226\260\343\201\227\343\201\204\357\276\230\357\275\275\357\276\204:%s\r\n"
    "\346\254\241\343\201\256\357\275\272\357\276\217\357\276\235\357\276\204\357\276\236(\351\207\217\345\255\220\345\214\226\357\276\213\357\276\236\357\275\257\357\276\204\346\225\26016\343\201\256\344\276\213):\r\n"
    "%s\r\n";
const char msg_fix_list_written_en[] =
    "New list: %s\r\n"
    "Next command (16 bits per sample as an example; 8 and 12 work too):\r\n"
    "%s\r\n";

// 新しいﾘｽﾄ:%s\n次のｺﾏﾝﾄﾞは示さない(ﾌｫﾙﾀﾞ名かﾘｽﾄ名に制御文字･見えない文字･不正なﾊﾞｲﾄがある)\n  (every clip fixed, but the folder's or the list's name does not show as its own bytes: no command)
// New list: %s\nNo next command is shown (the folder's or the list's name holds a control character, an invisible character or an invalid byte): give the new list to wav2rom as its P3\n
const char msg_fix_list_no_command_cp932[] =
    "\220V\202\265\202\242\330\275\304:%s\r\n"
    "\216\237\202\314\272\317\335\304\336\202\315\216\246\202\263\202\310\202\242(\314\253\331\300\336\226\274\202\251\330\275\304\226\274\202\311\220\247\214\344\225\266\216\232\245\214\251\202\246\202\310\202\242\225\266\216\232\245\225s\220\263\202\310\312\336\262\304\202\252\202\240\202\351)\r\n";
const char msg_fix_list_no_command_utf8[] =
    "\346\226\260\343\201\227\343\201\204\357\276\230\357\275\275\357\276\204:%s\r\n"
    "\346\254\241\343\201\256\357\275\272\357\276\217\357\276\235\357\276\204\357\276\236\343\201\257\347\244\272\343\201\225\343\201\252\343\201\204(\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\345\220\215\343\201\213\357\276\230\357\275\275\357\276\204\345\220\215\343\201\253\345\210\266\345\276\241\346\226\207\345\255\227\357\275\245\350\246\213\343\201\210\343\201\252\343\201\204\346\226\207\345\255\227\357\275\245\344\270\215\346\255\243\343\201\252\357\276\212\357\276\236\357\275\262\357\276\204\343\201\214\343\201\202\343\202\213)\r\n";
const char msg_fix_list_no_command_en[] =
    "New list: %s\r\n"
    "No next command is shown (the folder's or the list's name holds a control character, an invisible character or an invalid byte): give the new list to wav2rom as its P3\r\n";

// 失敗したｸﾘｯﾌﾟがあるので新しいﾘｽﾄ(%s)は書かない\n  (some clip not fixed: no list written)
// Some clips failed, so the new list (%s) is not written: fix or remove them (see Error: above) and run romfix again\n
const char msg_fix_no_list_cp932[] = "\216\270\224s\202\265\202\275\270\330\257\314\337\202\252\202\240\202\351\202\314\202\305\220V\202\265\202\242\330\275\304(%s)\202\315\217\221\202\251\202\310\202\242\r\n";
const char msg_fix_no_list_utf8[] = "\345\244\261\346\225\227\343\201\227\343\201\237\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\343\201\214\343\201\202\343\202\213\343\201\256\343\201\247\346\226\260\343\201\227\343\201\204\357\276\230\357\275\275\357\276\204(%s)\343\201\257\346\233\270\343\201\213\343\201\252\343\201\204\r\n";
const char msg_fix_no_list_en[] = "Some clips failed, so the new list (%s) is not written: fix or remove them (see Error: above) and run romfix again\r\n";

// ｺﾝｿｰﾙ出力(UTF-8)への変換ｴﾗｰ errno:%d\n  (the converter from code page 932 to UTF-8, or back, for a name on the console failed; errno (on Windows GetLastError()); shared: console_coding)
// Console output (UTF-8) cannot be converted: conversion error errno:%d\n
const char msg_fix_console_cp932[] = "\272\335\277\260\331\217o\227\315(UTF-8)\202\326\202\314\225\317\212\267\264\327\260 errno:%d\r\n";
const char msg_fix_console_utf8[] = "\357\275\272\357\276\235\357\275\277\357\275\260\357\276\231\345\207\272\345\212\233(UTF-8)\343\201\270\343\201\256\345\244\211\346\217\233\357\275\264\357\276\227\357\275\260 errno:%d\r\n";
const char msg_fix_console_en[] = "Console output (UTF-8) cannot be converted: conversion error errno:%d\r\n";

// 直線位相  (the phase of the resampling filter, in the clip's report (msg_fix_converted))
// linear phase
const char msg_fix_phase_linear_cp932[] = "\222\274\220\374\210\312\221\212";
const char msg_fix_phase_linear_utf8[] = "\347\233\264\347\267\232\344\275\215\347\233\270";
const char msg_fix_phase_linear_en[] = "linear phase";

// 中間位相
// intermediate phase
const char msg_fix_phase_intermediate_cp932[] = "\222\206\212\324\210\312\221\212";
const char msg_fix_phase_intermediate_utf8[] = "\344\270\255\351\226\223\344\275\215\347\233\270";
const char msg_fix_phase_intermediate_en[] = "intermediate phase";

// 最小位相
// minimum phase
const char msg_fix_phase_minimum_cp932[] = "\215\305\217\254\210\312\221\212";
const char msg_fix_phase_minimum_utf8[] = "\346\234\200\345\260\217\344\275\215\347\233\270";
const char msg_fix_phase_minimum_en[] = "minimum phase";

// --phaseの値が不正:%s (minimum、intermediate、linearのどれか)\n  (--phase names no phase romfix has; the value given)
// The value of --phase is not valid: %s (give minimum, intermediate or linear)\n
const char msg_fix_phase_bad_cp932[] = "--phase\202\314\222l\202\252\225s\220\263:%s (minimum\201Aintermediate\201Alinear\202\314\202\307\202\352\202\251)\r\n";
const char msg_fix_phase_bad_utf8[] = "--phase\343\201\256\345\200\244\343\201\214\344\270\215\346\255\243:%s (minimum\343\200\201intermediate\343\200\201linear\343\201\256\343\201\251\343\202\214\343\201\213)\r\n";
const char msg_fix_phase_bad_en[] = "The value of --phase is not valid: %s (give minimum, intermediate or linear)\r\n";

}  // namespace

const char* fix_usage = fix_usage_cp932;
const char* fix_synopsis = fix_synopsis_cp932;
const char* msg_fix_list_fopen = msg_fix_list_fopen_cp932;
const char* msg_fix_list_fgets = msg_fix_list_fgets_cp932;
const char* msg_fix_list_close = msg_fix_list_close_cp932;
const char* msg_fix_folder_make = msg_fix_folder_make_cp932;
const char* msg_fix_folder = msg_fix_folder_cp932;
const char* msg_fix_not_folder = msg_fix_not_folder_cp932;
const char* msg_fix_signals = msg_fix_signals_cp932;
const char* msg_fix_folder_busy = msg_fix_folder_busy_cp932;
const char* msg_fix_folder_lock = msg_fix_folder_lock_cp932;
const char* msg_fix_list_is_input = msg_fix_list_is_input_cp932;
const char* msg_fix_path_slash = msg_fix_path_slash_cp932;
const char* msg_fix_path_long = msg_fix_path_long_cp932;
const char* msg_fix_path_line_end = msg_fix_path_line_end_cp932;
const char* msg_fix_clip = msg_fix_clip_cp932;
const char* msg_fix_format = msg_fix_format_cp932;
const char* msg_fix_time = msg_fix_time_cp932;
const char* msg_fix_gain = msg_fix_gain_cp932;
const char* msg_fix_copied = msg_fix_copied_cp932;
const char* msg_fix_converted = msg_fix_converted_cp932;
const char* msg_fix_pause = msg_fix_pause_cp932;
const char* msg_fix_output = msg_fix_output_cp932;
const char* msg_fix_fifo = msg_fix_fifo_cp932;
const char* msg_fix_device = msg_fix_device_cp932;
const char* msg_fix_open = msg_fix_open_cp932;
const char* msg_fix_chunk_size = msg_fix_chunk_size_cp932;
const char* msg_fix_w64_chunk = msg_fix_w64_chunk_cp932;
const char* msg_fix_au_offset = msg_fix_au_offset_cp932;
const char* msg_fix_au_size = msg_fix_au_size_cp932;
const char* msg_fix_rf64_size = msg_fix_rf64_size_cp932;
const char* msg_fix_avr_frames = msg_fix_avr_frames_cp932;
const char* msg_fix_mat4_rows = msg_fix_mat4_rows_cp932;
const char* msg_fix_mat5_rows = msg_fix_mat5_rows_cp932;
const char* msg_fix_refused = msg_fix_refused_cp932;
const char* msg_fix_undecodable = msg_fix_undecodable_cp932;
const char* msg_fix_source_rate = msg_fix_source_rate_cp932;
const char* msg_fix_data_short = msg_fix_data_short_cp932;
const char* msg_fix_frames_short = msg_fix_frames_short_cp932;
const char* msg_fix_frames_over = msg_fix_frames_over_cp932;
const char* msg_fix_changed = msg_fix_changed_cp932;
const char* msg_fix_read = msg_fix_read_cp932;
const char* msg_fix_empty = msg_fix_empty_cp932;
const char* msg_fix_too_long = msg_fix_too_long_cp932;
const char* msg_fix_resampler = msg_fix_resampler_cp932;
const char* msg_fix_copy_read = msg_fix_copy_read_cp932;
const char* msg_fix_wavout_fopen = msg_fix_wavout_fopen_cp932;
const char* msg_fix_wavout_fwrite = msg_fix_wavout_fwrite_cp932;
const char* msg_fix_wavout_close = msg_fix_wavout_close_cp932;
const char* msg_fix_wavout_rename = msg_fix_wavout_rename_cp932;
const char* msg_fix_listout_fopen = msg_fix_listout_fopen_cp932;
const char* msg_fix_listout_fwrite = msg_fix_listout_fwrite_cp932;
const char* msg_fix_listout_close = msg_fix_listout_close_cp932;
const char* msg_fix_listout_rename = msg_fix_listout_rename_cp932;
const char* msg_fix_totals = msg_fix_totals_cp932;
const char* msg_fix_list_written = msg_fix_list_written_cp932;
const char* msg_fix_list_no_command = msg_fix_list_no_command_cp932;
const char* msg_fix_no_list = msg_fix_no_list_cp932;
const char* msg_fix_console = msg_fix_console_cp932;
const char* msg_fix_phase_linear = msg_fix_phase_linear_cp932;
const char* msg_fix_phase_intermediate = msg_fix_phase_intermediate_cp932;
const char* msg_fix_phase_minimum = msg_fix_phase_minimum_cp932;
const char* msg_fix_phase_bad = msg_fix_phase_bad_cp932;

void use_texts_romfix_messages(bool utf8, bool english) {
    if (english && utf8) {
        fix_usage = fix_usage_en;
        fix_synopsis = fix_synopsis_en;
        msg_fix_list_fopen = msg_fix_list_fopen_en;
        msg_fix_list_fgets = msg_fix_list_fgets_en;
        msg_fix_list_close = msg_fix_list_close_en;
        msg_fix_folder_make = msg_fix_folder_make_en;
        msg_fix_folder = msg_fix_folder_en;
        msg_fix_not_folder = msg_fix_not_folder_en;
        msg_fix_signals = msg_fix_signals_en;
        msg_fix_folder_busy = msg_fix_folder_busy_en;
        msg_fix_folder_lock = msg_fix_folder_lock_en;
        msg_fix_list_is_input = msg_fix_list_is_input_en;
        msg_fix_path_slash = msg_fix_path_slash_en;
        msg_fix_path_long = msg_fix_path_long_en;
        msg_fix_path_line_end = msg_fix_path_line_end_en;
        msg_fix_clip = msg_fix_clip_en;
        msg_fix_format = msg_fix_format_en;
        msg_fix_time = msg_fix_time_en;
        msg_fix_gain = msg_fix_gain_en;
        msg_fix_copied = msg_fix_copied_en;
        msg_fix_converted = msg_fix_converted_en;
        msg_fix_pause = msg_fix_pause_en;
        msg_fix_output = msg_fix_output_en;
        msg_fix_fifo = msg_fix_fifo_en;
        msg_fix_device = msg_fix_device_en;
        msg_fix_open = msg_fix_open_en;
        msg_fix_chunk_size = msg_fix_chunk_size_en;
        msg_fix_w64_chunk = msg_fix_w64_chunk_en;
        msg_fix_au_offset = msg_fix_au_offset_en;
        msg_fix_au_size = msg_fix_au_size_en;
        msg_fix_rf64_size = msg_fix_rf64_size_en;
        msg_fix_avr_frames = msg_fix_avr_frames_en;
        msg_fix_mat4_rows = msg_fix_mat4_rows_en;
        msg_fix_mat5_rows = msg_fix_mat5_rows_en;
        msg_fix_refused = msg_fix_refused_en;
        msg_fix_undecodable = msg_fix_undecodable_en;
        msg_fix_source_rate = msg_fix_source_rate_en;
        msg_fix_data_short = msg_fix_data_short_en;
        msg_fix_frames_short = msg_fix_frames_short_en;
        msg_fix_frames_over = msg_fix_frames_over_en;
        msg_fix_changed = msg_fix_changed_en;
        msg_fix_read = msg_fix_read_en;
        msg_fix_empty = msg_fix_empty_en;
        msg_fix_too_long = msg_fix_too_long_en;
        msg_fix_resampler = msg_fix_resampler_en;
        msg_fix_copy_read = msg_fix_copy_read_en;
        msg_fix_wavout_fopen = msg_fix_wavout_fopen_en;
        msg_fix_wavout_fwrite = msg_fix_wavout_fwrite_en;
        msg_fix_wavout_close = msg_fix_wavout_close_en;
        msg_fix_wavout_rename = msg_fix_wavout_rename_en;
        msg_fix_listout_fopen = msg_fix_listout_fopen_en;
        msg_fix_listout_fwrite = msg_fix_listout_fwrite_en;
        msg_fix_listout_close = msg_fix_listout_close_en;
        msg_fix_listout_rename = msg_fix_listout_rename_en;
        msg_fix_totals = msg_fix_totals_en;
        msg_fix_list_written = msg_fix_list_written_en;
        msg_fix_list_no_command = msg_fix_list_no_command_en;
        msg_fix_no_list = msg_fix_no_list_en;
        msg_fix_console = msg_fix_console_en;
        msg_fix_phase_linear = msg_fix_phase_linear_en;
        msg_fix_phase_intermediate = msg_fix_phase_intermediate_en;
        msg_fix_phase_minimum = msg_fix_phase_minimum_en;
        msg_fix_phase_bad = msg_fix_phase_bad_en;
    } else if (english) {
        fix_usage = fix_usage_en;
        fix_synopsis = fix_synopsis_en;
        msg_fix_list_fopen = msg_fix_list_fopen_en;
        msg_fix_list_fgets = msg_fix_list_fgets_en;
        msg_fix_list_close = msg_fix_list_close_en;
        msg_fix_folder_make = msg_fix_folder_make_en;
        msg_fix_folder = msg_fix_folder_en;
        msg_fix_not_folder = msg_fix_not_folder_en;
        msg_fix_signals = msg_fix_signals_en;
        msg_fix_folder_busy = msg_fix_folder_busy_en;
        msg_fix_folder_lock = msg_fix_folder_lock_en;
        msg_fix_list_is_input = msg_fix_list_is_input_en;
        msg_fix_path_slash = msg_fix_path_slash_en;
        msg_fix_path_long = msg_fix_path_long_en;
        msg_fix_path_line_end = msg_fix_path_line_end_en;
        msg_fix_clip = msg_fix_clip_en;
        msg_fix_format = msg_fix_format_en;
        msg_fix_time = msg_fix_time_en;
        msg_fix_gain = msg_fix_gain_en;
        msg_fix_copied = msg_fix_copied_en;
        msg_fix_converted = msg_fix_converted_en;
        msg_fix_pause = msg_fix_pause_en;
        msg_fix_output = msg_fix_output_en;
        msg_fix_fifo = msg_fix_fifo_en;
        msg_fix_device = msg_fix_device_en;
        msg_fix_open = msg_fix_open_en;
        msg_fix_chunk_size = msg_fix_chunk_size_en;
        msg_fix_w64_chunk = msg_fix_w64_chunk_en;
        msg_fix_au_offset = msg_fix_au_offset_en;
        msg_fix_au_size = msg_fix_au_size_en;
        msg_fix_rf64_size = msg_fix_rf64_size_en;
        msg_fix_avr_frames = msg_fix_avr_frames_en;
        msg_fix_mat4_rows = msg_fix_mat4_rows_en;
        msg_fix_mat5_rows = msg_fix_mat5_rows_en;
        msg_fix_refused = msg_fix_refused_en;
        msg_fix_undecodable = msg_fix_undecodable_en;
        msg_fix_source_rate = msg_fix_source_rate_en;
        msg_fix_data_short = msg_fix_data_short_en;
        msg_fix_frames_short = msg_fix_frames_short_en;
        msg_fix_frames_over = msg_fix_frames_over_en;
        msg_fix_changed = msg_fix_changed_en;
        msg_fix_read = msg_fix_read_en;
        msg_fix_empty = msg_fix_empty_en;
        msg_fix_too_long = msg_fix_too_long_en;
        msg_fix_resampler = msg_fix_resampler_en;
        msg_fix_copy_read = msg_fix_copy_read_en;
        msg_fix_wavout_fopen = msg_fix_wavout_fopen_en;
        msg_fix_wavout_fwrite = msg_fix_wavout_fwrite_en;
        msg_fix_wavout_close = msg_fix_wavout_close_en;
        msg_fix_wavout_rename = msg_fix_wavout_rename_en;
        msg_fix_listout_fopen = msg_fix_listout_fopen_en;
        msg_fix_listout_fwrite = msg_fix_listout_fwrite_en;
        msg_fix_listout_close = msg_fix_listout_close_en;
        msg_fix_listout_rename = msg_fix_listout_rename_en;
        msg_fix_totals = msg_fix_totals_en;
        msg_fix_list_written = msg_fix_list_written_en;
        msg_fix_list_no_command = msg_fix_list_no_command_en;
        msg_fix_no_list = msg_fix_no_list_en;
        msg_fix_console = msg_fix_console_en;
        msg_fix_phase_linear = msg_fix_phase_linear_en;
        msg_fix_phase_intermediate = msg_fix_phase_intermediate_en;
        msg_fix_phase_minimum = msg_fix_phase_minimum_en;
        msg_fix_phase_bad = msg_fix_phase_bad_en;
    } else {
        fix_usage = utf8 ? fix_usage_utf8 : fix_usage_cp932;
        fix_synopsis = utf8 ? fix_synopsis_utf8 : fix_synopsis_cp932;
        msg_fix_list_fopen = utf8 ? msg_fix_list_fopen_utf8 : msg_fix_list_fopen_cp932;
        msg_fix_list_fgets = utf8 ? msg_fix_list_fgets_utf8 : msg_fix_list_fgets_cp932;
        msg_fix_list_close = utf8 ? msg_fix_list_close_utf8 : msg_fix_list_close_cp932;
        msg_fix_folder_make = utf8 ? msg_fix_folder_make_utf8 : msg_fix_folder_make_cp932;
        msg_fix_folder = utf8 ? msg_fix_folder_utf8 : msg_fix_folder_cp932;
        msg_fix_not_folder = utf8 ? msg_fix_not_folder_utf8 : msg_fix_not_folder_cp932;
        msg_fix_signals = utf8 ? msg_fix_signals_utf8 : msg_fix_signals_cp932;
        msg_fix_folder_busy = utf8 ? msg_fix_folder_busy_utf8 : msg_fix_folder_busy_cp932;
        msg_fix_folder_lock = utf8 ? msg_fix_folder_lock_utf8 : msg_fix_folder_lock_cp932;
        msg_fix_list_is_input = utf8 ? msg_fix_list_is_input_utf8 : msg_fix_list_is_input_cp932;
        msg_fix_path_slash = utf8 ? msg_fix_path_slash_utf8 : msg_fix_path_slash_cp932;
        msg_fix_path_long = utf8 ? msg_fix_path_long_utf8 : msg_fix_path_long_cp932;
        msg_fix_path_line_end = utf8 ? msg_fix_path_line_end_utf8 : msg_fix_path_line_end_cp932;
        msg_fix_clip = utf8 ? msg_fix_clip_utf8 : msg_fix_clip_cp932;
        msg_fix_format = utf8 ? msg_fix_format_utf8 : msg_fix_format_cp932;
        msg_fix_time = utf8 ? msg_fix_time_utf8 : msg_fix_time_cp932;
        msg_fix_gain = utf8 ? msg_fix_gain_utf8 : msg_fix_gain_cp932;
        msg_fix_copied = utf8 ? msg_fix_copied_utf8 : msg_fix_copied_cp932;
        msg_fix_converted = utf8 ? msg_fix_converted_utf8 : msg_fix_converted_cp932;
        msg_fix_pause = utf8 ? msg_fix_pause_utf8 : msg_fix_pause_cp932;
        msg_fix_output = utf8 ? msg_fix_output_utf8 : msg_fix_output_cp932;
        msg_fix_fifo = utf8 ? msg_fix_fifo_utf8 : msg_fix_fifo_cp932;
        msg_fix_device = utf8 ? msg_fix_device_utf8 : msg_fix_device_cp932;
        msg_fix_open = utf8 ? msg_fix_open_utf8 : msg_fix_open_cp932;
        msg_fix_chunk_size = utf8 ? msg_fix_chunk_size_utf8 : msg_fix_chunk_size_cp932;
        msg_fix_w64_chunk = utf8 ? msg_fix_w64_chunk_utf8 : msg_fix_w64_chunk_cp932;
        msg_fix_au_offset = utf8 ? msg_fix_au_offset_utf8 : msg_fix_au_offset_cp932;
        msg_fix_au_size = utf8 ? msg_fix_au_size_utf8 : msg_fix_au_size_cp932;
        msg_fix_rf64_size = utf8 ? msg_fix_rf64_size_utf8 : msg_fix_rf64_size_cp932;
        msg_fix_avr_frames = utf8 ? msg_fix_avr_frames_utf8 : msg_fix_avr_frames_cp932;
        msg_fix_mat4_rows = utf8 ? msg_fix_mat4_rows_utf8 : msg_fix_mat4_rows_cp932;
        msg_fix_mat5_rows = utf8 ? msg_fix_mat5_rows_utf8 : msg_fix_mat5_rows_cp932;
        msg_fix_refused = utf8 ? msg_fix_refused_utf8 : msg_fix_refused_cp932;
        msg_fix_undecodable = utf8 ? msg_fix_undecodable_utf8 : msg_fix_undecodable_cp932;
        msg_fix_source_rate = utf8 ? msg_fix_source_rate_utf8 : msg_fix_source_rate_cp932;
        msg_fix_data_short = utf8 ? msg_fix_data_short_utf8 : msg_fix_data_short_cp932;
        msg_fix_frames_short = utf8 ? msg_fix_frames_short_utf8 : msg_fix_frames_short_cp932;
        msg_fix_frames_over = utf8 ? msg_fix_frames_over_utf8 : msg_fix_frames_over_cp932;
        msg_fix_changed = utf8 ? msg_fix_changed_utf8 : msg_fix_changed_cp932;
        msg_fix_read = utf8 ? msg_fix_read_utf8 : msg_fix_read_cp932;
        msg_fix_empty = utf8 ? msg_fix_empty_utf8 : msg_fix_empty_cp932;
        msg_fix_too_long = utf8 ? msg_fix_too_long_utf8 : msg_fix_too_long_cp932;
        msg_fix_resampler = utf8 ? msg_fix_resampler_utf8 : msg_fix_resampler_cp932;
        msg_fix_copy_read = utf8 ? msg_fix_copy_read_utf8 : msg_fix_copy_read_cp932;
        msg_fix_wavout_fopen = utf8 ? msg_fix_wavout_fopen_utf8 : msg_fix_wavout_fopen_cp932;
        msg_fix_wavout_fwrite = utf8 ? msg_fix_wavout_fwrite_utf8 : msg_fix_wavout_fwrite_cp932;
        msg_fix_wavout_close = utf8 ? msg_fix_wavout_close_utf8 : msg_fix_wavout_close_cp932;
        msg_fix_wavout_rename = utf8 ? msg_fix_wavout_rename_utf8 : msg_fix_wavout_rename_cp932;
        msg_fix_listout_fopen = utf8 ? msg_fix_listout_fopen_utf8 : msg_fix_listout_fopen_cp932;
        msg_fix_listout_fwrite = utf8 ? msg_fix_listout_fwrite_utf8 : msg_fix_listout_fwrite_cp932;
        msg_fix_listout_close = utf8 ? msg_fix_listout_close_utf8 : msg_fix_listout_close_cp932;
        msg_fix_listout_rename = utf8 ? msg_fix_listout_rename_utf8 : msg_fix_listout_rename_cp932;
        msg_fix_totals = utf8 ? msg_fix_totals_utf8 : msg_fix_totals_cp932;
        msg_fix_list_written = utf8 ? msg_fix_list_written_utf8 : msg_fix_list_written_cp932;
        msg_fix_list_no_command = utf8 ? msg_fix_list_no_command_utf8 : msg_fix_list_no_command_cp932;
        msg_fix_no_list = utf8 ? msg_fix_no_list_utf8 : msg_fix_no_list_cp932;
        msg_fix_console = utf8 ? msg_fix_console_utf8 : msg_fix_console_cp932;
        msg_fix_phase_linear = utf8 ? msg_fix_phase_linear_utf8 : msg_fix_phase_linear_cp932;
        msg_fix_phase_intermediate = utf8 ? msg_fix_phase_intermediate_utf8 : msg_fix_phase_intermediate_cp932;
        msg_fix_phase_minimum = utf8 ? msg_fix_phase_minimum_utf8 : msg_fix_phase_minimum_cp932;
        msg_fix_phase_bad = utf8 ? msg_fix_phase_bad_utf8 : msg_fix_phase_bad_cp932;
    }
}
