#include "listed_names.hpp"

#include <cstdio>
#include <set>

#include <sys/stat.h>

#include "../image/list_rules.hpp"
#include "../shell/failure.hpp"
#include "../text/messages.hpp"
#include "state.hpp"

using shell::fail_errno;

namespace {

std::set<std::string> listed;

bool read_ahead(ListPiece& piece) { return read_list_piece(plan_fp, piece); }

// Only a regular file is read twice: a device could give names without end.
bool list_is_regular() {
    struct stat st;
    return fstat(fileno(plan_fp), &st) == 0 && S_ISREG(st.st_mode) && std::ftell(plan_fp) == 0;
}

}  // namespace

void gather_listed_names() {
    if (!list_is_regular()) return;
    char name[max_wav_name + 1];
    while (next_list_name(read_ahead, name)) listed.insert(name);
    // A read that fails here fails again in the plan's own reading, with its message.
    std::clearerr(plan_fp);
    if (std::fseek(plan_fp, 0, SEEK_SET) != 0) fail_errno(msg_list_fgets, plan_fname);
}

void remember_listed_name(const char* name) { listed.insert(name); }

bool is_listed(const std::string& name) { return listed.count(name) != 0; }
