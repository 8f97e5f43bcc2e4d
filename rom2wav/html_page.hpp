// index.html beside the WAV files: the image's memory map and every clip's
// waveform and player, one self-contained page that runs no script.
#pragma once

// Writes index.html into the output folder from page_clips and the run's totals.
void put_page();
