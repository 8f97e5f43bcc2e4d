/*
 * Wraps the shared converter so that a failed conversion is reported through fail() with the
 * output file's name and the error number; the platform decides only which message is used.
 */
#include "cp932_text.hpp"

#include "../text/cp932_utf8.hpp"
#include "../text/page_messages.hpp"
#include "../shell/failure.hpp"
#include "../safe_output/state.hpp"
#include "state.hpp"

namespace rom2wav {

using shell::fail;

std::string cp932_to_utf8(const std::string& bytes) {
    std::string out;
    int error = 0;
    if (!texts::utf8_from_cp932(bytes, out, error)) {
#ifdef _WIN32
        fail(msg_pageout_mbtowc, safe_output::out_fname, error);
#else
        fail(msg_pageout_iconv, safe_output::out_fname, error);
#endif
    }
    return out;
}

}  // namespace rom2wav
