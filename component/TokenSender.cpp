// The token sender: reports one token through the active component's OnKey, sends it with
// the modifier set the handler leaves, and paces it with the component's key delay.
#include <cstddef>

#include "component/Interpreter.h"
#include "component/KeyNotation.h"
#include "component/KeystrokeOutput.h"
#include "component/Typomat.h"
#include "vcl/SysUtils.h"

namespace Typomat {

namespace {

bool BeginsWith(const AnsiString& text, const char* prefix) {
  return text.view().substr(0, std::char_traits<char>::length(prefix)) == prefix;
}

bool IsEscape(const AnsiString& text) { return text.Length() > 1 && text[1] == '\\'; }

TShiftState LatchState() {
  TShiftState state;
  if (ShiftHeld) state << ssShift;
  if (CtrlHeld) state << ssCtrl;
  if (AltHeld) state << ssAlt;
  return state;
}

// The digits after the backslash typed on the numeric keypad under Alt; other characters
// are skipped.
void SendEscape(const AnsiString& escape) {
  PressAlt();
  for (int p = 2; p <= escape.Length(); ++p) {
    const char ch = escape[p];
    if (ch < '0' || ch > '9') continue;
    const int key = NumpadDigitKeys[static_cast<std::size_t>(ch - '0')];
    StrikeKey(key, static_cast<int>(MapVirtualKeyA(static_cast<UINT>(key), MAPVK_VK_TO_VSC)));
  }
  ReleaseAlt();
}

void SendNewLine() {
  if (AnsiMode) {
    CtrlChord('M', true);
    CtrlChord('J', true);
  } else {
    StrikeKey(VK_RETURN, static_cast<int>(MapVirtualKeyA(VK_RETURN, MAPVK_VK_TO_VSC)));
    StrikeKey(0x0A, static_cast<int>(MapVirtualKeyA(0x0A, MAPVK_VK_TO_VSC)));
  }
}

// A key text in braces, as the token sender sends it after the report.
void SendBracedKeyText(const AnsiString& work, int count) {
  const AnsiString between = work.SubString(2, work.Length() - 2);
  const AnsiString inner = AnsiUpperCase(between);
  const bool isNewLine = work == AnsiString("{NEWLINE}") || AnsiUpperCase(work) == AnsiString("{NL}");
  if (IsKeyToken(inner) && !isNewLine) {
    // No key name begins with a modifier character: such a text only comes from a handler's
    // rewrite, and its text between the braces is typed as it stands.
    if (ModifierIndex(inner) != -1)
      TypeText(between);
    else
      SendBraceToken(inner);
  } else if (isNewLine) {
    for (int k = 0; k < count; ++k) SendNewLine();
  } else if (IsEscape(inner)) {
    SendEscape(inner);
  } else if (BeginsWith(inner, "SLEEP")) {
    AnsiString pause = inner;
    WaitPumping(static_cast<DWORD>(TakeRepeatCount(pause)));
  } else {
    TypeText(work);
  }
}

}  // namespace

void SendToken(bool isKey, AnsiString token) {
  AnsiString text = token;
  const bool isSleep = BeginsWith(AnsiUpperCase(text), "SLEEP");
  bool isEscape = IsEscape(text);
  if (text == AnsiString("\\")) {
    isEscape = false;
    isKey = false;
  }

  int count = 1;
  bool toSend = false;
  if (isKey || isSleep || isEscape) {
    count = TakeRepeatCount(text);
    const AnsiString upper = AnsiUpperCase(text);
    if (IsKeyToken(upper) || isEscape) {
      if (ModifierIndex(upper) == -1) text = AnsiString("{") + upper + '}';
      toSend = true;
    }
    if (isSleep) {
      text = AnsiString("{") + AnsiUpperCase(token) + '}';
      toSend = true;
    }
  } else {
    toSend = token.Length() == 1;
  }
  if (!toSend) return;

  // With no active component (it was destroyed during the push) nothing is reported and no
  // delay is waited: there is no component left to ask.
  TShiftState state = LatchState();
  const TShiftState saved = state;
  if (ActiveComponent) ActiveComponent->HandleOnKeyEvent(text, state);

  const AnsiString work = text;
  if (work.IsEmpty()) return;
  const bool rewritten = !(state == saved);
  if (rewritten) ApplyModifiers(state);
  const bool isPause = BeginsWith(AnsiUpperCase(work), "{SLEEP");

  if (work.Length() >= 3 && work[1] == '{' && work[work.Length()] == '}')
    SendBracedKeyText(work, count);
  else
    TypeText(work);

  if (rewritten) ApplyModifiers(saved);
  if (!isPause && ActiveComponent) ActiveComponent->DoKeyDelay();
}

void SendBraceToken(AnsiString token) {
  AnsiString bare = token;
  const int count = TakeRepeatCount(bare);
  const AnsiString upper = AnsiUpperCase(bare);
  const std::uint8_t code = KeyNameToVk(upper);

  if (code != 255) {
    if (AnsiMode) {
      for (const AnsiControlEntry& entry : AnsiControlTable) {
        if (entry.code != code) continue;
        for (int k = 0; k < count; ++k) CtrlChord(entry.letter, true);
        return;
      }
    }
    for (int k = 0; k < count; ++k) {
      // Print Screen without Alt carries scan code 1; under Alt its real one.
      const int scan = code == VK_SNAPSHOT && !AltHeld ? 1 : static_cast<int>(MapVirtualKeyA(code, MAPVK_VK_TO_VSC));
      StrikeKey(code, scan);
    }
    return;
  }
  if (ModifierIndex(bare) != -1) {
    for (int k = 0; k < count; ++k) TypeText(bare);
    return;
  }
  if (upper == AnsiString("SLEEP") || upper == AnsiString("NEWLINE") || upper == AnsiString("NL")) return;

  const bool singleTilde = bare == AnsiString("~");
  for (int k = 0; k < count; ++k) {
    for (int p = 1; p <= bare.Length(); ++p) {
      const char ch = bare[p];
      if (ch == '~' && !singleTilde)
        SendToken(true, "ENTER");
      else
        SendToken(false, AnsiString(ch));
    }
  }
}

}  // namespace Typomat
