// What the keyboard layout of the thread being typed into answers: the key and the OEM lookup
// of a character, the scan code of a named key. A layout's answers cannot change, so each is
// asked once and kept in a table of that layout's own (keyed by its handle); a long text asks
// the system at most once per distinct character.
#include <array>
#include <memory>
#include <vector>

#include "component/output/LayoutAnswers.h"
#include "component/push/RunningPush.h"

namespace Typomat {
namespace {

constexpr std::size_t kMostLayoutsKept = 8;  // a system has a few; more start the tables over

struct LayoutTable {
  explicit LayoutTable(HKL handle) : layout(handle) {}
  HKL layout;
  std::array<bool, 256> characterKnown{};
  std::array<CharacterLookup, 256> characters{};
  std::array<bool, 256> scanKnown{};
  std::array<BYTE, 256> scans{};
};

// The system's answers, which no push changes: kept for every push of the module.
struct LayoutTables {
  std::vector<std::unique_ptr<LayoutTable>> tables;
  LayoutTable* lastUsed = nullptr;
} kept;

LayoutTable& TableOf(HKL layout) {
  if (kept.lastUsed != nullptr && kept.lastUsed->layout == layout) return *kept.lastUsed;
  for (const auto& table : kept.tables)
    if (table->layout == layout) return *(kept.lastUsed = table.get());
  if (kept.tables.size() >= kMostLayoutsKept) kept.tables.clear();
  kept.tables.push_back(std::make_unique<LayoutTable>(layout));
  return *(kept.lastUsed = kept.tables.back().get());
}

// What OemKeyScan answers, through the given layout: it reads its byte in the OEM code page,
// where a byte from 128 up may stand for another character than in the ANSI code page (cp1252
// 0xFC u-umlaut is cp850 0xFC superscript three), and answers with the key of that character
// and the key's scan code. So the lookup is of the same character: one that the OEM code page
// lacks, or has only as a best fit, gets no answer; otherwise it is the key lookup's shift
// state with the scan code of its key, or no answer when the key has none.
DWORD OemLookup(char character, SHORT key, HKL layout) {
  if (static_cast<unsigned char>(character) >= 128) {
    WCHAR wide = 0;
    if (MultiByteToWideChar(CP_ACP, 0, &character, 1, &wide, 1) != 1) return NoOemAnswer;
    char oem = 0;
    BOOL usedDefault = FALSE;
    if (WideCharToMultiByte(CP_OEMCP, WC_NO_BEST_FIT_CHARS, &wide, 1, &oem, 1, nullptr, &usedDefault) != 1 ||
        usedDefault)
      return NoOemAnswer;
  }
  if (key == -1) return NoOemAnswer;
  const auto bits = static_cast<unsigned short>(key);
  const UINT scan = MapVirtualKeyExA(bits & 0xFFu, MAPVK_VK_TO_VSC, layout);
  if (scan == 0) return NoOemAnswer;
  return (static_cast<DWORD>(bits >> 8) << 16) | (scan & 0xFFFFu);
}

}  // namespace

HKL TypingLayout(const RunningPush& push) {
  const HKL layout = push.state.layout;
  return layout != nullptr ? layout : GetKeyboardLayout(0);
}

HKL LayoutOfWindow(HWND window) {
  if (window == nullptr) return nullptr;
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  return thread == 0 ? nullptr : GetKeyboardLayout(thread);
}

CharacterLookup LookUpCharacter(const RunningPush& push, char character) {
  const HKL layout = TypingLayout(push);
  LayoutTable& table = TableOf(layout);
  const auto index = static_cast<unsigned char>(character);
  if (!table.characterKnown[index]) {
    const SHORT key = VkKeyScanExA(character, layout);
    table.characters[index] = CharacterLookup{key, OemLookup(character, key, layout)};
    table.characterKnown[index] = true;
  }
  return table.characters[index];
}

BYTE NamedKeyScanCode(const RunningPush& push, int virtualKey) {
  const HKL layout = TypingLayout(push);
  LayoutTable& table = TableOf(layout);
  const auto index = static_cast<BYTE>(virtualKey);
  if (!table.scanKnown[index]) {
    table.scans[index] = static_cast<BYTE>(MapVirtualKeyExA(index, MAPVK_VK_TO_VSC, layout));
    table.scanKnown[index] = true;
  }
  return table.scans[index];
}

void ForgetLayoutAnswers() {
  kept.tables.clear();
  kept.lastUsed = nullptr;
}

}  // namespace Typomat
