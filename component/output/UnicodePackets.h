// The character as a Unicode packet (VK_PACKET), whatever the layout; false, with nothing sent,
// for a control character, which only its key types.
#pragma once

namespace Typomat {

class RunningPush;

bool TypePacket(RunningPush& push, char character);
// Any character as a packet (two, one for each UTF-16 unit, beyond U+FFFF).
void SendCharacterPacket(RunningPush& push, char32_t character);

}  // namespace Typomat
