/*
 * Puts back the signal's default action and raises the signal again, so that the parent sees a
 * death by signal.
 */
#include "signal_end.hpp"

#ifndef _WIN32
#include <signal.h>
#include <unistd.h>

namespace safe_output {

void end_by_signal(int sig) {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigset_t self;
    sigemptyset(&self);
    sigaddset(&self, sig);
    // A signal is normally blocked while its handler runs; without the unblocking, raise would
    // only leave it pending.
    if (sigaction(sig, &action, nullptr) == 0 && sigprocmask(SIG_UNBLOCK, &self, nullptr) == 0) {
        raise(sig);
    }
    _exit(128 + sig);
}

}  // namespace safe_output

#endif
