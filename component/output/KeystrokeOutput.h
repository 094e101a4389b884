// Keystroke output: every key event leaves through here, for the push whose context is given
// (RunningPush.h). The latches record which modifiers the system itself holds down, so each goes
// down once and up once however many callers ask: they are module state, one set per loaded
// module, shared by every TTypomat, as is Caps Lock as the user left it.
#pragma once

#include <vector>

#include "component/push/PushState.h"
#include "vcl/AnsiString.h"
#include "vcl/ShiftState.h"
#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

// ModifierLatch.cpp: the latches and the modifier keys they follow.
extern bool ShiftHeld;
extern bool CtrlHeld;
extern bool AltHeld;
extern bool AltGrHeld;
void PressShift(RunningPush& push);
void ReleaseShift(RunningPush& push);
void PressCtrl(RunningPush& push);
void ReleaseCtrl(RunningPush& push);
void PressAlt(RunningPush& push);
void ReleaseAlt(RunningPush& push);
void PressAltGr(RunningPush& push);
void ReleaseAltGr(RunningPush& push);
void ApplyModifiers(RunningPush& push, TShiftState set);
TShiftState LatchedShiftState();  // the latches of Shift, Ctrl and Alt as a key state
void ReadModifierState();
void ReleaseAllModifiers(RunningPush& push);
// The latched set, so that a push run inside another can give the outer one its keys back: let
// go of (the keys go up) and, later, pressed again as they were.
struct HeldModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool altGr = false;
  std::vector<HeldKey> keys;  // held by DOWN (ExtendedKeys.cpp), in the order pressed
  bool Any() const { return shift || ctrl || alt || altGr || !keys.empty(); }
};
HeldModifiers LetGoOfHeldModifiers(RunningPush& push);
void PressAgain(RunningPush& push, const HeldModifiers& held);
// Alt pressed and let go with no key between is a tap, which opens a window's menu. A tap the
// sequence asks for itself (% alone) stays one; an Alt that the push pressed for a token, or
// held as one began, and that goes up with no key sent since (a character skipped under Alt, an
// escape without digits, a token its handler cancelled) has an unassigned key's tap sent before
// its release, so no menu opens (RunningPush.h, AltPress). SendKeyEvent notes every event; a
// token is under way from before its report until it is paced.
void NoteKeyEvent(RunningPush& push, WORD virtualKey);
class TokenUnderWay {
 public:
  explicit TokenUnderWay(RunningPush& push);
  ~TokenUnderWay();
  TokenUnderWay(const TokenUnderWay&) = delete;
  TokenUnderWay& operator=(const TokenUnderWay&) = delete;

 private:
  RunningPush& push_;
};

// KeyEvents.cpp: key events, marked with PushEventMarker, through SendInput; a push whose event
// the system does not insert stops as peBlocked. A push that types in the background posts each
// to its target instead (BackgroundKeys.h).
constexpr ULONG_PTR PushEventMarker = 0x54794D74;
void SendKeyEvent(RunningPush& push, WORD virtualKey, WORD scanCode, DWORD flags);
// The events of one key (its modifiers' presses, the key, the releases) as one unit: while a
// batch of the push is open, SendKeyEvent collects the events, and they go out in one SendInput
// call when the outermost batch closes, after one look by the guard. A batch opened inside
// another joins it. Closed by a stop (an exception), it sends only its releases: no key goes
// down after a stop, and every key it pressed before a hold comes up.
class KeyBatch {
 public:
  explicit KeyBatch(RunningPush& push);
  ~KeyBatch();
  KeyBatch(const KeyBatch&) = delete;
  KeyBatch& operator=(const KeyBatch&) = delete;

 private:
  RunningPush& push_;
  int unwinding_;  // exceptions in flight when the batch was opened
};
// Sends what the open batch holds now (before a hold time, which must pass between a press and
// its release); the next key-down in the batch is looked at again.
void FlushKeyBatch(RunningPush& push);
// A push run inside another while a batch of the outer one is open (during a key's hold time,
// or the guard's wait) sets that batch aside for as long as it runs: the outer push's own
// events meanwhile (its modifiers let go and pressed again) go out at once, the inner push's
// go in batches of its own, and the outer key's batch goes on with what it had collected once
// the inner push has ended, its next key-down looked at again.
class KeyBatchSetAside {
 public:
  explicit KeyBatchSetAside(RunningPush* outer);  // null: no push runs, nothing to set aside
  ~KeyBatchSetAside();
  KeyBatchSetAside(const KeyBatchSetAside&) = delete;
  KeyBatchSetAside& operator=(const KeyBatchSetAside&) = delete;

 private:
  RunningPush* outer_;
  int depth_ = 0;
  std::vector<INPUT> events_;
};
// The guard's gate as the senders call it: once per batch, every time outside one.
void LookBeforeKeyDown(RunningPush& push);

// ProcessRights.cpp: the process runs at a higher integrity level than this one (an elevated
// program seen from a normal one); false where either level cannot be read.
bool RunsWithHigherRights(DWORD processId);

// KeyArrival.cpp: the push sees each of its key presses taken by the target's thread
// (RunningPush.h), so a key's presses go in a call of their own, before its releases.
bool WatchingKeyPresses(const RunningPush& push);

// KeyTaps.cpp: taps of ordinary keys. flags: 0, or KEYEVENTF_EXTENDEDKEY for a key of the
// extended-key table (NamedKeys.cpp). A key-up always goes, wherever the focus is.
void StrikeKey(RunningPush& push, int virtualKey, int scanCode, DWORD flags = 0);
// Between a tap's press and its release: the push's hold time, messages handled.
void HoldKeyDown(RunningPush& push);
// The hold, then the release, which goes out even when the push stops during the hold.
template <class Release>
void HoldThenRelease(RunningPush& push, const Release& release) {
  try {
    HoldKeyDown(push);
  } catch (...) {
    release();
    throw;
  }
  release();
}

// Waiting.cpp: a timed wait that keeps the application's messages handled (push: the push it
// waits in, which it ends when it must stop; null outside any), and the step of every count
// loop: it ends a push that must stop, and now and then handles the messages.
void WaitPumping(RunningPush* push, DWORD milliseconds);
void CountStep(RunningPush& push);
// The step of a count loop that repeats nothing: a stop looked for, the messages handled, at once.
void LookForStop(RunningPush& push);

// NamedKeys.cpp: a named key's tap with its scan code, and the extended-key flag for the keys
// that a keyboard sends with the E0 prefix.
void StrikeNamedKey(RunningPush& push, int virtualKey);
// True for a key that the keyboard sends with the E0 prefix, with the scan code after it.
bool ExtendedKeyScan(int virtualKey, BYTE& scan);
// ScanCodes.cpp: the scan code that a keyboard sends for the key, for events sent as scan codes:
// for an E0 key the code after the prefix, and flags gets KEYEVENTF_EXTENDEDKEY (a sender that set
// it gave that code already, scanCode); 0 for a key the keyboard has no code for.
BYTE KeyboardScanCode(const RunningPush& push, BYTE virtualKey, BYTE scanCode, DWORD& flags);

// CapsLock.cpp: characters come out as written whatever the user's Caps Lock. A watch lives
// as long as one sequence runs; the user's state comes back when it ends, however it ends
// (and at exit, through RestoreCapsLock).
class CapsLockWatch {
 public:
  explicit CapsLockWatch(RunningPush& push);
  ~CapsLockWatch();
  CapsLockWatch(const CapsLockWatch&) = delete;
  CapsLockWatch& operator=(const CapsLockWatch&) = delete;

 private:
  RunningPush& push_;
};
void CapsLockOffBeforeCharacter(RunningPush& push);  // before a character goes out by its key
void CapsLockTapped();                               // the sequence tapped the Caps Lock key itself
// The user's state back, through the push (sent even when it has stopped).
void RestoreCapsLock(RunningPush& push);
void ForgetCapsLock();  // the tests' reset: no sequence watches it
// Caps Lock as the user left it, read so that a program just started reads it right; the
// recorder starts from it too.
bool CapsLockOnAsLeft();

// LayoutAnswers.cpp: the keyboard layout that characters and named keys are looked up in: the
// one of the thread that owns the window the push types into (PushState.h), read as the push
// starts typing; when none could be read, the calling thread's.
HKL TypingLayout(const RunningPush& push);
HKL LayoutOfWindow(HWND window);  // null for none
inline constexpr DWORD NoOemAnswer = 0xFFFFFFFFu;
struct CharacterLookup {
  SHORT key;  // VkKeyScanExA: low byte the virtual key, high byte Shift 1, Ctrl 2, Alt 4; -1 none
  DWORD oem;  // as OemKeyScan answers: low word the scan code, high word the shift state
};
// Each answer is asked once per layout.
CharacterLookup LookUpCharacter(const RunningPush& push, char character);
BYTE NamedKeyScanCode(const RunningPush& push, int virtualKey);  // MapVirtualKeyExA
void ForgetLayoutAnswers();             // the tests' reset: a simulated layout may change

// CharacterTyping.cpp: characters through the current keyboard layout.
void TypeChar(RunningPush& push, char character);
void CtrlChord(RunningPush& push, char character, bool release);

// CharacterTyping.cpp: a character that no key types goes as a Unicode packet, but not under a
// held modifier, where a packet is no chord (and Alt with one may open a menu): true when one is
// held, and the character is then recorded as skipped for the push's result.
bool SkippedUnderModifier(RunningPush& push, char32_t character);

// CharacterCodes.cpp: the text mode's character code ({\0228}) as the packet of the character
// it stands for; false, with nothing sent, for a code without digits or with a control character,
// which only the keypad can enter.
bool TypeCharacterCode(RunningPush& push, const AnsiString& escape);

// UnicodePackets.cpp: the character as a Unicode packet (VK_PACKET), whatever the layout;
// false, with nothing sent, for a control character, which only its key types.
bool TypePacket(RunningPush& push, char character);
// Any character as a packet (two, one for each UTF-16 unit, beyond U+FFFF).
void SendCharacterPacket(RunningPush& push, char32_t character);

}  // namespace Typomat
