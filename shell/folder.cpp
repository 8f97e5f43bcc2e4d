/*
 * Makes the folder if asked, sets it as the output folder, then guards the signals; the first step
 * that fails reports its own text, and the later ones do not run.
 */
#include "folder.hpp"

#include "../safe_output/output_file.hpp"
#include "../safe_output/platform.hpp"
#include "failure.hpp"

namespace shell {

void take_folder(const char* path, const FolderTexts& texts) {
    if (texts.make && !make_folder(path)) fail_errno(texts.make, path);
    if (!set_output_folder(path)) fail(texts.missing, path);
    if (!guard_signals()) fail_errno(texts.signals, path);
}

}  // namespace shell
