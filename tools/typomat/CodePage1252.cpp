/*
 * Converts between UTF-8 and code page 1252 with a table of its own rather than the system's.
 * Utf8ToCodePage1252 decodes one character at a time, looks up its byte and stops at the first
 * failure. CodePage1252ToUnicode and AppendUtf8 serve the way back, one character per call.
 */
#include "tools/typomat/CodePage1252.h"

#include <array>
#include <cstdio>

namespace cli {

namespace {

// 0x80..0x9F; 0 marks a byte without a character. 0xA0..0xFF equal their Unicode code points.
constexpr std::array<char16_t, 32> UpperControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       //
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<unsigned char> UnicodeToCodePage1252(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
    return static_cast<unsigned char>(character);
  // The index gives the byte: U+2122 stands at 25, so it becomes 0x99. U+0080 to U+009F are not in
  // the table and get no byte.
  for (std::size_t i = 0; i < UpperControlRange.size(); ++i)
    if (UpperControlRange[i] != 0 && UpperControlRange[i] == character)
      return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// Decodes one UTF-8 character at text[at]; gives its length, or 0 when the bytes are not UTF-8
// (truncated, overlong, a surrogate or beyond U+10FFFF).
std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& character) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length;
  char32_t minimum;
  if (lead < 0x80) {
    character = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, character = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, character = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, character = lead & 0x07;
  } else {
    // Continuation bytes cannot lead, 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 and
    // up would pass U+10FFFF.
    return 0;
  }
  // Must precede the loop, which reads length - 1 bytes past the lead.
  if (text.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    character = (character << 6) | (next & 0x3F);
  }
  // The lead alone doesn't rule these out: E0 80 80 decodes to 0, below its minimum of 0x800, and
  // F4 90 80 80 to 0x110000.
  if (character < minimum || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
    return 0;
  return length;
}

}  // namespace

ConversionResult Utf8ToCodePage1252(std::string_view utf8) {
  ConversionResult result;
  result.text.reserve(utf8.size());
  std::size_t characterNumber = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    ++characterNumber;
    char32_t character = 0;
    const std::size_t length = DecodeUtf8(utf8, at, character);
    char reason[160];
    if (length == 0) {
      std::snprintf(reason, sizeof reason, "not UTF-8 at byte %zu", at + 1);
      // The text converted so far stays in the result, so callers must look at error before using
      // it.
      result.error = reason;
      return result;
    }
    const auto byte = UnicodeToCodePage1252(character);
    if (!byte) {
      std::snprintf(reason, sizeof reason,
                    "character %zu (U+%04X, byte %zu) is not in code page 1252", characterNumber,
                    static_cast<unsigned>(character), at + 1);
      result.error = reason;
      return result;
    }
    result.text += static_cast<char>(*byte);
    at += length;
  }
  return result;
}

std::optional<char32_t> CodePage1252ToUnicode(unsigned char byte) {
  // Only 0x80 to 0x9F differ from Unicode; there 0x80 gives U+20AC, while 0x81 has a zero entry
  // and gives none.
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char16_t character = UpperControlRange[byte - 0x80];
  if (character == 0) return std::nullopt;
  return character;
}

// Doesn't check its argument, so the caller must pass a code point up to U+10FFFF that is no
// surrogate. U+00E9 takes the two-byte branch and becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace cli
