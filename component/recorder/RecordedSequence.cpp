// The recorder's strokes written in the notation. A run of strokes under the same modifiers
// becomes one prefix over a group; the notation's own characters go in braces.
#include <string>

#include "component/recorder/Recorder.h"
#include "component/text/UnicodeText.h"

namespace Typomat {

namespace {

bool SameModifiers(const RecordedStroke& a, const RecordedStroke& b) {
  return a.shift == b.shift && a.ctrl == b.ctrl && a.alt == b.alt;
}

bool HoldsAny(const RecordedStroke& s) { return s.shift || s.ctrl || s.alt; }

bool IsParenthesis(const RecordedStroke& s) {
  return s.kind == RecordedStroke::Character && (s.character == U'(' || s.character == U')');
}

std::u32string Ascii(const std::string& text) { return std::u32string(text.begin(), text.end()); }

std::u32string Braced(const std::string& name, int count) {
  return Ascii("{" + name + (count > 1 ? " " + std::to_string(count) : "") + "}");
}

// One stroke without its modifiers. In a group's text and at the top, Enter is ~; directly
// after a modifier ~ would be a tilde, so there it is {ENTER}.
std::u32string Item(const RecordedStroke& s, bool afterModifier) {
  switch (s.kind) {
    case RecordedStroke::Pause:
      return Braced("SLEEP " + std::to_string(s.count), 1);
    case RecordedStroke::KeyDown:
      return Braced(std::string(s.name) + " DOWN", 1);
    case RecordedStroke::KeyUp:
      return Braced(std::string(s.name) + " UP", 1);
    case RecordedStroke::NamedKey:
      if (std::string(s.name) == "ENTER" && !afterModifier) return std::u32string(static_cast<std::size_t>(s.count), U'~');
      return Braced(s.name, s.count);
    case RecordedStroke::Character:
      break;
  }
  switch (s.character) {
    case U'+': case U'^': case U'%': case U'!': case U'~': case U'{': case U'}':
      return std::u32string(U"{") + s.character + U"}";
    case U'(': case U')':
      // Only in braces after a modifier; at the top they are plain.
      if (afterModifier) return std::u32string(U"{") + s.character + U"}";
      break;
    default:
      break;
  }
  return std::u32string(1, s.character);
}

// The prefixes of a stroke's modifiers, Ctrl, Alt and Shift in turn.
std::u32string Prefixes(const RecordedStroke& s) {
  std::u32string prefixes;
  if (s.ctrl) prefixes += U'^';
  if (s.alt) prefixes += U'%';
  if (s.shift) prefixes += U'+';
  return prefixes;
}

// Modifiers over one stroke or a group: all but the last open a group of their own.
std::u32string UnderModifiers(const std::u32string& prefixes, const std::u32string& inner, bool group) {
  std::u32string text;
  for (std::size_t i = 0; i < prefixes.size(); ++i) {
    text += prefixes[i];
    if (i + 1 < prefixes.size() || group) text += U'(';
  }
  text += inner;
  text += std::u32string(prefixes.size() - (group ? 0 : 1), U')');
  return text;
}

std::u32string WriteRun(const std::vector<RecordedStroke>& strokes, std::size_t begin, std::size_t end) {
  const RecordedStroke& first = strokes[begin];
  if (!HoldsAny(first)) {
    std::u32string text;
    for (std::size_t i = begin; i < end; ++i) text += Item(strokes[i], false);
    return text;
  }
  if (end - begin == 1) {
    // A group cannot hold a parenthesis: Ctrl and Alt over one are AltGr's one prefix.
    if (IsParenthesis(first) && first.ctrl && first.alt) return U"!" + Item(first, true);
    return UnderModifiers(Prefixes(first), Item(first, true), false);
  }
  std::u32string inner;
  for (std::size_t i = begin; i < end; ++i) inner += Item(strokes[i], false);
  return UnderModifiers(Prefixes(first), inner, true);
}

}  // namespace

std::string WriteSequence(const std::vector<RecordedStroke>& strokes) {
  std::u32string text;
  for (std::size_t begin = 0; begin < strokes.size();) {
    std::size_t end = begin + 1;
    // A group cannot hold a parenthesis: such a stroke stands alone under its modifiers.
    if (HoldsAny(strokes[begin]) && !IsParenthesis(strokes[begin]))
      while (end < strokes.size() && strokes[end].kind != RecordedStroke::Pause && SameModifiers(strokes[begin], strokes[end]) &&
             !IsParenthesis(strokes[end]))
        ++end;
    else if (!HoldsAny(strokes[begin]))
      while (end < strokes.size() && !HoldsAny(strokes[end])) ++end;
    text += WriteRun(strokes, begin, end);
    begin = end;
  }
  return EncodeUtf8(text);
}

}  // namespace Typomat
