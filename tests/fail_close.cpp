// Loaded into a tool by LD_PRELOAD: fclose() as the C library's, except that
// closing a temporary output file ("~...tmp") fails with EIO once
// FAIL_CLOSE_AFTER (default 0) of them have closed well, as a file system that
// writes back at the close can fail there alone. The file is closed either way.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Fclose = int (*)(std::FILE*);

bool is_temporary(std::FILE* fp) {
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fileno(fp));
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    const char* name = std::strrchr(path, '/');
    name = name ? name + 1 : path;
    std::size_t size = std::strlen(name);
    return name[0] == '~' && size > 4 && std::strcmp(name + size - 4, ".tmp") == 0;
}

unsigned closes_to_pass() {
    const char* after = std::getenv("FAIL_CLOSE_AFTER");
    return after ? static_cast<unsigned>(std::strtoul(after, nullptr, 10)) : 0;
}

unsigned passed = 0;

}  // namespace

extern "C" int fclose(std::FILE* fp) {
    auto real = reinterpret_cast<Fclose>(dlsym(RTLD_NEXT, "fclose"));
    if (!real) std::abort();
    bool fails = is_temporary(fp) && passed++ >= closes_to_pass();
    int result = real(fp);
    if (!fails) return result;
    errno = EIO;
    return EOF;
}
