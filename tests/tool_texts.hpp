// Every tool's console texts, by their names in text/, as the tool prints them.
#pragma once
#include <ostream>
#include <string>
#include <vector>

struct ToolText {
    const char* name;
    const char* bytes;    // Japanese, code page 932, lines ending in CR LF
    const char* english;  // UTF-8, lines ending in CR LF; null for a fixed text, which has none
};

struct ToolTexts {
    std::string tool;
    std::vector<ToolText> texts;
};

extern const std::vector<ToolTexts> tool_texts;

// A tool's texts are named by the tool in test output.
inline void PrintTo(const ToolTexts& texts, std::ostream* os) { *os << texts.tool; }
