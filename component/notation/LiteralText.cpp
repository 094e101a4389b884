// A text typed as it stands: every character of the notation's own (the modifiers, braces,
// parentheses and the tilde) goes in braces, where it is a plain character, and a line break
// becomes the Enter key.
#include "component/text/UnicodeText.h"

namespace Typomat {

namespace {

bool IsNotation(char32_t c) {
  switch (c) {
    case '+': case '^': case '%': case '!': case '{': case '}': case '(': case ')': case '~':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::u32string LiteralSequence(std::u32string_view text) {
  std::u32string sequence;
  sequence.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      sequence += U'~';
    } else if (IsNotation(c)) {
      sequence += U'{';
      sequence += c;
      sequence += U'}';
    } else {
      sequence += c;
    }
  }
  return sequence;
}

}  // namespace Typomat
