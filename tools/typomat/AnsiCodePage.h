// Conversion between the UTF-8 that typomat reads and writes and the single-byte text that the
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

// The character that one byte of the ANSI code page stands for, by the platform's table. The
// bytes that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90 and 0x9D in code page 1252)
// are typed as they are but have no character: none.
std::optional<char32_t> AnsiByteToUnicode(unsigned char byte);

// UTF-16 as the system hands it over (window titles, the wide command line). A lone surrogate,
// which no code page has, comes out as bytes that Utf8ToAnsi refuses as not UTF-8.
std::string Utf16ToUtf8(std::u16string_view text);

// An ANSI text as UTF-8, with bytes below 0x20, 0x7F and bytes without a character written as
// \xHH, so that every byte shows on one line.
std::string EscapedUtf8(std::string_view ansi);

}  // namespace cli
