// The single-byte code pages of the simulated desktop: 1252 (ANSI), 437 and 850 (OEM).
#pragma once

#include <optional>

#include "winapi/winapi.h"

namespace sim::detail {

struct CodePage {
  UINT number;
  const char16_t* upperHalf;  // bytes 0x80..0xFF; the lower half is ASCII
};

// The code page that CodePage names (CP_ACP and CP_OEMCP resolved); null for one we lack.
const CodePage* FindCodePage(UINT codePage);
const CodePage& AnsiCodePage();
const CodePage& OemCodePage();  // follows the keyboard layout

char16_t ToUnicode(const CodePage& page, BYTE byte);
// The byte that stands for exactly this character; none when the page lacks it.
std::optional<BYTE> FromUnicode(const CodePage& page, char16_t character);

}  // namespace sim::detail
