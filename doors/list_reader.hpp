// A list read the way the converter reads its own, from any stream: the pieces
// of image/list_rules.hpp, and a failed read ending the run with the tool's own
// text of the converter's fgets() message. Every tool that reads a list takes
// its pieces from here.
#pragma once
#include <cstdio>

#include "../image/list_rules.hpp"

namespace doors {

// The list open as fp for reading, named name in its messages.
struct ListStream {
    std::FILE* fp;
    const char* name;
    const char* read_failed;  // the fgets() message, taking name and errno
};

// Reads the next piece of the list; false at the end of its bytes. A read that
// fails ends the run with read_failed.
bool read_list_piece(const ListStream& list, rules::ListPiece& piece);

}  // namespace doors
