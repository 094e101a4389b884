// Writing typomat's UTF-8 output. A Windows console shows text in its own code page, so there
// the text goes to the console as wide characters; a file or a pipe gets the UTF-8 bytes.
#pragma once

#include <cstdio>
#include <string>

namespace cli {

void WriteUtf8(std::FILE* stream, const std::string& text);

}  // namespace cli
