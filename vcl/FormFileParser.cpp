// Tokens and grammar of form files.
#include <cstdint>
#include <limits>
#include <optional>

#include "vcl/FormFile.h"
#include "vcl/FormFileTree.h"

// Turns the text of a form file into a tree of TFormObject values, without building components.
// Constructing a Parser cuts the whole text into tokens_, closed by an End token; ParseRoot then
// descends over them by recursion, with pos_ as the cursor. Blanks and line breaks do not become
// tokens but survive as the flags firstOnLine and joined, by which the grammar separates
// properties and glues texts together. A fault ends the parse with an EFormFileError, so no
// partial tree is returned.
EFormFileError::EFormFileError(const AnsiString& source, int line, const AnsiString& what)
    : Exception(source + ": line " + IntToStr(line) + ": " + what) {}

EFormFileError::EFormFileError(const AnsiString& source, int line, int column, const AnsiString& what)
    : Exception(source + ": line " + IntToStr(line) + ", column " + IntToStr(column) + ": " + what) {}

namespace {

struct Token {
  enum class Kind { Identifier, Number, StringPart, Symbol, End };
  Kind kind = Kind::End;
  int line = 0;
  // ParseObject and ParseItem demand this of a property name, so Left = 1 Top = 2 on one line is
  // refused at Top.
  bool firstOnLine = false;
  bool joined = false;  // no blank between this token and the one before
  AnsiString text;      // Identifier (dotted), StringPart (decoded), Symbol
  // Not negative: a sign is a Symbol of its own, applied by ParseInteger.
  std::int64_t number = 0;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Gives 0 to 15 for a hexadecimal digit in either case, else -1, by which LexCharacterCode finds
// the end of a code and ParseDigits refuses a character.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

AnsiString Quote(const AnsiString& text) { return "'" + text + "'"; }

// Serves one text: the constructor tokenizes and ParseRoot consumes. tokens_ does not change after
// construction, which is what lets the grammar methods keep references from Peek and Next while
// they read on.
class Parser {
 public:
  Parser(const AnsiString& text, const AnsiString& sourceName, const AnsiString& fallbackName)
      : text_(text.str()), source_(sourceName), fallback_(fallbackName) {
    // Must come before Tokenize, because a fault there already needs a name for its message.
    if (source_.IsEmpty()) source_ = RootNameAtStart();
    Tokenize();
  }

  TFormObject ParseRoot() {
    // A text of blanks alone holds just the End token and is caught here, with a plainer message
    // than ParseObject would give.
    if (Peek().kind == Token::Kind::End) Fail(Peek().line, "the form file is empty");
    TFormObject root = ParseObject();
    if (Peek().kind != Token::Kind::End)
      Fail(Peek().line, "text after the end of the form: " + Describe(Peek()));
    return root;
  }

 private:
  // Grammar methods pass the line of the token at fault, since line_ has reached the end of the
  // text by then. fallback_ serves when neither the caller nor the text gave a name.
  [[noreturn]] void Fail(int line, const AnsiString& what) const {
    throw EFormFileError(source_.IsEmpty() ? fallback_ : source_, line, what);
  }
  // At the character 'from' of the text, on the line the tokenizer is at.
  [[noreturn]] void FailAt(std::size_t from, const AnsiString& what) const {
    // Usable only while tokenizing, because line_ and lineBegin_ follow at_. Columns count from 1
    // and a tab counts as one: after two blanks and "Left = " a number begins at offset 9 and is
    // reported at column 10.
    throw EFormFileError(source_.IsEmpty() ? fallback_ : source_, line_, static_cast<int>(from - lineBegin_) + 1,
                         what);
  }

  // The name in a first line "object Name: TClass", so that even a fault in the first tokens
  // names the form.
  AnsiString RootNameAtStart() const {
    // Works on the raw characters, as no tokens exist yet. For "object Form1: TForm1" the name
    // starts at 7, the scan stops at 12 on the colon, and Form1 is returned. Without a colon the
    // word would be a class, so the result is empty.
    std::size_t i = text_.find_first_not_of(" \t\r\n");
    if (i == std::string::npos || text_.compare(i, 6, "object") != 0) return AnsiString();
    i = text_.find_first_not_of(" \t", i + 6);
    if (i == std::string::npos || !IsLetter(text_[i])) return AnsiString();
    std::size_t start = i;
    while (i < text_.size() && (IsLetter(text_[i]) || IsDigit(text_[i]))) ++i;
    std::size_t colon = text_.find_first_not_of(" \t", i);
    if (colon == std::string::npos || text_[colon] != ':') return AnsiString();
    return AnsiString(text_.substr(start, i - start));
  }

  // Tokenizer --------------------------------------------------------------------------------

  void Tokenize() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') {
        ++line_;
        lineBegin_ = at_ + 1;
        lineStart_ = true;
        // A line break counts as a blank, so a text that starts a line is not joined to one that
        // ended the line before.
        blankBefore_ = true;
        ++at_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        // Taking '\r' as a blank lets lines end in \r\n as well as in \n.
        blankBefore_ = true;
        ++at_;
      } else if (IsLetter(c)) {
        LexIdentifier();
      } else if (IsDigit(c) || c == '$') {
        LexNumber();
      } else if (c == '\'') {
        LexQuoted();
      } else if (c == '#') {
        LexCharacterCode();
      } else if (std::string("=:[](),<>+-").find(c) != std::string::npos) {
        ++at_;
        Push(Token::Kind::Symbol, AnsiString(c));
      } else {
        Fail(line_, "unexpected character " + DescribeChar(c));
      }
    }
    Token end;
    // The End token keeps tokens_ from being empty and gives an error about a missing 'end' a line
    // to name.
    end.kind = Token::Kind::End;
    end.line = line_;
    end.firstOnLine = true;
    tokens_.push_back(end);
  }

  // Copies the line and blank flags into the token and then clears them, so they describe only
  // what came before this token. line_ is still right here because no token spans lines.
  void Push(Token::Kind kind, const AnsiString& text, std::int64_t number = 0) {
    Token t;
    t.kind = kind;
    t.text = text;
    t.number = number;
    t.line = line_;
    t.firstOnLine = lineStart_;
    t.joined = !blankBefore_;
    tokens_.push_back(std::move(t));
    lineStart_ = false;
    blankBefore_ = false;
  }

  // Letters and digits, with dots between names: Font.Name.
  void LexIdentifier() {
    const std::size_t start = at_;
    // A dot is taken only when a letter follows, so Font.Name is one token, while the dot in
    // "Font." is left behind and refused by Tokenize as an unexpected character.
    while (at_ < text_.size() &&
           (IsLetter(text_[at_]) || IsDigit(text_[at_]) ||
            (text_[at_] == '.' && at_ + 1 < text_.size() && IsLetter(text_[at_ + 1]))))
      ++at_;
    Push(Token::Kind::Identifier, AnsiString(text_.substr(start, at_ - start)));
  }

  // Decimal, or hexadecimal after '$'. Letters and dots are taken in, so that 1.5 or 12px is
  // refused whole rather than read as a number and something else.
  void LexNumber() {
    const std::size_t begin = at_;
    const bool hex = text_[at_] == '$';
    if (hex) ++at_;
    // start leaves out the '$' and begin keeps it, so messages show the number as written. A lone
    // $ leaves digits empty, for which ParseDigits returns no value.
    const std::size_t start = at_;
    while (at_ < text_.size() && (IsLetter(text_[at_]) || IsDigit(text_[at_]) || text_[at_] == '.')) ++at_;
    const std::string digits = text_.substr(start, at_ - start);
    const AnsiString written(text_.substr(begin, at_ - begin));
    const Digits value = ParseDigits(digits, hex ? 16 : 10);
    if (value.outOfRange)
      FailAt(begin, "the number " + written + " is out of range (at most " +
                        AnsiString(std::to_string(std::numeric_limits<std::int64_t>::max())) + ")");
    if (!value.value) Fail(line_, "bad number " + Quote(written));
    Push(Token::Kind::Number, AnsiString(), *value.value);
  }

  // 'text' on one line; a doubled quote stands for one.
  void LexQuoted() {
    ++at_;
    std::string part;
    for (;;) {
      // A text cannot cross a line break, so a forgotten quote is reported on its own line instead
      // of swallowing the lines after it.
      if (at_ >= text_.size() || text_[at_] == '\n' || text_[at_] == '\r') Fail(line_, "unterminated text");
      if (text_[at_] == '\'') {
        // Looks one character ahead to tell a doubled quote from the closing one: 'It''s' gives
        // It's, and '''' gives a single quote.
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
          part += '\'';
          at_ += 2;
          continue;
        }
        ++at_;
        break;
      }
      part += text_[at_++];
    }
    Push(Token::Kind::StringPart, AnsiString(part));
  }

  // #13 or #$0D: one character by its code.
  void LexCharacterCode() {
    const std::size_t begin = at_;
    ++at_;
    int base = 10;
    if (at_ < text_.size() && text_[at_] == '$') {
      base = 16;
      ++at_;
    }
    // A decimal code stops at the first character that is not a decimal digit, so #13#10 becomes
    // two parts. After '$' the letters a to f belong to the code too, so #$0D is 13.
    const std::size_t start = at_;
    while (at_ < text_.size() && HexValue(text_[at_]) >= 0 && (base == 16 || IsDigit(text_[at_]))) ++at_;
    const Digits code = ParseDigits(text_.substr(start, at_ - start), base);
    // The code must fit one byte: 255 passes, 256 is refused.
    if (code.outOfRange || (code.value && *code.value > 255))
      FailAt(begin, "the character code " + AnsiString(text_.substr(begin, at_ - begin)) +
                        " is out of range (at most 255)");
    if (!code.value) Fail(line_, "bad character code after '#'");
    Push(Token::Kind::StringPart, AnsiString(static_cast<char>(*code.value)));
  }

  static AnsiString DescribeChar(char c) {
    // Unsigned, because a signed char above 127 would be negative and pass for a control
    // character.
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) return "#" + IntToStr(u);
    return Quote(AnsiString(c));
  }

  // No value: not a number of that base. A number that a signed 64-bit integer cannot hold is
  // out of range, however many leading zeros it has.
  struct Digits {
    std::optional<std::int64_t> value;
    bool outOfRange = false;
  };
  static Digits ParseDigits(const std::string& digits, int base) {
    if (digits.empty()) return {};
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    bool outOfRange = false;
    for (char d : digits) {
      int v = base == 16 ? HexValue(d) : (IsDigit(d) ? d - '0' : -1);
      // The loop goes on after an overflow, so a bad digit further on still makes the whole a bad
      // number rather than one out of range.
      if (v < 0) return {};
      // Tests before multiplying, so value itself cannot overflow. In base 10, with
      // 922337203685477580 read, a 7 still fits; an 8 makes the quotient 922337203685477579, and
      // the flag is set.
      if (value > (largest - v) / base) outOfRange = true;
      if (!outOfRange) value = value * base + v;
    }
    if (outOfRange) return {std::nullopt, true};
    return {value, false};
  }

  // Grammar ----------------------------------------------------------------------------------

  const Token& Peek() const { return tokens_[pos_]; }
  // Stays on the End token once there, so Peek and Next remain valid however often a method reads
  // on at the end.
  const Token& Next() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }

  static AnsiString Describe(const Token& t) {
    switch (t.kind) {
      case Token::Kind::Identifier: return Quote(t.text);
      case Token::Kind::Number: return "the number " + AnsiString(std::to_string(t.number));
      case Token::Kind::StringPart: return "a text";
      case Token::Kind::Symbol: return Quote(t.text);
      case Token::Kind::End: return "the end of the file";
    }
    return "?";
  }

  // The tokenizer knows no keywords; they are plain identifiers, recognised only where the grammar
  // looks for them.
  bool IsWord(const Token& t, const char* word) const {
    return t.kind == Token::Kind::Identifier && SameName(t.text, word);
  }
  bool IsSymbol(const Token& t, char symbol) const {
    return t.kind == Token::Kind::Symbol && t.text.Length() == 1 && t.text[1] == symbol;
  }

  // Refuses a dotted identifier, Pos being 0 when there is no dot. Dots are let through in
  // property names and identifier values, which do not come this way.
  AnsiString ExpectName(const char* what) {
    const Token& t = Next();
    if (t.kind != Token::Kind::Identifier || t.text.Pos(".") != 0)
      Fail(t.line, AnsiString("expected ") + what + ", found " + Describe(t));
    return t.text;
  }

  void ExpectSymbol(char symbol, const AnsiString& after) {
    const Token& t = Next();
    if (!IsSymbol(t, symbol))
      Fail(t.line, "expected '" + AnsiString(symbol) + "' " + after + ", found " + Describe(t));
  }

  // Consumes everything from 'object' through the matching 'end', calling itself for nested
  // objects. Properties and children go into separate lists, so the way they were interleaved in
  // the file is not kept.
  TFormObject ParseObject() {
    const Token& head = Next();
    if (!IsWord(head, "object") || !head.firstOnLine)
      Fail(head.line, "expected 'object', found " + Describe(head));
    TFormObject object;
    object.line = head.line;
    // The first name is taken for a class unless a colon follows, which makes it the object's
    // name.
    AnsiString first = ExpectName("an object name or class");
    if (IsSymbol(Peek(), ':')) {
      Next();
      object.name = first;
      object.className = ExpectName("a class name");
    } else {
      object.className = first;
    }
    const AnsiString label = object.name.IsEmpty() ? object.className : object.name;
    for (;;) {
      const Token& t = Peek();
      if (t.kind == Token::Kind::End)
        Fail(t.line, "missing 'end' of object " + label + " (begun at line " + IntToStr(object.line) + ")");
      // Stands before the tests for 'end' and 'object', so these must start a line just as a
      // property must.
      if (!t.firstOnLine) Fail(t.line, "unexpected " + Describe(t) + " after the value");
      if (IsWord(t, "end")) {
        Next();
        return object;
      }
      if (IsWord(t, "object")) {
        object.children.push_back(ParseObject());
        continue;
      }
      object.properties.push_back(ParseProperty());
    }
  }

  TFormProperty ParseProperty() {
    const Token& t = Next();
    if (t.kind != Token::Kind::Identifier) Fail(t.line, "expected a property name, found " + Describe(t));
    TFormProperty property;
    property.line = t.line;
    property.name = t.text;
    ExpectSymbol('=', "after " + Quote(property.name));
    property.value = ParseValue(property.name);
    return property;
  }

  // Chooses the kind from the first token without consuming it; the branch taken then consumes the
  // whole value. propertyName serves messages only.
  TFormValue ParseValue(const AnsiString& propertyName) {
    const Token& t = Peek();
    TFormValue value;
    value.line = t.line;
    if (t.kind == Token::Kind::StringPart) {
      value.kind = TFormValue::Kind::String;
      value.text = ParseString();
    } else if (t.kind == Token::Kind::Number || IsSymbol(t, '-') || IsSymbol(t, '+')) {
      value.kind = TFormValue::Kind::Integer;
      value.number = ParseInteger();
    } else if (t.kind == Token::Kind::Identifier) {
      value.kind = TFormValue::Kind::Identifier;
      value.text = Next().text;
    } else if (IsSymbol(t, '[')) {
      value.kind = TFormValue::Kind::Set;
      value.names = ParseSet();
    } else if (IsSymbol(t, '(')) {
      value.kind = TFormValue::Kind::List;
      value.items = ParseList(propertyName);
    } else if (IsSymbol(t, '<')) {
      value.kind = TFormValue::Kind::Collection;
      value.collection = ParseCollection(propertyName);
    } else {
      Fail(t.line, "expected a value for " + Quote(propertyName) + ", found " + Describe(t));
    }
    return value;
  }

  // A number with an optional sign.
  std::int64_t ParseInteger() {
    bool negative = false;
    // ParseValue comes here only on a number, '-' or '+', so a symbol at this point is the sign.
    if (Peek().kind == Token::Kind::Symbol) negative = Next().text[1] == '-';
    const Token& n = Next();
    if (n.kind != Token::Kind::Number) Fail(n.line, "expected a number after the sign, found " + Describe(n));
    // Negating cannot overflow: LexNumber admits at most 9223372036854775807, whose negative also
    // fits.
    return negative ? -n.number : n.number;
  }

  // [name, name]: the names of a set's elements.
  std::vector<AnsiString> ParseSet() {
    Next();
    std::vector<AnsiString> names;
    if (IsSymbol(Peek(), ']')) {
      Next();
      return names;
    }
    for (;;) {
      // A name must follow a comma, so [a, b,] is refused at the bracket.
      names.push_back(ExpectName("a set element"));
      const Token& s = Next();
      if (IsSymbol(s, ']')) return names;
      if (!IsSymbol(s, ',')) Fail(s.line, "expected ',' or ']' in the set, found " + Describe(s));
    }
  }

  // ( value value ... ): texts or numbers, one after another.
  std::vector<TFormValue> ParseList(const AnsiString& propertyName) {
    // Keeps the line of the '(' so that the message for an unclosed list can tell where it began.
    const int begun = Next().line;
    std::vector<TFormValue> items;
    while (!IsSymbol(Peek(), ')')) {
      const Token& item = Peek();
      if (item.kind == Token::Kind::End)
        Fail(item.line, "missing ')' of the list of " + Quote(propertyName) + " (begun at line " + IntToStr(begun) +
                            ")");
      // A '+' starts no item; after a text, ParseString has already taken it as a continuation.
      // Items need no separator, so 1 -2 gives two numbers.
      if (item.kind != Token::Kind::StringPart && item.kind != Token::Kind::Number && !IsSymbol(item, '-'))
        Fail(item.line, "expected a text or ')' in the list of " + Quote(propertyName) + ", found " + Describe(item));
      items.push_back(ParseValue(propertyName));
    }
    Next();
    return items;
  }

  // < item ... end item ... end >
  std::vector<TFormItem> ParseCollection(const AnsiString& propertyName) {
    Next();
    std::vector<TFormItem> items;
    for (;;) {
      const Token& k = Peek();
      if (IsSymbol(k, '>')) {
        Next();
        return items;
      }
      if (!IsWord(k, "item"))
        Fail(k.line, "expected 'item' or '>' in the collection " + Quote(propertyName) + ", found " + Describe(k));
      items.push_back(ParseItem());
    }
  }

  // item, its properties one a line, end.
  TFormItem ParseItem() {
    TFormItem item;
    item.line = Next().line;
    for (;;) {
      const Token& p = Peek();
      if (p.kind == Token::Kind::End) Fail(p.line, "missing 'end' of the item begun at line " + IntToStr(item.line));
      // Tested before firstOnLine, unlike in ParseObject, so an item's 'end' may follow a value on
      // the same line. In "end>" the '>' is left for ParseCollection.
      if (IsWord(p, "end")) {
        Next();
        return item;
      }
      if (!p.firstOnLine) Fail(p.line, "unexpected " + Describe(p) + " after the value");
      item.properties.push_back(ParseProperty());
    }
  }

  // Parts written without a blank between them make one text ('a'#13'b'); '+' continues it,
  // also on the next line.
  AnsiString ParseString() {
    AnsiString result = Next().text;
    for (;;) {
      const Token& t = Peek();
      // The flag tells 'a'#13, one text, from 'a' 'b', which in a list are two items. After a '+'
      // the next part is taken whatever its flags, which is how a text runs over several lines.
      if (t.kind == Token::Kind::StringPart && t.joined) {
        result += Next().text;
      } else if (IsSymbol(t, '+')) {
        Next();
        const Token& part = Next();
        if (part.kind != Token::Kind::StringPart) Fail(part.line, "expected a text after '+', found " + Describe(part));
        result += part.text;
      } else {
        return result;
      }
    }
  }

  std::string text_;
  AnsiString source_;
  AnsiString fallback_;
  std::vector<Token> tokens_;
  std::size_t pos_ = 0;  // the next token
  // Where the tokenizer is: the next character, its line, and what came before on that line.
  std::size_t at_ = 0;
  int line_ = 1;
  std::size_t lineBegin_ = 0;  // where line_ begins in the text
  // Both flags start true, so the first token counts as first on its line and as joined to
  // nothing.
  bool lineStart_ = true;
  bool blankBefore_ = true;
};

}  // namespace

TFormObject ParseFormText(const AnsiString& text, const AnsiString& sourceName, const AnsiString& fallbackName) {
  Parser parser(text, sourceName, fallbackName);
  return parser.ParseRoot();
}
