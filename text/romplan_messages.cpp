// Made from text/romplan.texts by text/make_texts: edit that file, not this one.
#include "romplan_messages.hpp"

// 【ﾊﾟﾗﾒｰﾀ】\nP1:入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のﾊﾟｽ名(wav2romのP3)\nP2:変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps](1000～44100)(wav2romのP4)\nP3:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)(wav2romのP5)\n  (usage text when fewer than three parameters are given)
const char plan_usage[] =
    "\201y\312\337\327\322\260\300\201z\r\n"
    "P1:\223\374\227\315\314\247\262\331(WAV\314\247\262\331\312\337\275\226\274\330\275\304)\202\314\312\337\275\226\274(wav2rom\202\314P3)\r\n"
    "P2:\225\317\212\267\214\343\202\314\273\335\314\337\330\335\270\336\332\260\304[sps](1000\201`44100)(wav2rom\202\314P4)\r\n"
    "P3:\225\317\212\267\214\343\202\314\227\312\216q\211\273\313\336\257\304\220\224(8\24512\24516\202\314\211\275\202\352\202\251)(wav2rom\202\314P5)\r\n";

// [%03u] 名前:%s\n  (a name as wav2rom will use it, unseen bytes shown as <BOM>, <SP>, <TAB>, <CR>, <0xNN>)
const char msg_plan_clip[] = "[%03u] \226\274\221O:%s\r\n";

//   注意:名前の先頭にBOM(EF BB BF)がある: ﾒﾓ帳のUTF-8保存で付き、wav2romは名前の一部として開く\n  (the list starts with a byte order mark)
const char msg_plan_note_bom[] = "  \222\215\210\323:\226\274\221O\202\314\220\346\223\252\202\311BOM(EF BB BF)\202\252\202\240\202\351: \322\323\222\240\202\314UTF-8\225\333\221\266\202\305\225t\202\253\201Awav2rom\202\315\226\274\221O\202\314\210\352\225\224\202\306\202\265\202\304\212J\202\255\r\n";

//   注意:名前の先頭に空白かﾀﾌﾞが%u個ある\n  (spaces or tabs before the name)
const char msg_plan_note_lead_blank[] = "  \222\215\210\323:\226\274\221O\202\314\220\346\223\252\202\311\213\363\224\222\202\251\300\314\336\202\252%u\214\302\202\240\202\351\r\n";

//   注意:名前の末尾に空白かﾀﾌﾞが%u個ある\n  (spaces or tabs after the name)
const char msg_plan_note_trail_blank[] = "  \222\215\210\323:\226\274\221O\202\314\226\226\224\366\202\311\213\363\224\222\202\251\300\314\336\202\252%u\214\302\202\240\202\351\r\n";

//   注意:名前にCRがある(LFの直前でないCRは名前の一部)\n  (a CR that is not part of a CR LF)
const char msg_plan_note_cr[] = "  \222\215\210\323:\226\274\221O\202\311CR\202\252\202\240\202\351(LF\202\314\222\274\221O\202\305\202\310\202\242CR\202\315\226\274\221O\202\314\210\352\225\224)\r\n";

//   注意:名前に制御ﾊﾞｲﾄ0x%02xがある\n  (a control byte in the name)
const char msg_plan_note_control[] = "  \222\215\210\323:\226\274\221O\202\311\220\247\214\344\312\336\262\3040x%02x\202\252\202\240\202\351\r\n";

//   注意:254ﾊﾞｲﾄを超える行: 最初の254ﾊﾞｲﾄがこの名前、残りは次の名前になる\n  (a line longer than 254 bytes, cut here)
const char msg_plan_note_cut[] = "  \222\215\210\323:254\312\336\262\304\202\360\222\264\202\246\202\351\215s: \215\305\217\211\202\314254\312\336\262\304\202\252\202\261\202\314\226\274\221O\201A\216c\202\350\202\315\216\237\202\314\226\274\221O\202\311\202\310\202\351\r\n";

//   注意:254ﾊﾞｲﾄで切られた前の行の残り\n  (the rest of a cut line, read as a name of its own)
const char msg_plan_note_rest[] = "  \222\215\210\323:254\312\336\262\304\202\305\220\330\202\347\202\352\202\275\221O\202\314\215s\202\314\216c\202\350\r\n";

//   判定:変換できる\n  (wav2rom converts this clip)
const char msg_plan_verdict_ok[] = "  \224\273\222\350:\225\317\212\267\202\305\202\253\202\351\r\n";

//   判定:wav2romはここで停止する (以降のｸﾘｯﾌﾟはこの行が無いものとして配置)\n  (wav2rom stops at this clip; the later clips are placed as if its line were not there)
const char msg_plan_verdict_refused[] = "  \224\273\222\350:wav2rom\202\315\202\261\202\261\202\305\222\342\216~\202\267\202\351 (\210\310\215~\202\314\270\330\257\314\337\202\315\202\261\202\314\215s\202\252\226\263\202\242\202\340\202\314\202\306\202\265\202\304\224z\222u)\r\n";

//   判定:wav2romの容量ﾁｪｯｸ(ｱﾄﾞﾚｽ+ｻﾝﾌﾟﾙ数が0x1000000以下)で停止する (以降のｸﾘｯﾌﾟはこの行が無いものとして配置)\n  (the clip fails the capacity check; the later clips are placed as if its line were not there)
const char msg_plan_verdict_capacity[] = "  \224\273\222\350:wav2rom\202\314\227e\227\312\301\252\257\270(\261\304\336\332\275+\273\335\314\337\331\220\224\202\2520x1000000\210\310\211\272)\202\305\222\342\216~\202\267\202\351 (\210\310\215~\202\314\270\330\257\314\337\202\315\202\261\202\314\215s\202\252\226\263\202\242\202\340\202\314\202\306\202\265\202\304\224z\222u)\r\n";

//   wav2romの動作:書き込み側を待って届いたﾊﾞｲﾄを読む (遅くともdataﾁｬﾝｸでftell()かfseek()のｴﾗｰ errno:29 になり停止する)\n  (what wav2rom does with a FIFO, which romplan does not read)
const char msg_plan_unread_fifo[] = "  wav2rom\202\314\223\256\215\354:\217\221\202\253\215\236\202\335\221\244\202\360\221\322\202\301\202\304\223\315\202\242\202\275\312\336\262\304\202\360\223\307\202\336 (\222x\202\255\202\306\202\340data\301\254\335\270\202\305ftell()\202\251fseek()\202\314\264\327\260 errno:29 \202\311\202\310\202\350\222\342\216~\202\267\202\351)\r\n";

//   wav2romの動作:ﾃﾞﾊﾞｲｽから読む (結果はﾃﾞﾊﾞｲｽが返すﾊﾞｲﾄ次第で、待ち続けることもある)\n  (what wav2rom does with a device, which romplan does not read)
const char msg_plan_unread_device[] = "  wav2rom\202\314\223\256\215\354:\303\336\312\336\262\275\202\251\202\347\223\307\202\336 (\214\213\211\312\202\315\303\336\312\336\262\275\202\252\225\324\202\267\312\336\262\304\216\237\221\346\202\305\201A\221\322\202\277\221\261\202\257\202\351\202\261\202\306\202\340\202\240\202\351)\r\n";

//   形式:WAV %uHz %uﾁｬﾝﾈﾙ%s %uﾋﾞｯﾄ %s%s\n  (a WAV file: rate, channels, bits, sample format)
const char msg_plan_kind_wav[] = "  \214`\216\256:WAV %uHz %u\301\254\335\310\331%s %u\313\336\257\304 %s%s\r\n";

// (ﾓﾉﾗﾙ)  (one channel)
const char msg_plan_word_mono[] = "(\323\311\327\331)";

// (ｽﾃﾚｵ)  (two channels)
const char msg_plan_word_stereo[] = "(\275\303\332\265)";

//   (nothing)
const char msg_plan_word_none[] = "";

// 整数PCM  (linear PCM)
const char msg_plan_word_pcm[] = "\220\256\220\224PCM";

// 浮動小数点  (IEEE float)
const char msg_plan_word_float[] = "\225\202\223\256\217\254\220\224\223_";

// A-law  (A-law)
const char msg_plan_word_alaw[] = "A-law";

// μ-law  (µ-law)
const char msg_plan_word_mulaw[] = "\203\312-law";

// ADPCM  (ADPCM)
const char msg_plan_word_adpcm[] = "ADPCM";

// MPEG圧縮  (MPEG audio inside a WAV file)
const char msg_plan_word_mpeg[] = "MPEG\210\263\217k";

// ﾌｫｰﾏｯﾄID 0x%04x  (another format tag)
const char msg_plan_word_other_format[] = "\314\253\260\317\257\304ID 0x%04x";

//  (拡張形式)  (the extensible fmt chunk)
const char msg_plan_word_extensible[] = " (\212g\222\243\214`\216\256)";

//   形式:WAVだがfmtﾁｬﾝｸが見つからない\n  (RIFF WAVE without a fmt chunk that can be read)
const char msg_plan_kind_wav_no_fmt[] = "  \214`\216\256:WAV\202\276\202\252fmt\301\254\335\270\202\252\214\251\202\302\202\251\202\347\202\310\202\242\r\n";

//   形式:MP3(ID3ﾀｸﾞ付き)\n  (an MP3 file with an ID3 tag)
const char msg_plan_kind_mp3_id3[] = "  \214`\216\256:MP3(ID3\300\270\336\225t\202\253)\r\n";

//   形式:MP3\n  (an MP3 file (frame sync))
const char msg_plan_kind_mp3[] = "  \214`\216\256:MP3\r\n";

//   形式:FLAC\n  (a FLAC file)
const char msg_plan_kind_flac[] = "  \214`\216\256:FLAC\r\n";

//   形式:Ogg\n  (an Ogg file (Vorbis, Opus...))
const char msg_plan_kind_ogg[] = "  \214`\216\256:Ogg\r\n";

//   形式:AIFF\n  (an AIFF file)
const char msg_plan_kind_aiff[] = "  \214`\216\256:AIFF\r\n";

//   形式:AIFF-C\n  (an AIFF-C file)
const char msg_plan_kind_aifc[] = "  \214`\216\256:AIFF-C\r\n";

//   形式:RF64(4GB超のWAV)\n  (an RF64 file)
const char msg_plan_kind_rf64[] = "  \214`\216\256:RF64(4GB\222\264\202\314WAV)\r\n";

//   形式:RIFFだがWAVEでない(%s)\n  (a RIFF file of another type)
const char msg_plan_kind_riff_other[] = "  \214`\216\256:RIFF\202\276\202\252WAVE\202\305\202\310\202\242(%s)\r\n";

//   形式:空のﾌｧｲﾙ(0ﾊﾞｲﾄ)\n  (an empty file)
const char msg_plan_kind_empty[] = "  \214`\216\256:\213\363\202\314\314\247\262\331(0\312\336\262\304)\r\n";

//   形式:音声ﾌｧｲﾙでない(先頭ﾊﾞｲﾄ %s)\n  (none of the known kinds; its first bytes in hexadecimal)
const char msg_plan_kind_unknown[] = "  \214`\216\256:\211\271\220\272\314\247\262\331\202\305\202\310\202\242(\220\346\223\252\312\336\262\304 %s)\r\n";

//   形式:読めない(ﾌｫﾙﾀﾞか読み取りできないﾌｧｲﾙ)\n  (the file opens but cannot be read)
const char msg_plan_kind_unreadable[] = "  \214`\216\256:\223\307\202\337\202\310\202\242(\314\253\331\300\336\202\251\223\307\202\335\216\346\202\350\202\305\202\253\202\310\202\242\314\247\262\331)\r\n";

//   形式:FIFO(名前付きﾊﾟｲﾌﾟ) romplanは読まない\n  (a FIFO: not read)
const char msg_plan_kind_fifo[] = "  \214`\216\256:FIFO(\226\274\221O\225t\202\253\312\337\262\314\337) romplan\202\315\223\307\202\334\202\310\202\242\r\n";

//   形式:ﾃﾞﾊﾞｲｽ romplanは読まない\n  (a device (on Windows also a pipe, or a name such as NUL or COM1): not read)
const char msg_plan_kind_device[] = "  \214`\216\256:\303\336\312\336\262\275 romplan\202\315\223\307\202\334\202\310\202\242\r\n";

//   対策:%s\n  (the sox command that makes a file wav2rom accepts)
const char msg_plan_fix_command[] = "  \221\316\215\364:%s\r\n";

//   対策:romfixで直せる (ﾘｽﾄ全体のromfixｺﾏﾝﾄﾞは最後に示す)\n  (romfix fixes this clip: its command for the whole list comes at the end)
const char msg_plan_fix_romfix[] = "  \221\316\215\364:romfix\202\305\222\274\202\271\202\351 (\330\275\304\221S\221\314\202\314romfix\272\317\335\304\336\202\315\215\305\214\343\202\311\216\246\202\267)\r\n";

//   注意:このｺﾏﾝﾄﾞは既にあるﾌｧｲﾙを置き換える: %s\n  (the fix command would replace a file that exists)
const char msg_plan_note_replace[] = "  \222\215\210\323:\202\261\202\314\272\317\335\304\336\202\315\212\371\202\311\202\240\202\351\314\247\262\331\202\360\222u\202\253\212\267\202\246\202\351: %s\r\n";

//   注意:この名前のﾌｧｲﾙは無いが、同じ名前を%sで書いたﾌｧｲﾙがある (ﾘｽﾄとﾌｧｲﾙ名の文字ｺｰﾄﾞが違う)\n  (the name is not found, but the same name in the other encoding is (the encoding the file's name is in))
const char msg_plan_note_other_coding[] = "  \222\215\210\323:\202\261\202\314\226\274\221O\202\314\314\247\262\331\202\315\226\263\202\242\202\252\201A\223\257\202\266\226\274\221O\202\360%s\202\305\217\221\202\242\202\275\314\247\262\331\202\252\202\240\202\351 (\330\275\304\202\306\314\247\262\331\226\274\202\314\225\266\216\232\272\260\304\336\202\252\210\341\202\244)\r\n";

//   対策:ﾘｽﾄを%sで保存し直す\n  (save the list in the encoding the files' names use)
const char msg_plan_fix_save_list[] = "  \221\316\215\364:\330\275\304\202\360%s\202\305\225\333\221\266\202\265\222\274\202\267\r\n";

//   対策:またはﾘｽﾄを%sで保存し直す\n  (the other way: rename the file (after its command))
const char msg_plan_fix_or_save_list[] = "  \221\316\215\364:\202\334\202\275\202\315\330\275\304\202\360%s\202\305\225\333\221\266\202\265\222\274\202\267\r\n";

// ANSIｺｰﾄﾞﾍﾟｰｼﾞ(%u)  (the Windows build reads names in the ANSI code page)
const char msg_plan_word_ansi[] = "ANSI\272\260\304\336\315\337\260\274\336(%u)";

//   対策:soxで読める音声ではないので変換ｺﾏﾝﾄﾞは無い\n  (no sox command can help)
const char msg_plan_fix_none[] = "  \221\316\215\364:sox\202\305\223\307\202\337\202\351\211\271\220\272\202\305\202\315\202\310\202\242\202\314\202\305\225\317\212\267\272\317\335\304\336\202\315\226\263\202\242\r\n";

//   対策:上の名前(ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽ)を確認する\n  (the file cannot be opened: check the name)
const char msg_plan_fix_name[] = "  \221\316\215\364:\217\343\202\314\226\274\221O(\266\332\335\304\314\253\331\300\336\202\251\202\347\202\314\221\212\221\316\312\337\275)\202\360\212m\224F\202\267\202\351\r\n";

//   対策:通常のﾌｧｲﾙにしてその名前をﾘｽﾄに書く\n  (a FIFO or a device: list a regular file instead)
const char msg_plan_fix_regular[] = "  \221\316\215\364:\222\312\217\355\202\314\314\247\262\331\202\311\202\265\202\304\202\273\202\314\226\274\221O\202\360\330\275\304\202\311\217\221\202\255\r\n";

//   対策:ﾌｧｲﾙ名を変える (制御文字･見えない文字･不正なﾊﾞｲﾄを含む名前にｺﾏﾝﾄﾞは示さない) 名前:%s\n  (a name that does not show as it is gets no command)
const char msg_plan_fix_rename[] = "  \221\316\215\364:\314\247\262\331\226\274\202\360\225\317\202\246\202\351 (\220\247\214\344\225\266\216\232\245\214\251\202\246\202\310\202\242\225\266\216\232\245\225s\220\263\202\310\312\336\262\304\202\360\212\334\202\336\226\274\221O\202\311\272\317\335\304\336\202\315\216\246\202\263\202\310\202\242) \226\274\221O:%s\r\n";

//   ｸﾞﾙｰﾌﾟ:%uﾌﾚｰﾑ(%uｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:%u.%uHz 指定:%uHz\n  (frames and samples per group, the rate the clip really has, RATE)
const char msg_plan_group[] = "  \270\336\331\260\314\337:%u\314\332\260\321(%u\273\335\314\337\331) \216\300\215\333\202\314\332\260\304:%u.%uHz \216w\222\350:%uHz\r\n";

//   時間:%u.%03u秒 機器上:%u.%03u秒 %c%u.%u%% %s\n  (duration in the file and on the device, the change, its effect)
const char msg_plan_duration[] = "  \216\236\212\324:%u.%03u\225b \213@\212\355\217\343:%u.%03u\225b %c%u.%u%% %s\r\n";

// 遅く低い音  (slower and lower)
const char msg_plan_word_slower[] = "\222x\202\255\222\341\202\242\211\271";

// 速く高い音  (faster and higher)
const char msg_plan_word_faster[] = "\221\254\202\255\215\202\202\242\211\271";

// 同じ速さ  (unchanged)
const char msg_plan_word_same[] = "\223\257\202\266\221\254\202\263";

//   警告:速さと音の高さが%u.%u%%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n  (the clip plays more than 1 % off)
const char msg_plan_warn_rate[] = "  \214x\215\220:\221\254\202\263\202\306\211\271\202\314\215\202\202\263\202\252%u.%u%%\202\270\202\352\202\351(\314\247\262\331\202\314\332\260\304\202\252\216w\222\350\332\260\304\202\314\220\256\220\224\224{\202\305\202\310\202\242)\r\n";

//   ｱﾄﾞﾚｽ:0x%06x ｻﾝﾌﾟﾙ数:%u ﾊﾞｲﾄ数:%llu(%uﾋﾞｯﾄ)\n  (where the clip lies in the image and its size at BITS)
const char msg_plan_place[] = "  \261\304\336\332\275:0x%06x \273\335\314\337\331\220\224:%u \312\336\262\304\220\224:%llu(%u\313\336\257\304)\r\n";

//   ｻﾝﾌﾟﾙ数:%u ﾊﾞｲﾄ数:%llu(%uﾋﾞｯﾄ) 配置されない\n  (the size of a clip that does not fit)
const char msg_plan_unplaced[] = "  \273\335\314\337\331\220\224:%u \312\336\262\304\220\224:%llu(%u\313\336\257\304) \224z\222u\202\263\202\352\202\310\202\242\r\n";

//   ﾚﾍﾞﾙ範囲:0x%04x～0x%04x\n  (the smallest and largest group average)
const char msg_plan_level[] = "  \332\315\336\331\224\315\210\315:0x%04x\201`0x%04x\r\n";

//   警告:ｻﾝﾌﾟﾙ数が0: ｸﾘｯﾌﾟは空になる\n  (the clip is too short for one output sample)
const char msg_plan_warn_no_samples[] = "  \214x\215\220:\273\335\314\337\331\220\224\202\2520: \270\330\257\314\337\202\315\213\363\202\311\202\310\202\351\r\n";

//   警告:ﾚﾍﾞﾙ範囲が空(ﾃﾞｼﾞﾀﾙ無音): 全ｻﾝﾌﾟﾙが0になる\n  (every group average is the same)
const char msg_plan_warn_silent[] = "  \214x\215\220:\332\315\336\331\224\315\210\315\202\252\213\363(\303\336\274\336\300\331\226\263\211\271): \221S\273\335\314\337\331\202\2520\202\311\202\310\202\351\r\n";

//   警告:ﾚﾍﾞﾙ範囲がﾌﾙｽｹｰﾙの1/16未満: 伸張で雑音が24dB以上増える\n  (the level range is below a sixteenth of the full scale)
const char msg_plan_warn_narrow[] = "  \214x\215\220:\332\315\336\331\224\315\210\315\202\252\314\331\275\271\260\331\202\3141/16\226\242\226\236: \220L\222\243\202\305\216G\211\271\202\25224dB\210\310\217\343\221\235\202\246\202\351\r\n";

// 合計 ｸﾘｯﾌﾟ数:%u ｻﾝﾌﾟﾙ数:%u ｲﾒｰｼﾞﾊﾞｲﾄ数:%u(0x1000000の%u.%u%%)\n  (the placed clips: count, samples, image bytes, share of 0x1000000)
const char msg_plan_total[] = "\215\207\214v \270\330\257\314\337\220\224:%u \273\335\314\337\331\220\224:%u \262\322\260\274\336\312\336\262\304\220\224:%u(0x1000000\202\314%u.%u%%)\r\n";

// %uﾋﾞｯﾄなら:%lluﾊﾞｲﾄ\n  (the bytes every clip wav2rom reads would take at one width)
const char msg_plan_total_width[] = "%u\313\336\257\304\202\310\202\347:%llu\312\336\262\304\r\n";

// 容量ﾁｪｯｸで停止するｸﾘｯﾌﾟ:[%03u] %s\n  (the clip at which the capacity check stops)
const char msg_plan_capacity_stop[] = "\227e\227\312\301\252\257\270\202\305\222\342\216~\202\267\202\351\270\330\257\314\337:[%03u] %s\r\n";

// 容量ﾁｪｯｸ:全ｸﾘｯﾌﾟ通過\n  (no clip fails the capacity check)
const char msg_plan_capacity_pass[] = "\227e\227\312\301\252\257\270:\221S\270\330\257\314\337\222\312\211\337\r\n";

// 警告:ｲﾒｰｼﾞが0x1000000ﾊﾞｲﾄを超える: 24ﾋﾞｯﾄのｱﾄﾞﾚｽでは届かない\n  (the image passes what a 24-bit address reaches)
const char msg_plan_warn_image_size[] = "\214x\215\220:\262\322\260\274\336\202\2520x1000000\312\336\262\304\202\360\222\264\202\246\202\351: 24\313\336\257\304\202\314\261\304\336\332\275\202\305\202\315\223\315\202\251\202\310\202\242\r\n";

// 警告:ﾘｽﾄがUTF-8に見える: Windows版wav2romはCP932として読むので日本語の名前が開けない\n  (the list is UTF-8 with non-ASCII bytes)
const char msg_plan_warn_utf8[] = "\214x\215\220:\330\275\304\202\252UTF-8\202\311\214\251\202\246\202\351: Windows\224\305wav2rom\202\315CP932\202\306\202\265\202\304\223\307\202\336\202\314\202\305\223\372\226{\214\352\202\314\226\274\221O\202\252\212J\202\257\202\310\202\242\r\n";

// 注意:romfixは全ｸﾘｯﾌﾟを直せたときだけﾘｽﾄを書く: 先に上の対策で直したﾌｧｲﾙの名前をﾘｽﾄに書く\n  (some clip romfix cannot read: romfix writes its list only when it reads every clip)
const char msg_plan_note_romfix_all[] = "\222\215\210\323:romfix\202\315\221S\270\330\257\314\337\202\360\222\274\202\271\202\275\202\306\202\253\202\276\202\257\330\275\304\202\360\217\221\202\255: \220\346\202\311\217\343\202\314\221\316\215\364\202\305\222\274\202\265\202\275\314\247\262\331\202\314\226\274\221O\202\360\330\275\304\202\311\217\221\202\255\r\n";

// 対策:%s\n  (the romfix command for the whole list, the last advice)
const char msg_plan_romfix_command[] = "\221\316\215\364:%s\r\n";

// 対策:romfixで直せるが、ﾘｽﾄの名前に見えない文字か不正なﾊﾞｲﾄがあるのでｺﾏﾝﾄﾞは示さない: ﾘｽﾄの名前を変える\n  (the list's name does not show as it is: no romfix command)
const char msg_plan_romfix_rename[] = "\221\316\215\364:romfix\202\305\222\274\202\271\202\351\202\252\201A\330\275\304\202\314\226\274\221O\202\311\214\251\202\246\202\310\202\242\225\266\216\232\202\251\225s\220\263\202\310\312\336\262\304\202\252\202\240\202\351\202\314\202\305\272\317\335\304\336\202\315\216\246\202\263\202\310\202\242: \330\275\304\202\314\226\274\221O\202\360\225\317\202\246\202\351\r\n";

// 結果:wav2romはこのﾘｽﾄを変換する\n  (wav2rom converts the list)
const char msg_plan_result_ok[] = "\214\213\211\312:wav2rom\202\315\202\261\202\314\330\275\304\202\360\225\317\212\267\202\267\202\351\r\n";

// 結果:wav2romは[%03u]で停止する 問題のあるｸﾘｯﾌﾟ:%u個\n  (wav2rom stops at this clip; the number of clips it refuses)
const char msg_plan_result_stop[] = "\214\213\211\312:wav2rom\202\315[%03u]\202\305\222\342\216~\202\267\202\351 \226\342\221\350\202\314\202\240\202\351\270\330\257\314\337:%u\214\302\r\n";
