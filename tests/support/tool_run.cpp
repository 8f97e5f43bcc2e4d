/*
 * Runs the tools under test as child processes and turns their output, names and text into forms a
 * test can compare. The run functions build an argument list, most of them from environment
 * variables, and all end in run_limited. That one forks, lets exec_in set up the child, and polls
 * until the child ends or its time is up. The output goes through files in a TempDir, which has to
 * live until they are read back. The encoding helpers rest on converted_whole, and the platform
 * variable decides how tool_file_name maps a name.
 */
#include "tool_run.hpp"

#include <fcntl.h>
#include <iconv.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "../../names/utf8.hpp"
#include "wasm_differences.hpp"

// An empty TMPDIR counts as unset, so the folder then goes under /tmp.
TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/wav2rom-test-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so it needs a writable buffer that ends
    // in a null byte.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    path_ = name.data();
}

TempDir::~TempDir() {
    std::error_code ignored;
    // With an error_code a failed removal is reported there instead of as a filesystem exception,
    // which must not leave a destructor.
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    write_file(*this / name, bytes);
}

std::string TempDir::read(const std::string& name) const { return read_file(*this / name); }

bool TempDir::exists(const std::string& name) const {
    return std::filesystem::exists(*this / name);
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    // For an empty file this sets the fail bit of the string stream, not of the file, and the
    // result is still "".
    bytes << in.rdbuf();
    return bytes.str();
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Small writes may sit in the stream's buffer, so an error such as a full disk can show up
    // only at the flush. A file that could not be opened fails this check too.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::string tool_path(const std::string& variable) {
    const char* path = std::getenv(variable.c_str());
    if (!path || !*path) throw std::runtime_error(variable + " does not name the tool to test");
    return path;
}

// With no slash in the path, find_last_of gives npos and adding 1 wraps to 0, an empty folder
// part. A dot counts only after the first character of the file name: "build.d/wav2rom.js" with
// romplan gives "build.d/romplan.js", while the dot in "build.d/wav2rom" belongs to the folder and
// adds no extension.
std::string tool_beside(const std::string& path, const std::string& tool) {
    std::size_t folder_end = path.find_last_of('/') + 1;
    std::size_t dot = path.find_last_of('.');
    std::string extension = dot != std::string::npos && dot > folder_end ? path.substr(dot) : "";
    return path.substr(0, folder_end) + tool + extension;
}

namespace {

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Without TOOL_RUNNER the list is empty, so the tool itself becomes the first word of the command.
std::vector<std::string> runner_words() {
    const char* runner = std::getenv("TOOL_RUNNER");
    return words_of(runner ? runner : "");
}

// Runs in the forked child and does not come back. Each failure leaves through _exit, which skips
// the exit handlers and stream buffers copied from the test process; the parent then sees status
// 127.
[[noreturn]] void exec_in(const std::string& folder, std::vector<std::string> argv,
                          const std::string& out, const std::string& err) {
    setpgid(0, 0);  // the whole group is killed at the time limit
    // The tools print Japanese in code page 932 whatever the tester's locale;
    // the tests of the console's encoding and language set their own through
    // env in argv.
    if (setenv("WAV2ROM_CONSOLE", "cp932", 1) != 0 || setenv("WAV2ROM_LANG", "ja", 1) != 0) _exit(127);
    int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int null_fd = open("/dev/null", O_RDONLY);
    // The capture files are opened before chdir, so a relative TMPDIR still means the folder the
    // tests started in. A relative tool path with a slash, on the other hand, is looked up from
    // the new folder.
    if (out_fd < 0 || err_fd < 0 || null_fd < 0 || chdir(folder.c_str()) != 0 ||
        dup2(null_fd, 0) < 0 || dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0) {
        _exit(127);
    }
    // The pointers lead into argv's own strings, which must stay unchanged until execvp; the null
    // pointer marks the end of the list.
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

// Puts the runner's words first, then the tool, then its arguments; argv comes by value so that it
// can be extended in place.
std::vector<std::string> command(std::vector<std::string> argv, const std::string& tool,
                                 const std::vector<std::string>& args) {
    argv.push_back(tool);
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

}  // namespace

ToolResult run_limited(const std::vector<std::string>& argv, const std::string& folder,
                       int limit_seconds) {
    // Files take the output rather than pipes, so a tool that prints a lot cannot block on a full
    // pipe while this process only waits. The folder goes when the function returns, after both
    // files have been read into the result.
    TempDir capture;
    std::string out = capture / "stdout", err = capture / "stderr";
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) exec_in(folder, argv, out, err);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit_seconds);
    int wstatus = 0;
    for (;;) {
        // WNOHANG returns 0 while the child still runs, which leads on to the deadline check and
        // the short sleep.
        pid_t done = waitpid(pid, &wstatus, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
        if (std::chrono::steady_clock::now() > deadline) {
            // The first kill reaches the child's whole group, including what a runner started in
            // it. The second covers a child that has not yet made its group, for which the first
            // finds nothing.
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            // The killed child still has to be reaped, or it would stay as a zombie; a wait broken
            // by a signal is taken up again.
            while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
            }
            return {status_timed_out, read_file(out), read_file(err)};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A tool that calls exit(3) gives 3, and one ended by a signal gives -1, which differs from
    // status_timed_out.
    int status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return {status, read_file(out), read_file(err)};
}

ToolResult run_tool(const std::string& tool, const std::vector<std::string>& args,
                    const std::string& folder, int limit_seconds) {
    return run_limited(command(runner_words(), tool, args), folder, limit_seconds);
}

ToolResult run_tool_through(const std::string& runner, const std::string& tool,
                            const std::vector<std::string>& args, const std::string& folder,
                            int limit_seconds) {
    return run_limited(command(words_of(runner), tool, args), folder, limit_seconds);
}

ToolResult run_wav2rom(const std::vector<std::string>& args, const std::string& folder,
                       int limit_seconds) {
    return run_tool(tool_path("WAV2ROM"), args, folder, limit_seconds);
}

ToolResult run_romplan(const std::vector<std::string>& args, const std::string& folder,
                       int limit_seconds) {
    return run_tool(tool_path("ROMPLAN"), args, folder, limit_seconds);
}

ToolResult run_rom2wav(const std::vector<std::string>& args, const std::string& folder,
                       int limit_seconds) {
    return run_tool(tool_path("ROM2WAV"), args, folder, limit_seconds);
}

ToolResult run_native_wav2rom(const std::vector<std::string>& args, const std::string& folder) {
    return run_limited(command({}, tool_path("WAV2ROM_NATIVE"), args), folder);
}

// Looks through PATH in this process for an executable entry of that name. Empty entries of PATH
// are passed over, and an unset PATH finds nothing.
bool tool_installed(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// Only the exact text "true" counts, so CI=1 reads as not in CI.
bool in_ci() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

namespace {

bool platform_is(const char* name) {
    const char* platform = std::getenv("WAV2ROM_PLATFORM");
    return platform && std::string(platform) == name;
}

}  // namespace

bool wav2rom_on_windows() { return platform_is("windows"); }

bool wav2rom_on_wasm() { return platform_is("wasm"); }

namespace {

// Code page 1252 from 0x80 to 0x9F, as Windows reads it; the five holes read as
// the C1 control of the same number. From 0xA0 on it is Latin-1.
constexpr char32_t cp1252_80_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Windows drops the spaces and dots that end each part of a path, "." and ".." aside,
// and takes a backslash for a slash.
std::string windows_trimmed(const std::string& path) {
    // A part is gathered until a separator or the end of the path, then trimmed and added to out.
    // For example "a. /b . " becomes "a/b", and a part of three dots becomes empty.
    std::string out, part;
    auto end_part = [&]() {
        if (part != "." && part != "..") {
            while (!part.empty() && (part.back() == ' ' || part.back() == '.')) part.pop_back();
        }
        out += part;
        part.clear();
    };
    for (char c : path) {
        if (c == '/' || c == '\\') {
            end_part();
            out += '/';
        } else {
            part += c;
        }
    }
    // The last part has no separator after it, so it is closed here.
    end_part();
    return out;
}

}  // namespace

// On Windows the path is trimmed as bytes and then mapped one byte to one character: 0x80 takes
// entry 0 of the table, U+20AC, while 0xE9 lies past the table and stands for U+00E9.
std::string tool_file_name(const std::string& bytes) {
    if (!wav2rom_on_windows()) return bytes;
    std::string utf8;
    for (char byte : windows_trimmed(bytes)) {
        // A plain char may be signed, and 0x80 would then be negative and miss the range test
        // below.
        auto b = static_cast<unsigned char>(byte);
        names::put_utf8(utf8, b >= 0x80 && b < 0xA0 ? cp1252_80_9f[b - 0x80] : char32_t{b});
    }
    return utf8;
}

namespace {

// The whole of bytes from one encoding to the other; a byte it cannot take is a fault.
std::string converted(const char* to, const char* from, const std::string& bytes) {
    std::string out;
    if (!converted_whole(to, from, bytes, out)) throw std::runtime_error(std::string("not ") + from + " text: " + bytes);
    return out;
}

}  // namespace

// The bytes come by value because iconv takes a pointer to non-const input. On false, out keeps
// what it held; a missing converter throws instead, since that is a matter of the system and not
// of the text.
bool converted_whole(const char* to, const char* from, std::string bytes, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no converter from ") + from);
    // A half-width katakana is one byte in code page 932 but three in UTF-8, hence three bytes of
    // room for each. Five of them get 31 bytes, fill 15 and leave 16, so the resize below cuts the
    // text to 15.
    std::string made(bytes.size() * 3 + 16, '\0');
    char* in_p = bytes.data();
    std::size_t in_left = bytes.size();
    char* out_p = made.data();
    std::size_t out_left = made.size();
    std::size_t done = iconv(cd, &in_p, &in_left, &out_p, &out_left);
    // Closed before the result is looked at, so that both ways out release the converter.
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1)) return false;
    made.resize(made.size() - out_left);
    out = made;
    return true;
}

// The text should have bare line feeds: one that already ends in CR LF would come out with two
// CRs.
std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string cp932(const std::string& utf8) { return converted("CP932", "UTF-8", crlf(utf8)); }

std::string utf8_of_cp932(const std::string& bytes) { return converted("UTF-8", "CP932", bytes); }

std::set<std::string> names_in(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::set<std::string> with_page(std::set<std::string> wav_names) {
    wav_names.insert("index.html");
    return wav_names;
}

std::string line_starting_bytes(const std::string& out, const std::string& start) {
    for (std::size_t at = 0; at < out.size(); at = out.find('\n', at) + 1) {
        if (out.compare(at, start.size(), start) == 0) return out.substr(at, out.find('\n', at) + 1 - at);
        // After the last line feed find gives npos, and adding 1 would wrap to 0 and start the
        // search over without end.
        if (out.find('\n', at) == std::string::npos) break;
    }
    return "";
}

std::string line_starting(const std::string& out, const std::string& utf8_start) {
    return line_starting_bytes(out, cp932(utf8_start));
}

// Stepping on by one character rather than by the piece's length is what counts overlaps: "aa"
// stands twice in "aaa".
std::size_t count(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// Only CR LF ends a line, so a lone line feed stays inside its line. "a\r\nb" gives "a" and "b",
// and a CR LF at the very end adds no empty line.
std::vector<std::string> console_lines(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(out.substr(start, end - start));
    }
    if (start < out.size()) lines.push_back(out.substr(start));
    return lines;
}

// Gives the raw wait status, to be read with WIFEXITED and the like, not an exit code. At the
// deadline it kills this one process, not a group, and marks the test as failed but still returns.
int wait_end(pid_t pid) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            ADD_FAILURE() << "the run did not end within a minute";
            return wstatus;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return wstatus;
}
