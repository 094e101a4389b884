// The vocabulary of the key-sequence notation and its four recognisers.
#include "component/notation/KeyNotation.h"

#include "vcl/SysUtils.h"

namespace Typomat {

const std::array<KeyNameEntry, 88> KeyNameTable = {{
    {"BACKSPACE", 0x08}, {"BS", 0x08}, {"BKSP", 0x08},
    {"BELL", 0x07},
    {"RIGHTWIN", 0x5C},
    {"LEFTWIN", 0x5B}, {"START", 0x5B},
    {"APPS", 0x5D}, {"CONTEXT", 0x5D},
    {"PAUSE", 0x13},
    {"BREAK", 0x03}, {"CANCEL", 0x03},
    {"CAPSLOCK", 0x14}, {"CAPS", 0x14},
    {"DELETE", 0x2E}, {"DEL", 0x2E},
    {"DOWN", 0x28},
    {"END", 0x23},
    {"ENTER", 0x0D}, {"RETURN", 0x0D},
    {"ESCAPE", 0x1B}, {"ESC", 0x1B},
    {"FF", 0x0C},
    {"HELP", 0x2F},
    {"HOME", 0x24},
    {"INSERT", 0x2D}, {"INS", 0x2D},
    {"LEFT", 0x25},
    {"NEWLINE", 0x0A}, {"NL", 0x0A},
    {"NUMLOCK", 0x90},
    {"PGDN", 0x22}, {"PAGEDOWN", 0x22}, {"NEXT", 0x22},
    {"PGUP", 0x21}, {"PAGEUP", 0x21}, {"PRIOR", 0x21},
    {"PRINTSCREEN", 0x2C}, {"PRTSC", 0x2C},
    {"RIGHT", 0x27},
    {"SCROLLLOCK", 0x91}, {"SCRLK", 0x91},
    {"TAB", 0x09},
    {"UP", 0x26},
    {"F1", 0x70}, {"F2", 0x71}, {"F3", 0x72}, {"F4", 0x73}, {"F5", 0x74}, {"F6", 0x75},
    {"F7", 0x76}, {"F8", 0x77}, {"F9", 0x78}, {"F10", 0x79}, {"F11", 0x7A}, {"F12", 0x7B},
    {"F13", 0x7C}, {"F14", 0x7D}, {"F15", 0x7E}, {"F16", 0x7F}, {"F17", 0x80}, {"F18", 0x81},
    {"F19", 0x82}, {"F20", 0x83}, {"F21", 0x84}, {"F22", 0x85}, {"F23", 0x86}, {"F24", 0x87},
    {"NUMPAD0", 0x60}, {"NUMPAD1", 0x61}, {"NUMPAD2", 0x62}, {"NUMPAD3", 0x63}, {"NUMPAD4", 0x64},
    {"NUMPAD5", 0x65}, {"NUMPAD6", 0x66}, {"NUMPAD7", 0x67}, {"NUMPAD8", 0x68}, {"NUMPAD9", 0x69},
    // Spelt without the L: the name users have always written.
    {"NUMPADMUTIPLY", 0x6A}, {"NUMPAD*", 0x6A},
    {"NUMPADADD", 0x6B}, {"NUMPAD+", 0x6B},
    {"NUMPADSUBTRACT", 0x6D}, {"NUMPAD-", 0x6D},
    {"NUMPADDECIMAL", 0x6E}, {"NUMPAD.", 0x6E},
    {"NUMPADDIVIDE", 0x6F}, {"NUMPAD/", 0x6F},
}};

const std::array<AnsiControlEntry, 7> AnsiControlTable = {{
    {0x07, 'G'}, {0x03, 'C'}, {0x0D, 'M'}, {0x1B, '['}, {0x0C, 'L'}, {0x0A, 'J'}, {0x09, 'I'},
}};

const std::array<std::uint8_t, 10> NumpadDigitKeys = {
    {0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69}};

std::uint8_t KeyNameToVk(const AnsiString& text) {
  AnsiString upper = AnsiUpperCase(text);
  for (const KeyNameEntry& entry : KeyNameTable)
    if (upper.view() == entry.name) return entry.code;
  return 255;
}

int ModifierIndex(const AnsiString& text) { return text.IsEmpty() ? -1 : ModifierIndex(text[1]); }

bool IsKeyToken(const AnsiString& text) { return KeyNameToVk(text) != 255 || ModifierIndex(text) != -1; }

int TakeRepeatCount(AnsiString& text) {
  int blank = text.LastDelimiter(' ');
  if (blank == 0 || blank == text.Length()) return 1;
  int count = StrToIntDef(text.SubString(blank, 999), -1);
  if (count < 0) return 1;
  text = text.SubString(1, blank - 1);
  return count;
}

bool BeginsWithSleep(std::string_view text) {
  return text.size() >= 5 && AnsiUpperCase(AnsiString(text.substr(0, 5))) == AnsiString("SLEEP");
}

}  // namespace Typomat
