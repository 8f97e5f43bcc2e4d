// Put before the C library with LD_PRELOAD: the first read() of the file that
// CHANGE_ON_READ names (by its base name) is followed by the change that
// CHANGE_HOW asks for, so that a clip changes while it is read at one fixed
// point: "cut" truncates the file to 100 bytes, "grow" appends 64 KiB,
// "touch" sets its modification time to the epoch, and "term" sends the
// process SIGTERM.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool changed;  // once in the process

std::string path_of(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return "";
    return std::string(path, static_cast<std::size_t>(n));
}

bool names_changing_file(const std::string& path) {
    const char* name = std::getenv("CHANGE_ON_READ");
    if (!name || path.empty()) return false;
    std::size_t slash = path.rfind('/');
    return path.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, name) == 0;
}

void grow(const std::string& path) {
    int fd = open(path.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0) std::abort();
    static const char more[0x10000] = {};
    if (write(fd, more, sizeof more) != static_cast<ssize_t>(sizeof more)) std::abort();
    close(fd);
}

void change(const std::string& path) {
    std::string how = std::getenv("CHANGE_HOW") ? std::getenv("CHANGE_HOW") : "";
    if (how == "cut") {
        if (truncate(path.c_str(), 100) != 0) std::abort();
    } else if (how == "grow") {
        grow(path);
    } else if (how == "touch") {
        const struct timespec epoch[2] = {{0, 0}, {0, 0}};
        if (utimensat(AT_FDCWD, path.c_str(), epoch, 0) != 0) std::abort();
    } else if (how == "term") {
        kill(getpid(), SIGTERM);
    } else {
        std::abort();
    }
}

}  // namespace

extern "C" ssize_t read(int fd, void* bytes, size_t n) {
    using Read = ssize_t (*)(int, void*, size_t);
    static const auto real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    if (!real) return -1;
    ssize_t got = real(fd, bytes, n);
    if (changed || got <= 0) return got;
    std::string path = path_of(fd);
    if (!names_changing_file(path)) return got;
    changed = true;
    change(path);
    return got;
}
