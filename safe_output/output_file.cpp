#include "output_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "../shell/failure.hpp"
#include "folder_lock.hpp"
#include "platform.hpp"
#include "state.hpp"

namespace safe_output {

using shell::fail_run_errno;
using shell::set_fail_cleanup;

namespace {

// "~FFF.tmp" is no longer than the shortest final name, "NNN_.wav", so a
// temporary path fits wherever its final path does.
constexpr unsigned tmp_names = 0x1000;

// fail() runs this: a run that stops, or a clip that fails, leaves no temporary file behind.
void drop_pending() {
    if (out_fp) std::fclose(out_fp);  // its result does not matter: the file goes
    out_fp = nullptr;
    remove_pending();
}

// True when the temporary of that number could be made; false with errno set.
bool create_tmp(unsigned number) {
    char name[16];
    std::snprintf(name, sizeof name, "~%X.tmp", number);
    out_fp = create_pending(name);
    return out_fp != nullptr;
}

}  // namespace

bool set_output_folder(const char* folder) {
    std::size_t n = std::strlen(folder);
    if (n + 1 + names::max_file_name >= out_path_size) return false;
    std::memcpy(out_fname, folder, n);
    if (!ends_in_separator(folder)) out_fname[n++] = '/';
    out_fname[n] = '\0';
    out_name_at = static_cast<unsigned>(n);
    if (!open_folder(folder)) return false;
    out_name_room = name_room(out_fname);
    return true;
}

// The signals are caught first, so that from its making on the lock goes with them.
void take_output_folder(const char* folder, const FolderTexts& texts) {
    if (texts.make && !make_folder(folder)) shell::fail_errno(texts.make, folder);
    if (!set_output_folder(folder)) shell::fail(texts.missing, folder);
    if (!guard_signals()) shell::fail_errno(texts.signals, folder);
    switch (take_folder_lock()) {
    case FolderLock::taken:
        shell::set_run_end(release_folder_lock);
        break;
    case FolderLock::not_needed:
        break;
    case FolderLock::busy:
        shell::fail(texts.busy, folder);
    case FolderLock::failed:
        shell::fail_errno(texts.lock, lock_path());
    }
}

void release_output_folder() { release_folder_lock(); }

unsigned output_name_room() { return out_name_room; }

void name_output(const char* name) {
    std::snprintf(out_fname + out_name_at, out_path_size - out_name_at, "%s", name);
}

void open_output(const OutputTexts& texts) {
    out_texts = &texts;
    set_fail_cleanup(drop_pending);
    for (unsigned number = 0; number < tmp_names; ++number) {
        if (create_tmp(number)) return;
        if (errno != EEXIST) break;
    }
    fail_run_errno(*texts.create, out_fname);
}

// The error flag too, as the converter's writers check it: MinGW's writes can
// report success over a failure.
void write_output(const void* bytes, std::size_t n) {
    if (std::fwrite(bytes, 1, n, out_fp) != n || std::ferror(out_fp)) {
        fail_run_errno(*out_texts->write, out_fname);
    }
}

void seek_output(long at) {
    if (std::fseek(out_fp, at, SEEK_SET) != 0) fail_run_errno(*out_texts->write, out_fname);
}

void read_output(void* bytes, std::size_t n) {
    if (std::fread(bytes, 1, n, out_fp) != n || std::ferror(out_fp)) {
        fail_run_errno(*out_texts->write, out_fname);
    }
}

void cut_output(long size) {
    if (std::fflush(out_fp) != 0 || !cut_stream(out_fp, size)) {
        fail_run_errno(*out_texts->write, out_fname);
    }
}

void commit_output() {
    std::FILE* fp = out_fp;
    out_fp = nullptr;
    if (std::fclose(fp) != 0) fail_run_errno(*out_texts->close, out_fname);
    if (!commit_pending(out_fname + out_name_at)) fail_run_errno(*out_texts->rename, out_fname);
}

}  // namespace safe_output
