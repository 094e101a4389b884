// The token sender: reports one token through the active component's OnKey, sends it with
// the modifier set the handler leaves, and paces it with the component's key delay.
#include <cstddef>
#include <utility>

#include "component/Typomat.h"
#include "component/notation/ExtendedNotation.h"
#include "component/notation/Interpreter.h"
#include "component/notation/KeyNotation.h"
#include "component/output/CharacterCodes.h"
#include "component/output/CharacterTyping.h"
#include "component/output/ModifierLatch.h"
#include "component/output/NamedKeys.h"
#include "component/output/UnicodePackets.h"
#include "component/push/RunningPush.h"
#include "component/push/Waiting.h"
#include "component/text/UnicodeText.h"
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
void Report(RunningPush& push, AnsiString& keyText, TShiftState& state) {
  const ReportedStandIns shown(push, keyText);
  if (TTypomat* component = ReportingComponent(push)) component->HandleOnKeyEvent(keyText, state);
}

// In the text mode the characters of the text go as Unicode packets, whatever the layout.
// Under a held modifier they keep their keys, since a chord such as Ctrl+C is a key's; so do
// control characters (Tab, Enter), which a packet cannot carry.
// In the background a character goes as WM_CHAR, the packet's counterpart, by the same rule.
bool TypingPackets(const RunningPush& push) {
  const PushState& state = push.state;
  return (state.text || state.background) && !ShiftHeld && !CtrlHeld && !AltHeld;
}

void TypeCharInMode(RunningPush& push, char c) {
  if (TypeStandIn(push, c)) return;
  if (!TypingPackets(push) || !TypePacket(push, c)) TypeChar(push, c);
}

void TypeTextInMode(RunningPush& push, const AnsiString& text) {
  for (const char c : text.view()) TypeCharInMode(push, c);
}

// The digits after the backslash typed on the numeric keypad under Alt; other characters
// are skipped. The text mode sends the code's character as a packet instead, where it can.
void SendEscape(RunningPush& push, const AnsiString& escape) {
  if (TypingPackets(push) && TypeCharacterCode(push, escape)) return;
  PressAlt(push);
  for (int p = 2; p <= escape.Length(); ++p) {
    const char ch = escape[p];
    if (ch < '0' || ch > '9') continue;
    StrikeNamedKey(push, NumpadDigitKeys[static_cast<std::size_t>(ch - '0')]);
  }
  ReleaseAlt(push);
}

void SendNewLine(RunningPush& push) {
  if (push.state.ansi) {
    CtrlChord(push, 'M', true);
    CtrlChord(push, 'J', true);
  } else {
    StrikeNamedKey(push, VK_RETURN);
    StrikeNamedKey(push, 0x0A);
  }
}

// A key text in braces, as the token sender sends it after the report.
void SendBracedKeyText(RunningPush& push, const AnsiString& work, int count) {
  const AnsiString between = work.SubString(2, work.Length() - 2);
  const AnsiString inner = AnsiUpperCase(between);
  const bool isNewLine = work == AnsiString("{NEWLINE}") || AnsiUpperCase(work) == AnsiString("{NL}");
  if (IsKeyToken(inner) && !isNewLine) {
    // No key name begins with a modifier character: such a text only comes from a handler's
    // rewrite, and its text between the braces is typed as it stands.
    if (ModifierIndex(inner) != -1)
      TypeTextInMode(push, between);
    else
      SendBraceToken(push, inner);
  } else if (isNewLine) {
    for (int k = 0; k < count; ++k) {
      CountStep(push);
      SendNewLine(push);
    }
  } else if (IsEscape(inner)) {
    SendEscape(push, inner);
  } else if (BeginsWithSleep(inner.view())) {
    AnsiString pause = inner;
    WaitPumping(&push, static_cast<DWORD>(TakeRepeatCount(pause)));
  } else {
    TypeTextInMode(push, work);
  }
}

// The key text the handler left, sent with the key state it left.
void Send(RunningPush& push, const AnsiString& keyText, int count, TShiftState state, TShiftState latched) {
  if (!(state == latched)) ApplyModifiers(push, state);
  if (keyText.Length() == 1)  // most tokens: one character
    TypeCharInMode(push, keyText[1]);
  else if (IsBraced(keyText))
    SendBracedKeyText(push, keyText, count);
  else
    TypeTextInMode(push, keyText);
}

// The latches back as they were at the report; a key delay unless the token was a pause.
void RestoreAndPace(RunningPush& push, TShiftState state, TShiftState latched, bool isPause) {
  if (!(state == latched)) ApplyModifiers(push, latched);
  if (isPause) return;
  if (TTypomat* component = ReportingComponent(push)) component->DoKeyDelay();
}

// A code point: the code page's character by its key, as any other character; one the code page
// lacks as its packet (a packet under a held modifier would be no chord: it is skipped).
void TypeCodePoint(RunningPush& push, char32_t character) {
  const int byte = CodePageByte(character);
  if (byte >= 0) {
    TypeCharInMode(push, static_cast<char>(byte));
  } else if (!SkippedUnderModifier(push, character)) {
    SendCharacterPacket(push, character);
  }
}

// One token of the extended reading, reported, sent and paced. A key text the handler rewrote is
// sent as the classic reading sends a key text.
void SendExtendedOnce(RunningPush& push, const ExtendedToken& token) {
  const TShiftState latched = LatchedShiftState();
  TShiftState state = latched;
  AnsiString keyText = token.keyText;
  Report(push, keyText, state);
  if (keyText.IsEmpty()) return;
  if (!(keyText == token.keyText)) {
    const bool isPause = IsPauseKeyText(keyText);
    Send(push, keyText, 1, state, latched);
    RestoreAndPace(push, state, latched, isPause);
    return;
  }
  if (!(state == latched)) ApplyModifiers(push, state);
  if (token.form == ExtendedForm::CodePoint)
    TypeCodePoint(push, token.codePoint);
  else
    SendExtendedKey(push, token);
  RestoreAndPace(push, state, latched, false);
}

// In the ANSI mode a key of the control table goes as its Ctrl chord; null for any other key.
const AnsiControlEntry* AnsiControlFor(const RunningPush& push, std::uint8_t code) {
  if (!push.state.ansi) return nullptr;
  for (const AnsiControlEntry& entry : AnsiControlTable)
    if (entry.code == code) return &entry;
  return nullptr;
}

// A named key's taps, count times.
void SendNamedKey(RunningPush& push, std::uint8_t code, int count) {
  const AnsiControlEntry* chord = AnsiControlFor(push, code);
  for (int k = 0; k < count; ++k) {
    CountStep(push);
    if (chord != nullptr)
      CtrlChord(push, chord->letter, true);
    else
      StrikeNamedKey(push, code);
  }
}

// A braced text that begins with a modifier character is typed as it stands, count times.
void TypeTextRepeated(RunningPush& push, const AnsiString& text, int count) {
  for (int k = 0; k < count; ++k) {
    CountStep(push);
    TypeTextInMode(push, text);
  }
}

// The names of a pause and of a line break alone type no characters: as key texts, SendToken
// handles those.
bool IsSentBeforeItsBraces(const AnsiString& upper) {
  return upper == AnsiString("SLEEP") || upper == AnsiString("NEWLINE") || upper == AnsiString("NL");
}

// Any other text, count times: each character a token of its own, a tilde among others Enter.
void SendCharactersOfText(RunningPush& push, const AnsiString& text, int count) {
  const bool singleTilde = text == AnsiString("~");
  for (int k = 0; k < count; ++k) {
    CountStep(push);
    for (int p = 1; p <= text.Length(); ++p) {
      const char ch = text[p];
      if (ch == '~' && !singleTilde)
        SendToken(push, true, "ENTER");
      else
        SendToken(push, false, AnsiString(ch));
    }
  }
}

}  // namespace

bool SendExtendedToken(RunningPush& push, const AnsiString& content) {
  if (!push.state.extended) return false;
  const ExtendedToken token = ReadExtendedToken(content);
  // A refused token never gets here in a push, which is checked whole before it types.
  if (token.form == ExtendedForm::None) return false;
  if (token.form == ExtendedForm::Refused) return true;
  for (int k = 0; k < token.count; ++k) {
    CountStep(push);
    SendExtendedOnce(push, token);
  }
  return true;
}

void SendToken(RunningPush& push, bool isKey, AnsiString token) {
  const TokenClass kind = Classify(isKey, token);
  if (!kind.toSend || TakeStretchBoundary(push, token)) return;
  const TokenUnderWay underWay(push);
  const TShiftState latched = LatchedShiftState();
  TShiftState state = latched;
  Report(push, token, state);
  if (token.IsEmpty()) return;  // the handler cancelled it: nothing sent, no delay
  // The handler may have rewritten the key text, so whether it is a pause is read again from
  // what it left.
  const bool isPause = IsPauseKeyText(token);
  Send(push, token, kind.count, state, latched);
  RestoreAndPace(push, state, latched, isPause);
}

void SendBraceToken(RunningPush& push, AnsiString token) {
  AnsiString bare = token;
  const int count = TakeRepeatCount(bare);
  const AnsiString upper = AnsiUpperCase(bare);
  const std::uint8_t code = KeyNameToVk(upper);
  if (code != 255)
    SendNamedKey(push, code, count);
  else if (ModifierIndex(bare) != -1)
    TypeTextRepeated(push, bare, count);
  else if (IsSentBeforeItsBraces(upper))
    return;
  else if (bare.IsEmpty())
    // A count with nothing to type repeats nothing: one step looks for a stop and handles the
    // messages, where a loop of empty rounds would keep the push busy for up to 2^31 of them.
    LookForStop(push);
  else
    SendCharactersOfText(push, bare, count);
}

}  // namespace Typomat
