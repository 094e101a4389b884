// The recorder: what the user types, as one sequence in the notation that types it again.
// It listens to the keyboard with a low-level hook until the stop key (or RequestStop) and writes
// characters as characters (escaped where the notation needs it), named keys by their names
// with runs as a count ({LEFT 3}), Shift, Ctrl and Alt held over keys as +, ^ and % (over a
// group when held over several), Enter as ~, and, when asked, pauses as {SLEEP n}. Events that
// a program injected are not recorded, nor is the stop key, nor a lock key that no user pressed
// (see lockPress_). The character a key typed is read from the keyboard layout of the window in
// front, so a recording replays on that layout.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "winapi/winapi.h"

namespace Typomat {

// One thing the user did, as the notation writes it.
struct RecordedStroke {
  // KeyDown and KeyUp: a key held over others ({LWIN DOWN} ... {LWIN UP}), in the extended
  // notation only.
  enum Kind : std::uint8_t { Character, NamedKey, Pause, KeyDown, KeyUp };
  Kind kind = Character;
  // Held over it. A character that needed Shift or AltGr to be typed holds nothing: the
  // character says it all.
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  char32_t character = 0;     // Character
  const char* name = nullptr;  // NamedKey, KeyDown, KeyUp: the notation's name
  int count = 1;              // NamedKey: taps in a row; Pause: milliseconds
};

// RecordedSequence.cpp: the strokes as a sequence, in UTF-8.
std::string WriteSequence(const std::vector<RecordedStroke>& strokes);
// RecordedKeys.cpp: the notation's name the recorder writes for a key; null for a key that types characters.
const char* RecordedKeyName(BYTE vk);
// The key a key name of the notation names ("PAUSE", "f12"), case ignored; 0 for a text that
// names no key.
BYTE KeyNamed(std::string_view name);

class Recorder {
 public:
  struct Settings {
    BYTE stopKey = VK_PAUSE;
    DWORD pausesFrom = 0;  // a pause between two keys this long or longer is recorded; 0: none
    // Written for the extended notation: a Windows key held over other keys, which the classic
    // notation cannot say, as {LWIN DOWN} ... {LWIN UP}.
    bool extended = false;
  };

  // Recorder.cpp
  explicit Recorder(Settings settings);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Records until the stop key is pressed or RequestStop is called; the sequence, in UTF-8.
  // started, when given, is called once the hook listens (the user may begin).
  // Throws std::runtime_error when the hook cannot be installed, or while another recording runs.
  std::string Record(const std::function<void()>& started = nullptr);
  // Safe from any thread (a console's control handler): the recording ends. The Ctrl+C that
  // asked for it, when it is the last thing recorded, is left out.
  void RequestStop();

  // RecordedKeys.cpp: one event as the low-level hook reports it; true when it is the stop key,
  // which no window receives.
  bool Take(const KBDLLHOOKSTRUCT& event);
  // What was recorded so far, as a sequence; the keys that were skipped, one line each.
  std::string Sequence() const { return WriteSequence(strokes_); }
  const std::vector<std::string>& Notes() const { return notes_; }
  // The stop key was pressed, or a stop requested: nothing more is recorded.
  bool Finished() const { return stopKeyPressed_ || stopRequested_; }

 private:
  // RecordedKeys.cpp
  void TakeKeyDown(const KBDLLHOOKSTRUCT& event);
  void TakeChord(RecordedStroke stroke, const KBDLLHOOKSTRUCT& event, HKL layout);
  void Add(RecordedStroke stroke, DWORD time);
  void AddCharacters(const WCHAR* units, int count, DWORD time);
  void NoteSkipped(DWORD vk, const char* why);
  void TakeLockPress(const KBDLLHOOKSTRUCT& event);
  void SettleLockPress(const KBDLLHOOKSTRUCT& event);
  void WriteLockPress();
  void TakeWindowsKey(DWORD vk, bool up, DWORD time);

  bool Held(int vk) const { return (keyState_[static_cast<std::size_t>(vk)] & 0x80) != 0; }
  void DropClosingCtrlC();

  Settings settings_;
  std::vector<RecordedStroke> strokes_;
  std::vector<std::string> notes_;
  BYTE keyState_[256] = {};  // as the user's keys left it, for the layout's translation
  bool stopKeyPressed_ = false;
  bool anyStroke_ = false;
  DWORD lastStrokeTime_ = 0;
  std::atomic<bool> stopRequested_{false};
  // A lock key's press, written once what follows tells it was the user's. A system may bring
  // its lock lights in line with the keyboard's by a lock key's tap of its own, reported as the
  // user's: Wine does so as the next key arrives, the tap's press, its release and that key
  // all at one instant (a tap that takes no time, which no finger makes).
  struct LockPress {
    RecordedStroke stroke;
    DWORD vk;
    DWORD time;
    bool released;  // at the press's own instant
  };
  std::optional<LockPress> lockPress_;
  // The extended notation: the Windows key held now (0: none), and whether its DOWN is written,
  // which it is once another key comes while it is held.
  DWORD windowsKeyHeld_ = 0;
  bool windowsKeyWritten_ = false;
};

}  // namespace Typomat
