/*
 * Reads a HEX file back through two separate tools, objcopy by way of a file and srec_cat by way
 * of standard output, and splits text into lines.
 */
#include "real_tools.hpp"

std::string hex_read_back(const TempDir& dir, const std::string& hex_name) {
    // Leaves the .objcopy.bin file in dir, so a later listing of dir includes it.
    ToolResult objcopy = run_limited(
        {"objcopy", "-I", "ihex", "-O", "binary", hex_name, hex_name + ".objcopy.bin"}, dir.path());
    EXPECT_EQ(objcopy.status, 0) << objcopy.err;
    EXPECT_EQ(objcopy.err, "");
    ToolResult srec = run_limited({"srec_cat", hex_name, "-intel", "-o", "-", "-binary"}, dir.path());
    EXPECT_EQ(srec.status, 0) << srec.err;
    EXPECT_EQ(srec.err, "");
    // objcopy writes nothing at all for a file without data records.
    std::string bytes = dir.exists(hex_name + ".objcopy.bin") ? dir.read(hex_name + ".objcopy.bin") : "";
    // Compared as a bool: EXPECT_EQ would print both images on a mismatch.
    EXPECT_TRUE(bytes == srec.out) << "objcopy read " << bytes.size() << " bytes, srec_cat "
                                   << srec.out.size();
    return bytes;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // One past the '\n', so "a\r\nb" gives "a\r\n" and "b"; a final line end adds no empty
        // line.
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}
