// The extended reading of the notation (TTypomat::ExtendedNotation), in addition to the classic
// one: a key pressed and left down ({SHIFT DOWN}) until its release ({SHIFT UP}) or the end of the
// push, more key names ({SPACE}, {LWIN}, the media keys), and any character by its code
// ({U+20AC}). Everything else reads as it always has.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "vcl/AnsiString.h"
#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;
struct HeldKey;

struct ExtendedKeyName {
  char name[16];      // upper case; an array, so that the table holds no pointer and is read-only data
  std::uint8_t code;  // virtual key
  std::uint8_t scan;  // set-1 make code; for an extended key, the code after the E0 prefix
  bool extended;      // the keyboard sends it with the E0 prefix (KEYEVENTF_EXTENDEDKEY)
};
extern const std::array<ExtendedKeyName, 24> ExtendedKeyNameTable;
const ExtendedKeyName* FindExtendedKeyName(std::string_view upper);

enum class ExtendedForm : std::uint8_t {
  None,       // not a form of the extended reading: the classic reading takes it
  Key,        // a name of the extended table, tapped as often as counted
  Down,       // {NAME DOWN}: the key pressed and left down
  Up,         // {NAME UP}: the key released
  CodePoint,  // {U+XXXX}: the character, as often as counted
  Refused,    // written as one of those but not readable: the push types nothing
};

struct ExtendedToken {
  ExtendedForm form = ExtendedForm::None;
  std::uint8_t code = 0;     // Key, Down, Up: the virtual key; 0 for a character's key
  std::uint8_t scan = 0;     // Key, Down, Up of a name: its scan code (0: looked up)
  bool extended = false;     // the scan code follows the E0 prefix
  char character = 0;        // Down, Up of a single character: the character whose key it is
  char32_t codePoint = 0;    // CodePoint
  int count = 1;             // Key, CodePoint
  AnsiString keyText;        // what OnKey reports: "{SHIFT DOWN}", "{U+20AC}"
};

// The text between the braces of a brace token, as the extended reading reads it.
ExtendedToken ReadExtendedToken(const AnsiString& content);

// ExtendedKeys.cpp: what a token of the extended reading sends, once it has been reported: the
// tap, the press or release, the character. A key pressed stays in the push's state until its
// release; a modifier held so is latched, so that the characters typed meanwhile count it.
void SendExtendedKey(RunningPush& push, const ExtendedToken& token);
// The push's modifier latch for the modifier key is held by a key pressed with DOWN: no
// release of the latch lets go of it.
// Every key the push still holds by DOWN, released, last pressed first, as a sequence ends,
// however it ends; only releases, which go out even for a push that has stopped.
void ReleaseHeldKeys(RunningPush& push);
// A push run inside this one's pause types with none of them down: they are let go of (and
// returned, in the order pressed), and pressed again once it has ended.
std::vector<HeldKey> LetGoOfHeldKeys(RunningPush& push);
void PressHeldKeysAgain(RunningPush& push, const std::vector<HeldKey>& keys);
// Lives as long as one sequence runs and releases what it held as it ends.
class HeldKeysRelease {
 public:
  explicit HeldKeysRelease(RunningPush& push) : push_(push) {}
  ~HeldKeysRelease();
  HeldKeysRelease(const HeldKeysRelease&) = delete;
  HeldKeysRelease& operator=(const HeldKeysRelease&) = delete;

 private:
  RunningPush& push_;
};

}  // namespace Typomat
