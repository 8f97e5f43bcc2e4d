// Preloaded into romfix or rom2wav, or wav2rom, the first fwrite() to a
// temporary file (~N.tmp, or wav2rom's .wav2rom-N.tmp) writes its bytes, makes the file HOLD_MARK names, and then waits for
// a signal, never returning. The test holds a run mid-write at a point it
// knows, without timing, and sends it what it likes.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool held = false;

bool writes_temporary(std::FILE* fp) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fileno(fp));
    char path[4096];
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    const char* base = std::strrchr(path, '/');
    base = base ? base + 1 : path;
    std::size_t size = std::strlen(base);
    bool named = base[0] == '~' || std::strncmp(base, ".wav2rom-", 9) == 0;
    return named && size > 5 && std::strcmp(base + size - 4, ".tmp") == 0;
}

[[noreturn]] void hold_here(std::FILE* fp) {
    std::fflush(fp);
    const char* mark = std::getenv("HOLD_MARK");
    if (mark) {
        int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) close(fd);
    }
    for (;;) pause();
}

}  // namespace

extern "C" std::size_t fwrite(const void* bytes, std::size_t size, std::size_t n, std::FILE* fp) {
    using Fwrite = std::size_t (*)(const void*, std::size_t, std::size_t, std::FILE*);
    static const auto real = reinterpret_cast<Fwrite>(dlsym(RTLD_NEXT, "fwrite"));
    if (!real) return 0;
    std::size_t done = real(bytes, size, n, fp);
    if (!held && writes_temporary(fp)) {
        held = true;
        hold_here(fp);
    }
    return done;
}
