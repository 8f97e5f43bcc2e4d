/*
 * Defines the state the safe output files share; both descriptors start at -1, because 0 is a
 * valid one, and the rest start as zero or null.
 */
#include "state.hpp"

namespace safe_output {

char out_fname[out_path_size];
unsigned out_name_at;
unsigned out_name_room;
int out_dir_fd = -1;
char out_tmp_fname[out_path_size];
volatile std::sig_atomic_t out_tmp_pending;
std::FILE* out_fp;
const OutputTexts* out_texts;
char out_lock_fname[out_path_size];
int out_lock_fd = -1;
void* out_lock_handle;
long out_lock_record_at;
volatile std::sig_atomic_t out_lock_held;

}  // namespace safe_output
