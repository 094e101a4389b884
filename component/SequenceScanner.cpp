// The sequence scanner: walks a key sequence from left to right, holds the modifiers of each
// prefix and hands every token to the token sender.
//
// Groups nest without recursion: each nesting level is an entry on an explicit stack, so the
// depth of a sequence is bounded by memory, not by the call stack. A "(" group's text is the
// enclosing text with every ")" left out; a text without ")" makes every "(" group in it run
// to its end, so the text of such a group is a plain suffix and is never copied. Only a group
// collected from a text that still has ")" in it is copied, and those copies are disjoint
// stretches of the text, which keeps time and memory linear in the sequence's length.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "component/Interpreter.h"
#include "component/KeyNotation.h"
#include "component/KeystrokeOutput.h"
#include "vcl/SysUtils.h"

namespace Typomat {

namespace {

struct Buffer {
  std::string text;
  bool hasCloseParen;
};

// One nesting level: the stretch [begin, begin + length) of a buffer, scanned as a sequence.
struct Level {
  std::size_t buffer;
  std::size_t begin;
  std::size_t length;
  std::size_t next = 1;  // position (from 1) of the next character to look at
  int pendingRelease = -1;  // modifier (1..4) to let go when the group running above this level ends
  bool ownsBuffer = false;
};

// A modifier's group: from the opener at position opener, up to the closer that brings the
// depth back to 0 or to the end of the text. Closers are left out of the collected text, the
// nested ones too; nested openers are kept and raise the depth.
struct Group {
  std::string text;
  std::size_t last;  // position of the last character consumed
};

Group CollectGroup(const std::string& buffer, const Level& level, std::size_t opener) {
  const char open = buffer[level.begin + opener - 1];
  const char close = open == '(' ? ')' : '}';
  Group group{std::string(), opener};
  int depth = 1;
  while (group.last < level.length && depth != 0) {
    ++group.last;
    const char ch = buffer[level.begin + group.last - 1];
    if (ch == close)
      --depth;
    else
      group.text += ch;
    if (ch == open) ++depth;
  }
  return group;
}

class Scanner {
 public:
  explicit Scanner(const AnsiString& text) {
    buffers_.push_back(Buffer{text.str(), text.str().find(')') != std::string::npos});
    levels_.push_back(Level{0, 0, static_cast<std::size_t>(text.Length())});
  }

  void Run() {
    while (!levels_.empty()) Step();
  }

 private:
  char At(const Level& level, std::size_t position) const {
    return buffers_[level.buffer].text[level.begin + position - 1];
  }

  // Ends the top level; the level below lets go of the modifier it held over the group.
  void EndLevel(bool releaseAll) {
    if (releaseAll) ReleaseAllModifiers();
    if (levels_.back().ownsBuffer) buffers_.pop_back();
    levels_.pop_back();
    if (levels_.empty()) return;
    Level& below = levels_.back();
    const int modifier = below.pendingRelease;
    below.pendingRelease = -1;
    ModifierTable[static_cast<std::size_t>(modifier - 1)].release();
  }

  void EnterGroup(Level& level, int modifier, std::size_t resume, Level child) {
    level.next = resume;
    level.pendingRelease = modifier;
    levels_.push_back(child);
  }

  // One step: the case that the character at the top level's position starts.
  void Step() {
    Level& level = levels_.back();
    if (level.next > level.length) {
      EndLevel(true);
      return;
    }
    const char c = At(level, level.next);
    const int modifier = ModifierIndex(c);
    // A modifier as the last character of a longer text is a plain character.
    if (modifier != -1 && (level.length == 1 || level.next < level.length))
      ModifierPrefix(level, ModifierTable[static_cast<std::size_t>(modifier - 1)], modifier);
    else if (c == '{' && !IsBracePair(level))
      BraceToken(level);
    else if (c == '~')
      Tilde(level);
    else
      PlainCharacter(level, c);
  }

  // "{}" and "}{" as the whole text are two plain characters.
  bool IsBracePair(const Level& level) const {
    return level.length == 2 && ((At(level, 1) == '{' && At(level, 2) == '}') ||
                                 (At(level, 1) == '}' && At(level, 2) == '{'));
  }

  void ModifierPrefix(Level& level, const ModifierEntry& entry, int modifier) {
    const std::size_t n = level.length;
    const std::size_t i = level.next;
    if (n == 1) {
      // A modifier character alone taps that modifier; the level ends without the release
      // of everything.
      entry.press();
      entry.release();
      EndLevel(false);
      return;
    }
    const char next = At(level, i + 1);
    if (next == '(' && !buffers_[level.buffer].hasCloseParen) {
      // The group runs to the end of this text: its text is the rest, no copy needed.
      const std::size_t opener = i + 1;
      entry.press();
      if (opener == n) {
        entry.release();
        level.next = n + 1;
        return;
      }
      EnterGroup(level, modifier, n + 1, Level{level.buffer, level.begin + opener, n - opener});
      return;
    }
    if (next == '(' || next == '{') {
      Group group = CollectGroup(buffers_[level.buffer].text, level, i + 1);
      entry.press();
      if (!group.text.empty()) {
        if (next == '(') {
          const std::size_t length = group.text.size();
          buffers_.push_back(Buffer{std::move(group.text), false});
          Level child{buffers_.size() - 1, 0, length};
          child.ownsBuffer = true;
          EnterGroup(level, modifier, group.last + 1, child);
          return;
        }
        const AnsiString token(std::move(group.text));
        if (!RepeatKeyToken(token)) SendBraceToken(token);
      }
      entry.release();
      levels_.back().next = group.last + 1;
      return;
    }
    // Whatever follows is typed as a plain character under the modifier.
    level.next = i + 2;
    entry.press();
    SendToken(false, AnsiString(next));
    entry.release();
  }

  void BraceToken(Level& level) {
    // The loop stops short of the last character: an unclosed brace drops it.
    std::string content;
    std::size_t j = level.next + 1;
    while (j < level.length && At(level, j) != '}') content += At(level, j++);
    level.next = j + 1;
    if (content.empty()) return;
    const AnsiString token(std::move(content));
    if (!RepeatKeyToken(token)) {
      if (BeginsWithSleep(token.view())) SendToken(false, token);
      SendBraceToken(token);
    }
  }

  void Tilde(Level& level) {
    ++level.next;
    RepeatKeyToken("ENTER");
  }

  void PlainCharacter(Level& level, char c) {
    ++level.next;
    SendToken(false, AnsiString(c));
  }

  std::vector<Buffer> buffers_;
  std::vector<Level> levels_;
};

}  // namespace

void ScanSequence(AnsiString text) {
  if (text.IsEmpty()) return;
  try {
    Scanner(text).Run();
  } catch (...) {
    // An exception from an event handler passes on, but no modifier stays held down.
    ReleaseAllModifiers();
    throw;
  }
}

bool RepeatKeyToken(AnsiString token) {
  const int count = TakeRepeatCount(token);
  if (!IsKeyToken(token) && !(token.Length() > 0 && token[1] == '\\')) return false;
  for (int k = 0; k < count; ++k) SendToken(true, token);
  return true;
}

}  // namespace Typomat
