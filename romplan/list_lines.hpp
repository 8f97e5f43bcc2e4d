// The list's lines as the converter's pieces of it pass: their numbers, a line
// it skips for the NUL it starts with, and the "/" line that ends the list,
// with the lines after it that wav2rom never reads.
#pragma once
#include "../image/list_rules.hpp"

namespace romplan {

// Takes the next piece the converter reads, in its order.
void take_piece(const rules::ListPiece& piece);

// Once the names are done: where a "/" line ended the list, reports it with
// the lines after it, counted by reading the rest of the list and nothing it names.
void put_list_end();

}  // namespace romplan
