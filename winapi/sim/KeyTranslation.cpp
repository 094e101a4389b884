// What ToUnicodeEx answers: the character a key types on a layout with a given key state,
// German's dead keys included (an accent, then the letter it goes on).
#include <array>
#include <cstdint>

#include "winapi/sim/DesktopState.h"
#include "winapi/sim/Layouts.h"

using namespace sim::detail;

namespace {

bool IsGerman(HKL layout) { return layout == sim::LayoutHandle(sim::Layout::German); }

const LayoutData& LayoutOf(HKL layout) { return DataOf(IsGerman(layout) ? sim::Layout::German : sim::Layout::UsEnglish); }

struct DeadKey {
  BYTE vk;
  bool shift;
  char16_t accent;
};
// German: circumflex on its own key, acute on the key right of ß and grave on that key with Shift.
constexpr std::array<DeadKey, 3> kGermanDeadKeys = {{{0xDC, false, u'^'}, {0xDD, false, u'\u00B4'}, {0xDD, true, u'`'}}};

struct Composition {
  char16_t accent;
  char16_t base;
  char16_t composed;
};
constexpr std::array<Composition, 26> kCompositions = {{
    {u'^', u'a', u'\u00E2'}, {u'^', u'e', u'\u00EA'}, {u'^', u'i', u'\u00EE'}, {u'^', u'o', u'\u00F4'},
    {u'^', u'u', u'\u00FB'}, {u'^', u'A', u'\u00C2'}, {u'^', u'E', u'\u00CA'}, {u'^', u'O', u'\u00D4'},
    {u'\u00B4', u'a', u'\u00E1'}, {u'\u00B4', u'e', u'\u00E9'}, {u'\u00B4', u'i', u'\u00ED'},
    {u'\u00B4', u'o', u'\u00F3'}, {u'\u00B4', u'u', u'\u00FA'}, {u'\u00B4', u'y', u'\u00FD'},
    {u'\u00B4', u'A', u'\u00C1'}, {u'\u00B4', u'E', u'\u00C9'}, {u'\u00B4', u'O', u'\u00D3'},
    {u'`', u'a', u'\u00E0'}, {u'`', u'e', u'\u00E8'}, {u'`', u'i', u'\u00EC'}, {u'`', u'o', u'\u00F2'},
    {u'`', u'u', u'\u00F9'}, {u'`', u'A', u'\u00C0'}, {u'`', u'E', u'\u00C8'}, {u'`', u'O', u'\u00D2'},
    {u'`', u'U', u'\u00D9'},
}};

bool Down(const BYTE* state, int vk) { return (state[vk] & 0x80) != 0; }

// The character of the key with this state, before any dead key is applied; 0 for none.
char16_t CharacterFor(const LayoutData& layout, UINT vk, const BYTE* state) {
  const bool shift = Down(state, VK_SHIFT) || Down(state, VK_LSHIFT) || Down(state, VK_RSHIFT);
  const bool ctrl = Down(state, VK_CONTROL) || Down(state, VK_LCONTROL) || Down(state, VK_RCONTROL);
  const bool alt = Down(state, VK_MENU) || Down(state, VK_LMENU) || Down(state, VK_RMENU);
  if (ctrl && alt) {
    for (const CharacterKey& key : layout.keys)
      if (key.vk == vk) return key.altGr;
    return 0;
  }
  if (alt) return 0;  // no layout here has characters under Alt alone
  if (ctrl) return vk >= 'A' && vk <= 'Z' ? char16_t(vk - 'A' + 1) : 0;
  switch (vk) {
    case VK_BACK: return u'\b';
    case VK_TAB: return u'\t';
    case VK_RETURN: return u'\r';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return u'*';
    case VK_ADD: return u'+';
    case VK_SUBTRACT: return u'-';
    case VK_DIVIDE: return u'/';
    default: break;
  }
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return char16_t(u'0' + vk - VK_NUMPAD0);
  const bool letter = vk >= 'A' && vk <= 'Z';
  const bool capsLock = (state[VK_CAPITAL] & 1) != 0;
  return CharacterOf(layout, BYTE(vk), shift != (letter && capsLock));
}

}  // namespace

// Flag 4 leaves the dead-key state alone, as on Windows 10 and later.
int ToUnicodeEx(UINT wVirtKey, UINT, const BYTE* lpKeyState, LPWSTR pwszBuff, int cchBuff, UINT wFlags, HKL dwhkl) {
  if (lpKeyState == nullptr || pwszBuff == nullptr || cchBuff < 1 || wVirtKey > 0xFF) return 0;
  const bool keepState = (wFlags & 4) != 0;
  char16_t& pending = State().pendingDeadKey;
  const bool german = IsGerman(dwhkl);
  const bool shift = Down(lpKeyState, VK_SHIFT) || Down(lpKeyState, VK_LSHIFT) || Down(lpKeyState, VK_RSHIFT);
  const bool plainOrShift = !Down(lpKeyState, VK_CONTROL) && !Down(lpKeyState, VK_MENU);
  if (german && plainOrShift) {
    for (const DeadKey& dead : kGermanDeadKeys) {
      if (dead.vk != wVirtKey || dead.shift != shift) continue;
      pwszBuff[0] = dead.accent;
      if (!keepState) {
        // A second dead key types both accents and clears the state.
        if (pending != 0) {
          const char16_t first = pending;
          pending = 0;
          pwszBuff[0] = first;
          if (cchBuff < 2) return 1;
          pwszBuff[1] = dead.accent;
          return 2;
        }
        pending = dead.accent;
      }
      return -1;
    }
  }
  const char16_t character = CharacterFor(LayoutOf(dwhkl), wVirtKey, lpKeyState);
  if (character == 0) return 0;  // a key that types nothing leaves the dead key waiting
  if (pending == 0) {
    pwszBuff[0] = character;
    return 1;
  }
  const char16_t accent = pending;
  if (!keepState) pending = 0;
  for (const Composition& c : kCompositions) {
    if (c.accent == accent && c.base == character) {
      pwszBuff[0] = c.composed;
      return 1;
    }
  }
  pwszBuff[0] = accent;
  if (character == u' ') return 1;  // the accent on its own
  if (cchBuff < 2) return 1;
  pwszBuff[1] = character;
  return 2;
}
