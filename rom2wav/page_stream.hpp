// index.html as it is made, through the open output file a block at a time: a
// page of any size costs one block of memory, never the page.
#pragma once
#include <cstddef>
#include <string>

namespace rom2wav {

// Fixed texts and bytes, as they are.
void put_page_text(const char* text);
void put_page_bytes(const char* bytes, std::size_t n);

// Numbers and fixed texts only: every text from outside goes through an escape.
void put_page_format(const char* format, ...);

// Byte for byte, so that a link names the very file whatever its name holds.
void put_page_percent_encoded(const std::string& name);

// Writes out what the block still holds.
void flush_page();

}  // namespace rom2wav
