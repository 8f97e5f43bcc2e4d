// Put before the C library with LD_PRELOAD: fclose() of a file whose name
// matches FAIL_CLOSE_OF (a shell pattern: "list.txt", "~*.tmp") closes it and
// reports EIO once FAIL_CLOSE_AFTER (default 0) such closes have gone well: a
// failed close, as a file system that writes back at the close can give, that
// no device at hand makes happen on demand.
#include <dlfcn.h>
#include <fnmatch.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool names_failing_file(std::FILE* fp) {
    const char* pattern = std::getenv("FAIL_CLOSE_OF");
    if (!pattern || !fp) return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fileno(fp));
    char path[4096];
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    const char* base = std::strrchr(path, '/');
    return fnmatch(pattern, base ? base + 1 : path, 0) == 0;
}

unsigned closes_to_pass() {
    const char* after = std::getenv("FAIL_CLOSE_AFTER");
    return after ? static_cast<unsigned>(std::strtoul(after, nullptr, 10)) : 0;
}

unsigned passed = 0;

}  // namespace

extern "C" int fclose(std::FILE* fp) {
    using Close = int (*)(std::FILE*);
    static const auto real = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "fclose"));
    if (!real) return EOF;
    bool failing = names_failing_file(fp) && passed++ >= closes_to_pass();
    int result = real(fp);
    if (!failing) return result;
    errno = EIO;
    return EOF;
}
