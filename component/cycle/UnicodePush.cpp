// The Unicode entries of TTypomat: a sequence in UTF-8 or UTF-16, and a text typed as it
// stands. Each is checked whole before anything is typed: text that is not valid, or a
// character beyond the code page outside the text mode (unless PacketsBeyondCodePage), refuses
// the push (peRefused).
#include "component/Typomat.h"
#include "component/text/UnicodeText.h"

HWND TTypomat::PushUtf8(std::string_view sequence) {
  const Typomat::DecodedText decoded = Typomat::DecodeUtf8(sequence);
  return PushCharacters(decoded.characters, decoded.invalidAt);
}

HWND TTypomat::PushUnicode(std::u16string_view sequence) {
  const Typomat::DecodedText decoded = Typomat::DecodeUtf16(sequence);
  return PushCharacters(decoded.characters, decoded.invalidAt);
}

HWND TTypomat::PushText(std::u16string_view text) { return PushLiteral(Typomat::DecodeUtf16(text)); }

HWND TTypomat::PushTextUtf8(std::string_view text) { return PushLiteral(Typomat::DecodeUtf8(text)); }

HWND TTypomat::PushLiteral(const Typomat::DecodedText& decoded) {
  if (decoded.invalidAt != 0) return RefusePush(decoded.invalidAt, 0);
  // Refused where the user wrote it, not where its escaped form has it.
  if (!FSendText && !FPacketsBeyondCodePage)
    for (std::size_t i = 0; i < decoded.characters.size(); ++i)
      if (Typomat::CodePageByte(decoded.characters[i]) < 0) return RefusePush(i + 1, decoded.characters[i]);
  return PushCharacters(Typomat::LiteralSequence(decoded.characters), 0);
}

HWND TTypomat::PushCharacters(std::u32string_view sequence, std::size_t invalidAt) {
  if (invalidAt != 0) return RefusePush(invalidAt, 0);
  const Typomat::WideSequence converted = Typomat::ToSequence(sequence, FSendText || FPacketsBeyondCodePage);
  if (converted.refusedAt != 0) return RefusePush(converted.refusedAt, sequence[converted.refusedAt - 1]);
  return PushSequence(converted.text, converted.stretches.empty() ? nullptr : &converted);
}

HWND TTypomat::RefusePush(std::size_t at, char32_t character) {
  TPushResult result{peRefused, 0};
  result.RefusedAt = static_cast<int>(at);
  result.RefusedCharacter = character;
  return EndPush(result, nullptr);
}

HWND TTypomat::RefuseToken(std::size_t at) {
  TPushResult result{peRefused, 0};
  result.RefusedAt = static_cast<int>(at);
  result.RefusedToken = true;
  return EndPush(result, nullptr);
}
