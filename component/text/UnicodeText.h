// Text beyond the code page. A sequence is single-byte text in the ANSI code page; the Unicode
// entries (TTypomat::PushUtf8, PushUnicode, PushText) take any character. Characters that the
// code page has are handed on as its bytes. In the text mode the others are typed too: each
// stands in the sequence for a byte that the text does not use (a stand-in), and the token
// sender types a stand-in as the packet of its character. The notation only gives meaning to
// ASCII characters, so a stand-in is read as a plain character wherever it is.
//
// A sequence's stand-ins come from the bytes it leaves free. A sequence with more different
// characters than that is cut into stretches, each with stand-ins of its own: between two
// stretches stands a byte (the boundary) that is placed only where the scanner starts a token
// of the outermost level, and the token sender takes it as the sign to read the stand-ins of
// the next stretch.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/AnsiString.h"

namespace Typomat {

class RunningPush;

// C0 and C1 controls and DEL: their effect is their key's (Tab, Enter, Backspace), not a character
// a packet could carry.
constexpr bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// UnicodeDecoding.cpp: text as code points, or where it is not valid.
struct DecodedText {
  std::u32string characters;
  std::size_t invalidAt = 0;  // the first byte or unit (from 1) that is not valid text; 0: valid
};
DecodedText DecodeUtf8(std::string_view text);
// The length of the UTF-8 character at text[at], with the character; 0 when it is not valid.
std::size_t Utf8Character(std::string_view text, std::size_t at, char32_t& character);
DecodedText DecodeUtf16(std::u16string_view text);
// The number of units (1 or 2) of the UTF-16 character at text[at], with the character; a lone
// surrogate is one unit and comes back as itself.
std::size_t Utf16Character(std::u16string_view text, std::size_t at, char32_t& character);
std::u16string EncodeUtf16(std::u32string_view characters);
std::string EncodeUtf8(std::u32string_view characters);
// The character's UTF-8 bytes appended to the text (a surrogate as its three bytes, which no
// decoder takes as text).
void AppendUtf8(std::string& text, char32_t character);

// UnicodeSequence.cpp: a sequence of any characters as the sequence the interpreter reads.
struct StretchCharacters {
  unsigned char byte;
  char32_t character;
};
struct WideSequence {
  AnsiString text;
  unsigned char boundary = 0;                           // 0: one stretch, no boundary
  std::vector<std::vector<StretchCharacters>> stretches;  // the stand-ins of each stretch, in order
  std::size_t refusedAt = 0;  // the character (from 1) that could not be given a stand-in; 0: none
};
// Characters beyond the code page get stand-ins only when beyondCodePage is set; otherwise the
// first of them is refused. maxStandIns limits the stand-ins of one stretch (tests use it to
// force boundaries); 0: as many as the free bytes allow.
WideSequence ToSequence(std::u32string_view sequence, bool beyondCodePage, std::size_t maxStandIns = 0);
// The byte of the code page for the character; -1 when the code page lacks it.
int CodePageByte(char32_t character);

// LiteralText.cpp: a text as the sequence that types it as it stands: the notation's own
// characters in braces, a line break (LF, CR LF or CR) as Enter.
std::u32string LiteralSequence(std::u32string_view text);

// StandIns.cpp: the stand-ins of a push, and what the token sender asks of them. A push of a
// WideSequence reads its stand-ins (a push inside it has its own: none, unless it was started
// with a WideSequence of its own).
struct PushStandIns {
  const WideSequence* sequence = nullptr;  // null: the push has none
  std::size_t stretch = 0;
  std::array<char32_t, 256> meaning{};  // of the stretch being sent; 0: no stand-in
  // Whether the token being sent is the scanner's own text (its stand-ins are typed) rather than
  // a handler's rewrite.
  bool tokenHasStandIns = false;
};
void LoadStandIns(PushStandIns& standIns, const WideSequence& sequence);
// The token is a stretch boundary: the stand-ins of the next stretch apply; nothing is sent.
bool TakeStretchBoundary(RunningPush& push, const AnsiString& token);
// Around a report: the handler sees "?" for every stand-in. A key text it leaves as shown is
// sent with its stand-ins; one it rewrote is sent as the bytes it holds.
class ReportedStandIns {
 public:
  ReportedStandIns(RunningPush& push, AnsiString& keyText);
  ~ReportedStandIns();
  ReportedStandIns(const ReportedStandIns&) = delete;
  ReportedStandIns& operator=(const ReportedStandIns&) = delete;

 private:
  PushStandIns& standIns_;
  AnsiString& keyText_;
  AnsiString original_;
  AnsiString shown_;
};
// A stand-in of the token being sent is typed as its character's packet: true, and the byte is done.
bool TypeStandIn(RunningPush& push, char byte);
// The byte stands in for a character beyond the code page in the stretch being sent.
bool IsStandIn(const RunningPush& push, char byte);

}  // namespace Typomat
