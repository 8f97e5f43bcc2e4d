/*
 * Runs one clip's steps over the shared converter state: the walk's fields feed the counts, and
 * the counts feed the script line, the capacity check and the level pass.
 */
#include "clip_steps.hpp"

#include "../convert/groups.hpp"
#include "../convert/level.hpp"
#include "../image/capacity.hpp"
#include "../output/script.hpp"
#include "../shell/failure.hpp"
#include "../state/state.hpp"
#include "../text/messages.hpp"
#include "../wav/wav_reader.hpp"

namespace doors {

namespace {

void check_capacity() {
    if (!rules::within_capacity(hex_ad, data_n)) shell::fail(msg_capacity);
}

}  // namespace

void judge_samples() {
    walk_chunks();
    count_groups();
    put_script();
    check_capacity();
    data_minmax();
}

}  // namespace doors
