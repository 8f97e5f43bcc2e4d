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

}  // namespace safe_output
