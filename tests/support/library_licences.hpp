// The licences a zip carries for libsndfile and libsoxr, which romfix links
// statically: the LGPL texts, and the exact Debian source packages, each file
// as source-packages.txt names it with its SHA-256.
#pragma once
#include <string>

// The test fails unless the folder (a zip's licenses/) holds all of that.
void expect_library_licences(const std::string& licenses, const std::string& cmake_program);
