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

int ModifierOf(char c) {
  for (std::size_t m = 0; m < ModifierTable.size(); ++m)
    if (ModifierTable[m].character == c) return static_cast<int>(m);
  return -1;
}

bool BeginsWithSleep(const std::string& text) {
  return AnsiUpperCase(AnsiString(text.substr(0, 5))) == AnsiString("SLEEP");
}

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
  int pendingRelease = -1;  // modifier to let go when the group running above this level ends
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
    ModifierTable[modifier].release();
  }

  void EnterGroup(Level& level, int modifier, std::size_t resume, Level child) {
    level.next = resume;
    level.pendingRelease = modifier;
    levels_.push_back(child);
  }

  void Step() {
    Level& level = levels_.back();
    const std::size_t n = level.length;
    const std::size_t i = level.next;
    if (i > n) {
      EndLevel(true);
      return;
    }
    const char c = At(level, i);
    const int modifier = ModifierOf(c);

    if (modifier >= 0 && n == 1) {
      // A modifier character alone taps that modifier; the level ends without the release
      // of everything.
      ModifierTable[modifier].press();
      ModifierTable[modifier].release();
      EndLevel(false);
      return;
    }
    if (modifier >= 0 && i < n) {
      const char next = At(level, i + 1);
      if (next == '(' && !buffers_[level.buffer].hasCloseParen) {
        // The group runs to the end of this text: its text is the rest, no copy needed.
        const std::size_t opener = i + 1;
        ModifierTable[modifier].press();
        if (opener == n) {
          ModifierTable[modifier].release();
          level.next = n + 1;
          return;
        }
        EnterGroup(level, modifier, n + 1, Level{level.buffer, level.begin + opener, n - opener});
        return;
      }
      if (next == '(' || next == '{') {
        Group group = CollectGroup(buffers_[level.buffer].text, level, i + 1);
        ModifierTable[modifier].press();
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
        ModifierTable[modifier].release();
        levels_.back().next = group.last + 1;
        return;
      }
      level.next = i + 2;
      ModifierTable[modifier].press();
      SendToken(false, AnsiString(next));
      ModifierTable[modifier].release();
      return;
    }

    const bool wholeTextIsBracePair =
        n == 2 && ((At(level, 1) == '{' && At(level, 2) == '}') || (At(level, 1) == '}' && At(level, 2) == '{'));
    if (c == '{' && !wholeTextIsBracePair) {
      // The loop stops short of the last character: an unclosed brace drops it.
      std::string content;
      std::size_t j = i + 1;
      while (j < n && At(level, j) != '}') content += At(level, j++);
      level.next = j + 1;
      if (content.empty()) return;
      const AnsiString token(std::move(content));
      if (!RepeatKeyToken(token)) {
        if (BeginsWithSleep(token.str())) SendToken(false, token);
        SendBraceToken(token);
      }
      return;
    }
    level.next = i + 1;
    if (c == '~')
      RepeatKeyToken("ENTER");
    else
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
