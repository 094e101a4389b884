#include "tools/typomat/AnsiCodePage.h"

#include <cstdio>

#include "component/text/UnicodeText.h"
#include "winapi/winapi.h"

namespace cli {

namespace {

// The one byte that stands for exactly this character in the ANSI code page, by the platform's
// table; none when the code page lacks it (no best-fit look-alike is taken).
std::optional<unsigned char> UnicodeToAnsi(char32_t character) {
  const int byte = Typomat::CodePageByte(character);
  if (byte < 0) return std::nullopt;
  return static_cast<unsigned char>(byte);
}

}  // namespace

ConversionResult Utf8ToAnsi(std::string_view utf8) {
  ConversionResult result;
  result.text.reserve(utf8.size());
  std::size_t characterNumber = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    ++characterNumber;
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80) {  // ASCII is the same in every ANSI code page; most text is only that
      result.text += static_cast<char>(lead);
      ++at;
      continue;
    }
    char32_t character = 0;
    const std::size_t length = Typomat::Utf8Character(utf8, at, character);
    char reason[160];
    if (length == 0) {
      std::snprintf(reason, sizeof reason, "not UTF-8 at byte %zu", at + 1);
      result.error = reason;
      return result;
    }
    const auto byte = UnicodeToAnsi(character);
    if (!byte) {
      std::snprintf(reason, sizeof reason, "character %zu (U+%04X) is not in code page %u", characterNumber,
                    static_cast<unsigned>(character), static_cast<unsigned>(GetACP()));
      result.error = reason;
      return result;
    }
    result.text += static_cast<char>(*byte);
    at += length;
  }
  return result;
}

std::optional<char32_t> AnsiByteToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  const char narrow = static_cast<char>(byte);
  WCHAR wide = 0;
  if (MultiByteToWideChar(CP_ACP, 0, &narrow, 1, &wide, 1) != 1) return std::nullopt;
  // The code page's undefined bytes come back as the C1 control of the same value.
  if (wide >= 0x80 && wide <= 0x9F) return std::nullopt;
  return static_cast<char32_t>(wide);
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    char32_t character = 0;
    at += Typomat::Utf16Character(text, at, character);
    Typomat::AppendUtf8(utf8, character);
  }
  return utf8;
}

std::string EscapedUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (const char c : ansi) {
    const auto byte = static_cast<unsigned char>(c);
    const auto character = AnsiByteToUnicode(byte);
    if (byte < 0x20 || byte == 0x7F || !character) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      Typomat::AppendUtf8(out, *character);
    }
  }
  return out;
}

}  // namespace cli
