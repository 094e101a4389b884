// The token sender: reports one token through the active component's OnKey, sends it with
// the modifier set the handler leaves, and paces it with the component's key delay.
#include <cstddef>
#include <utility>

#include "component/ExtendedNotation.h"
#include "component/Interpreter.h"
#include "component/KeyNotation.h"
#include "component/KeystrokeOutput.h"
#include "component/PushState.h"
#include "component/Typomat.h"
#include "component/UnicodeText.h"
#include "vcl/SysUtils.h"

namespace Typomat {

namespace {

bool IsEscape(const AnsiString& text) { return text.Length() > 1 && text[1] == '\\'; }

bool IsBraced(const AnsiString& text) {
  return text.Length() >= 3 && text[1] == '{' && text[text.Length()] == '}';
}

// A key text that begins with "{SLEEP", case ignored: no key delay follows it.
bool IsPauseKeyText(const AnsiString& text) {
  return text.Length() >= 6 && text[1] == '{' && BeginsWithSleep(text.view().substr(1));
}

TShiftState LatchState() {
  TShiftState state;
  if (ShiftHeld) state << ssShift;
  if (CtrlHeld) state << ssCtrl;
  if (AltHeld) state << ssAlt;
  return state;
}

// What the token is once it is classified: whether it is sent, and its repeat count.
struct TokenClass {
  bool toSend;
  int count;
};

TokenClass ClassifyLonger(bool isKey, AnsiString& token);

// Turns the token into the key text it is reported under, in place.
inline TokenClass Classify(bool isKey, AnsiString& token) {
  // A plain character: no key name, pause or escape is one character long.
  if (!isKey && token.Length() == 1) return {true, 1};
  return ClassifyLonger(isKey, token);
}

// Key names, pauses, escapes, and what the sender is given that it does not send.
TokenClass ClassifyLonger(bool isKey, AnsiString& token) {
  const bool isSleep = BeginsWithSleep(token.view());
  bool isEscape = IsEscape(token);
  if (token == AnsiString("\\")) {
    isEscape = false;
    isKey = false;
  }
  if (!isKey && !isSleep && !isEscape) return {token.Length() == 1, 1};
  AnsiString text = token;
  TokenClass result{false, TakeRepeatCount(text)};
  const AnsiString upper = AnsiUpperCase(text);
  if (IsKeyToken(upper) || isEscape) {
    if (ModifierIndex(upper) == -1) text = AnsiString("{") + upper + '}';
    result.toSend = true;
  }
  if (isSleep) {
    text = AnsiString("{") + AnsiUpperCase(token) + '}';
    result.toSend = true;
  }
  token = std::move(text);
  return result;
}

// With no component to report to (it was destroyed, or the push stopped) nothing is reported
// and no delay is waited.
void Report(AnsiString& keyText, TShiftState& state) {
  const ReportedStandIns shown(keyText);
  if (TTypomat* component = ReportingComponent()) component->HandleOnKeyEvent(keyText, state);
}

// In the text mode the characters of the text go as Unicode packets, whatever the layout.
// Under a held modifier they keep their keys, since a chord such as Ctrl+C is a key's; so do
// control characters (Tab, Enter), which a packet cannot carry.
// In the background a character goes as WM_CHAR, the packet's counterpart, by the same rule.
bool TypingPackets() {
  const PushState& state = CurrentState();
  return (state.text || state.background) && !ShiftHeld && !CtrlHeld && !AltHeld;
}

void TypeCharInMode(char c) {
  if (TypeStandIn(c)) return;
  if (!TypingPackets() || !TypePacket(c)) TypeChar(c);
}

void TypeTextInMode(const AnsiString& text) {
  for (const char c : text.view()) TypeCharInMode(c);
}

// The digits after the backslash typed on the numeric keypad under Alt; other characters
// are skipped. The text mode sends the code's character as a packet instead, where it can.
void SendEscape(const AnsiString& escape) {
  if (TypingPackets() && TypeCharacterCode(escape)) return;
  PressAlt();
  for (int p = 2; p <= escape.Length(); ++p) {
    const char ch = escape[p];
    if (ch < '0' || ch > '9') continue;
    StrikeNamedKey(NumpadDigitKeys[static_cast<std::size_t>(ch - '0')]);
  }
  ReleaseAlt();
}

void SendNewLine() {
  if (CurrentState().ansi) {
    CtrlChord('M', true);
    CtrlChord('J', true);
  } else {
    StrikeNamedKey(VK_RETURN);
    StrikeNamedKey(0x0A);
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
      TypeTextInMode(between);
    else
      SendBraceToken(inner);
  } else if (isNewLine) {
    for (int k = 0; k < count; ++k) {
      CountStep();
      SendNewLine();
    }
  } else if (IsEscape(inner)) {
    SendEscape(inner);
  } else if (BeginsWithSleep(inner.view())) {
    AnsiString pause = inner;
    WaitPumping(static_cast<DWORD>(TakeRepeatCount(pause)));
  } else {
    TypeTextInMode(work);
  }
}

// The key text the handler left, sent with the key state it left.
void Send(const AnsiString& keyText, int count, TShiftState state, TShiftState latched) {
  if (!(state == latched)) ApplyModifiers(state);
  if (keyText.Length() == 1)  // most tokens: one character
    TypeCharInMode(keyText[1]);
  else if (IsBraced(keyText))
    SendBracedKeyText(keyText, count);
  else
    TypeTextInMode(keyText);
}

// The latches back as they were at the report; a key delay unless the token was a pause.
void RestoreAndPace(TShiftState state, TShiftState latched, bool isPause) {
  if (!(state == latched)) ApplyModifiers(latched);
  if (isPause) return;
  if (TTypomat* component = ReportingComponent()) component->DoKeyDelay();
}

// A code point: the code page's character by its key, as any other character; one the code page
// lacks as its packet (a packet under a held modifier would be no chord: it is skipped).
void TypeCodePoint(char32_t character) {
  const int byte = CodePageByte(character);
  if (byte >= 0) {
    TypeCharInMode(static_cast<char>(byte));
  } else if (!SkippedUnderModifier(character)) {
    SendCharacterPacket(character);
  }
}

// One token of the extended reading, reported, sent and paced. A key text the handler rewrote is
// sent as the classic reading sends a key text.
void SendExtendedOnce(const ExtendedToken& token) {
  const TShiftState latched = LatchState();
  TShiftState state = latched;
  AnsiString keyText = token.keyText;
  Report(keyText, state);
  if (keyText.IsEmpty()) return;
  if (!(keyText == token.keyText)) {
    const bool isPause = IsPauseKeyText(keyText);
    Send(keyText, 1, state, latched);
    RestoreAndPace(state, latched, isPause);
    return;
  }
  if (!(state == latched)) ApplyModifiers(state);
  if (token.form == ExtendedForm::CodePoint)
    TypeCodePoint(token.codePoint);
  else
    SendExtendedKey(token);
  RestoreAndPace(state, latched, false);
}

}  // namespace

bool SendExtendedToken(const AnsiString& content) {
  if (!CurrentState().extended) return false;
  const ExtendedToken token = ReadExtendedToken(content);
  // A refused token never gets here in a push, which is checked whole before it types.
  if (token.form == ExtendedForm::None) return false;
  if (token.form == ExtendedForm::Refused) return true;
  for (int k = 0; k < token.count; ++k) {
    CountStep();
    SendExtendedOnce(token);
  }
  return true;
}

void SendToken(bool isKey, AnsiString token) {
  const TokenClass kind = Classify(isKey, token);
  if (!kind.toSend || TakeStretchBoundary(token)) return;
  const TShiftState latched = LatchState();
  TShiftState state = latched;
  Report(token, state);
  if (token.IsEmpty()) return;  // the handler cancelled it: nothing sent, no delay
  // The handler may have rewritten the key text, so whether it is a pause is read again from
  // what it left.
  const bool isPause = IsPauseKeyText(token);
  Send(token, kind.count, state, latched);
  RestoreAndPace(state, latched, isPause);
}

void SendBraceToken(AnsiString token) {
  AnsiString bare = token;
  const int count = TakeRepeatCount(bare);
  const AnsiString upper = AnsiUpperCase(bare);
  const std::uint8_t code = KeyNameToVk(upper);

  if (code != 255) {
    if (CurrentState().ansi) {
      for (const AnsiControlEntry& entry : AnsiControlTable) {
        if (entry.code != code) continue;
        for (int k = 0; k < count; ++k) {
          CountStep();
          CtrlChord(entry.letter, true);
        }
        return;
      }
    }
    for (int k = 0; k < count; ++k) {
      CountStep();
      StrikeNamedKey(code);
    }
    return;
  }
  if (ModifierIndex(bare) != -1) {
    for (int k = 0; k < count; ++k) {
      CountStep();
      TypeTextInMode(bare);
    }
    return;
  }
  if (upper == AnsiString("SLEEP") || upper == AnsiString("NEWLINE") || upper == AnsiString("NL")) return;

  // A count with nothing to type repeats nothing: one step looks for a stop and handles the
  // messages, where a loop of empty rounds would keep the push busy for up to 2^31 of them.
  if (bare.IsEmpty()) {
    LookForStop();
    return;
  }
  const bool singleTilde = bare == AnsiString("~");
  for (int k = 0; k < count; ++k) {
    CountStep();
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
