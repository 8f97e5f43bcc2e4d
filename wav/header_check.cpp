/*
 * Runs steps on an open file, closing it either way.
 */
#include "header_check.hpp"

#include <cstdio>

#include "../run/state.hpp"
#include "wav_reader.hpp"

void check_wav(void (*steps)()) {
    open_wav();
    try {
        steps();
    } catch (...) {
        // Not close_wav(), whose own failure could replace the refusal.
        std::fclose(w_fp);
        w_fp = nullptr;
        throw;
    }
    close_wav();
}
