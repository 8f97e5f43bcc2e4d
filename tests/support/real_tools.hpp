// Tools nobody here wrote, as the tests start them: the commands that write a
// test's input files (sox, ffmpeg, espeak-ng), soxi's lengths, and an Intel
// HEX file read back through objcopy and srec_cat.
#pragma once
#include <string>
#include <vector>

#include "tool_run.hpp"

// sox writing its synthesised signal into file: "sox -R -n FORMAT... FILE synth
// WORDS...", the words of synth split at spaces. -R: any noise and dither from a
// fixed seed, the same file on every run.
std::vector<std::string> sox_synth(const std::vector<std::string>& format, const std::string& file,
                                   const std::string& synth);

// ffmpeg with the arguments, quiet but for errors and never reading standard input.
std::vector<std::string> ffmpeg(const std::vector<std::string>& args);

// ffmpeg writing its sine test signal of hz at rate, seconds long, into file
// with the output options; its default header holds a LIST chunk.
std::vector<std::string> ffmpeg_sine(unsigned hz, unsigned rate, const std::string& seconds,
                                     const std::vector<std::string>& options, const std::string& file);

// espeak-ng speaking the words into file.
std::vector<std::string> espeak(const std::string& file, const std::string& words);

// Runs a command that writes a test's input in the folder; the test fails with
// the command's complaint unless it succeeds (ASSERT_NO_FATAL_FAILURE stops there).
void make_input(const TempDir& dir, const std::vector<std::string>& argv);

// What soxi reports of a file in the folder: -s its frames, -r its rate.
unsigned long soxi(const TempDir& dir, const std::string& option, const std::string& file);

// The bytes an Intel HEX file holds, from address 0, as objcopy reads them;
// the test fails unless srec_cat reads the very same bytes and neither tool
// complains. Needs objcopy and srec_cat (check with REQUIRE_TOOL first).
std::string hex_read_back(const TempDir& dir, const std::string& hex_name);

// The lines of a text, each with its line end.
std::vector<std::string> lines_of(const std::string& text);
