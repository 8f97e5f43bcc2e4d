/*
 * Builds the argument lists for the outside tools and runs some of them in a test's folder. The
 * builders start nothing: their result goes to make_input or another runner. Arguments stay
 * separate words, so none needs shell quoting.
 */
#include "real_tools.hpp"

std::vector<std::string> sox_synth(const std::vector<std::string>& format, const std::string& file,
                                   const std::string& synth) {
    std::vector<std::string> argv = {"sox", "-R", "-n"};
    argv.insert(argv.end(), format.begin(), format.end());
    argv.push_back(file);
    argv.push_back("synth");
    std::size_t start = 0;
    // "3 sine 440" gives two words in this loop and the last one after it. Each space ends a word,
    // so two in a row would pass an empty argument.
    for (std::size_t end; (end = synth.find(' ', start)) != std::string::npos; start = end + 1) {
        argv.push_back(synth.substr(start, end - start));
    }
    argv.push_back(synth.substr(start));
    return argv;
}

std::vector<std::string> ffmpeg(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"ffmpeg", "-v", "error", "-nostdin"};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

std::vector<std::string> ffmpeg_sine(unsigned hz, unsigned rate, const std::string& seconds,
                                     const std::vector<std::string>& options, const std::string& file) {
    std::vector<std::string> args = {"-f", "lavfi", "-i",
                                     "sine=frequency=" + std::to_string(hz) + ":sample_rate=" +
                                         std::to_string(rate) + ":duration=" + seconds};
    // The output options must stand between the input and the file, since ffmpeg applies options
    // to the next file named.
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(file);
    return ffmpeg(args);
}

std::vector<std::string> espeak(const std::string& file, const std::string& words) {
    return {"espeak-ng", "-w", file, words};
}

void make_input(const TempDir& dir, const std::vector<std::string>& argv) {
    ToolResult r = run_limited(argv, dir.path());
    // ASSERT_EQ returns from the function it stands in, which is why this one returns void. argv
    // must not be empty, as the message names its first word.
    ASSERT_EQ(r.status, 0) << argv[0] << ": " << r.err;
}

unsigned long soxi(const TempDir& dir, const std::string& option, const std::string& file) {
    ToolResult r = run_limited({"soxi", option, file}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    // Output that does not start with a number makes std::stoul throw, even though the status
    // check above lets the test go on.
    return std::stoul(r.out);
}

std::string hex_read_back(const TempDir& dir, const std::string& hex_name) {
    ToolResult objcopy = run_limited(
        {"objcopy", "-I", "ihex", "-O", "binary", hex_name, hex_name + ".objcopy.bin"}, dir.path());
    EXPECT_EQ(objcopy.status, 0) << objcopy.err;
    EXPECT_EQ(objcopy.err, "");
    ToolResult srec = run_limited({"srec_cat", hex_name, "-intel", "-o", "-", "-binary"}, dir.path());
    EXPECT_EQ(srec.status, 0) << srec.err;
    EXPECT_EQ(srec.err, "");
    // objcopy writes nothing at all for a file without data records.
    std::string bytes = dir.exists(hex_name + ".objcopy.bin") ? dir.read(hex_name + ".objcopy.bin") : "";
    // Compared inside EXPECT_TRUE so that a mismatch reports the two sizes instead of printing the
    // binary contents.
    EXPECT_TRUE(bytes == srec.out) << "objcopy read " << bytes.size() << " bytes, srec_cat "
                                   << srec.out.size();
    return bytes;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // The newline stays with its line, and a last line without one is kept: "a\nb" gives "a\n"
        // and "b", an empty text gives no lines.
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}
