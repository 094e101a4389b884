// Characters as Unicode packets: the system hands the window the character itself, as the
// virtual key VK_PACKET, with no key of the layout involved.
#include "component/background/BackgroundKeys.h"
#include "component/guard/KeyArrival.h"
#include "component/output/KeyEvents.h"
#include "component/output/KeyTaps.h"
#include "component/output/UnicodePackets.h"
#include "component/push/RunningPush.h"
#include "component/text/UnicodeText.h"

namespace Typomat {
bool TypePacket(RunningPush& push, char character) {
  WCHAR wide = 0;
  if (MultiByteToWideChar(CP_ACP, 0, &character, 1, &wide, 1) != 1 || IsControl(wide)) return false;
  SendCharacterPacket(push, wide);
  return true;
}

// A character beyond U+FFFF goes as its two UTF-16 units, which the window receives as one
// character; its events go in one batch, after one look. Watched, the second unit's press is the
// packet key pressed again: the first unit's release goes in a call of its own (in one with that
// press, the key state would read the first press as the second's), and the second press waits
// for it to be taken and goes only while the push's window is still in front, as any key pressed
// again does; otherwise the push stops between the two.
void SendCharacterPacket(RunningPush& push, char32_t character) {
  WCHAR units[2] = {static_cast<WCHAR>(character), 0};
  UINT count = 1;
  if (character >= 0x10000) {
    units[0] = static_cast<WCHAR>(0xD800 + ((character - 0x10000) >> 10));
    units[1] = static_cast<WCHAR>(0xDC00 + ((character - 0x10000) & 0x3FF));
    count = 2;
  }
  const KeyBatch batch(push);
  LookOncePerBatch(push);
  if (push.state.background) {
    for (UINT u = 0; u < count; ++u) PostCharacter(push, units[u]);
    return;
  }
  for (UINT u = 0; u < count; ++u) {
    if (u > 0 && WatchingKeyPresses(push)) FlushKeyBatch(push);
    SendKeyEvent(push, 0, units[u], KEYEVENTF_UNICODE);
    HoldThenRelease(push, [&] { SendKeyEvent(push, 0, units[u], KEYEVENTF_UNICODE | KEYEVENTF_KEYUP); });
  }
}

}  // namespace Typomat
