// The safe output files' state: the folder, and the one file being written.
#pragma once
#include <csignal>
#include <cstdio>

#include "../names/name_limits.hpp"

namespace safe_output {

struct OutputTexts;
constexpr unsigned out_path_size = 4096 + 256;  // a folder the system can open, a name, NUL
extern char out_fname[out_path_size];      // its final path: the folder, then the name
extern unsigned out_name_at;               // where the name starts in out_fname
extern unsigned out_name_room;             // the most characters a name may have there
extern int out_dir_fd;                     // Linux: the folder, opened once, every file made in it
extern char out_tmp_fname[out_path_size];  // the temporary: its name on Linux, its path on Windows
extern volatile std::sig_atomic_t out_tmp_pending;  // 1 while it is a file of this run, to go
extern std::FILE* out_fp;                  // the temporary, open while it is written
extern const OutputTexts* out_texts;       // its console texts
extern char out_lock_fname[out_path_size];  // the lock file's path: the folder, then its name
extern int out_lock_fd;                    // Linux: the folder's lock file, flock()ed for the run; -1 when none
extern void* out_lock_handle;              // Windows: the same, under LockFileEx(); null when none
extern long out_lock_record_at;            // where the lock records the latest temporary
extern volatile std::sig_atomic_t out_lock_held;  // 1 while the lock file is this run's, to go at its end

}  // namespace safe_output
