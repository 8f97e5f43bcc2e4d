// Made from text/rom2wav.texts by text/make_texts: edit that file, not this one.
#include "page_messages.hpp"

namespace {

// 出力ﾌｧｲﾙ(HTML)のfopen()ｴﾗｰ fname:%s errno:%d\n
// Output file (HTML): fopen() error fname:%s errno:%d\n
const char msg_pageout_fopen_cp932[] = "\217o\227\315\314\247\262\331(HTML)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";
const char msg_pageout_fopen_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(HTML)\343\201\256fopen()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_pageout_fopen_en[] = "Output file (HTML): fopen() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(HTML)のfwrite()ｴﾗｰ fname:%s errno:%d\n
// Output file (HTML): fwrite() error fname:%s errno:%d\n
const char msg_pageout_fwrite_cp932[] = "\217o\227\315\314\247\262\331(HTML)\202\314fwrite()\264\327\260 fname:%s errno:%d\r\n";
const char msg_pageout_fwrite_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(HTML)\343\201\256fwrite()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_pageout_fwrite_en[] = "Output file (HTML): fwrite() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(HTML)のclose()ｴﾗｰ fname:%s errno:%d\n
// Output file (HTML): close() error fname:%s errno:%d\n
const char msg_pageout_close_cp932[] = "\217o\227\315\314\247\262\331(HTML)\202\314close()\264\327\260 fname:%s errno:%d\r\n";
const char msg_pageout_close_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(HTML)\343\201\256close()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_pageout_close_en[] = "Output file (HTML): close() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(HTML)のrename()ｴﾗｰ fname:%s errno:%d\n  (the finished page could not take its name)
// Output file (HTML): rename() error fname:%s errno:%d\n
const char msg_pageout_rename_cp932[] = "\217o\227\315\314\247\262\331(HTML)\202\314rename()\264\327\260 fname:%s errno:%d\r\n";
const char msg_pageout_rename_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(HTML)\343\201\256rename()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_pageout_rename_en[] = "Output file (HTML): rename() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(HTML)のiconv()ｴﾗｰ fname:%s errno:%d\n  (the names' converter from code page 932 failed)
// Output file (HTML): iconv() error fname:%s errno:%d\n
const char msg_pageout_iconv_cp932[] = "\217o\227\315\314\247\262\331(HTML)\202\314iconv()\264\327\260 fname:%s errno:%d\r\n";
const char msg_pageout_iconv_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(HTML)\343\201\256iconv()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_pageout_iconv_en[] = "Output file (HTML): iconv() error fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(HTML)のMultiByteToWideChar()ｴﾗｰ fname:%s errno:%d\n  (the same on Windows; errno is GetLastError())
// Output file (HTML): MultiByteToWideChar() error fname:%s errno:%d\n
const char msg_pageout_mbtowc_cp932[] = "\217o\227\315\314\247\262\331(HTML)\202\314MultiByteToWideChar()\264\327\260 fname:%s errno:%d\r\n";
const char msg_pageout_mbtowc_utf8[] = "\345\207\272\345\212\233\357\276\214\357\275\247\357\275\262\357\276\231(HTML)\343\201\256MultiByteToWideChar()\357\275\264\357\276\227\357\275\260 fname:%s errno:%d\r\n";
const char msg_pageout_mbtowc_en[] = "Output file (HTML): MultiByteToWideChar() error fname:%s errno:%d\r\n";

}  // namespace

const char* msg_pageout_fopen = msg_pageout_fopen_cp932;
const char* msg_pageout_fwrite = msg_pageout_fwrite_cp932;
const char* msg_pageout_close = msg_pageout_close_cp932;
const char* msg_pageout_rename = msg_pageout_rename_cp932;
const char* msg_pageout_iconv = msg_pageout_iconv_cp932;
const char* msg_pageout_mbtowc = msg_pageout_mbtowc_cp932;

void use_texts_page_messages(bool utf8, bool english) {
    if (english && utf8) {
        msg_pageout_fopen = msg_pageout_fopen_en;
        msg_pageout_fwrite = msg_pageout_fwrite_en;
        msg_pageout_close = msg_pageout_close_en;
        msg_pageout_rename = msg_pageout_rename_en;
        msg_pageout_iconv = msg_pageout_iconv_en;
        msg_pageout_mbtowc = msg_pageout_mbtowc_en;
    } else if (english) {
        msg_pageout_fopen = msg_pageout_fopen_en;
        msg_pageout_fwrite = msg_pageout_fwrite_en;
        msg_pageout_close = msg_pageout_close_en;
        msg_pageout_rename = msg_pageout_rename_en;
        msg_pageout_iconv = msg_pageout_iconv_en;
        msg_pageout_mbtowc = msg_pageout_mbtowc_en;
    } else {
        msg_pageout_fopen = utf8 ? msg_pageout_fopen_utf8 : msg_pageout_fopen_cp932;
        msg_pageout_fwrite = utf8 ? msg_pageout_fwrite_utf8 : msg_pageout_fwrite_cp932;
        msg_pageout_close = utf8 ? msg_pageout_close_utf8 : msg_pageout_close_cp932;
        msg_pageout_rename = utf8 ? msg_pageout_rename_utf8 : msg_pageout_rename_cp932;
        msg_pageout_iconv = utf8 ? msg_pageout_iconv_utf8 : msg_pageout_iconv_cp932;
        msg_pageout_mbtowc = utf8 ? msg_pageout_mbtowc_utf8 : msg_pageout_mbtowc_cp932;
    }
}
