// What the extended reading's keys send: a tap of a name of its table, and the keys pressed with
// DOWN, which the push holds until their UP or its end.
//
// A modifier key held so (SHIFT, LSHIFT, RCTRL, ...) holds its latch as well: the characters typed
// meanwhile count it as down and press no Shift of their own, the OnKey report shows it, and no
// release of the latch (a prefix's, a group's end) lets go of it before its UP. Where the latch was
// already down (a prefix's press), the held key takes that press over, and its UP releases it too.
#include <vector>

#include "component/notation/ExtendedNotation.h"
#include "component/output/KeyEvents.h"
#include "component/output/KeyTaps.h"
#include "component/output/LayoutAnswers.h"
#include "component/output/ModifierLatch.h"
#include "component/output/NamedKeys.h"
#include "component/push/RunningPush.h"
#include "component/text/UnicodeText.h"

namespace Typomat {
namespace {

// The latch a modifier key counts for (VK_SHIFT, VK_CONTROL or VK_MENU), or 0.
BYTE ModifierOf(BYTE code) {
  switch (code) {
    case VK_SHIFT: case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_CONTROL: case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_MENU: case VK_LMENU: case VK_RMENU: return VK_MENU;
    default: return 0;
  }
}

bool& LatchOf(BYTE modifier) {
  switch (modifier) {
    case VK_SHIFT: return ShiftHeld;
    case VK_CONTROL: return CtrlHeld;
    default: return AltHeld;
  }
}

// The key's events as the keyboard sends them: a name's own scan code and prefix, or those of the
// virtual key; a character's key as the layout has it. False for a character with no key.
bool ResolveKey(const RunningPush& push, const ExtendedToken& token, HeldKey& key) {
  BYTE code = token.code;
  if (code == 0) {
    // A character beyond the code page ({日 DOWN}) has no key: its byte only stands in for it.
    if (IsStandIn(push, token.character)) return false;
    const CharacterLookup lookup = LookUpCharacter(push, token.character);
    if (lookup.key == -1) return false;
    code = static_cast<BYTE>(lookup.key & 0xFF);
  }
  key.code = code;
  key.modifier = ModifierOf(code);
  BYTE scan = token.scan;
  bool extended = token.extended;
  if (scan == 0) {
    extended = ExtendedKeyScan(code, scan);
    if (!extended) scan = NamedKeyScanCode(push, code);
  }
  key.scan = scan;
  key.flags = extended ? KEYEVENTF_EXTENDEDKEY : 0;
  return true;
}

// A release goes out even for a push that has stopped, unguarded: it only ever lets go.
void SendRelease(RunningPush& push, BYTE code, BYTE scan, DWORD flags) {
  SendKeyEvent(push, code, scan, flags | KEYEVENTF_KEYUP);
}

void Press(RunningPush& push, const HeldKey& resolved) {
  std::vector<HeldKey>& held = push.state.heldKeys;
  for (const HeldKey& key : held)
    if (key.code == resolved.code) return;  // already down
  HeldKey key = resolved;
  if (key.modifier != 0) {
    bool& latch = LatchOf(key.modifier);
    key.tookOverLatch = latch && !HoldsModifier(held, key.modifier);
    // The latch's own press is this key already, unless a side of it is named.
    const bool sided = key.code != key.modifier;
    if (!latch || sided) {
      LookOncePerBatch(push);
      SendKeyEvent(push, key.code, key.scan, key.flags);
    }
    latch = true;
  } else {
    LookOncePerBatch(push);
    SendKeyEvent(push, key.code, key.scan, key.flags);
  }
  held.push_back(key);
}

// Out of the push's state before its event goes, so that nothing lets go of it twice.
void ReleaseHeld(RunningPush& push, std::size_t index) {
  std::vector<HeldKey>& held = push.state.heldKeys;
  const HeldKey key = held[index];
  held.erase(held.begin() + static_cast<std::ptrdiff_t>(index));
  SendRelease(push, key.code, key.scan, key.flags);
  if (key.modifier == 0) return;
  if (key.tookOverLatch && key.code != key.modifier)
    SendRelease(push, key.modifier, NamedKeyScanCode(push, key.modifier), 0);
  if (!HoldsModifier(held, key.modifier)) LatchOf(key.modifier) = false;
}

// A key not held by DOWN is released all the same (a key the user left down, a prefix's Shift).
void Release(RunningPush& push, const HeldKey& resolved) {
  const std::vector<HeldKey>& held = push.state.heldKeys;
  for (std::size_t i = held.size(); i-- > 0;)
    if (held[i].code == resolved.code) return ReleaseHeld(push, i);
  SendRelease(push, resolved.code, resolved.scan, resolved.flags);
  if (resolved.modifier != 0) LatchOf(resolved.modifier) = false;
}

}  // namespace

void SendExtendedKey(RunningPush& push, const ExtendedToken& token) {
  HeldKey key;
  if (!ResolveKey(push, token, key)) return;  // a character that no key of the layout types
  switch (token.form) {
    case ExtendedForm::Key: StrikeKey(push, key.code, key.scan, key.flags); break;
    case ExtendedForm::Down: Press(push, key); break;
    case ExtendedForm::Up: Release(push, key); break;
    default: break;
  }
}

void ReleaseHeldKeys(RunningPush& push) {
  while (!push.state.heldKeys.empty()) ReleaseHeld(push, push.state.heldKeys.size() - 1);
}

std::vector<HeldKey> LetGoOfHeldKeys(RunningPush& push) {
  std::vector<HeldKey> keys = push.state.heldKeys;
  ReleaseHeldKeys(push);
  return keys;
}

void PressHeldKeysAgain(RunningPush& push, const std::vector<HeldKey>& keys) {
  for (const HeldKey& key : keys) Press(push, key);
}

HeldKeysRelease::~HeldKeysRelease() { ReleaseHeldKeys(push_); }

}  // namespace Typomat
