// index.html beside the WAV files: the image's memory map and every clip's
// waveform and player, one self-contained page that runs no script.
#pragma once

namespace rom2wav {

// Writes index.html into the output folder as it is made, from page_clips,
// page_rest and the run's totals; the script, still open, is read once more for
// the names of page_rest's clips.
void put_page();

}  // namespace rom2wav
