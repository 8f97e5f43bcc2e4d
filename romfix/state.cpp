/*
 * Holds the run's shared state; without initialisers, its pointers start null and its numbers
 * zero.
 */
#include "state.hpp"

namespace romfix {

const char* list_fname;
std::uint32_t fix_rate;
const char* fix_dir;
std::FILE* list_fp;
std::vector<ClipEntry> clips;
std::set<safe_output::FileId> input_ids;

unsigned converted_clips;
unsigned copied_clips;
unsigned failed_clips;

}  // namespace romfix
