// Character typing: the key and the Shift, Ctrl and Alt that the current keyboard layout
// needs for a character, pressed only where the system does not already hold them.
#include "component/KeystrokeOutput.h"

namespace Typomat {
namespace {

constexpr DWORD NoOemAnswer = 0xFFFFFFFFu;
constexpr int NeedShift = 1;
constexpr int NeedCtrl = 2;
constexpr int NeedAlt = 4;

// OemKeyScan reads its byte in the OEM code page, where a byte from 128 up may stand for
// another character than in the ANSI code page (cp1252 0xFC 'u-umlaut' is cp850 0xFC
// superscript three). So it is asked about the same character, translated; a character that
// the OEM code page lacks, or has only as a best fit, gets no answer.
DWORD OemLookup(char character) {
  unsigned char byte = static_cast<unsigned char>(character);
  if (byte < 128) return OemKeyScan(byte);
  WCHAR wide = 0;
  if (MultiByteToWideChar(CP_ACP, 0, &character, 1, &wide, 1) != 1) return NoOemAnswer;
  char oem = 0;
  BOOL usedDefault = FALSE;
  if (WideCharToMultiByte(CP_OEMCP, WC_NO_BEST_FIT_CHARS, &wide, 1, &oem, 1, nullptr, &usedDefault) != 1 ||
      usedDefault)
    return NoOemAnswer;
  return OemKeyScan(static_cast<unsigned char>(oem));
}

}  // namespace

void TypeChar(char character) {
  SHORT keyResult = VkKeyScanA(character);
  DWORD oemResult = OemLookup(character);

  int needs;
  BYTE scan;
  if (oemResult != NoOemAnswer) {
    needs = static_cast<int>((oemResult >> 16) & 0x7);
    scan = static_cast<BYTE>(oemResult & 0xFF);
  } else {
    needs = (static_cast<unsigned short>(keyResult) >> 8) & 0x7;
    scan = static_cast<BYTE>(keyResult & 0xFF);
  }
  // A character the layout has no key for still arrives, as a packet.
  if (keyResult == -1) {
    TypePacket(character);
    return;
  }

  CapsLockOffBeforeCharacter();
  bool shift = (needs & NeedShift) && !ShiftHeld;
  bool ctrl = (needs & NeedCtrl) && !CtrlHeld;
  bool alt = (needs & NeedAlt) && !AltHeld;

  if (shift) PressShift();
  if (ctrl) PressCtrl();
  if (alt) PressAlt();
  StrikeKey(keyResult & 0xFF, scan);
  // Same order as the presses, not the reverse.
  if (shift) ReleaseShift();
  if (ctrl) ReleaseCtrl();
  if (alt) ReleaseAlt();
}

void TypeText(const AnsiString& text) {
  for (int position = 1; position <= text.Length(); ++position) TypeChar(text[position]);
}

void CtrlChord(char character, bool release) {
  PressCtrl();
  TypeChar(character);
  if (release) ReleaseCtrl();
}

}  // namespace Typomat
