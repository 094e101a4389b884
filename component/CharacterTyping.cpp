// Character typing: the key and the Shift, Ctrl and Alt that the current keyboard layout
// needs for a character, pressed only where the system does not already hold them; a
// character's events go out as one batch.
#include "component/KeystrokeOutput.h"
#include "component/RunningPush.h"

namespace Typomat {
namespace {

constexpr int NeedShift = 1;
constexpr int NeedCtrl = 2;
constexpr int NeedAlt = 4;

}  // namespace

void TypeChar(RunningPush& push, char character) {
  const KeyBatch batch(push);
  const CharacterLookup lookup = LookUpCharacter(push, character);
  const SHORT keyResult = lookup.key;
  const DWORD oemResult = lookup.oem;

  int needs;
  BYTE scan;
  if (oemResult != NoOemAnswer) {
    needs = static_cast<int>((oemResult >> 16) & 0x7);
    scan = static_cast<BYTE>(oemResult & 0xFF);
  } else {
    needs = (static_cast<unsigned short>(keyResult) >> 8) & 0x7;
    scan = static_cast<BYTE>(keyResult & 0xFF);
  }
  // A character the layout has no key for still arrives, as a packet; but not under a held
  // modifier, where the packet would be no chord (and Alt with it may open a menu).
  if (keyResult == -1) {
    WCHAR wide = 0;
    if (MultiByteToWideChar(CP_ACP, 0, &character, 1, &wide, 1) == 1 && SkippedUnderModifier(push, wide)) return;
    TypePacket(push, character);
    return;
  }

  CapsLockOffBeforeCharacter(push);
  bool shift = (needs & NeedShift) && !ShiftHeld;
  bool ctrl = (needs & NeedCtrl) && !CtrlHeld;
  bool alt = (needs & NeedAlt) && !AltHeld;

  if (shift) PressShift(push);
  if (ctrl) PressCtrl(push);
  if (alt) PressAlt(push);
  StrikeKey(push, keyResult & 0xFF, scan);
  // Same order as the presses, not the reverse.
  if (shift) ReleaseShift(push);
  if (ctrl) ReleaseCtrl(push);
  if (alt) ReleaseAlt(push);
}

bool SkippedUnderModifier(RunningPush& push, char32_t character) {
  if (!ShiftHeld && !CtrlHeld && !AltHeld) return false;
  TShiftState held;
  if (ShiftHeld) held << ssShift;
  if (CtrlHeld) held << ssCtrl;
  if (AltHeld) held << ssAlt;
  std::vector<TSkippedCharacter>& skipped = push.state.skipped;
  const TSkippedCharacter skip{character, held};
  for (const TSkippedCharacter& earlier : skipped)
    if (earlier == skip) return true;
  skipped.push_back(skip);
  return true;
}

void TypeText(RunningPush& push, const AnsiString& text) {
  for (int position = 1; position <= text.Length(); ++position) TypeChar(push, text[position]);
}

void CtrlChord(RunningPush& push, char character, bool release) {
  const KeyBatch batch(push);
  PressCtrl(push);
  TypeChar(push, character);
  if (release) ReleaseCtrl(push);
}

}  // namespace Typomat
