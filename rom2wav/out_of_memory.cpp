#include "out_of_memory.hpp"

#include <new>

#include "../shell/failure.hpp"
#include "../text/rom2wav_messages.hpp"
#include "../safe_output/state.hpp"
#include "state.hpp"

namespace rom2wav {

using shell::fail;

namespace {

// out_fname names the file being written, whose record was being made.
void out_of_memory() { fail(msg_rom_memory, safe_output::out_fname); }

}  // namespace

void report_out_of_memory() { std::set_new_handler(out_of_memory); }

}  // namespace rom2wav
