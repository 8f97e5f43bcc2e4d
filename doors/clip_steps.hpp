// One clip's steps up to its first pass, in wav2rom's order, written once:
// wav2rom's run (run/main.cpp) takes them before it stores the clip, and the
// door for the other tools (judge_clip.hpp) takes them as they are.
#pragma once

namespace doors {

// On w_fp: the walk, the counts, the script line, the capacity check (after
// the line, so that a refused clip still shows where it would have gone), the
// level range. A refusal ends the run, or goes to the failure handler.
void judge_samples();

}  // namespace doors
