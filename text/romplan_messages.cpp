// Made from text/romplan.texts by text/make_texts: edit that file, not this one.
#include "romplan_messages.hpp"

namespace {

// 【ﾊﾟﾗﾒｰﾀ】\nP1:入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のﾊﾟｽ名(wav2romのP3)\nP2:変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps](1000～44100)(wav2romのP4)\nP3:変換後の量子化ﾋﾞｯﾄ数(8･12･16の何れか)(wav2romのP5)\n  (usage text when fewer than three parameters are given)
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

// [%03u] 名前:%s\n  (a name as wav2rom will use it, unseen bytes shown as <BOM>, <SP>, <TAB>, <CR>, <0xNN>)
const char msg_plan_clip_cp932[] = "[%03u] \226\274\221O:%s\r\n";
const char msg_plan_clip_utf8[] = "[%03u] \345\220\215\345\211\215:%s\r\n";

//   注意:名前の先頭にBOM(EF BB BF)がある: ﾒﾓ帳のUTF-8保存で付き、wav2romは名前の一部として開く\n  (the list starts with a byte order mark)
const char msg_plan_note_bom_cp932[] = "  \222\215\210\323:\226\274\221O\202\314\220\346\223\252\202\311BOM(EF BB BF)\202\252\202\240\202\351: \322\323\222\240\202\314UTF-8\225\333\221\266\202\305\225t\202\253\201Awav2rom\202\315\226\274\221O\202\314\210\352\225\224\202\306\202\265\202\304\212J\202\255\r\n";
const char msg_plan_note_bom_utf8[] = "  \346\263\250\346\204\217:\345\220\215\345\211\215\343\201\256\345\205\210\351\240\255\343\201\253BOM(EF BB BF)\343\201\214\343\201\202\343\202\213: \357\276\222\357\276\223\345\270\263\343\201\256UTF-8\344\277\235\345\255\230\343\201\247\344\273\230\343\201\215\343\200\201wav2rom\343\201\257\345\220\215\345\211\215\343\201\256\344\270\200\351\203\250\343\201\250\343\201\227\343\201\246\351\226\213\343\201\217\r\n";

//   注意:名前の先頭に空白かﾀﾌﾞが%u個ある\n  (spaces or tabs before the name)
const char msg_plan_note_lead_blank_cp932[] = "  \222\215\210\323:\226\274\221O\202\314\220\346\223\252\202\311\213\363\224\222\202\251\300\314\336\202\252%u\214\302\202\240\202\351\r\n";
const char msg_plan_note_lead_blank_utf8[] = "  \346\263\250\346\204\217:\345\220\215\345\211\215\343\201\256\345\205\210\351\240\255\343\201\253\347\251\272\347\231\275\343\201\213\357\276\200\357\276\214\357\276\236\343\201\214%u\345\200\213\343\201\202\343\202\213\r\n";

//   注意:名前の末尾に空白かﾀﾌﾞが%u個ある\n  (spaces or tabs after the name)
const char msg_plan_note_trail_blank_cp932[] = "  \222\215\210\323:\226\274\221O\202\314\226\226\224\366\202\311\213\363\224\222\202\251\300\314\336\202\252%u\214\302\202\240\202\351\r\n";
const char msg_plan_note_trail_blank_utf8[] = "  \346\263\250\346\204\217:\345\220\215\345\211\215\343\201\256\346\234\253\345\260\276\343\201\253\347\251\272\347\231\275\343\201\213\357\276\200\357\276\214\357\276\236\343\201\214%u\345\200\213\343\201\202\343\202\213\r\n";

//   注意:名前にCRがある(LFの直前でないCRは名前の一部)\n  (a CR that is not part of a CR LF)
const char msg_plan_note_cr_cp932[] = "  \222\215\210\323:\226\274\221O\202\311CR\202\252\202\240\202\351(LF\202\314\222\274\221O\202\305\202\310\202\242CR\202\315\226\274\221O\202\314\210\352\225\224)\r\n";
const char msg_plan_note_cr_utf8[] = "  \346\263\250\346\204\217:\345\220\215\345\211\215\343\201\253CR\343\201\214\343\201\202\343\202\213(LF\343\201\256\347\233\264\345\211\215\343\201\247\343\201\252\343\201\204CR\343\201\257\345\220\215\345\211\215\343\201\256\344\270\200\351\203\250)\r\n";

//   注意:名前に制御ﾊﾞｲﾄ0x%02xがある\n  (a control byte in the name)
const char msg_plan_note_control_cp932[] = "  \222\215\210\323:\226\274\221O\202\311\220\247\214\344\312\336\262\3040x%02x\202\252\202\240\202\351\r\n";
const char msg_plan_note_control_utf8[] = "  \346\263\250\346\204\217:\345\220\215\345\211\215\343\201\253\345\210\266\345\276\241\357\276\212\357\276\236\357\275\262\357\276\2040x%02x\343\201\214\343\201\202\343\202\213\r\n";

//   注意:254ﾊﾞｲﾄを超える行: 最初の254ﾊﾞｲﾄがこの名前、残りは次の名前になる\n  (a line longer than 254 bytes, cut here)
const char msg_plan_note_cut_cp932[] = "  \222\215\210\323:254\312\336\262\304\202\360\222\264\202\246\202\351\215s: \215\305\217\211\202\314254\312\336\262\304\202\252\202\261\202\314\226\274\221O\201A\216c\202\350\202\315\216\237\202\314\226\274\221O\202\311\202\310\202\351\r\n";
const char msg_plan_note_cut_utf8[] = "  \346\263\250\346\204\217:254\357\276\212\357\276\236\357\275\262\357\276\204\343\202\222\350\266\205\343\201\210\343\202\213\350\241\214: \346\234\200\345\210\235\343\201\256254\357\276\212\357\276\236\357\275\262\357\276\204\343\201\214\343\201\223\343\201\256\345\220\215\345\211\215\343\200\201\346\256\213\343\202\212\343\201\257\346\254\241\343\201\256\345\220\215\345\211\215\343\201\253\343\201\252\343\202\213\r\n";

//   注意:254ﾊﾞｲﾄで切られた前の行の残り\n  (the rest of a cut line, read as a name of its own)
const char msg_plan_note_rest_cp932[] = "  \222\215\210\323:254\312\336\262\304\202\305\220\330\202\347\202\352\202\275\221O\202\314\215s\202\314\216c\202\350\r\n";
const char msg_plan_note_rest_utf8[] = "  \346\263\250\346\204\217:254\357\276\212\357\276\236\357\275\262\357\276\204\343\201\247\345\210\207\343\202\211\343\202\214\343\201\237\345\211\215\343\201\256\350\241\214\343\201\256\346\256\213\343\202\212\r\n";

//   判定:変換できる\n  (wav2rom converts this clip)
const char msg_plan_verdict_ok_cp932[] = "  \224\273\222\350:\225\317\212\267\202\305\202\253\202\351\r\n";
const char msg_plan_verdict_ok_utf8[] = "  \345\210\244\345\256\232:\345\244\211\346\217\233\343\201\247\343\201\215\343\202\213\r\n";

//   判定:wav2romはここで停止する (以降のｸﾘｯﾌﾟはこの行が無いものとして配置)\n  (wav2rom stops at this clip; the later clips are placed as if its line were not there)
const char msg_plan_verdict_refused_cp932[] = "  \224\273\222\350:wav2rom\202\315\202\261\202\261\202\305\222\342\216~\202\267\202\351 (\210\310\215~\202\314\270\330\257\314\337\202\315\202\261\202\314\215s\202\252\226\263\202\242\202\340\202\314\202\306\202\265\202\304\224z\222u)\r\n";
const char msg_plan_verdict_refused_utf8[] = "  \345\210\244\345\256\232:wav2rom\343\201\257\343\201\223\343\201\223\343\201\247\345\201\234\346\255\242\343\201\231\343\202\213 (\344\273\245\351\231\215\343\201\256\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\343\201\257\343\201\223\343\201\256\350\241\214\343\201\214\347\204\241\343\201\204\343\202\202\343\201\256\343\201\250\343\201\227\343\201\246\351\205\215\347\275\256)\r\n";

//   判定:wav2romの容量ﾁｪｯｸ(ｱﾄﾞﾚｽ+ｻﾝﾌﾟﾙ数が0x1000000以下)で停止する (以降のｸﾘｯﾌﾟはこの行が無いものとして配置)\n  (the clip fails the capacity check; the later clips are placed as if its line were not there)
const char msg_plan_verdict_capacity_cp932[] = "  \224\273\222\350:wav2rom\202\314\227e\227\312\301\252\257\270(\261\304\336\332\275+\273\335\314\337\331\220\224\202\2520x1000000\210\310\211\272)\202\305\222\342\216~\202\267\202\351 (\210\310\215~\202\314\270\330\257\314\337\202\315\202\261\202\314\215s\202\252\226\263\202\242\202\340\202\314\202\306\202\265\202\304\224z\222u)\r\n";
const char msg_plan_verdict_capacity_utf8[] = "  \345\210\244\345\256\232:wav2rom\343\201\256\345\256\271\351\207\217\357\276\201\357\275\252\357\275\257\357\275\270(\357\275\261\357\276\204\357\276\236\357\276\232\357\275\275+\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260\343\201\2140x1000000\344\273\245\344\270\213)\343\201\247\345\201\234\346\255\242\343\201\231\343\202\213 (\344\273\245\351\231\215\343\201\256\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\343\201\257\343\201\223\343\201\256\350\241\214\343\201\214\347\204\241\343\201\204\343\202\202\343\201\256\343\201\250\343\201\227\343\201\246\351\205\215\347\275\256)\r\n";

//   wav2romの動作:書き込み側を待って届いたﾊﾞｲﾄを読む (遅くともdataﾁｬﾝｸでftell()かfseek()のｴﾗｰ errno:29 になり停止する)\n  (what wav2rom does with a FIFO, which romplan does not read)
const char msg_plan_unread_fifo_cp932[] = "  wav2rom\202\314\223\256\215\354:\217\221\202\253\215\236\202\335\221\244\202\360\221\322\202\301\202\304\223\315\202\242\202\275\312\336\262\304\202\360\223\307\202\336 (\222x\202\255\202\306\202\340data\301\254\335\270\202\305ftell()\202\251fseek()\202\314\264\327\260 errno:29 \202\311\202\310\202\350\222\342\216~\202\267\202\351)\r\n";
const char msg_plan_unread_fifo_utf8[] = "  wav2rom\343\201\256\345\213\225\344\275\234:\346\233\270\343\201\215\350\276\274\343\201\277\345\201\264\343\202\222\345\276\205\343\201\243\343\201\246\345\261\212\343\201\204\343\201\237\357\276\212\357\276\236\357\275\262\357\276\204\343\202\222\350\252\255\343\202\200 (\351\201\205\343\201\217\343\201\250\343\202\202data\357\276\201\357\275\254\357\276\235\357\275\270\343\201\247ftell()\343\201\213fseek()\343\201\256\357\275\264\357\276\227\357\275\260 errno:29 \343\201\253\343\201\252\343\202\212\345\201\234\346\255\242\343\201\231\343\202\213)\r\n";

//   wav2romの動作:ﾃﾞﾊﾞｲｽから読む (結果はﾃﾞﾊﾞｲｽが返すﾊﾞｲﾄ次第で、待ち続けることもある)\n  (what wav2rom does with a device, which romplan does not read)
const char msg_plan_unread_device_cp932[] = "  wav2rom\202\314\223\256\215\354:\303\336\312\336\262\275\202\251\202\347\223\307\202\336 (\214\213\211\312\202\315\303\336\312\336\262\275\202\252\225\324\202\267\312\336\262\304\216\237\221\346\202\305\201A\221\322\202\277\221\261\202\257\202\351\202\261\202\306\202\340\202\240\202\351)\r\n";
const char msg_plan_unread_device_utf8[] = "  wav2rom\343\201\256\345\213\225\344\275\234:\357\276\203\357\276\236\357\276\212\357\276\236\357\275\262\357\275\275\343\201\213\343\202\211\350\252\255\343\202\200 (\347\265\220\346\236\234\343\201\257\357\276\203\357\276\236\357\276\212\357\276\236\357\275\262\357\275\275\343\201\214\350\277\224\343\201\231\357\276\212\357\276\236\357\275\262\357\276\204\346\254\241\347\254\254\343\201\247\343\200\201\345\276\205\343\201\241\347\266\232\343\201\221\343\202\213\343\201\223\343\201\250\343\202\202\343\201\202\343\202\213)\r\n";

//   形式:WAV %uHz %uﾁｬﾝﾈﾙ%s %uﾋﾞｯﾄ %s%s\n  (a WAV file: rate, channels, bits, sample format)
const char msg_plan_kind_wav_cp932[] = "  \214`\216\256:WAV %uHz %u\301\254\335\310\331%s %u\313\336\257\304 %s%s\r\n";
const char msg_plan_kind_wav_utf8[] = "  \345\275\242\345\274\217:WAV %uHz %u\357\276\201\357\275\254\357\276\235\357\276\210\357\276\231%s %u\357\276\213\357\276\236\357\275\257\357\276\204 %s%s\r\n";

// (ﾓﾉﾗﾙ)  (one channel)
const char msg_plan_word_mono_cp932[] = "(\323\311\327\331)";
const char msg_plan_word_mono_utf8[] = "(\357\276\223\357\276\211\357\276\227\357\276\231)";

// (ｽﾃﾚｵ)  (two channels)
const char msg_plan_word_stereo_cp932[] = "(\275\303\332\265)";
const char msg_plan_word_stereo_utf8[] = "(\357\275\275\357\276\203\357\276\232\357\275\265)";

//   (nothing)
const char msg_plan_word_none_cp932[] = "";
const char msg_plan_word_none_utf8[] = "";

// 整数PCM  (linear PCM)
const char msg_plan_word_pcm_cp932[] = "\220\256\220\224PCM";
const char msg_plan_word_pcm_utf8[] = "\346\225\264\346\225\260PCM";

// 浮動小数点  (IEEE float)
const char msg_plan_word_float_cp932[] = "\225\202\223\256\217\254\220\224\223_";
const char msg_plan_word_float_utf8[] = "\346\265\256\345\213\225\345\260\217\346\225\260\347\202\271";

// A-law  (A-law)
const char msg_plan_word_alaw_cp932[] = "A-law";
const char msg_plan_word_alaw_utf8[] = "A-law";

// μ-law  (µ-law)
const char msg_plan_word_mulaw_cp932[] = "\203\312-law";
const char msg_plan_word_mulaw_utf8[] = "\316\274-law";

// ADPCM  (ADPCM)
const char msg_plan_word_adpcm_cp932[] = "ADPCM";
const char msg_plan_word_adpcm_utf8[] = "ADPCM";

// MPEG圧縮  (MPEG audio inside a WAV file)
const char msg_plan_word_mpeg_cp932[] = "MPEG\210\263\217k";
const char msg_plan_word_mpeg_utf8[] = "MPEG\345\234\247\347\270\256";

// ﾌｫｰﾏｯﾄID 0x%04x  (another format tag)
const char msg_plan_word_other_format_cp932[] = "\314\253\260\317\257\304ID 0x%04x";
const char msg_plan_word_other_format_utf8[] = "\357\276\214\357\275\253\357\275\260\357\276\217\357\275\257\357\276\204ID 0x%04x";

//  (拡張形式)  (the extensible fmt chunk)
const char msg_plan_word_extensible_cp932[] = " (\212g\222\243\214`\216\256)";
const char msg_plan_word_extensible_utf8[] = " (\346\213\241\345\274\265\345\275\242\345\274\217)";

//   形式:WAVだがfmtﾁｬﾝｸが見つからない\n  (RIFF WAVE without a fmt chunk that can be read)
const char msg_plan_kind_wav_no_fmt_cp932[] = "  \214`\216\256:WAV\202\276\202\252fmt\301\254\335\270\202\252\214\251\202\302\202\251\202\347\202\310\202\242\r\n";
const char msg_plan_kind_wav_no_fmt_utf8[] = "  \345\275\242\345\274\217:WAV\343\201\240\343\201\214fmt\357\276\201\357\275\254\357\276\235\357\275\270\343\201\214\350\246\213\343\201\244\343\201\213\343\202\211\343\201\252\343\201\204\r\n";

//   形式:MP3(ID3ﾀｸﾞ付き)\n  (an MP3 file with an ID3 tag)
const char msg_plan_kind_mp3_id3_cp932[] = "  \214`\216\256:MP3(ID3\300\270\336\225t\202\253)\r\n";
const char msg_plan_kind_mp3_id3_utf8[] = "  \345\275\242\345\274\217:MP3(ID3\357\276\200\357\275\270\357\276\236\344\273\230\343\201\215)\r\n";

//   形式:MP3\n  (an MP3 file (frame sync))
const char msg_plan_kind_mp3_cp932[] = "  \214`\216\256:MP3\r\n";
const char msg_plan_kind_mp3_utf8[] = "  \345\275\242\345\274\217:MP3\r\n";

//   形式:FLAC\n  (a FLAC file)
const char msg_plan_kind_flac_cp932[] = "  \214`\216\256:FLAC\r\n";
const char msg_plan_kind_flac_utf8[] = "  \345\275\242\345\274\217:FLAC\r\n";

//   形式:Ogg\n  (an Ogg file (Vorbis, Opus...))
const char msg_plan_kind_ogg_cp932[] = "  \214`\216\256:Ogg\r\n";
const char msg_plan_kind_ogg_utf8[] = "  \345\275\242\345\274\217:Ogg\r\n";

//   形式:AIFF\n  (an AIFF file)
const char msg_plan_kind_aiff_cp932[] = "  \214`\216\256:AIFF\r\n";
const char msg_plan_kind_aiff_utf8[] = "  \345\275\242\345\274\217:AIFF\r\n";

//   形式:AIFF-C\n  (an AIFF-C file)
const char msg_plan_kind_aifc_cp932[] = "  \214`\216\256:AIFF-C\r\n";
const char msg_plan_kind_aifc_utf8[] = "  \345\275\242\345\274\217:AIFF-C\r\n";

//   形式:RF64(4GB超のWAV)\n  (an RF64 file)
const char msg_plan_kind_rf64_cp932[] = "  \214`\216\256:RF64(4GB\222\264\202\314WAV)\r\n";
const char msg_plan_kind_rf64_utf8[] = "  \345\275\242\345\274\217:RF64(4GB\350\266\205\343\201\256WAV)\r\n";

//   形式:RIFFだがWAVEでない(%s)\n  (a RIFF file of another type)
const char msg_plan_kind_riff_other_cp932[] = "  \214`\216\256:RIFF\202\276\202\252WAVE\202\305\202\310\202\242(%s)\r\n";
const char msg_plan_kind_riff_other_utf8[] = "  \345\275\242\345\274\217:RIFF\343\201\240\343\201\214WAVE\343\201\247\343\201\252\343\201\204(%s)\r\n";

//   形式:空のﾌｧｲﾙ(0ﾊﾞｲﾄ)\n  (an empty file)
const char msg_plan_kind_empty_cp932[] = "  \214`\216\256:\213\363\202\314\314\247\262\331(0\312\336\262\304)\r\n";
const char msg_plan_kind_empty_utf8[] = "  \345\275\242\345\274\217:\347\251\272\343\201\256\357\276\214\357\275\247\357\275\262\357\276\231(0\357\276\212\357\276\236\357\275\262\357\276\204)\r\n";

//   形式:音声ﾌｧｲﾙでない(先頭ﾊﾞｲﾄ %s)\n  (none of the known kinds; its first bytes in hexadecimal)
const char msg_plan_kind_unknown_cp932[] = "  \214`\216\256:\211\271\220\272\314\247\262\331\202\305\202\310\202\242(\220\346\223\252\312\336\262\304 %s)\r\n";
const char msg_plan_kind_unknown_utf8[] = "  \345\275\242\345\274\217:\351\237\263\345\243\260\357\276\214\357\275\247\357\275\262\357\276\231\343\201\247\343\201\252\343\201\204(\345\205\210\351\240\255\357\276\212\357\276\236\357\275\262\357\276\204 %s)\r\n";

//   形式:読めない(ﾌｫﾙﾀﾞか読み取りできないﾌｧｲﾙ)\n  (the file opens but cannot be read)
const char msg_plan_kind_unreadable_cp932[] = "  \214`\216\256:\223\307\202\337\202\310\202\242(\314\253\331\300\336\202\251\223\307\202\335\216\346\202\350\202\305\202\253\202\310\202\242\314\247\262\331)\r\n";
const char msg_plan_kind_unreadable_utf8[] = "  \345\275\242\345\274\217:\350\252\255\343\202\201\343\201\252\343\201\204(\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\213\350\252\255\343\201\277\345\217\226\343\202\212\343\201\247\343\201\215\343\201\252\343\201\204\357\276\214\357\275\247\357\275\262\357\276\231)\r\n";

//   形式:FIFO(名前付きﾊﾟｲﾌﾟ) romplanは読まない\n  (a FIFO: not read)
const char msg_plan_kind_fifo_cp932[] = "  \214`\216\256:FIFO(\226\274\221O\225t\202\253\312\337\262\314\337) romplan\202\315\223\307\202\334\202\310\202\242\r\n";
const char msg_plan_kind_fifo_utf8[] = "  \345\275\242\345\274\217:FIFO(\345\220\215\345\211\215\344\273\230\343\201\215\357\276\212\357\276\237\357\275\262\357\276\214\357\276\237) romplan\343\201\257\350\252\255\343\201\276\343\201\252\343\201\204\r\n";

//   形式:ﾃﾞﾊﾞｲｽ romplanは読まない\n  (a device (on Windows also a pipe, or a name such as NUL or COM1): not read)
const char msg_plan_kind_device_cp932[] = "  \214`\216\256:\303\336\312\336\262\275 romplan\202\315\223\307\202\334\202\310\202\242\r\n";
const char msg_plan_kind_device_utf8[] = "  \345\275\242\345\274\217:\357\276\203\357\276\236\357\276\212\357\276\236\357\275\262\357\275\275 romplan\343\201\257\350\252\255\343\201\276\343\201\252\343\201\204\r\n";

//   対策:%s\n  (the sox command that makes a file wav2rom accepts)
const char msg_plan_fix_command_cp932[] = "  \221\316\215\364:%s\r\n";
const char msg_plan_fix_command_utf8[] = "  \345\257\276\347\255\226:%s\r\n";

//   対策:soxで読める音声ではないので変換ｺﾏﾝﾄﾞは無い\n  (no sox command can help)
const char msg_plan_fix_none_cp932[] = "  \221\316\215\364:sox\202\305\223\307\202\337\202\351\211\271\220\272\202\305\202\315\202\310\202\242\202\314\202\305\225\317\212\267\272\317\335\304\336\202\315\226\263\202\242\r\n";
const char msg_plan_fix_none_utf8[] = "  \345\257\276\347\255\226:sox\343\201\247\350\252\255\343\202\201\343\202\213\351\237\263\345\243\260\343\201\247\343\201\257\343\201\252\343\201\204\343\201\256\343\201\247\345\244\211\346\217\233\357\275\272\357\276\217\357\276\235\357\276\204\357\276\236\343\201\257\347\204\241\343\201\204\r\n";

//   対策:上の名前(ｶﾚﾝﾄﾌｫﾙﾀﾞからの相対ﾊﾟｽ)を確認する\n  (the file cannot be opened: check the name)
const char msg_plan_fix_name_cp932[] = "  \221\316\215\364:\217\343\202\314\226\274\221O(\266\332\335\304\314\253\331\300\336\202\251\202\347\202\314\221\212\221\316\312\337\275)\202\360\212m\224F\202\267\202\351\r\n";
const char msg_plan_fix_name_utf8[] = "  \345\257\276\347\255\226:\344\270\212\343\201\256\345\220\215\345\211\215(\357\275\266\357\276\232\357\276\235\357\276\204\357\276\214\357\275\253\357\276\231\357\276\200\357\276\236\343\201\213\343\202\211\343\201\256\347\233\270\345\257\276\357\276\212\357\276\237\357\275\275)\343\202\222\347\242\272\350\252\215\343\201\231\343\202\213\r\n";

//   対策:通常のﾌｧｲﾙにしてその名前をﾘｽﾄに書く\n  (a FIFO or a device: list a regular file instead)
const char msg_plan_fix_regular_cp932[] = "  \221\316\215\364:\222\312\217\355\202\314\314\247\262\331\202\311\202\265\202\304\202\273\202\314\226\274\221O\202\360\330\275\304\202\311\217\221\202\255\r\n";
const char msg_plan_fix_regular_utf8[] = "  \345\257\276\347\255\226:\351\200\232\345\270\270\343\201\256\357\276\214\357\275\247\357\275\262\357\276\231\343\201\253\343\201\227\343\201\246\343\201\235\343\201\256\345\220\215\345\211\215\343\202\222\357\276\230\357\275\275\357\276\204\343\201\253\346\233\270\343\201\217\r\n";

//   対策:ﾌｧｲﾙ名を変える (制御文字･見えない文字･不正なﾊﾞｲﾄを含む名前にｺﾏﾝﾄﾞは示さない) 名前:%s\n  (a name that does not show as it is gets no command)
const char msg_plan_fix_rename_cp932[] = "  \221\316\215\364:\314\247\262\331\226\274\202\360\225\317\202\246\202\351 (\220\247\214\344\225\266\216\232\245\214\251\202\246\202\310\202\242\225\266\216\232\245\225s\220\263\202\310\312\336\262\304\202\360\212\334\202\336\226\274\221O\202\311\272\317\335\304\336\202\315\216\246\202\263\202\310\202\242) \226\274\221O:%s\r\n";
const char msg_plan_fix_rename_utf8[] = "  \345\257\276\347\255\226:\357\276\214\357\275\247\357\275\262\357\276\231\345\220\215\343\202\222\345\244\211\343\201\210\343\202\213 (\345\210\266\345\276\241\346\226\207\345\255\227\357\275\245\350\246\213\343\201\210\343\201\252\343\201\204\346\226\207\345\255\227\357\275\245\344\270\215\346\255\243\343\201\252\357\276\212\357\276\236\357\275\262\357\276\204\343\202\222\345\220\253\343\202\200\345\220\215\345\211\215\343\201\253\357\275\272\357\276\217\357\276\235\357\276\204\357\276\236\343\201\257\347\244\272\343\201\225\343\201\252\343\201\204) \345\220\215\345\211\215:%s\r\n";

//   ｸﾞﾙｰﾌﾟ:%uﾌﾚｰﾑ(%uｻﾝﾌﾟﾙ) 実際のﾚｰﾄ:%u.%uHz 指定:%uHz\n  (frames and samples per group, the rate the clip really has, RATE)
const char msg_plan_group_cp932[] = "  \270\336\331\260\314\337:%u\314\332\260\321(%u\273\335\314\337\331) \216\300\215\333\202\314\332\260\304:%u.%uHz \216w\222\350:%uHz\r\n";
const char msg_plan_group_utf8[] = "  \357\275\270\357\276\236\357\276\231\357\275\260\357\276\214\357\276\237:%u\357\276\214\357\276\232\357\275\260\357\276\221(%u\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231) \345\256\237\351\232\233\343\201\256\357\276\232\357\275\260\357\276\204:%u.%uHz \346\214\207\345\256\232:%uHz\r\n";

//   時間:%u.%03u秒 機器上:%u.%03u秒 %c%u.%u%% %s\n  (duration in the file and on the device, the change, its effect)
const char msg_plan_duration_cp932[] = "  \216\236\212\324:%u.%03u\225b \213@\212\355\217\343:%u.%03u\225b %c%u.%u%% %s\r\n";
const char msg_plan_duration_utf8[] = "  \346\231\202\351\226\223:%u.%03u\347\247\222 \346\251\237\345\231\250\344\270\212:%u.%03u\347\247\222 %c%u.%u%% %s\r\n";

// 遅く低い音  (slower and lower)
const char msg_plan_word_slower_cp932[] = "\222x\202\255\222\341\202\242\211\271";
const char msg_plan_word_slower_utf8[] = "\351\201\205\343\201\217\344\275\216\343\201\204\351\237\263";

// 速く高い音  (faster and higher)
const char msg_plan_word_faster_cp932[] = "\221\254\202\255\215\202\202\242\211\271";
const char msg_plan_word_faster_utf8[] = "\351\200\237\343\201\217\351\253\230\343\201\204\351\237\263";

// 同じ速さ  (unchanged)
const char msg_plan_word_same_cp932[] = "\223\257\202\266\221\254\202\263";
const char msg_plan_word_same_utf8[] = "\345\220\214\343\201\230\351\200\237\343\201\225";

//   警告:速さと音の高さが%u.%u%%ずれる(ﾌｧｲﾙのﾚｰﾄが指定ﾚｰﾄの整数倍でない)\n  (the clip plays more than 1 % off)
const char msg_plan_warn_rate_cp932[] = "  \214x\215\220:\221\254\202\263\202\306\211\271\202\314\215\202\202\263\202\252%u.%u%%\202\270\202\352\202\351(\314\247\262\331\202\314\332\260\304\202\252\216w\222\350\332\260\304\202\314\220\256\220\224\224{\202\305\202\310\202\242)\r\n";
const char msg_plan_warn_rate_utf8[] = "  \350\255\246\345\221\212:\351\200\237\343\201\225\343\201\250\351\237\263\343\201\256\351\253\230\343\201\225\343\201\214%u.%u%%\343\201\232\343\202\214\343\202\213(\357\276\214\357\275\247\357\275\262\357\276\231\343\201\256\357\276\232\357\275\260\357\276\204\343\201\214\346\214\207\345\256\232\357\276\232\357\275\260\357\276\204\343\201\256\346\225\264\346\225\260\345\200\215\343\201\247\343\201\252\343\201\204)\r\n";

//   ｱﾄﾞﾚｽ:0x%06x ｻﾝﾌﾟﾙ数:%u ﾊﾞｲﾄ数:%llu(%uﾋﾞｯﾄ)\n  (where the clip lies in the image and its size at BITS)
const char msg_plan_place_cp932[] = "  \261\304\336\332\275:0x%06x \273\335\314\337\331\220\224:%u \312\336\262\304\220\224:%llu(%u\313\336\257\304)\r\n";
const char msg_plan_place_utf8[] = "  \357\275\261\357\276\204\357\276\236\357\276\232\357\275\275:0x%06x \357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260:%u \357\276\212\357\276\236\357\275\262\357\276\204\346\225\260:%llu(%u\357\276\213\357\276\236\357\275\257\357\276\204)\r\n";

//   ｻﾝﾌﾟﾙ数:%u ﾊﾞｲﾄ数:%llu(%uﾋﾞｯﾄ) 配置されない\n  (the size of a clip that does not fit)
const char msg_plan_unplaced_cp932[] = "  \273\335\314\337\331\220\224:%u \312\336\262\304\220\224:%llu(%u\313\336\257\304) \224z\222u\202\263\202\352\202\310\202\242\r\n";
const char msg_plan_unplaced_utf8[] = "  \357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260:%u \357\276\212\357\276\236\357\275\262\357\276\204\346\225\260:%llu(%u\357\276\213\357\276\236\357\275\257\357\276\204) \351\205\215\347\275\256\343\201\225\343\202\214\343\201\252\343\201\204\r\n";

//   ﾚﾍﾞﾙ範囲:0x%04x～0x%04x\n  (the smallest and largest group average)
const char msg_plan_level_cp932[] = "  \332\315\336\331\224\315\210\315:0x%04x\201`0x%04x\r\n";
const char msg_plan_level_utf8[] = "  \357\276\232\357\276\215\357\276\236\357\276\231\347\257\204\345\233\262:0x%04x\357\275\2360x%04x\r\n";

//   警告:ｻﾝﾌﾟﾙ数が0: ｸﾘｯﾌﾟは空になる\n  (the clip is too short for one output sample)
const char msg_plan_warn_no_samples_cp932[] = "  \214x\215\220:\273\335\314\337\331\220\224\202\2520: \270\330\257\314\337\202\315\213\363\202\311\202\310\202\351\r\n";
const char msg_plan_warn_no_samples_utf8[] = "  \350\255\246\345\221\212:\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260\343\201\2140: \357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\343\201\257\347\251\272\343\201\253\343\201\252\343\202\213\r\n";

//   警告:ﾚﾍﾞﾙ範囲が空(ﾃﾞｼﾞﾀﾙ無音): 全ｻﾝﾌﾟﾙが0になる\n  (every group average is the same)
const char msg_plan_warn_silent_cp932[] = "  \214x\215\220:\332\315\336\331\224\315\210\315\202\252\213\363(\303\336\274\336\300\331\226\263\211\271): \221S\273\335\314\337\331\202\2520\202\311\202\310\202\351\r\n";
const char msg_plan_warn_silent_utf8[] = "  \350\255\246\345\221\212:\357\276\232\357\276\215\357\276\236\357\276\231\347\257\204\345\233\262\343\201\214\347\251\272(\357\276\203\357\276\236\357\275\274\357\276\236\357\276\200\357\276\231\347\204\241\351\237\263): \345\205\250\357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\343\201\2140\343\201\253\343\201\252\343\202\213\r\n";

//   警告:ﾚﾍﾞﾙ範囲がﾌﾙｽｹｰﾙの1/16未満: 伸張で雑音が24dB以上増える\n  (the level range is below a sixteenth of the full scale)
const char msg_plan_warn_narrow_cp932[] = "  \214x\215\220:\332\315\336\331\224\315\210\315\202\252\314\331\275\271\260\331\202\3141/16\226\242\226\236: \220L\222\243\202\305\216G\211\271\202\25224dB\210\310\217\343\221\235\202\246\202\351\r\n";
const char msg_plan_warn_narrow_utf8[] = "  \350\255\246\345\221\212:\357\276\232\357\276\215\357\276\236\357\276\231\347\257\204\345\233\262\343\201\214\357\276\214\357\276\231\357\275\275\357\275\271\357\275\260\357\276\231\343\201\2561/16\346\234\252\346\272\200: \344\274\270\345\274\265\343\201\247\351\233\221\351\237\263\343\201\21424dB\344\273\245\344\270\212\345\242\227\343\201\210\343\202\213\r\n";

// 合計 ｸﾘｯﾌﾟ数:%u ｻﾝﾌﾟﾙ数:%u ｲﾒｰｼﾞﾊﾞｲﾄ数:%u(0x1000000の%u.%u%%)\n  (the placed clips: count, samples, image bytes, share of 0x1000000)
const char msg_plan_total_cp932[] = "\215\207\214v \270\330\257\314\337\220\224:%u \273\335\314\337\331\220\224:%u \262\322\260\274\336\312\336\262\304\220\224:%u(0x1000000\202\314%u.%u%%)\r\n";
const char msg_plan_total_utf8[] = "\345\220\210\350\250\210 \357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\346\225\260:%u \357\275\273\357\276\235\357\276\214\357\276\237\357\276\231\346\225\260:%u \357\275\262\357\276\222\357\275\260\357\275\274\357\276\236\357\276\212\357\276\236\357\275\262\357\276\204\346\225\260:%u(0x1000000\343\201\256%u.%u%%)\r\n";

// %uﾋﾞｯﾄなら:%lluﾊﾞｲﾄ\n  (the bytes every clip wav2rom reads would take at one width)
const char msg_plan_total_width_cp932[] = "%u\313\336\257\304\202\310\202\347:%llu\312\336\262\304\r\n";
const char msg_plan_total_width_utf8[] = "%u\357\276\213\357\276\236\357\275\257\357\276\204\343\201\252\343\202\211:%llu\357\276\212\357\276\236\357\275\262\357\276\204\r\n";

// 容量ﾁｪｯｸで停止するｸﾘｯﾌﾟ:[%03u] %s\n  (the clip at which the capacity check stops)
const char msg_plan_capacity_stop_cp932[] = "\227e\227\312\301\252\257\270\202\305\222\342\216~\202\267\202\351\270\330\257\314\337:[%03u] %s\r\n";
const char msg_plan_capacity_stop_utf8[] = "\345\256\271\351\207\217\357\276\201\357\275\252\357\275\257\357\275\270\343\201\247\345\201\234\346\255\242\343\201\231\343\202\213\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237:[%03u] %s\r\n";

// 容量ﾁｪｯｸ:全ｸﾘｯﾌﾟ通過\n  (no clip fails the capacity check)
const char msg_plan_capacity_pass_cp932[] = "\227e\227\312\301\252\257\270:\221S\270\330\257\314\337\222\312\211\337\r\n";
const char msg_plan_capacity_pass_utf8[] = "\345\256\271\351\207\217\357\276\201\357\275\252\357\275\257\357\275\270:\345\205\250\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237\351\200\232\351\201\216\r\n";

// 警告:ｲﾒｰｼﾞが0x1000000ﾊﾞｲﾄを超える: 24ﾋﾞｯﾄのｱﾄﾞﾚｽでは届かない\n  (the image passes what a 24-bit address reaches)
const char msg_plan_warn_image_size_cp932[] = "\214x\215\220:\262\322\260\274\336\202\2520x1000000\312\336\262\304\202\360\222\264\202\246\202\351: 24\313\336\257\304\202\314\261\304\336\332\275\202\305\202\315\223\315\202\251\202\310\202\242\r\n";
const char msg_plan_warn_image_size_utf8[] = "\350\255\246\345\221\212:\357\275\262\357\276\222\357\275\260\357\275\274\357\276\236\343\201\2140x1000000\357\276\212\357\276\236\357\275\262\357\276\204\343\202\222\350\266\205\343\201\210\343\202\213: 24\357\276\213\357\276\236\357\275\257\357\276\204\343\201\256\357\275\261\357\276\204\357\276\236\357\276\232\357\275\275\343\201\247\343\201\257\345\261\212\343\201\213\343\201\252\343\201\204\r\n";

// 警告:ﾘｽﾄがUTF-8に見える: Windows版wav2romはCP932として読むので日本語の名前が開けない\n  (the list is UTF-8 with non-ASCII bytes)
const char msg_plan_warn_utf8_cp932[] = "\214x\215\220:\330\275\304\202\252UTF-8\202\311\214\251\202\246\202\351: Windows\224\305wav2rom\202\315CP932\202\306\202\265\202\304\223\307\202\336\202\314\202\305\223\372\226{\214\352\202\314\226\274\221O\202\252\212J\202\257\202\310\202\242\r\n";
const char msg_plan_warn_utf8_utf8[] = "\350\255\246\345\221\212:\357\276\230\357\275\275\357\276\204\343\201\214UTF-8\343\201\253\350\246\213\343\201\210\343\202\213: Windows\347\211\210wav2rom\343\201\257CP932\343\201\250\343\201\227\343\201\246\350\252\255\343\202\200\343\201\256\343\201\247\346\227\245\346\234\254\350\252\236\343\201\256\345\220\215\345\211\215\343\201\214\351\226\213\343\201\221\343\201\252\343\201\204\r\n";

// 結果:wav2romはこのﾘｽﾄを変換する\n  (wav2rom converts the list)
const char msg_plan_result_ok_cp932[] = "\214\213\211\312:wav2rom\202\315\202\261\202\314\330\275\304\202\360\225\317\212\267\202\267\202\351\r\n";
const char msg_plan_result_ok_utf8[] = "\347\265\220\346\236\234:wav2rom\343\201\257\343\201\223\343\201\256\357\276\230\357\275\275\357\276\204\343\202\222\345\244\211\346\217\233\343\201\231\343\202\213\r\n";

// 結果:wav2romは[%03u]で停止する 問題のあるｸﾘｯﾌﾟ:%u個\n  (wav2rom stops at this clip; the number of clips it refuses)
const char msg_plan_result_stop_cp932[] = "\214\213\211\312:wav2rom\202\315[%03u]\202\305\222\342\216~\202\267\202\351 \226\342\221\350\202\314\202\240\202\351\270\330\257\314\337:%u\214\302\r\n";
const char msg_plan_result_stop_utf8[] = "\347\265\220\346\236\234:wav2rom\343\201\257[%03u]\343\201\247\345\201\234\346\255\242\343\201\231\343\202\213 \345\225\217\351\241\214\343\201\256\343\201\202\343\202\213\357\275\270\357\276\230\357\275\257\357\276\214\357\276\237:%u\345\200\213\r\n";

// ｺﾝｿｰﾙ出力(UTF-8)への変換ｴﾗｰ errno:%d\n  (the converter from code page 932 to the UTF-8 console failed; errno (on Windows GetLastError()))
const char msg_plan_console_cp932[] = "\272\335\277\260\331\217o\227\315(UTF-8)\202\326\202\314\225\317\212\267\264\327\260 errno:%d\r\n";
const char msg_plan_console_utf8[] = "\357\275\272\357\276\235\357\275\277\357\275\260\357\276\231\345\207\272\345\212\233(UTF-8)\343\201\270\343\201\256\345\244\211\346\217\233\357\275\264\357\276\227\357\275\260 errno:%d\r\n";

}  // namespace

const char* plan_usage = plan_usage_cp932;
const char* msg_plan_clip = msg_plan_clip_cp932;
const char* msg_plan_note_bom = msg_plan_note_bom_cp932;
const char* msg_plan_note_lead_blank = msg_plan_note_lead_blank_cp932;
const char* msg_plan_note_trail_blank = msg_plan_note_trail_blank_cp932;
const char* msg_plan_note_cr = msg_plan_note_cr_cp932;
const char* msg_plan_note_control = msg_plan_note_control_cp932;
const char* msg_plan_note_cut = msg_plan_note_cut_cp932;
const char* msg_plan_note_rest = msg_plan_note_rest_cp932;
const char* msg_plan_verdict_ok = msg_plan_verdict_ok_cp932;
const char* msg_plan_verdict_refused = msg_plan_verdict_refused_cp932;
const char* msg_plan_verdict_capacity = msg_plan_verdict_capacity_cp932;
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
const char* msg_plan_kind_riff_other = msg_plan_kind_riff_other_cp932;
const char* msg_plan_kind_empty = msg_plan_kind_empty_cp932;
const char* msg_plan_kind_unknown = msg_plan_kind_unknown_cp932;
const char* msg_plan_kind_unreadable = msg_plan_kind_unreadable_cp932;
const char* msg_plan_kind_fifo = msg_plan_kind_fifo_cp932;
const char* msg_plan_kind_device = msg_plan_kind_device_cp932;
const char* msg_plan_fix_command = msg_plan_fix_command_cp932;
const char* msg_plan_fix_none = msg_plan_fix_none_cp932;
const char* msg_plan_fix_name = msg_plan_fix_name_cp932;
const char* msg_plan_fix_regular = msg_plan_fix_regular_cp932;
const char* msg_plan_fix_rename = msg_plan_fix_rename_cp932;
const char* msg_plan_group = msg_plan_group_cp932;
const char* msg_plan_duration = msg_plan_duration_cp932;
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
const char* msg_plan_total = msg_plan_total_cp932;
const char* msg_plan_total_width = msg_plan_total_width_cp932;
const char* msg_plan_capacity_stop = msg_plan_capacity_stop_cp932;
const char* msg_plan_capacity_pass = msg_plan_capacity_pass_cp932;
const char* msg_plan_warn_image_size = msg_plan_warn_image_size_cp932;
const char* msg_plan_warn_utf8 = msg_plan_warn_utf8_cp932;
const char* msg_plan_result_ok = msg_plan_result_ok_cp932;
const char* msg_plan_result_stop = msg_plan_result_stop_cp932;
const char* msg_plan_console = msg_plan_console_cp932;

void use_utf8_romplan_messages() {
    plan_usage = plan_usage_utf8;
    msg_plan_clip = msg_plan_clip_utf8;
    msg_plan_note_bom = msg_plan_note_bom_utf8;
    msg_plan_note_lead_blank = msg_plan_note_lead_blank_utf8;
    msg_plan_note_trail_blank = msg_plan_note_trail_blank_utf8;
    msg_plan_note_cr = msg_plan_note_cr_utf8;
    msg_plan_note_control = msg_plan_note_control_utf8;
    msg_plan_note_cut = msg_plan_note_cut_utf8;
    msg_plan_note_rest = msg_plan_note_rest_utf8;
    msg_plan_verdict_ok = msg_plan_verdict_ok_utf8;
    msg_plan_verdict_refused = msg_plan_verdict_refused_utf8;
    msg_plan_verdict_capacity = msg_plan_verdict_capacity_utf8;
    msg_plan_unread_fifo = msg_plan_unread_fifo_utf8;
    msg_plan_unread_device = msg_plan_unread_device_utf8;
    msg_plan_kind_wav = msg_plan_kind_wav_utf8;
    msg_plan_word_mono = msg_plan_word_mono_utf8;
    msg_plan_word_stereo = msg_plan_word_stereo_utf8;
    msg_plan_word_none = msg_plan_word_none_utf8;
    msg_plan_word_pcm = msg_plan_word_pcm_utf8;
    msg_plan_word_float = msg_plan_word_float_utf8;
    msg_plan_word_alaw = msg_plan_word_alaw_utf8;
    msg_plan_word_mulaw = msg_plan_word_mulaw_utf8;
    msg_plan_word_adpcm = msg_plan_word_adpcm_utf8;
    msg_plan_word_mpeg = msg_plan_word_mpeg_utf8;
    msg_plan_word_other_format = msg_plan_word_other_format_utf8;
    msg_plan_word_extensible = msg_plan_word_extensible_utf8;
    msg_plan_kind_wav_no_fmt = msg_plan_kind_wav_no_fmt_utf8;
    msg_plan_kind_mp3_id3 = msg_plan_kind_mp3_id3_utf8;
    msg_plan_kind_mp3 = msg_plan_kind_mp3_utf8;
    msg_plan_kind_flac = msg_plan_kind_flac_utf8;
    msg_plan_kind_ogg = msg_plan_kind_ogg_utf8;
    msg_plan_kind_aiff = msg_plan_kind_aiff_utf8;
    msg_plan_kind_aifc = msg_plan_kind_aifc_utf8;
    msg_plan_kind_rf64 = msg_plan_kind_rf64_utf8;
    msg_plan_kind_riff_other = msg_plan_kind_riff_other_utf8;
    msg_plan_kind_empty = msg_plan_kind_empty_utf8;
    msg_plan_kind_unknown = msg_plan_kind_unknown_utf8;
    msg_plan_kind_unreadable = msg_plan_kind_unreadable_utf8;
    msg_plan_kind_fifo = msg_plan_kind_fifo_utf8;
    msg_plan_kind_device = msg_plan_kind_device_utf8;
    msg_plan_fix_command = msg_plan_fix_command_utf8;
    msg_plan_fix_none = msg_plan_fix_none_utf8;
    msg_plan_fix_name = msg_plan_fix_name_utf8;
    msg_plan_fix_regular = msg_plan_fix_regular_utf8;
    msg_plan_fix_rename = msg_plan_fix_rename_utf8;
    msg_plan_group = msg_plan_group_utf8;
    msg_plan_duration = msg_plan_duration_utf8;
    msg_plan_word_slower = msg_plan_word_slower_utf8;
    msg_plan_word_faster = msg_plan_word_faster_utf8;
    msg_plan_word_same = msg_plan_word_same_utf8;
    msg_plan_warn_rate = msg_plan_warn_rate_utf8;
    msg_plan_place = msg_plan_place_utf8;
    msg_plan_unplaced = msg_plan_unplaced_utf8;
    msg_plan_level = msg_plan_level_utf8;
    msg_plan_warn_no_samples = msg_plan_warn_no_samples_utf8;
    msg_plan_warn_silent = msg_plan_warn_silent_utf8;
    msg_plan_warn_narrow = msg_plan_warn_narrow_utf8;
    msg_plan_total = msg_plan_total_utf8;
    msg_plan_total_width = msg_plan_total_width_utf8;
    msg_plan_capacity_stop = msg_plan_capacity_stop_utf8;
    msg_plan_capacity_pass = msg_plan_capacity_pass_utf8;
    msg_plan_warn_image_size = msg_plan_warn_image_size_utf8;
    msg_plan_warn_utf8 = msg_plan_warn_utf8_utf8;
    msg_plan_result_ok = msg_plan_result_ok_utf8;
    msg_plan_result_stop = msg_plan_result_stop_utf8;
    msg_plan_console = msg_plan_console_utf8;
}
