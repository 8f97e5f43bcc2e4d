// One run per folder: romfix and rom2wav hold the folder's lock for the whole
// run, so that two runs never write into one folder at once. The lock is a
// file made new in the folder and held with flock() (LockFileEx() on Windows);
// the system lets go of that hold when the run ends, however it ends, so a lock
// file whose hold is free is a dead run's, and is taken over. While held it
// records the latest temporary file made, by name and identity, so that the run
// taking over a dead run's lock removes that file, and no other.
#pragma once

namespace safe_output {

// In the folder beside the files; never a name the tools give a file of their own.
constexpr char lock_name[] = "~wav2rom.lock";

enum class FolderLock {
    taken,      // this run's until release_folder_lock()
    not_needed, // the folder takes no new file (its permissions, a read-only
                // system): no run can write there, and the first file says why
    busy,       // another run holds it
    failed,     // errno set
};

// Takes the lock of the folder open_folder() opened (platform.hpp).
FolderLock take_folder_lock();

// The path of the lock file, for the messages.
const char* lock_path();

// Records the temporary file just made under name, by the identity the
// platform gives it (Linux: device and inode; Windows: volume serial and file
// index); false with errno set. Nothing to do without a lock.
bool record_pending(const char* name, unsigned long long volume, unsigned long long index);

// Lets the folder go at the end of the run: the lock file removed, then its hold.
void release_folder_lock();

}  // namespace safe_output
