// Decodes the key events of the log back into the text that the windows receive, each key read
// with the layout of its window's thread, so that tests can read what a sequence typed.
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

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += char(c);
  } else if (c < 0x800) {
    text += char(0xC0 | (c >> 6));
    text += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += char(0xE0 | (c >> 12));
    text += char(0x80 | ((c >> 6) & 0x3F));
    text += char(0x80 | (c & 0x3F));
  } else {
    text += char(0xF0 | (c >> 18));
    text += char(0x80 | ((c >> 12) & 0x3F));
    text += char(0x80 | ((c >> 6) & 0x3F));
    text += char(0x80 | (c & 0x3F));
  }
}

// Packets arrive one UTF-16 unit each: a character beyond U+FFFF is a high surrogate's packet
// followed by a low one's.
class PacketText {
 public:
  void Unit(std::string& text, char16_t unit) {
    if (unit >= 0xDC00 && unit <= 0xDFFF && high_ != 0) {
      AppendUtf8(text, 0x10000 + ((char32_t(high_) - 0xD800) << 10) + (unit - 0xDC00));
      high_ = 0;
    } else if (unit >= 0xD800 && unit <= 0xDBFF) {
      high_ = unit;
    } else {
      AppendUtf8(text, unit);
    }
  }

 private:
  char16_t high_ = 0;
};

}  // namespace

std::string TypedText() {
  bool shift = false, ctrl = false, alt = false;
  std::string text;
  PacketText packets;
  for (const auto& event : Log()) {
    if (event.kind != EventKind::KeyDown && event.kind != EventKind::KeyUp) continue;
    const bool down = event.kind == EventKind::KeyDown;
    const BYTE vk = event.vk;
    if (IsShift(vk)) { shift = down; continue; }
    if (IsCtrl(vk)) { ctrl = down; continue; }
    if (IsAlt(vk)) { alt = down; continue; }
    if (!down) continue;
    if (event.taking != Taking::AsSent && event.window == nullptr) continue;  // waiting, or reached no window
    const detail::CharacterKey* key = detail::KeyOf(detail::DataOf(event.layout), vk);
    if (ctrl && alt) {  // AltGr
      if (key != nullptr && key->altGr != 0) AppendUtf8(text, key->altGr);
      continue;
    }
    if (ctrl || alt) continue;
    if (vk == VK_PACKET) { packets.Unit(text, event.character); continue; }
    if (vk == VK_RETURN) { text += '\n'; continue; }
    if (vk == VK_TAB) { text += '\t'; continue; }
    if (char c = KeypadCharacter(vk, shift)) { text += c; continue; }
    if (key == nullptr) continue;
    const bool upper = event.capsLock && detail::FollowsCapsLock(*key) ? !shift : shift;
    if (char16_t c = upper ? key->shifted : key->plain) AppendUtf8(text, c);
  }
  return text;
}

}  // namespace sim
