// The clips after the first page_full_clips on the page: one segment of the
// memory map for them all and a plain line each, which a browser lays out fast
// at any number of clips where whole rows, waveforms and players would not load.
#pragma once

namespace rom2wav {

// Their segment in the memory map's bar, coloured as the next segment would be.
void put_rest_segment();

// Under the map's key: that the map draws them as one.
void put_rest_map_note();

// After the table of the whole clips: what their lines leave out, then the lines.
void put_rest_list();

}  // namespace rom2wav
