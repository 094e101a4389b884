#include "tools/typomat/AnsiCodePage.h"

#include <cstdio>

#include "winapi/winapi.h"

namespace cli {

namespace {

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
    return 0;
  }
  if (text.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return 0;
    character = (character << 6) | (next & 0x3F);
  }
  if (character < minimum || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
    return 0;
  return length;
}

// The one byte that stands for exactly this character in the ANSI code page, by the platform's
// table; none when the code page lacks it (no best-fit look-alike is taken).
std::optional<unsigned char> UnicodeToAnsi(char32_t character) {
  WCHAR units[2];
  int count = 1;
  if (character >= 0x10000) {
    units[0] = static_cast<WCHAR>(0xD800 + ((character - 0x10000) >> 10));
    units[1] = static_cast<WCHAR>(0xDC00 + ((character - 0x10000) & 0x3FF));
    count = 2;
  } else {
    units[0] = static_cast<WCHAR>(character);
  }
  char bytes[8];
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units, count, bytes, sizeof bytes, nullptr,
                                       &usedDefault);
  if (size != 1 || usedDefault) return std::nullopt;
  return static_cast<unsigned char>(bytes[0]);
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
    const std::size_t length = DecodeUtf8(utf8, at, character);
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

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i];
    const bool pair = character >= 0xD800 && character <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                      text[i + 1] <= 0xDFFF;
    if (pair) character = 0x10000 + ((character - 0xD800) << 10) + (text[++i] - 0xDC00);
    AppendUtf8(utf8, character);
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
      AppendUtf8(out, *character);
    }
  }
  return out;
}

}  // namespace cli
