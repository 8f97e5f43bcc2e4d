// The temporaries a dead run left: a run killed outright (SIGKILL, a power cut)
// removes none of its own, so the next run into the same folder does. A live
// run holds each of its temporaries from before it takes its permissions until
// it is renamed or removed (file_system.hpp), and no other file is taken for one.
#pragma once

// Removes from the folder of path every entry under a temporary's name
// (file_system.hpp) that is a regular file, not a link, with permissions, and
// that no run holds. Nothing is reported: what stays is the user's to remove,
// and the run goes on as if it were not there.
void remove_dead_temporaries(const char* path);
