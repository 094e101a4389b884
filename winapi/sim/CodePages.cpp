// Looking characters up in the code pages, and the ANSI and OEM code pages of the desktop.
#include "winapi/sim/CodePages.h"

#include "winapi/sim/DesktopState.h"

namespace sim::detail {

// Without extern, a const array at namespace scope would have internal linkage and would need its
// values here.
extern const char16_t kCp1252Upper[128];
extern const char16_t kCp437Upper[128];
extern const char16_t kCp850Upper[128];

namespace {
const CodePage kCp1252{1252, kCp1252Upper};
const CodePage kCp437{437, kCp437Upper};
const CodePage kCp850{850, kCp850Upper};
}  // namespace

const CodePage& AnsiCodePage() { return kCp1252; }

const CodePage& OemCodePage() {
  // Worked out on each call, so a new SetLayout counts at once. A layout given to one thread by
  // SetThreadLayout does not change the answer.
  return State().layout == Layout::German ? kCp850 : kCp437;
}

const CodePage* FindCodePage(UINT codePage) {
  switch (codePage) {
    case CP_ACP: return &AnsiCodePage();
    case CP_OEMCP: return &OemCodePage();
    case 1252: return &kCp1252;
    case 437: return &kCp437;
    case 850: return &kCp850;
    default: return nullptr;
  }
}

char16_t ToUnicode(const CodePage& page, BYTE byte) {
  return byte < 0x80 ? char16_t(byte) : page.upperHalf[byte - 0x80];
}

std::optional<BYTE> FromUnicode(const CodePage& page, char16_t character) {
  if (character < 0x80) return BYTE(character);
  // Index i stands for byte 0x80 + i, so a match at index 5 gives 0x85; the lowest byte wins if a
  // character occurs twice.
  for (int i = 0; i < 128; ++i)
    if (page.upperHalf[i] == character) return BYTE(0x80 + i);
  return std::nullopt;
}

}  // namespace sim::detail

UINT GetACP() { return sim::detail::AnsiCodePage().number; }
UINT GetOEMCP() { return sim::detail::OemCodePage().number; }
