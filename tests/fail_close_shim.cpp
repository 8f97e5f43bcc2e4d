// Put before the C library with LD_PRELOAD: fclose() of the one file whose name
// FAIL_CLOSE_OF gives closes it and reports EIO, a failed close that no device
// at hand can make happen on demand.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool names_failing_file(std::FILE* fp) {
    const char* name = std::getenv("FAIL_CLOSE_OF");
    if (!name || !fp) return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fileno(fp));
    char path[4096];
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    const char* base = std::strrchr(path, '/');
    return std::strcmp(base ? base + 1 : path, name) == 0;
}

}  // namespace

extern "C" int fclose(std::FILE* fp) {
    using Close = int (*)(std::FILE*);
    static const auto real = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "fclose"));
    if (!real) return EOF;
    bool failing = names_failing_file(fp);
    int result = real(fp);
    if (!failing) return result;
    errno = EIO;
    return EOF;
}
