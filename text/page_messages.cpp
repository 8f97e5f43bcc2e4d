// Made from text/rom2wav.texts by text/make_texts: edit that file, not this one.
#include "page_messages.hpp"

// 出力ﾌｧｲﾙ(HTML)のfopen()ｴﾗｰ fname:%s errno:%d\n
const char msg_pageout_fopen[] = "\217o\227\315\314\247\262\331(HTML)\202\314fopen()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(HTML)のfwrite()ｴﾗｰ fname:%s errno:%d\n
const char msg_pageout_fwrite[] = "\217o\227\315\314\247\262\331(HTML)\202\314fwrite()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(HTML)のclose()ｴﾗｰ fname:%s errno:%d\n
const char msg_pageout_close[] = "\217o\227\315\314\247\262\331(HTML)\202\314close()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(HTML)のrename()ｴﾗｰ fname:%s errno:%d\n  (the finished page could not take its name)
const char msg_pageout_rename[] = "\217o\227\315\314\247\262\331(HTML)\202\314rename()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(HTML)のiconv()ｴﾗｰ fname:%s errno:%d\n  (the names' converter from code page 932 failed)
const char msg_pageout_iconv[] = "\217o\227\315\314\247\262\331(HTML)\202\314iconv()\264\327\260 fname:%s errno:%d\r\n";

// 出力ﾌｧｲﾙ(HTML)のMultiByteToWideChar()ｴﾗｰ fname:%s errno:%d\n  (the same on Windows; errno is GetLastError())
const char msg_pageout_mbtowc[] = "\217o\227\315\314\247\262\331(HTML)\202\314MultiByteToWideChar()\264\327\260 fname:%s errno:%d\r\n";
