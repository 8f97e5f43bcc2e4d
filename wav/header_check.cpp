#include "header_check.hpp"

#include <cstdio>

#include "../run/state.hpp"
#include "wav_reader.hpp"

void check_wav() {
    open_wav();
    try {
        walk_chunks();
    } catch (...) {
        std::fclose(w_fp);
        w_fp = nullptr;
        throw;
    }
    close_wav();
}
