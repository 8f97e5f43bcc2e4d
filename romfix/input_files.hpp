// The files the run reads, the list and every clip it names: nothing romfix
// writes, nor anything the command it prints writes, may replace one.
#pragma once
#include <string>

namespace romfix {

// Notes each input's identity before anything is written: the file its name
// opens and, where that name is a link, the link itself.
void note_input_files();

// Whether the name path stands for is one of the inputs, or leads to one as a
// link: romfix's rename would replace the name itself, but wav2rom writes
// through a link.
bool is_input_file(const std::string& path);

}  // namespace romfix
