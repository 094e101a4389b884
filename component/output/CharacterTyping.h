// Characters through the current keyboard layout.
#pragma once

namespace Typomat {

class RunningPush;

void TypeChar(RunningPush& push, char character);
void CtrlChord(RunningPush& push, char character, bool release);

// A character that no key types goes as a Unicode packet, but not under a held modifier, where a
// packet is no chord (and Alt with one may open a menu): true when one is held, and the character
// is then recorded as skipped for the push's result.
bool SkippedUnderModifier(RunningPush& push, char32_t character);

}  // namespace Typomat
