// Made from text/shell.texts by text/make_texts: edit that file, not this one.
#include "shell_messages.hpp"

namespace {

// 変換後のｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ[sps]が(1000～44100)の範囲でない P%u:%u\n  (the rate outside 1000 to 44100)
// Sampling rate after conversion [sps] is not in the range 1000 to 44100 P%u:%u\n
const char msg_rate_range_cp932[] = "\225\317\212\267\214\343\202\314\273\335\314\337\330\335\270\336\332\260\304[sps]\202\252(1000\201`44100)\202\314\224\315\210\315\202\305\202\310\202\242 P%u:%u\r\n";
const char msg_rate_range_utf8[] = "\345\244\211\346\217\233\345\276\214\343\201\256\357\275\273\357\276\235\357\276\214\357\276\237\357\276\230\357\276\235\357\275\270\357\276\236\357\276\232\357\275\260\357\276\204[sps]\343\201\214(1000\357\275\23644100)\343\201\256\347\257\204\345\233\262\343\201\247\343\201\252\343\201\204 P%u:%u\r\n";
const char msg_rate_range_en[] = "Sampling rate after conversion [sps] is not in the range 1000 to 44100 P%u:%u\r\n";

// 変換後の量子化ﾋﾞｯﾄ数が8･12･16の何れかでない P%u:%u\n  (the width none of 8, 12, 16)
// Bits per sample after conversion are not one of 8, 12 or 16 P%u:%u\n
const char msg_bits_value_cp932[] = "\225\317\212\267\214\343\202\314\227\312\216q\211\273\313\336\257\304\220\224\202\2528\24512\24516\202\314\211\275\202\352\202\251\202\305\202\310\202\242 P%u:%u\r\n";
const char msg_bits_value_utf8[] = "\345\244\211\346\217\233\345\276\214\343\201\256\351\207\217\345\255\220\345\214\226\357\276\213\357\276\236\357\275\257\357\276\204\346\225\260\343\201\2148\357\275\24512\357\275\24516\343\201\256\344\275\225\343\202\214\343\201\213\343\201\247\343\201\252\343\201\204 P%u:%u\r\n";
const char msg_bits_value_en[] = "Bits per sample after conversion are not one of 8, 12 or 16 P%u:%u\r\n";

}  // namespace

const char* msg_rate_range = msg_rate_range_cp932;
const char* msg_bits_value = msg_bits_value_cp932;

void use_texts_shell_messages(bool utf8, bool english) {
    if (english && utf8) {
        msg_rate_range = msg_rate_range_en;
        msg_bits_value = msg_bits_value_en;
    } else if (english) {
        msg_rate_range = msg_rate_range_en;
        msg_bits_value = msg_bits_value_en;
    } else {
        msg_rate_range = utf8 ? msg_rate_range_utf8 : msg_rate_range_cp932;
        msg_bits_value = utf8 ? msg_bits_value_utf8 : msg_bits_value_cp932;
    }
}
