// Made from text/romfix.texts by text/make_texts: edit that file, not this one.
#include "romfix_messages.hpp"

// 【ﾊﾟﾗﾒｰﾀ】\nP1:入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のﾊﾟｽ名(wav2romのP3)\nP2:変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps](1000～44100)(wav2romのP4)\nP3:出力ﾌｫﾙﾀﾞのﾊﾟｽ名(無ければ作る。親ﾌｫﾙﾀﾞは必要)\n  (usage text when fewer than three parameters are given)
const char fix_usage[] =
    "\201y\312\337\327\322\260\300\201z\r\n"
    "P1:\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314\312\337\275\226\274(wav2rom\202\314P3)\r\n"
    "P2:\225\317\212\267\214\343\202\314\273\335\314\337\330\335\270\336\332\260\304[sps](1000\201`44100)(wav2rom\202\314P4)\r\n"
    "P3:\217o\227\315\314\253\331\300\336\202\314\312\337\275\226\274(\226\263\202\257\202\352\202\316\215\354\202\351\201B\220e\314\253\331\300\336\202\315\225K\227v)\r\n";

// 変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps]が(1000～44100)の範囲でない P2:%u\n  (P2 outside 1000 to 44100)
const char msg_fix_rate_range[] = "\225\317\212\267\214\343\202\314\273\335\314\337\330\335\270\336\332\260\304[sps]\202\252(1000\201`44100)\202\314\224\315\210\315\202\305\202\310\202\242 P2:%u\r\n";

// 入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n
const char msg_fix_list_fopen[] = "\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfgets()ｴﾗｰ fname:%s errno:%d\n
const char msg_fix_list_fgets[] = "\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314fgets()\264\327\260 fname:%s errno:%d\r\n";

// 入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n
const char msg_fix_list_close[] = "\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｫﾙﾀﾞのmkdir()ｴﾗｰ fname:%s errno:%d\n  (P3 neither exists nor can be made (its parent is missing, or no folder))
const char msg_fix_folder_make[] = "\217o\227\315\314\253\331\300\336\202\314mkdir()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｫﾙﾀﾞが存在しない fname:%s\n  (P3 is there but is no folder files can go into)
const char msg_fix_folder[] = "\217o\227\315\314\253\331\300\336\202\252\221\266\215\335\202\265\202\310\202\242 fname:%s\r\n";

// 出力ﾌｫﾙﾀﾞのsigaction()ｴﾗｰ fname:%s errno:%d\n  (the signals that would leave a temporary file cannot be set)
const char msg_fix_signals[] = "\217o\227\315\314\253\331\300\336\202\314sigaction()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)が入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)と同じﾌｧｲﾙである fname:%s\n  (P3/list.txt is the list P1 names)
const char msg_fix_list_is_input[] = "\217o\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\252\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\306\223\257\202\266\314\247\262\331\202\305\202\240\202\351 fname:%s\r\n";

// 新しいﾘｽﾄの%u番目のﾊﾟｽが/で始まる(wav2romではﾘｽﾄの終わり) ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽにもできない fname:%s\n  (a new list line would start with "/", which ends wav2rom's list, even relative to the current folder)
const char msg_fix_path_slash[] = "\220V\202\265\202\242\330\275\304\202\314%u\224\324\226\332\202\314\312\337\275\202\252/\202\305\216n\202\334\202\351(wav2rom\202\305\202\315\330\275\304\202\314\217I\202\355\202\350) \266\332\335\304\314\253\331\300\336\202\251\202\347\202\314\221\212\221\316\312\337\275\202\311\202\340\202\305\202\253\202\310\202\242 fname:%s\r\n";

// 新しいﾘｽﾄの%u番目のﾊﾟｽが254ﾊﾞｲﾄを超える ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽでも収まらない fname:%s\n  (a new list line would pass 254 bytes, even relative to the current folder)
const char msg_fix_path_long[] = "\220V\202\265\202\242\330\275\304\202\314%u\224\324\226\332\202\314\312\337\275\202\252254\312\336\262\304\202\360\222\264\202\246\202\351 \266\332\335\304\314\253\331\300\336\202\251\202\347\202\314\221\212\221\316\312\337\275\202\305\202\340\216\373\202\334\202\347\202\310\202\242 fname:%s\r\n";

// 出力ﾌｫﾙﾀﾞのﾊﾟｽ名にCRかLFがあり、新しいﾘｽﾄの行にできない fname:%s\n  (P3 holds a line end, which would split the new list's line)
const char msg_fix_path_line_end[] = "\217o\227\315\314\253\331\300\336\202\314\312\337\275\226\274\202\311CR\202\251LF\202\252\202\240\202\350\201A\220V\202\265\202\242\330\275\304\202\314\215s\202\311\202\305\202\253\202\310\202\242 fname:%s\r\n";

// [%03u] 名前:%s\n  (a clip's number and its name as the list gives it)
const char msg_fix_clip[] = "[%03u] \226\274\221O:%s\r\n";

//   形式:%s / %s %uHz %uﾁｬﾝﾈﾙ\n  (the format libsndfile reads: its container, its encoding, rate and channels)
const char msg_fix_format[] = "  \214`\216\256:%s / %s %uHz %u\301\254\335\310\331\r\n";

//   時間:%u.%03u秒(%lluｻﾝﾌﾟﾙ %uHz) 変換後:%u.%03u秒(%uｻﾝﾌﾟﾙ %uHz)\n  (the duration before and after, in seconds and samples)
const char msg_fix_time[] = "  \216\236\212\324:%u.%03u\225b(%llu\273\335\314\337\331 %uHz) \225\317\212\267\214\343:%u.%03u\225b(%u\273\335\314\337\331 %uHz)\r\n";

//   音量:%sdB\n  (the level change that keeps every sample within full scale, in dB (0.0: none))
const char msg_fix_gain[] = "  \211\271\227\312:%sdB\r\n";

//   処理:wav2romがそのまま変換できるのでﾊﾞｲﾄ単位でｺﾋﾟｰ\n  (the clip wav2rom takes as it is, copied byte for byte)
const char msg_fix_copied[] = "  \217\210\227\235:wav2rom\202\252\202\273\202\314\202\334\202\334\225\317\212\267\202\305\202\253\202\351\202\314\202\305\312\336\262\304\222P\210\312\202\305\272\313\337\260\r\n";

//   処理:ﾓﾉﾗﾙ化、ﾘｻﾝﾌﾟﾙ(libsoxr 高品質 直線位相)、16ﾋﾞｯﾄ化(TPDFﾃﾞｨｻﾞ)\n  (the clip decoded, mixed to mono, resampled and dithered to 16 bits)
const char msg_fix_converted[] = "  \217\210\227\235:\323\311\327\331\211\273\201A\330\273\335\314\337\331(libsoxr \215\202\225i\216\277 \222\274\220\374\210\312\221\212)\201A16\313\336\257\304\211\273(TPDF\303\336\250\273\336)\r\n";

//   出力:%s\n  (the new file as the new list names it)
const char msg_fix_output[] = "  \217o\227\315:%s\r\n";

//   ｴﾗｰ:FIFO(名前付きﾊﾟｲﾌﾟ)なので開かない\n  (a FIFO in the list: not opened)
const char msg_fix_fifo[] = "  \264\327\260:FIFO(\226\274\221O\225t\202\253\312\337\262\314\337)\202\310\202\314\202\305\212J\202\251\202\310\202\242\r\n";

//   ｴﾗｰ:ﾃﾞﾊﾞｲｽなので開かない\n  (a device in the list (on Windows also a pipe, or a name such as NUL or COM1): not opened)
const char msg_fix_device[] = "  \264\327\260:\303\336\312\336\262\275\202\310\202\314\202\305\212J\202\251\202\310\202\242\r\n";

//   ｴﾗｰ:入力ﾌｧｲﾙのopen()ｴﾗｰ errno:%d\n  (the name does not open)
const char msg_fix_open[] = "  \264\327\260:\223\374\227\315\314\247\262\331\202\314open()\264\327\260 errno:%d\r\n";

//   ｴﾗｰ:libsndfileが読めない: %s\n  (libsndfile does not take the file: its own reason)
const char msg_fix_refused[] = "  \264\327\260:libsndfile\202\252\223\307\202\337\202\310\202\242: %s\r\n";

//   ｴﾗｰ:libsndfileの読込みｴﾗｰ: %s\n  (libsndfile fails while reading the samples: its own reason)
const char msg_fix_read[] = "  \264\327\260:libsndfile\202\314\223\307\215\236\202\335\264\327\260: %s\r\n";

//   ｴﾗｰ:変換後のｻﾝﾌﾟﾙ数が0になる\n  (the file holds no sample, or too few for one at the new rate)
const char msg_fix_empty[] = "  \264\327\260:\225\317\212\267\214\343\202\314\273\335\314\337\331\220\224\202\2520\202\311\202\310\202\351\r\n";

//   ｴﾗｰ:変換後のｻﾝﾌﾟﾙ数が16777216を超える(ｲﾒｰｼﾞに収まらない)\n  (the clip would pass 16,777,216 samples at the new rate, more than any image holds)
const char msg_fix_too_long[] = "  \264\327\260:\225\317\212\267\214\343\202\314\273\335\314\337\331\220\224\202\25216777216\202\360\222\264\202\246\202\351(\262\322\260\274\336\202\311\216\373\202\334\202\347\202\310\202\242)\r\n";

//   ｴﾗｰ:libsoxrのｴﾗｰ: %s\n  (libsoxr refuses the rates or fails: its own reason)
const char msg_fix_resampler[] = "  \264\327\260:libsoxr\202\314\264\327\260: %s\r\n";

//   ｴﾗｰ:入力ﾌｧｲﾙのread()ｴﾗｰ errno:%d\n  (the file cannot be read again for its byte-for-byte copy)
const char msg_fix_copy_read[] = "  \264\327\260:\223\374\227\315\314\247\262\331\202\314read()\264\327\260 errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のfopen()ｴﾗｰ fname:%s errno:%d\n
const char msg_fix_wavout_fopen[] = "\217o\227\315\314\247\262\331(WAV)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のfwrite()ｴﾗｰ fname:%s errno:%d\n
const char msg_fix_wavout_fwrite[] = "\217o\227\315\314\247\262\331(WAV)\202\314fwrite()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のclose()ｴﾗｰ fname:%s errno:%d\n
const char msg_fix_wavout_close[] = "\217o\227\315\314\247\262\331(WAV)\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAV)のrename()ｴﾗｰ fname:%s errno:%d\n
const char msg_fix_wavout_rename[] = "\217o\227\315\314\247\262\331(WAV)\202\314rename()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfopen()ｴﾗｰ fname:%s errno:%d\n
const char msg_fix_listout_fopen[] = "\217o\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のfwrite()ｴﾗｰ fname:%s errno:%d\n
const char msg_fix_listout_fwrite[] = "\217o\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314fwrite()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n
const char msg_fix_listout_close[] = "\217o\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のrename()ｴﾗｰ fname:%s errno:%d\n
const char msg_fix_listout_rename[] = "\217o\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314rename()\264\327\260 fname:%s errno:%d\r\n";

// 合計 ｸﾘｯﾌﾟ数:%u 変換:%u ｺﾋﾟｰ:%u 失敗:%u\n  (the totals: clips, how many were converted, copied, not fixed)
const char msg_fix_totals[] = "\215\207\214v \270\330\257\314\337\220\224:%u \225\317\212\267:%u \272\313\337\260:%u \216\270\224s:%u\r\n";

// 新しいﾘｽﾄ:%s\n次のｺﾏﾝﾄﾞ(量子化ﾋﾞｯﾄ数16の例):\n%s\n  (every clip fixed: the new list, and the wav2rom command that converts it (16 bits shown; 8 and 12 work too))
const char msg_fix_list_written[] =
    "\220V\202\265\202\242\330\275\304:%s\r\n"
    "\216\237\202\314\272\317\335\304\336(\227\312\216q\211\273\313\336\257\304\220\22416\202\314\227\341):\r\n"
    "%s\r\n";

// 新しいﾘｽﾄ:%s\n次のｺﾏﾝﾄﾞは示さない(ﾌｫﾙﾀﾞ名に制御文字･見えない文字･不正なﾊﾞｲﾄがある)\n  (every clip fixed, but the folder's name does not show as its own bytes: no command)
const char msg_fix_list_no_command[] =
    "\220V\202\265\202\242\330\275\304:%s\r\n"
    "\216\237\202\314\272\317\335\304\336\202\315\216\246\202\263\202\310\202\242(\314\253\331\300\336\226\274\202\311\220\247\214\344\225\266\216\232\245\214\251\202\246\202\310\202\242\225\266\216\232\245\225s\220\263\202\310\312\336\262\304\202\252\202\240\202\351)\r\n";

// 失敗したｸﾘｯﾌﾟがあるので新しいﾘｽﾄ(%s)は書かない\n  (some clip not fixed: no list written)
const char msg_fix_no_list[] = "\216\270\224s\202\265\202\275\270\330\257\314\337\202\252\202\240\202\351\202\314\202\305\220V\202\265\202\242\330\275\304(%s)\202\315\217\221\202\251\202\310\202\242\r\n";
