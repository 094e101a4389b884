// Decodes the key events of the log back into the text that a window on the US English layout
// receives, so that tests can read what a sequence typed.
#include "winapi/sim/DesktopState.h"
#include "winapi/sim/Layouts.h"

namespace sim {
namespace {

bool IsShift(BYTE vk) { return vk == VK_SHIFT || vk == 0xA0 || vk == 0xA1; }
bool IsCtrl(BYTE vk) { return vk == VK_CONTROL || vk == 0xA2 || vk == 0xA3; }
bool IsAlt(BYTE vk) { return vk == VK_MENU || vk == 0xA4 || vk == 0xA5; }

// The keypad types its characters with Num Lock on; with Shift its digits act as cursor keys.
char KeypadCharacter(BYTE vk, bool shift) {
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return shift ? 0 : char('0' + vk - VK_NUMPAD0);
  switch (vk) {
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DIVIDE: return '/';
    case VK_DECIMAL: return shift ? 0 : '.';
    default: return 0;
  }
}

// One UTF-16 unit of the Basic Multilingual Plane, which holds every character of the
// single-byte code pages.
void AppendUtf8(std::string& text, char16_t c) {
  if (c < 0x80) {
    text += char(c);
  } else if (c < 0x800) {
    text += char(0xC0 | (c >> 6));
    text += char(0x80 | (c & 0x3F));
  } else {
    text += char(0xE0 | (c >> 12));
    text += char(0x80 | ((c >> 6) & 0x3F));
    text += char(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string TypedText() {
  const auto& us = detail::DataOf(Layout::UsEnglish);
  bool shift = false, ctrl = false, alt = false;
  std::string text;
  for (const auto& event : Log()) {
    if (event.kind != EventKind::KeyDown && event.kind != EventKind::KeyUp) continue;
    const bool down = event.kind == EventKind::KeyDown;
    const BYTE vk = event.vk;
    if (IsShift(vk)) { shift = down; continue; }
    if (IsCtrl(vk)) { ctrl = down; continue; }
    if (IsAlt(vk)) { alt = down; continue; }
    if (!down || ctrl || alt) continue;
    if (vk == VK_PACKET) { AppendUtf8(text, event.character); continue; }
    if (vk == VK_RETURN) { text += '\n'; continue; }
    if (vk == VK_TAB) { text += '\t'; continue; }
    if (char c = KeypadCharacter(vk, shift)) { text += c; continue; }
    // Every character of the US layout is ASCII, so the UTF-16 unit is the byte.
    if (char16_t c = detail::CharacterOf(us, vk, shift)) text += char(c);
  }
  return text;
}

}  // namespace sim
