// Conversion between the terminal's UTF-8 and code page 1252, the single-byte text that the
// component types. A character the code page lacks, or bytes that are not UTF-8, are refused
// with their position rather than replaced, so nothing is typed that the user did not write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

struct ConversionResult {
  std::string text;   // the converted text when error is empty
  std::string error;  // why the text was refused, with its position
};

ConversionResult Utf8ToCodePage1252(std::string_view utf8);

// Bytes that code page 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) have no character.
std::optional<char32_t> CodePage1252ToUnicode(unsigned char byte);

void AppendUtf8(std::string& out, char32_t character);

}  // namespace cli
