// The guard that turns a failure into a value for one clip, for a tool that
// reports a clip's failure and goes on to the next. Apart from the failure
// path itself, so that wav2rom, which has no such guard, links none of it.
#pragma once
#include <string>

#include "failure.hpp"

namespace shell {

// What fail() throws while a ClipFailures guard stands: the console's bytes,
// CR LF included.
struct Failure {
    std::string message;
};

// While one stands, a failure ends the clip rather than the run: fail()
// throws a Failure for the tool to report, and the run goes on (the cleanup
// has run: no half-written file is left). It installs its handler beside the
// run's and puts back whatever handler stood before it, however its scope is
// left, so that a door called inside it leaves the caller's failure path as
// it found it.
class ClipFailures {
public:
    ClipFailures();
    ~ClipFailures();
    ClipFailures(const ClipFailures&) = delete;
    ClipFailures& operator=(const ClipFailures&) = delete;

private:
    FailureHandler before_;
};

}  // namespace shell
