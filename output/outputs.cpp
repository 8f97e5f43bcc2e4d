#include "outputs.hpp"

#include <cerrno>
#include <csignal>
#include <cstdint>

#include "../platform/open_file.hpp"
#include "../state/state.hpp"
#include "../text/messages.hpp"
#include "../shell/failure.hpp"
#include "dead_temporaries.hpp"
#include "file_system.hpp"

namespace {

struct Output {
    const char* const& fname;  // the path given: every message names it
    std::FILE*& fp;            // what the run writes: the temporary, or the file itself
    // The texts where they stand: they follow the console's choice, made after
    // these are.
    const char* const*& write_msg;
    const char* const& fopen_text;
    const char* const& close_text;       // the file itself, written in place
    const char* const& tmp_write_text;
    const char* const& tmp_close_text;
    const char* const& rename_text;
    std::FILE* file;           // the output itself, open for writing, its bytes left as they are
    int file_fd;               // its descriptor
    bool emptied;              // written in place, emptied once both outputs are open
    volatile std::sig_atomic_t made;         // made new by this run: a failure removes it
    std::FILE* tmp_fp;                       // the temporary, while it is open
    volatile std::sig_atomic_t tmp_pending;  // the temporary stands in the folder
    std::intptr_t tmp_hold;                  // keeps it held until it is renamed or removed, or -1
    char target[out_path_max]; // the file the temporary replaces
    char tmp[out_path_max];    // the temporary's path
};

Output hex_out = {o_fname, o_fp, o_write_msg, msg_hex_fopen, msg_hex_close, msg_hex_tmp_write,
                  msg_hex_tmp_close, msg_hex_rename, nullptr, -1, false, 0, nullptr, 0, -1, {}, {}};
Output script_out = {c_fname, c_fp, c_write_msg, msg_script_fopen, msg_script_close,
                     msg_script_tmp_write, msg_script_tmp_close, msg_script_rename,
                     nullptr, -1, false, 0, nullptr, 0, -1, {}, {}};

// The file itself, opened as fopen's "wb" would open it but with its bytes
// left; -1 with errno as fopen would leave it. A name under which nothing stands
// is made new, as fopen would make it.
int open_file(Output& out) {
    int fd = open_existing(out.fname);
    if (fd >= 0 || errno != ENOENT) return fd;
    HeldSignals held = hold_signals();
    fd = create_new(out.fname);
    out.made = fd >= 0;
    release_signals(held);
    return fd;
}

void let_go(Output& out) {
    if (out.tmp_hold != -1) release_tmp(out.tmp_hold);
    out.tmp_hold = -1;
}

bool make_tmp(Output& out, int fd) {
    int tmp_fd = create_beside(out.target, fd, out.tmp, out.tmp_hold);
    if (tmp_fd < 0) return false;
    out.tmp_pending = 1;
    out.tmp_fp = open_stream(tmp_fd);
    if (out.tmp_fp) return true;
    out.tmp_pending = !remove_file(out.tmp);
    if (!out.tmp_pending) let_go(out);
    return false;
}

// False when no temporary can be made beside the file it replaces: the
// folder takes no new file. A dead run's temporaries there go first.
bool start_tmp(Output& out, int fd) {
    if (!replaced_path(out.fname, out.target)) return false;
    remove_dead_temporaries(out.target);
    HeldSignals held = hold_signals();
    bool made = make_tmp(out, fd);
    release_signals(held);
    return made;
}

void open_output(Output& out) {
    int fd = open_file(out);
    if (fd < 0 && errno == EEXIST) {
        // A link to nothing: fopen makes its target, as it always did.
        out.fp = platform::open_stream(out.fname, "wb");
        if (!out.fp) shell::fail_errno(out.fopen_text, out.fname);
        return;
    }
    if (fd < 0) shell::fail_errno(out.fopen_text, out.fname);
    out.file = open_stream(fd);
    if (!out.file) shell::fail_errno(out.fopen_text, out.fname);
    out.file_fd = fd;
    // A file made new is the run's own until it succeeds, and a failure removes
    // it: it is written as it stands. Renaming over it would cost more: ext4
    // writes a file renamed over another out to the disk at once.
    if (out.made) {
        remove_dead_temporaries(out.fname);
        out.fp = out.file;
        return;
    }
    bool regular = is_regular(fd);
    if (regular && start_tmp(out, fd)) {
        out.fp = out.tmp_fp;
        out.write_msg = &out.tmp_write_text;
        return;
    }
    out.emptied = regular;
    out.fp = out.file;
}

// Once both outputs are open, so that a refused one leaves the other as it was.
// A file a temporary replaces was only opened to be compared and to lend its
// permissions: a failed close loses nothing.
void settle_file(Output& out) {
    if (out.emptied && !truncate_file(out.file_fd)) shell::fail_errno(out.fopen_text, out.fname);
    if (out.tmp_fp && out.file) std::fclose(out.file);
    if (out.tmp_fp) out.file = nullptr;
}

void close_output(Output& out) {
    std::FILE* fp = out.fp;
    out.fp = nullptr;
    bool tmp = out.tmp_fp != nullptr;
    out.tmp_fp = nullptr;
    if (!tmp) out.file = nullptr;
    if (std::fclose(fp) != 0) shell::fail_errno(tmp ? out.tmp_close_text : out.close_text, out.fname);
}

// fail() undoes what the failed rename left: the signals are let through first.
void commit_output(Output& out) {
    HeldSignals held = hold_signals();
    bool renamed = !out.tmp_pending || replace_file(out.tmp, out.target);
    if (renamed) out.tmp_pending = 0;
    if (renamed) out.made = 0;
    if (renamed) let_go(out);
    release_signals(held);
    if (!renamed) shell::fail_errno(out.rename_text, out.fname);
}

// Its results do not matter: the run is failing, and has no other way to undo it.
void drop_output(Output& out) {
    HeldSignals held = hold_signals();
    if (out.tmp_fp) std::fclose(out.tmp_fp);
    out.tmp_fp = nullptr;
    if (out.tmp_pending) remove_file(out.tmp);
    out.tmp_pending = 0;
    let_go(out);
    if (out.made && out.file) std::fclose(out.file);
    if (out.made && out.fp == out.file) out.fp = nullptr;
    if (out.made) remove_file(out.fname);
    out.made = 0;
    release_signals(held);
}

// A signal's cleanup: only the removals, which are safe in a handler.
void remove_on_signal(const Output& out) {
    if (out.tmp_pending) remove_file(out.tmp);
    if (out.made) remove_file(out.fname);
}

void remove_files_on_signal() {
    remove_on_signal(hex_out);
    remove_on_signal(script_out);
}

}  // namespace

void open_hex() {
    on_ending_signals(remove_files_on_signal);
    open_output(hex_out);
}

std::FILE* hex_file() { return hex_out.file ? hex_out.file : o_fp; }

void open_script() {
    open_output(script_out);
    settle_file(hex_out);
    settle_file(script_out);
}

void close_outputs() {
    close_output(hex_out);
    close_output(script_out);
}

void commit_outputs() {
    commit_output(hex_out);
    commit_output(script_out);
}

void drop_outputs() {
    drop_output(hex_out);
    drop_output(script_out);
}
