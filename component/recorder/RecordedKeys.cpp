// What the recorder makes of each key event: modifiers followed, named keys by their names,
// characters as the layout of the window in front types them (a dead key waits for the key
// after it), chords by the key's own character, lock keys once it is known who pressed them,
// and a note for a key the notation cannot name.
#include <cstdio>

#include "component/notation/KeyNotation.h"
#include "component/recorder/Recorder.h"

namespace Typomat {

namespace {

struct KeyName {
  BYTE vk;
  char name[20];  // an array: the tables hold no pointer and are read-only data
};

// Keys that type no character of their own, by the notation's names (a row of its table each).
constexpr KeyName kNamedKeys[] = {
    {VK_BACK, "BS"}, {VK_TAB, "TAB"}, {VK_RETURN, "ENTER"}, {VK_ESCAPE, "ESC"}, {VK_PRIOR, "PGUP"},
    {VK_NEXT, "PGDN"}, {VK_END, "END"}, {VK_HOME, "HOME"}, {VK_LEFT, "LEFT"}, {VK_UP, "UP"},
    {VK_RIGHT, "RIGHT"}, {VK_DOWN, "DOWN"}, {VK_INSERT, "INS"}, {VK_DELETE, "DEL"}, {VK_HELP, "HELP"},
    {VK_LWIN, "LEFTWIN"}, {VK_RWIN, "RIGHTWIN"}, {VK_APPS, "APPS"}, {VK_NUMLOCK, "NUMLOCK"},
    {VK_SCROLL, "SCROLLLOCK"}, {VK_CAPITAL, "CAPSLOCK"}, {VK_SNAPSHOT, "PRTSC"}, {VK_PAUSE, "PAUSE"},
    {VK_CANCEL, "BREAK"}, {VK_CLEAR, "FF"}, {VK_MULTIPLY, "NUMPAD*"}, {VK_ADD, "NUMPAD+"},
    {VK_SUBTRACT, "NUMPAD-"}, {VK_DECIMAL, "NUMPAD."}, {VK_DIVIDE, "NUMPAD/"},
    {0x60, "NUMPAD0"}, {0x61, "NUMPAD1"}, {0x62, "NUMPAD2"}, {0x63, "NUMPAD3"}, {0x64, "NUMPAD4"},
    {0x65, "NUMPAD5"}, {0x66, "NUMPAD6"}, {0x67, "NUMPAD7"}, {0x68, "NUMPAD8"}, {0x69, "NUMPAD9"},
    {0x70, "F1"}, {0x71, "F2"}, {0x72, "F3"}, {0x73, "F4"}, {0x74, "F5"}, {0x75, "F6"},
    {0x76, "F7"}, {0x77, "F8"}, {0x78, "F9"}, {0x79, "F10"}, {0x7A, "F11"}, {0x7B, "F12"},
    {0x7C, "F13"}, {0x7D, "F14"}, {0x7E, "F15"}, {0x7F, "F16"}, {0x80, "F17"}, {0x81, "F18"},
    {0x82, "F19"}, {0x83, "F20"}, {0x84, "F21"}, {0x85, "F22"}, {0x86, "F23"}, {0x87, "F24"},
};

// Keys the notation has no name for, as a note names them.
constexpr KeyName kUnnamedKeys[] = {
    {0x5F, "Sleep"}, {0xA6, "Browser Back"}, {0xA7, "Browser Forward"}, {0xA8, "Browser Refresh"},
    {0xA9, "Browser Stop"}, {0xAA, "Browser Search"}, {0xAB, "Browser Favorites"}, {0xAC, "Browser Home"},
    {0xAD, "Volume Mute"}, {0xAE, "Volume Down"}, {0xAF, "Volume Up"}, {0xB0, "Next Track"},
    {0xB1, "Previous Track"}, {0xB2, "Stop Media"}, {0xB3, "Play/Pause Media"}, {0xB4, "Start Mail"},
    {0xB5, "Select Media"}, {0xB6, "Start Application 1"}, {0xB7, "Start Application 2"},
};

const char* NameOf(const KeyName* first, const KeyName* last, DWORD vk) {
  for (const KeyName* key = first; key != last; ++key)
    if (key->vk == vk) return key->name;
  return nullptr;
}

bool IsModifier(DWORD vk) {
  return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU || (vk >= VK_LSHIFT && vk <= VK_RMENU);
}

// A side's key sets the side-neutral one from both sides.
void FollowModifier(BYTE* state, DWORD vk, bool down) {
  state[vk] = down ? 0x80 : 0;
  const auto either = [state](int left, int neutral) {
    state[neutral] = static_cast<BYTE>((state[left] | state[left + 1]) & 0x80);
  };
  if (vk == VK_LSHIFT || vk == VK_RSHIFT) either(VK_LSHIFT, VK_SHIFT);
  if (vk == VK_LCONTROL || vk == VK_RCONTROL) either(VK_LCONTROL, VK_CONTROL);
  if (vk == VK_LMENU || vk == VK_RMENU) either(VK_LMENU, VK_MENU);
}

bool IsLockKey(DWORD vk) { return vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL; }

bool Printable(char32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F); }

// The layout of the window the keys go to: its thread's.
HKL FocusedLayout() { return GetKeyboardLayout(GetWindowThreadProcessId(GetForegroundWindow(), nullptr)); }

}  // namespace

BYTE KeyNamed(std::string_view name) {
  const std::uint8_t vk = KeyNameToVk(AnsiString(name));
  // NEWLINE and BELL name codes that no key has.
  return vk == 255 || vk == 0x0A || vk == 0x07 ? 0 : vk;
}

const char* RecordedKeyName(BYTE vk) { return NameOf(std::begin(kNamedKeys), std::end(kNamedKeys), vk); }

bool Recorder::Take(const KBDLLHOOKSTRUCT& event) {
  if (event.flags & LLKHF_INJECTED) return false;  // a program's keys, not the user's
  const bool up = (event.flags & LLKHF_UP) != 0;
  const DWORD vk = event.vkCode & 0xFF;
  SettleLockPress(event);
  if (vk == settings_.stopKey) {
    if (!up) stopKeyPressed_ = true;
    return true;
  }
  if (Finished()) return false;
  if (settings_.extended && (vk == VK_LWIN || vk == VK_RWIN)) {
    TakeWindowsKey(vk, up, event.time);
    return false;
  }
  if (IsModifier(vk)) {
    FollowModifier(keyState_, vk, !up);
    return false;
  }
  if (up) {
    keyState_[vk] &= 0x01;  // the toggle stays
    return false;
  }
  if (IsLockKey(vk)) {
    TakeLockPress(event);
    return false;
  }
  keyState_[vk] |= 0x80;
  TakeKeyDown(event);
  return false;
}

// The light turns whoever pressed the key (the keys after it come out so), once however long
// the key is held.
void Recorder::TakeLockPress(const KBDLLHOOKSTRUCT& event) {
  const DWORD vk = event.vkCode & 0xFF;
  if (Held(static_cast<int>(vk))) return;
  keyState_[vk] = static_cast<BYTE>(0x80 | (keyState_[vk] & 0x01));
  if (vk == VK_CAPITAL) keyState_[vk] ^= 0x01;
  RecordedStroke stroke;
  stroke.kind = RecordedStroke::NamedKey;
  stroke.name = RecordedKeyName(static_cast<BYTE>(vk));
  stroke.shift = Held(VK_SHIFT);
  stroke.ctrl = Held(VK_CONTROL);
  stroke.alt = Held(VK_MENU);
  lockPress_ = LockPress{stroke, vk, event.time, false};
}

// Whose the lock key's press was, as the event after it tells.
void Recorder::SettleLockPress(const KBDLLHOOKSTRUCT& event) {
  if (!lockPress_) return;
  const bool sameInstant = event.time == lockPress_->time;
  if (!lockPress_->released) {
    const bool itsRelease = (event.flags & LLKHF_UP) != 0 && (event.vkCode & 0xFF) == lockPress_->vk;
    if (itsRelease && sameInstant) {
      lockPress_->released = true;  // the event after this one tells
      return;
    }
    WriteLockPress();
    return;
  }
  if (sameInstant)
    lockPress_.reset();  // the system's own tap
  else
    WriteLockPress();
}

void Recorder::WriteLockPress() {
  if (!lockPress_) return;
  const LockPress press = *lockPress_;
  lockPress_.reset();
  Add(press.stroke, press.time);
}

void Recorder::TakeKeyDown(const KBDLLHOOKSTRUCT& event) {
  const DWORD vk = event.vkCode & 0xFF;
  RecordedStroke stroke;
  stroke.shift = Held(VK_SHIFT);
  stroke.ctrl = Held(VK_CONTROL);
  stroke.alt = Held(VK_MENU);
  if (const char* name = RecordedKeyName(static_cast<BYTE>(vk))) {
    stroke.kind = RecordedStroke::NamedKey;
    stroke.name = name;
    Add(stroke, event.time);
    return;
  }
  const HKL layout = FocusedLayout();
  WCHAR units[8];
  if (stroke.ctrl && stroke.alt) {
    // AltGr: a character of its own on many layouts.
    const int count = ToUnicodeEx(vk, event.scanCode, keyState_, units, 8, 0, layout);
    if (count < 0) return;  // a dead key: its character comes with the next key
    if (count > 0 && Printable(units[0])) {
      AddCharacters(units, count, event.time);
      return;
    }
  }
  if (stroke.ctrl || stroke.alt) {
    TakeChord(stroke, event, layout);
    return;
  }
  const int count = ToUnicodeEx(vk, event.scanCode, keyState_, units, 8, 0, layout);
  if (count < 0) return;  // a dead key: its character comes with the next key
  if (count == 0) {
    NoteSkipped(vk, "the notation has no name for it");
    return;
  }
  AddCharacters(units, count, event.time);
}

// A chord is the key's: written with the character it types alone, under the modifiers.
void Recorder::TakeChord(RecordedStroke stroke, const KBDLLHOOKSTRUCT& event, HKL layout) {
  const DWORD vk = event.vkCode & 0xFF;
  const BYTE plain[256] = {};
  WCHAR units[8];
  const int count = ToUnicodeEx(vk, event.scanCode, plain, units, 8, 4, layout);
  if (count == 1 && Printable(units[0])) {
    stroke.character = units[0];
    const bool paren = stroke.character == U'(' || stroke.character == U')';
    const int held = int(stroke.shift) + int(stroke.ctrl) + int(stroke.alt);
    // A parenthesis is typed under one modifier, or under Ctrl and Alt (AltGr), but the
    // notation cannot hold more over it.
    if (!paren || held == 1 || (held == 2 && !stroke.shift)) {
      Add(stroke, event.time);
      return;
    }
  }
  NoteSkipped(vk, "the notation cannot write this chord");
}

void Recorder::AddCharacters(const WCHAR* units, int count, DWORD time) {
  for (int i = 0; i < count; ++i) {
    char32_t c = static_cast<char16_t>(units[i]);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count) c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(units[++i]) - 0xDC00);
    if (!Printable(c)) continue;  // a control character without a key name of its own types nothing here
    RecordedStroke stroke;
    stroke.character = c;
    Add(stroke, time);
  }
}

// A Windows key alone is a tap, as the classic notation writes it; held over other keys, its DOWN
// goes before the first of them and its UP where it was let go.
void Recorder::TakeWindowsKey(DWORD vk, bool up, DWORD time) {
  if (!up) {
    if (windowsKeyHeld_ == vk) return;  // the key repeating
    windowsKeyHeld_ = vk;
    windowsKeyWritten_ = false;
    return;
  }
  if (windowsKeyHeld_ != vk) return;
  windowsKeyHeld_ = 0;
  RecordedStroke stroke;
  if (windowsKeyWritten_) {
    stroke.kind = RecordedStroke::KeyUp;
    stroke.name = vk == VK_LWIN ? "LWIN" : "RWIN";
    strokes_.push_back(stroke);
    return;
  }
  stroke.kind = RecordedStroke::NamedKey;
  stroke.name = RecordedKeyName(static_cast<BYTE>(vk));
  stroke.shift = Held(VK_SHIFT);
  stroke.ctrl = Held(VK_CONTROL);
  stroke.alt = Held(VK_MENU);
  Add(stroke, time);
}

void Recorder::Add(RecordedStroke stroke, DWORD time) {
  if (windowsKeyHeld_ != 0 && !windowsKeyWritten_) {
    windowsKeyWritten_ = true;
    RecordedStroke down;
    down.kind = RecordedStroke::KeyDown;
    down.name = windowsKeyHeld_ == VK_LWIN ? "LWIN" : "RWIN";
    strokes_.push_back(down);
  }
  if (settings_.pausesFrom > 0 && anyStroke_ && time - lastStrokeTime_ >= settings_.pausesFrom) {
    RecordedStroke pause;
    pause.kind = RecordedStroke::Pause;
    pause.count = static_cast<int>(time - lastStrokeTime_);
    strokes_.push_back(pause);
  }
  anyStroke_ = true;
  lastStrokeTime_ = time;
  if (stroke.kind == RecordedStroke::NamedKey && !strokes_.empty()) {
    RecordedStroke& last = strokes_.back();
    if (last.kind == RecordedStroke::NamedKey && last.name == stroke.name && last.shift == stroke.shift &&
        last.ctrl == stroke.ctrl && last.alt == stroke.alt) {
      ++last.count;
      return;
    }
  }
  strokes_.push_back(stroke);
}

void Recorder::NoteSkipped(DWORD vk, const char* why) {
  const char* name = NameOf(std::begin(kUnnamedKeys), std::end(kUnnamedKeys), vk);
  char line[160];
  if (name != nullptr)
    std::snprintf(line, sizeof line, "the key %s (virtual key %02X) was skipped: %s", name, static_cast<unsigned>(vk), why);
  else
    std::snprintf(line, sizeof line, "the key with virtual key %02X was skipped: %s", static_cast<unsigned>(vk), why);
  notes_.emplace_back(line);
}

void Recorder::DropClosingCtrlC() {
  if (strokes_.empty()) return;
  const RecordedStroke& last = strokes_.back();
  const bool ctrlOnly = last.ctrl && !last.shift && !last.alt;
  const bool ctrlC = last.kind == RecordedStroke::Character && (last.character == U'c' || last.character == U'C');
  const bool ctrlBreak = last.kind == RecordedStroke::NamedKey && last.count == 1 && std::string(last.name) == "BREAK";
  if (ctrlOnly && (ctrlC || ctrlBreak)) strokes_.pop_back();
}

}  // namespace Typomat
