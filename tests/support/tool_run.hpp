// Runs a built tool in a folder of its own and keeps what it left behind.
#pragma once
#include <gtest/gtest.h>
#include <sys/types.h>

#include <set>
#include <string>
#include <vector>

struct ToolResult {
    int status;        // exit status, or -1 when the tool did not exit normally
    std::string out;   // standard output, byte for byte
    std::string err;   // standard error
};

// A fresh, empty folder, removed with its contents when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string path_;
};

// The path of a tool, from the environment variable that names it
// (WAV2ROM for wav2rom); the test fails if it is not set.
std::string tool_path(const std::string& variable);

// The file of another tool of the same build, in the folder of the tool at path
// and with its extension (.exe for Windows, .js for WebAssembly, none on Linux).
std::string tool_beside(const std::string& path, const std::string& tool);

// Status of a run that was killed because it went past its time limit.
constexpr int status_timed_out = -2;

bool tool_installed(const std::string& name);
bool in_ci();

// A test that needs an outside tool skips without it, except in CI, where
// everything the tests need is installed and a missing tool is a failure.
#define REQUIRE_TOOL(name)                                                   \
    do {                                                                     \
        if (!tool_installed(name)) {                                         \
            if (in_ci()) FAIL() << (name) << " is not installed";            \
            GTEST_SKIP() << (name) << " is not installed";                   \
        }                                                                    \
    } while (0)

// Runs argv in the folder, killed after limit_seconds (status_timed_out), so
// a hang fails the test instead of blocking the suite. WAV2ROM_CONSOLE=cp932
// is set for it: the tools print code page 932 whatever the tester's locale,
// unless argv sets its own through env.
ToolResult run_limited(const std::vector<std::string>& argv, const std::string& folder,
                       int limit_seconds = 120);

// Runs the tool with the arguments in the folder, through the command named
// by TOOL_RUNNER (such as an emulator) when that is set, within the time limit.
ToolResult run_tool(const std::string& tool, const std::vector<std::string>& args,
                    const std::string& folder, int limit_seconds = 120);

// The same through the runner given (words separated by spaces, such as "env
// LC_ALL=ja_JP.UTF-8 wine"), whatever TOOL_RUNNER says.
ToolResult run_tool_through(const std::string& runner, const std::string& tool,
                            const std::vector<std::string>& args, const std::string& folder,
                            int limit_seconds = 120);

// wav2rom run in the folder with the five parameters.
ToolResult run_wav2rom(const std::vector<std::string>& args, const std::string& folder,
                       int limit_seconds = 120);

// romplan (named by ROMPLAN) run in the folder with its parameters.
ToolResult run_romplan(const std::vector<std::string>& args, const std::string& folder,
                       int limit_seconds = 120);

// rom2wav (named by ROM2WAV) run in the folder with its parameters.
ToolResult run_rom2wav(const std::vector<std::string>& args, const std::string& folder,
                       int limit_seconds = 120);

// True when the wav2rom under test is the Windows build (WAV2ROM_PLATFORM=windows),
// for the few results where the platform's C library differs, such as errno.
bool wav2rom_on_windows();

// The whole of bytes from one encoding to the other (iconv's names) into out;
// false where a byte is not text of the encoding.
bool converted_whole(const char* to, const char* from, std::string bytes, std::string& out);

// The wait status once the run (a child of this process) has ended; killed
// after a minute, so that a hang fails the test instead of blocking the suite.
int wait_end(pid_t pid);

// The name under which the wav2rom under test finds the file that these bytes name.
// Linux takes the bytes as they are. Windows reads them in its ANSI code page (1252
// under Wine as the Windows stage runs it, one character per byte) and drops the
// spaces and dots that end a name; Wine keeps the result on disk in UTF-8.
std::string tool_file_name(const std::string& bytes);

// The native wav2rom named by WAV2ROM_NATIVE, started directly, never through
// TOOL_RUNNER: set beside a Windows build under test, so the two can be compared.
ToolResult run_native_wav2rom(const std::vector<std::string>& args, const std::string& folder);

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

// The names of a folder's entries.
std::set<std::string> names_in(const std::string& folder);

// A successful rom2wav run leaves its page beside the WAV files it names.
std::set<std::string> with_page(std::set<std::string> wav_names);

// The text with each line feed after a CR, as the tools end their lines.
std::string crlf(const std::string& text);

// UTF-8 text as the tools print it: code page 932, lines ending in CR LF.
std::string cp932(const std::string& utf8);

// Code page 932 bytes as UTF-8, line ends as they stand.
std::string utf8_of_cp932(const std::string& bytes);

// The first line of out that starts with start (bytes as the tool prints
// them), its line end included; "" when there is none.
std::string line_starting_bytes(const std::string& out, const std::string& start);

// The same for a start given in UTF-8, as the tools print it in code page 932.
std::string line_starting(const std::string& out, const std::string& utf8_start);

// How many times the piece stands in the text, overlaps counted.
std::size_t count(const std::string& text, const std::string& piece);

// The lines of a console text, each without its CR LF.
std::vector<std::string> console_lines(const std::string& out);
