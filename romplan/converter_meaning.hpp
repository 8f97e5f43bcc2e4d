// What a message of wav2rom's means, for a reader of romplan's English: the
// message itself stays wav2rom's fixed Japanese, as wav2rom prints it.
#pragma once
#include <string>

namespace romplan {

// The meaning of the converter's message, a line in romplan's texts to print
// after it: empty in Japanese, and for a message not of the converter's.
const char* converter_meaning(const std::string& message);

}  // namespace romplan
