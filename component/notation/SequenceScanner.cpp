// The sequence scanner: walks a key sequence from left to right, holds the modifiers of each
// prefix and hands every token to the token sender.
//
// Groups nest without recursion: each nesting level is an entry on an explicit stack, so the
// depth of a sequence is bounded by memory, not by the call stack. A "(" group's text is the
// enclosing text with every ")" left out; a text without ")" makes every "(" group in it run
// to its end, so the text of such a group is a plain suffix and is never copied. Only a group
// collected from a text that still has ")" in it is copied, and those copies are disjoint
// stretches of the text, which keeps time and memory linear in the sequence's length.
//
// The same walk checks a sequence for the extended reading before its push types anything: it
// then has no push, sends nothing, and stops at the first brace token that reading refuses. Only
// then does a copied group keep where each of its characters stands in the sequence. It also
// finds where the tokens of the outermost level start, for the reading of text beyond the code
// page (UnicodeSequence.cpp): then it sends nothing, checks nothing and skips over every group.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "component/Typomat.h"
#include "component/notation/ExtendedNotation.h"
#include "component/notation/Interpreter.h"
#include "component/notation/KeyNotation.h"
#include "component/output/ModifierLatch.h"
#include "component/push/Waiting.h"
#include "vcl/SysUtils.h"

namespace Typomat {

namespace {

// A text's length is an int, so every position fits in 32 bits.
using Position = std::uint32_t;

// A text that levels are scanned from: the sequence itself, or a copy collected for a group.
struct Buffer {
  std::string_view text;
  bool hasCloseParen;
  std::vector<Position> origins = {};  // checking a copy: each character's position in the sequence
};

// One nesting level: the stretch [begin, begin + length) of a buffer, scanned as a sequence.
// A deeply nested sequence has one level per few characters, so the level is kept small.
struct Level {
  Position buffer;
  Position begin;
  Position length;
  Position next = 1;  // position (from 1) of the next character to look at
  std::int8_t pendingRelease = -1;  // modifier (1..4) to let go when the group above this level ends
  bool ownsBuffer = false;
};

// A modifier's group: from the opener at position opener, up to the closer that brings the
// depth back to 0 or to the end of the text. Closers are left out of the collected text, the
// nested ones too; nested openers are kept and raise the depth.
struct Group {
  std::string text;
  Position last;  // position of the last character consumed
};

// text: the level's own text.
Group CollectGroup(std::string_view text, Position opener) {
  const char open = text[opener - 1];
  const char close = open == '(' ? ')' : '}';
  Group group{std::string(), opener};
  int depth = 1;
  while (group.last < text.size() && depth != 0) {
    ++group.last;
    const char ch = text[group.last - 1];
    if (ch == close)
      --depth;
    else
      group.text += ch;
    if (ch == open) ++depth;
  }
  return group;
}

// What a walk does with the tokens it meets.
enum class Walk { Send, Check, FindTokenStarts };

// Deques: a new level or buffer moves none of those before it, so references to them stay
// valid, and growing needs no copy of the whole stack.
class Scanner {
 public:
  // The text must outlive the scanner: the outermost level reads it in place. Only a walk that
  // sends has a push.
  Scanner(RunningPush* push, std::string_view text, Walk walk) : push_(push), walk_(walk) {
    buffers_.push_back(Buffer{text, text.find(')') != std::string_view::npos});
    levels_.push_back(Level{0, 0, static_cast<Position>(text.size())});
    TopChanged();
  }

  void Run() {
    while (top_ != nullptr) Step();
  }

  // Checking: runs until the first refused token; its position, or 0.
  Position Check() {
    while (top_ != nullptr && refusedAt_ == 0) Step();
    return refusedAt_;
  }

  // Finding token starts: the index (from 0) where each token of the outermost level starts.
  std::vector<std::size_t> TokenStarts() {
    while (top_ != nullptr) {
      if (top_->next <= top_->length) tokenStarts_.push_back(top_->next - 1);
      Step();
    }
    return std::move(tokenStarts_);
  }

 private:
  // The top level and its text, kept at hand: every character is read from there.
  void TopChanged() {
    top_ = levels_.empty() ? nullptr : &levels_.back();
    if (top_ != nullptr) topText_ = buffers_[top_->buffer].text.substr(top_->begin, top_->length);
  }

  char At(Position position) const { return topText_[position - 1]; }

  bool Checking() const { return push_ == nullptr; }
  bool SkipsGroups() const { return walk_ == Walk::FindTokenStarts; }

  // Where the character at a position of the top level stands in the sequence.
  Position OriginOf(const Level& level, Position position) const {
    const Buffer& buffer = buffers_[level.buffer];
    const Position index = level.begin + position - 1;
    return buffer.origins.empty() ? index + 1 : buffer.origins[index];
  }

  // Checking: the brace token's text, whose opening brace stands at the position; true when the
  // extended reading refuses it.
  bool Refuses(const AnsiString& token, Position brace) {
    if (walk_ != Walk::Check || ReadExtendedToken(token).form != ExtendedForm::Refused) return false;
    refusedAt_ = brace;
    return true;
  }

  // Ends the top level; the level below lets go of the modifier it held over the group.
  void EndLevel(bool releaseAll) {
    if (releaseAll && !Checking()) ReleaseAllModifiers(*push_);
    if (levels_.back().ownsBuffer) {
      buffers_.pop_back();
      copies_.pop_back();
    }
    levels_.pop_back();
    TopChanged();
    if (top_ == nullptr) return;
    Level& below = *top_;
    const int modifier = below.pendingRelease;
    below.pendingRelease = -1;
    if (!Checking()) ModifierTable[static_cast<std::size_t>(modifier - 1)].release(*push_);
  }

  void EnterGroup(Level& level, int modifier, Position resume, Level child) {
    level.next = resume;
    if (SkipsGroups()) return;
    level.pendingRelease = static_cast<std::int8_t>(modifier);
    levels_.push_back(child);
    TopChanged();
  }

  // One step: the case that the character at the top level's position starts.
  void Step() {
    Level& level = *top_;
    if (level.next > level.length) {
      EndLevel(true);
      return;
    }
    const char c = At(level.next);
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
    return level.length == 2 && ((At(1) == '{' && At(2) == '}') || (At(1) == '}' && At(2) == '{'));
  }

  // A modifier character and what it holds: itself alone, a group or the next character.
  void ModifierPrefix(Level& level, const ModifierEntry& entry, int modifier) {
    if (level.length == 1) {
      // A modifier character alone taps that modifier; the level ends without the release
      // of everything.
      if (!Checking()) {
        entry.press(*push_);
        entry.release(*push_);
      }
      EndLevel(false);
      return;
    }
    const char next = At(level.next + 1);
    if (next == '(' && !buffers_[level.buffer].hasCloseParen)
      GroupToTheEnd(level, entry, modifier);
    else if (next == '(' || next == '{')
      CollectedGroup(level, entry, modifier, next);
    else
      CharacterUnderModifier(level, entry, next);
  }

  // The group runs to the end of this text: its text is the rest, no copy needed.
  void GroupToTheEnd(Level& level, const ModifierEntry& entry, int modifier) {
    const Position n = level.length;
    const Position opener = level.next + 1;
    if (!Checking()) entry.press(*push_);
    if (opener == n) {
      if (!Checking()) entry.release(*push_);
      level.next = n + 1;
      return;
    }
    EnterGroup(level, modifier, n + 1, Level{level.buffer, level.begin + opener, n - opener});
  }

  // A "(" group up to its closer, scanned from a copy; a "{" group sent as one braced token.
  void CollectedGroup(Level& level, const ModifierEntry& entry, int modifier, char opener) {
    Group group = CollectGroup(topText_, level.next + 1);
    if (!Checking()) entry.press(*push_);
    if (!group.text.empty()) {
      if (opener == '(' && SkipsGroups()) {
        level.next = group.last + 1;
        return;
      }
      if (opener == '(') {
        std::vector<Position> origins;
        if (Checking()) origins = GroupOrigins(level, level.next + 1, group.last);
        copies_.push_back(std::move(group.text));
        buffers_.push_back(Buffer{copies_.back(), false, std::move(origins)});
        Level child{static_cast<Position>(buffers_.size() - 1), 0, static_cast<Position>(copies_.back().size())};
        child.ownsBuffer = true;
        EnterGroup(level, modifier, group.last + 1, child);
        return;
      }
      const AnsiString token(std::move(group.text));
      if (Checking()) {
        if (Refuses(token, OriginOf(level, level.next + 1))) return;
      } else if (!SendExtendedToken(*push_, token) && !RepeatKeyToken(*push_, token)) {
        SendBraceToken(*push_, token);
      }
    }
    if (!Checking()) entry.release(*push_);
    levels_.back().next = group.last + 1;
  }

  // The positions in the sequence of the characters that CollectGroup keeps.
  std::vector<Position> GroupOrigins(const Level& level, Position opener, Position last) const {
    const char close = At(opener) == '(' ? ')' : '}';
    std::vector<Position> origins;
    for (Position k = opener + 1; k <= last; ++k)
      if (At(k) != close) origins.push_back(OriginOf(level, k));
    return origins;
  }

  // Whatever follows is typed as a plain character under the modifier.
  void CharacterUnderModifier(Level& level, const ModifierEntry& entry, char next) {
    level.next += 2;
    if (Checking()) return;
    entry.press(*push_);
    SendToken(*push_, false, AnsiString(next));
    entry.release(*push_);
  }

  void BraceToken(Level& level) {
    // The loop stops short of the last character: an unclosed brace drops it.
    std::string content;
    Position j = level.next + 1;
    while (j < level.length && At(j) != '}') content += At(j++);
    const Position brace = level.next;
    level.next = j + 1;
    if (content.empty()) return;
    const AnsiString token(std::move(content));
    if (Checking()) {
      Refuses(token, OriginOf(level, brace));
      return;
    }
    if (SendExtendedToken(*push_, token)) return;
    if (!RepeatKeyToken(*push_, token)) {
      if (BeginsWithSleep(token.view())) SendToken(*push_, false, token);
      SendBraceToken(*push_, token);
    }
  }

  void Tilde(Level& level) {
    ++level.next;
    if (!Checking()) RepeatKeyToken(*push_, "ENTER");
  }

  void PlainCharacter(Level& level, char c) {
    ++level.next;
    if (!Checking()) SendToken(*push_, false, AnsiString(c));
  }

  RunningPush* push_;  // null: nothing sent
  Walk walk_;
  Position refusedAt_ = 0;
  std::vector<std::size_t> tokenStarts_;
  std::deque<Buffer> buffers_;
  std::deque<std::string> copies_;  // the texts of the buffers after the first
  std::deque<Level> levels_;
  Level* top_ = nullptr;
  std::string_view topText_;
};

}  // namespace

void ScanSequence(RunningPush& push, AnsiString text) {
  if (text.IsEmpty()) return;
  try {
    Scanner(&push, text.view(), Walk::Send).Run();
  } catch (...) {
    // An exception from an event handler passes on, but no modifier stays held down.
    ReleaseAllModifiers(push);
    throw;
  }
}

int FindRefusedToken(const AnsiString& sequence) {
  if (sequence.IsEmpty()) return 0;
  return static_cast<int>(Scanner(nullptr, sequence.view(), Walk::Check).Check());
}

std::vector<std::size_t> OutermostTokenStarts(std::string_view sequence) {
  return Scanner(nullptr, sequence, Walk::FindTokenStarts).TokenStarts();
}

bool RepeatKeyToken(RunningPush& push, AnsiString token) {
  const int count = TakeRepeatCount(token);
  if (!IsKeyToken(token) && !(token.Length() > 0 && token[1] == '\\')) return false;
  for (int k = 0; k < count; ++k) {
    CountStep(push);
    SendToken(push, true, token);
  }
  return true;
}

}  // namespace Typomat
