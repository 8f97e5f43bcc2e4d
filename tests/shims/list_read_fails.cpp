// Preloaded into a tool: the first stream read with getc() (the list) fails
// with EIO once it has given LIST_READ_FAILS_AFTER bytes, as a disk that
// fails in the middle of a list would. Other streams read as they are.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace {

std::FILE* failing_stream = nullptr;
long bytes_left = -1;  // till the failure; -1 before the first read
bool failed = false;   // the failure has come: the stream's error flag

using Getc = int (*)(std::FILE*);
using Ferror = int (*)(std::FILE*);

Getc real_getc() { return reinterpret_cast<Getc>(dlsym(RTLD_NEXT, "getc")); }
Ferror real_ferror() { return reinterpret_cast<Ferror>(dlsym(RTLD_NEXT, "ferror")); }

}  // namespace

extern "C" int getc(std::FILE* fp) {
    if (!failing_stream) {
        failing_stream = fp;
        const char* after = std::getenv("LIST_READ_FAILS_AFTER");
        bytes_left = after ? std::atol(after) : 0;
    }
    if (fp != failing_stream) return real_getc()(fp);
    if (bytes_left == 0) {
        failed = true;
        errno = EIO;
        return EOF;
    }
    --bytes_left;
    return real_getc()(fp);
}

extern "C" int ferror(std::FILE* fp) {
    if (fp == failing_stream && failed) return 1;
    return real_ferror()(fp);
}
