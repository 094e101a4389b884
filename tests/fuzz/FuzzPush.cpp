// Fuzz target: one push per input on a freshly reset simulated desktop. Afterwards no key may
// be left down and no modifier latch set, whatever the sequence and whatever the OnKey handler
// did to the key texts and key states.
//
// Input: one byte of settings, then the sequence; an optional NUL splits off a replacement text
// that the OnKey handler writes into some key texts.
//   bit 0 ANSI mode, bit 1 German layout, bits 2-4 the user holds Shift, Ctrl, Alt,
//   bit 5 rewrite every third key text to the replacement, bit 6 flip key-state bits,
//   bit 7 empty every other key text.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "component/KeystrokeOutput.h"
#include "component/Typomat.h"
#include "winapi/sim/SimDesktop.h"

namespace {

// Repeat counts and pauses are the number after a blank: decimal digits, or hexadecimal digits
// after "$", "x" or "0x", with an optional sign. Inputs where such a number could be large are
// skipped instead of run: they only make the run slow, not different.
bool NumbersAreSmall(std::string_view text) {
  const auto is = [&](std::size_t i, auto predicate) {
    return i < text.size() && predicate(static_cast<unsigned char>(text[i])) != 0;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ') continue;
    std::size_t at = i + 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    bool hex = false;
    if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) {
      hex = true, ++at;
    } else if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
      hex = true, at += 2;
    }
    std::size_t digits = 0;
    while (hex ? is(at, ::isxdigit) : is(at, ::isdigit)) ++at, ++digits;
    if (digits > (hex ? 1u : 2u)) return false;
  }
  return true;
}

class Rewriter {
 public:
  Rewriter(std::uint8_t settings, std::string replacement)
      : settings_(settings), replacement_(std::move(replacement)) {}

  void Key(TObject*, AnsiString& key, TShiftState& state) {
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
  }

 private:
  std::uint8_t settings_;
  std::string replacement_;
  unsigned reports_ = 0;
  unsigned rewrites_ = 0;
};

void Fail(const char* what, const std::string& sequence) {
  std::fprintf(stderr, "fuzz_push: %s after the sequence \"%s\"\n", what, sequence.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (!NumbersAreSmall(input)) return 0;
  const auto settings = static_cast<std::uint8_t>(input[0]);
  std::string_view rest = input.substr(1);
  std::string replacement;
  if (const auto split = rest.find('\0'); split != std::string_view::npos) {
    replacement = std::string(rest.substr(split + 1));
    rest = rest.substr(0, split);
  }
  const std::string sequence(rest);

  sim::Reset();
  sim::SetLogMode(sim::LogMode::CountOnly);
  sim::SetLayout((settings & 0x02) ? sim::Layout::German : sim::Layout::UsEnglish);
  sim::SetForeground(sim::AddWindow("Fuzz Window"));
  if (settings & 0x04) sim::SetPhysicalKey(VK_SHIFT, true);
  if (settings & 0x08) sim::SetPhysicalKey(VK_CONTROL, true);
  if (settings & 0x10) sim::SetPhysicalKey(VK_MENU, true);

  Rewriter rewriter(settings, replacement);
  {
    TTypomat typomat(nullptr);
    typomat.SetUseANSI((settings & 0x01) != 0);
    typomat.SetOnKey(TKeyEvent(&rewriter, &Rewriter::Key));
    typomat.Push(AnsiString(sequence));
  }

  if (!sim::KeysDown().empty()) Fail("a key is still down", sequence);
  if (Typomat::ShiftHeld || Typomat::CtrlHeld || Typomat::AltHeld || Typomat::AltGrHeld)
    Fail("a modifier latch is still set", sequence);
  return 0;
}
