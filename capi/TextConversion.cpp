#include "capi/TextConversion.h"

#include "component/text/UnicodeText.h"
#include "winapi/winapi.h"

namespace capi {

std::string AnsiToUtf8(const AnsiString& text) {
  std::u32string characters;
  characters.reserve(text.Length());
  for (const char byte : std::string_view(text.c_str(), static_cast<std::size_t>(text.Length()))) {
    WCHAR wide = static_cast<unsigned char>(byte);
    if (wide >= 0x80) MultiByteToWideChar(CP_ACP, 0, &byte, 1, &wide, 1);
    characters += static_cast<char32_t>(wide);
  }
  return Typomat::EncodeUtf8(characters);
}

std::optional<std::string> Utf8ToAnsi(std::string_view utf8) {
  const Typomat::DecodedText decoded = Typomat::DecodeUtf8(utf8);
  if (decoded.invalidAt != 0) return std::nullopt;
  std::string ansi;
  ansi.reserve(decoded.characters.size());
  for (const char32_t character : decoded.characters) {
    const int byte = Typomat::CodePageByte(character);
    if (byte < 0) return std::nullopt;
    ansi += static_cast<char>(byte);
  }
  return ansi;
}

}  // namespace capi
