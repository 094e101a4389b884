// A character code ({\0228}) in the text mode: the character that the code stands for, as a
// Unicode packet. Entered on the numeric keypad under Alt, the system reads a code that begins
// with 0 in the ANSI code page and any other in the OEM code page, each modulo 256; the packet
// carries the same character, and so arrives where the system has no keypad entry at all.
#include "component/output/CharacterCodes.h"
#include "component/output/UnicodePackets.h"
#include "component/text/UnicodeText.h"
#include "winapi/winapi.h"

namespace Typomat {
bool TypeCharacterCode(RunningPush& push, const AnsiString& escape) {
  unsigned value = 0;
  bool anyDigit = false;
  bool ansi = false;
  for (int p = 2; p <= escape.Length(); ++p) {
    const char ch = escape[p];
    if (ch < '0' || ch > '9') continue;
    if (!anyDigit) ansi = ch == '0';
    anyDigit = true;
    value = (value * 10 + static_cast<unsigned>(ch - '0')) % 256;
  }
  if (!anyDigit) return false;
  const char byte = static_cast<char>(value);
  WCHAR wide = 0;
  if (MultiByteToWideChar(ansi ? CP_ACP : CP_OEMCP, 0, &byte, 1, &wide, 1) != 1 || IsControl(wide)) return false;
  SendCharacterPacket(push, wide);
  return true;
}

}  // namespace Typomat
