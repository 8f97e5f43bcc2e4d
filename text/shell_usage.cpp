// Made from text/shell.texts by text/make_texts: edit that file, not this one.
#include "shell_usage.hpp"

namespace {

// --help(-h):この表示 --version:ﾊﾞｰｼﾞｮﾝ 詳しくはman %s\n  (where the options and the whole description are: the tool's man page)
// --help (-h): this usage  --version: the version  more: man %s\n
const char usage_more_cp932[] = "--help(-h):\202\261\202\314\225\\\216\246 --version:\312\336\260\274\336\256\335 \217\332\202\265\202\255\202\315man %s\r\n";
const char usage_more_utf8[] = "--help(-h):\343\201\223\343\201\256\350\241\250\347\244\272 --version:\357\276\212\357\276\236\357\275\260\357\275\274\357\276\236\357\275\256\357\276\235 \350\251\263\343\201\227\343\201\217\343\201\257man %s\r\n";
const char usage_more_en[] = "--help (-h): this usage  --version: the version  more: man %s\r\n";

}  // namespace

const char* usage_more = usage_more_cp932;

void use_texts_shell_usage(bool utf8, bool english) {
    if (english && utf8) {
        usage_more = usage_more_en;
    } else if (english) {
        usage_more = usage_more_en;
    } else {
        usage_more = utf8 ? usage_more_utf8 : usage_more_cp932;
    }
}
