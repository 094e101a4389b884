// Fuzz target: one push per input and reading of the notation (classic, then extended) on a
// freshly reset simulated desktop and module state.
// Afterwards no key may be left down and no modifier latch set, whatever the sequence and
// whatever the OnKey handler did to the key texts and key states.
//
// Input: one byte of settings, then the sequence; an optional NUL splits off a replacement text
// that the OnKey handler writes into some key texts.
//   bit 0 ANSI mode, bit 1 German layout, bits 2-4 the user holds Shift, Ctrl, Alt,
//   bit 5 rewrite every third key text to the replacement, bit 6 flip key-state bits,
//   bit 7 empty every other key text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "component/Typomat.h"
#include "component/notation/KeyNotation.h"
#include "component/output/ModifierLatch.h"
#include "tests/support/CleanState.h"
#include "winapi/sim/SimDesktop.h"

namespace {

// What an input may ask of a push: its reports plus the repeat counts and pauses its key texts
// carry. Counts are formed only once the scanner has collected a token (a modifier's brace
// group leaves its closing braces out, so "+{a{ }$22" sends the token "a{ $22", 34 times "a{"),
// so they are measured where the component reports them, before it acts on them. An input past
// the bound is cut short by an exception from OnKey, which the push passes on after releasing
// every key: long inputs only make a run slow, not different.
struct OverBudget {};

class Budget {
 public:
  void Spend(long long amount) {
    used_ += amount;
    if (used_ > Limit) throw OverBudget{};
  }

  // "{SLEEP 500}" carries 500, "{F1 3}" 3; any other key text 1. The component reads the
  // count of a braced key text with the same function.
  static long long CarriedBy(const AnsiString& keyText) {
    const int length = keyText.Length();
    if (length < 3 || keyText[1] != '{' || keyText[length] != '}') return 1;
    AnsiString inner = keyText.SubString(2, length - 2);
    return Typomat::TakeRepeatCount(inner);
  }

 private:
  static constexpr long long Limit = 20000;
  long long used_ = 0;
};

class Rewriter {
 public:
  Rewriter(std::uint8_t settings, std::string replacement)
      : settings_(settings), replacement_(std::move(replacement)) {}

  void Key(TObject*, AnsiString& key, TShiftState& state) {
    // A count in the reported text is what the component will repeat or wait, whatever the
    // rewrite below makes of the text (a rewritten "{NEWLINE}" is repeated that often).
    budget_.Spend(1 + Budget::CarriedBy(key));
    ++reports_;
    // A rewrite can produce more reports; the budget keeps a run finite.
    if (rewrites_ >= 64) return;
    if ((settings_ & 0x20) && reports_ % 3 == 0) {
      key = AnsiString(replacement_);
      ++rewrites_;
    }
    if ((settings_ & 0x40) && !replacement_.empty()) {
      const auto flip = static_cast<std::uint8_t>(replacement_[reports_ % replacement_.size()]);
      state = TShiftState(static_cast<std::uint8_t>((state.Bits() ^ flip) & (ssShift | ssAlt | ssCtrl)));
      ++rewrites_;
    }
    if ((settings_ & 0x80) && reports_ % 2 == 0) {
      key = AnsiString();
      ++rewrites_;
    }
    budget_.Spend(Budget::CarriedBy(key));  // a rewrite to "{SLEEP n}" waits n
  }

 private:
  std::uint8_t settings_;
  std::string replacement_;
  unsigned reports_ = 0;
  unsigned rewrites_ = 0;
  Budget budget_;
};

void Fail(const char* what, const std::string& sequence) {
  std::fprintf(stderr, "fuzz_push: %s after the sequence \"%s\"\n", what, sequence.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto settings = static_cast<std::uint8_t>(input[0]);
  std::string_view rest = input.substr(1);
  std::string replacement;
  if (const auto split = rest.find('\0'); split != std::string_view::npos) {
    replacement = std::string(rest.substr(split + 1));
    rest = rest.substr(0, split);
  }
  const std::string sequence(rest);

  // Each sequence in both readings of the notation: the extended one holds keys with DOWN.
  for (const bool extended : {false, true}) {
    ResetDesktopAndModule();
    sim::SetLogMode(sim::LogMode::CountOnly);
    sim::SetLayout((settings & 0x02) ? sim::Layout::German : sim::Layout::UsEnglish);
    sim::SetForeground(sim::AddWindow("Fuzz Window"));
    if (settings & 0x04) sim::SetPhysicalKey(VK_SHIFT, true);
    if (settings & 0x08) sim::SetPhysicalKey(VK_CONTROL, true);
    if (settings & 0x10) sim::SetPhysicalKey(VK_MENU, true);

    Rewriter rewriter(settings, replacement);
    bool refused = false;
    {
      TTypomat typomat(nullptr);
      typomat.SetUseANSI((settings & 0x01) != 0);
      typomat.SetExtendedNotation(extended);
      typomat.SetOnKey(TKeyEvent(&rewriter, &Rewriter::Key));
      try {
        typomat.Push(AnsiString(sequence));
      } catch (const OverBudget&) {
        // Cut short; the keys must still all be up.
      }
      refused = typomat.LastPush().Ending == peRefused;
    }

    // A refused push touches nothing: the keys the user holds stay down, and only those.
    std::vector<int> userKeys;
    if (refused)
      for (const auto& [bit, key] : {std::pair{0x04, VK_SHIFT}, std::pair{0x08, VK_CONTROL}, std::pair{0x10, VK_MENU}})
        if (settings & bit) userKeys.push_back(key);
    if (sim::KeysDown() != userKeys) Fail("a key is still down", sequence);
    if (Typomat::ShiftHeld || Typomat::CtrlHeld || Typomat::AltHeld || Typomat::AltGrHeld)
      Fail("a modifier latch is still set", sequence);
  }
  return 0;
}
