// Conversion between the text typomat reads and writes and the single-byte text that the
// component types, in the system's ANSI code page (1252 on the simulated desktop and on a
// Western system). Both builds convert through the platform's own code-page table, so they
// accept and refuse the same characters with the same message. A character the code page
// lacks, or bytes that are not UTF-8, are refused with their position rather than replaced, so
// nothing is typed that the user did not write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

struct ConversionResult {
  std::string text;   // the converted text when error is empty
  std::string error;  // why the text was refused, with its position
};

ConversionResult Utf8ToAnsi(std::string_view utf8);

// Bytes that code page 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) are typed as they
// are but have no character to show.
std::optional<char32_t> CodePage1252ToUnicode(unsigned char byte);

void AppendUtf8(std::string& out, char32_t character);

// A code page 1252 text as UTF-8, with bytes below 0x20, 0x7F and bytes without a character
// written as \xHH.
std::string EscapedUtf8(std::string_view ansi);

// An ANSI text as the terminal shows it. Host build: UTF-8, with control bytes and bytes
// without a character as \xHH. Windows build: the bytes as they are (the ANSI code page).
std::string AnsiToTerminal(std::string_view ansi);

}  // namespace cli
