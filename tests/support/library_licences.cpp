/*
 * Checks a licence folder in two passes: fixed phrases in the package record and the licence
 * texts, then a fresh SHA-256 of each source file the record lists. The checks are EXPECTs, so one
 * run reports every mismatch.
 */
#include "library_licences.hpp"

#include <sstream>

#include "tool_run.hpp"

void expect_library_licences(const std::string& licenses, const std::string& cmake_program) {
    std::string record = read_file(licenses + "/source-packages.txt");
    for (const char* package : {"libsndfile ", "libsoxr "}) {
        EXPECT_NE(record.find(std::string("\r\n  ") + package), std::string::npos) << package << record;
    }
    for (const char* text : {"/libsndfile/COPYING", "/libsoxr/COPYING.LGPL"}) {
        std::string licence = read_file(licenses + text);
        EXPECT_NE(licence.find("GNU LESSER GENERAL PUBLIC LICENSE"), std::string::npos) << text;
        EXPECT_NE(licence.find("Version 2.1"), std::string::npos) << text;
    }
    std::istringstream lines(record);
    int dsc = 0, orig = 0, debian = 0;
    for (std::string line; std::getline(lines, line);) {
        // A checksum line is 64 lower-case hex digits, two separator characters and a name of at
        // least one character, hence 67; other lines are passed over.
        if (line.size() < 67 || line.find_first_not_of("0123456789abcdef") != 64) continue;
        // With "a.dsc" and a CR the last kept index is 70, and 70 - 65 gives the name's 5
        // characters.
        std::string name = line.substr(66, line.find_last_not_of('\r') - 65);
        ToolResult sum = run_limited({cmake_program, "-E", "sha256sum", licenses + "/sources/" + name}, licenses);
        EXPECT_EQ(sum.status, 0) << name << sum.err;
        EXPECT_EQ(sum.out.substr(0, 64), line.substr(0, 64)) << name;
        dsc += name.find(".dsc") != std::string::npos;
        orig += name.find(".orig.tar.") != std::string::npos;
        debian += name.find(".debian.tar.") != std::string::npos;
    }
    EXPECT_EQ(dsc, 2);
    EXPECT_EQ(orig, 2);
    EXPECT_EQ(debian, 2);
}
