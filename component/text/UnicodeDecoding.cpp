// UTF-8 and UTF-16 as code points. Text that is not valid (a truncated or overlong UTF-8
// sequence, a surrogate encoded in UTF-8, a lone surrogate in UTF-16, beyond U+10FFFF) is
// refused at the byte or unit where it stops being text, never replaced.
#include "component/text/UnicodeText.h"

namespace Typomat {

namespace {

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The text character by character: next gives the length of the one at a position, 0 where the
// text stops being valid.
template <class Text, class Next>
DecodedText Decode(Text text, Next next) {
  DecodedText decoded;
  decoded.characters.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    char32_t character = 0;
    const std::size_t length = next(text, at, character);
    if (length == 0) {
      decoded.invalidAt = at + 1;
      return decoded;
    }
    decoded.characters += character;
    at += length;
  }
  return decoded;
}

}  // namespace

std::size_t Utf8Character(std::string_view text, std::size_t at, char32_t& character) {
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
  if (character < minimum || character > 0x10FFFF || IsSurrogate(character)) return 0;
  return length;
}

std::size_t Utf16Character(std::u16string_view text, std::size_t at, char32_t& character) {
  character = text[at];
  if (character >= 0xD800 && character <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
      text[at + 1] <= 0xDFFF) {
    character = 0x10000 + ((character - 0xD800) << 10) + (text[at + 1] - 0xDC00);
    return 2;
  }
  return 1;
}

DecodedText DecodeUtf8(std::string_view text) { return Decode(text, Utf8Character); }

DecodedText DecodeUtf16(std::u16string_view text) {
  return Decode(text, [](std::u16string_view units, std::size_t at, char32_t& character) {
    const std::size_t length = Utf16Character(units, at, character);
    return IsSurrogate(character) ? 0 : length;
  });
}

std::u16string EncodeUtf16(std::u32string_view characters) {
  std::u16string text;
  text.reserve(characters.size());
  for (const char32_t c : characters) {
    if (c >= 0x10000) {
      text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      text += static_cast<char16_t>(c);
    }
  }
  return text;
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  text.reserve(characters.size());
  for (const char32_t c : characters) AppendUtf8(text, c);
  return text;
}

}  // namespace Typomat
