// Characters as Unicode packets: the system hands the window the character itself, as the
// virtual key VK_PACKET, with no key of the layout involved.
#include "component/KeystrokeOutput.h"

namespace Typomat {
namespace {

// C0 and C1 controls and DEL: their effect is their key's (Tab, Enter, Backspace), not a
// character a packet could carry.
bool IsControl(WCHAR c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

bool TypePacket(char character) {
  WCHAR wide = 0;
  if (MultiByteToWideChar(CP_ACP, 0, &character, 1, &wide, 1) != 1 || IsControl(wide)) return false;
  RefocusTarget();
  INPUT inputs[2] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = static_cast<WORD>(wide);
    input.ki.dwFlags = KEYEVENTF_UNICODE;
  }
  inputs[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
  return true;
}

}  // namespace Typomat
