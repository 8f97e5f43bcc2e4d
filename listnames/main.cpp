// listnames LIST OUT: the names wav2rom would open for the list LIST, in order,
// written to OUT each followed by a NUL, for the page, which matches them to
// the files the user picked. The list is read by the converter's own rules, so
// the page never reads a list itself. Exit status 0, or 1 when LIST cannot be
// read or OUT cannot be written: the page says so in its own words.
#include <cstdio>

#include "opened_names.hpp"

int main(int argc, char** argv) {
    if (argc != 3) return 1;
    std::FILE* list = std::fopen(argv[1], "rb");
    if (!list) return 1;
    std::FILE* out = std::fopen(argv[2], "wb");
    bool written = out && listnames::put_opened_names(list, out);
    bool closed = out && std::fclose(out) == 0;
    std::fclose(list);
    return written && closed ? 0 : 1;
}
