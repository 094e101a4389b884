// Character typing: the key and the Shift, Ctrl and Alt that the current keyboard layout
// needs for a character, pressed only where the system does not already hold them; a
// character's events go out as one batch.
#include "component/output/CapsLock.h"
#include "component/output/CharacterTyping.h"
#include "component/output/KeyEvents.h"
#include "component/output/KeyTaps.h"
#include "component/output/LayoutAnswers.h"
#include "component/output/ModifierLatch.h"
#include "component/output/UnicodePackets.h"
#include "component/push/RunningPush.h"

namespace Typomat {
namespace {

constexpr int NeedShift = 1;
constexpr int NeedCtrl = 2;
constexpr int NeedAlt = 4;

// What the key types under Shift alone on the push's layout; 0 where that is no single
// character (a dead key, a control character).
WCHAR CharacterUnderShift(const RunningPush& push, BYTE virtualKey, BYTE scanCode) {
  BYTE keys[256] = {};
  keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
  WCHAR units[4] = {};
  // Flag 4: the thread's dead-key state is left as it is.
  const int count = ToUnicodeEx(virtualKey, scanCode, keys, units, 4, 4, TypingLayout(push));
  return count == 1 && units[0] >= 0x20 && units[0] != 0x7F ? units[0] : 0;
}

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

  // In the background a character under Shift alone goes as the character itself: the target
  // would translate its key with the key state of the moment, which the user's keys change.
  if (push.state.background && ShiftHeld && !CtrlHeld && !AltHeld && (needs & ~NeedShift) == 0) {
    const WCHAR shifted = CharacterUnderShift(push, static_cast<BYTE>(keyResult & 0xFF), scan);
    if (shifted != 0) {
      SendCharacterPacket(push, shifted);
      return;
    }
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
  std::vector<TSkippedCharacter>& skipped = push.state.skipped;
  const TSkippedCharacter skip{character, LatchedShiftState()};
  for (const TSkippedCharacter& earlier : skipped)
    if (earlier == skip) return true;
  skipped.push_back(skip);
  return true;
}

void CtrlChord(RunningPush& push, char character, bool release) {
  const KeyBatch batch(push);
  PressCtrl(push);
  TypeChar(push, character);
  if (release) ReleaseCtrl(push);
}

}  // namespace Typomat
