// Tokens and grammar of form files.
#include <optional>

#include "vcl/FormFile.h"
#include "vcl/FormFileTree.h"

EFormFileError::EFormFileError(const AnsiString& source, int line, const AnsiString& what)
    : Exception(source + ": line " + IntToStr(line) + ": " + what) {}

namespace {

struct Token {
  enum class Kind { Identifier, Number, StringPart, Symbol, End };
  Kind kind = Kind::End;
  int line = 0;
  bool firstOnLine = false;
  bool joined = false;  // no blank between this token and the one before
  AnsiString text;      // Identifier (dotted), StringPart (decoded), Symbol
  std::int64_t number = 0;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

AnsiString Quote(const AnsiString& text) { return "'" + text + "'"; }

class Parser {
 public:
  Parser(const AnsiString& text, const AnsiString& sourceName, const AnsiString& fallbackName)
      : text_(text.str()), source_(sourceName), fallback_(fallbackName) {
    if (source_.IsEmpty()) source_ = RootNameAtStart();
    Tokenize();
  }

  TFormObject ParseRoot() {
    if (Peek().kind == Token::Kind::End) Fail(Peek().line, "the form file is empty");
    TFormObject root = ParseObject();
    if (Peek().kind != Token::Kind::End)
      Fail(Peek().line, "text after the end of the form: " + Describe(Peek()));
    return root;
  }

 private:
  [[noreturn]] void Fail(int line, const AnsiString& what) const {
    throw EFormFileError(source_.IsEmpty() ? fallback_ : source_, line, what);
  }

  // The name in a first line "object Name: TClass", so that even a fault in the first tokens
  // names the form.
  AnsiString RootNameAtStart() const {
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
    int line = 1;
    bool lineStart = true;
    bool blankBefore = true;
    std::size_t i = 0;
    auto push = [&](Token t) {
      t.line = line;
      t.firstOnLine = lineStart;
      t.joined = !blankBefore;
      tokens_.push_back(std::move(t));
      lineStart = false;
      blankBefore = false;
    };
    while (i < text_.size()) {
      char c = text_[i];
      if (c == '\n') {
        ++line;
        lineStart = true;
        blankBefore = true;
        ++i;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        blankBefore = true;
        ++i;
      } else if (IsLetter(c)) {
        std::size_t start = i;
        while (i < text_.size() &&
               (IsLetter(text_[i]) || IsDigit(text_[i]) ||
                (text_[i] == '.' && i + 1 < text_.size() && IsLetter(text_[i + 1]))))
          ++i;
        Token t;
        t.kind = Token::Kind::Identifier;
        t.text = AnsiString(text_.substr(start, i - start));
        push(t);
      } else if (IsDigit(c) || c == '$') {
        Token t;
        t.kind = Token::Kind::Number;
        int base = c == '$' ? 16 : 10;
        if (c == '$') ++i;
        std::size_t start = i;
        while (i < text_.size() && (IsLetter(text_[i]) || IsDigit(text_[i]) || text_[i] == '.')) ++i;
        std::string digits = text_.substr(start, i - start);
        std::optional<std::int64_t> value = ParseDigits(digits, base);
        if (!value) Fail(line, "bad number '" + AnsiString(c == '$' ? "$" : "") + AnsiString(digits) + "'");
        t.number = *value;
        push(t);
      } else if (c == '\'' || c == '#') {
        Token t;
        t.kind = Token::Kind::StringPart;
        if (c == '\'') {
          ++i;
          std::string part;
          for (;;) {
            if (i >= text_.size() || text_[i] == '\n' || text_[i] == '\r') Fail(line, "unterminated text");
            if (text_[i] == '\'') {
              if (i + 1 < text_.size() && text_[i + 1] == '\'') {
                part += '\'';
                i += 2;
                continue;
              }
              ++i;
              break;
            }
            part += text_[i++];
          }
          t.text = AnsiString(part);
        } else {
          ++i;
          int base = 10;
          if (i < text_.size() && text_[i] == '$') {
            base = 16;
            ++i;
          }
          std::size_t start = i;
          while (i < text_.size() && HexValue(text_[i]) >= 0 && (base == 16 || IsDigit(text_[i]))) ++i;
          std::optional<std::int64_t> code = ParseDigits(text_.substr(start, i - start), base);
          if (!code || *code > 255) Fail(line, "bad character code after '#'");
          t.text = AnsiString(static_cast<char>(*code));
        }
        push(t);
      } else if (std::string("=:[](),<>+-").find(c) != std::string::npos) {
        Token t;
        t.kind = Token::Kind::Symbol;
        t.text = AnsiString(c);
        ++i;
        push(t);
      } else {
        Fail(line, "unexpected character " + DescribeChar(c));
      }
    }
    Token end;
    end.kind = Token::Kind::End;
    end.line = line;
    end.firstOnLine = true;
    tokens_.push_back(end);
  }

  static AnsiString DescribeChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) return "#" + IntToStr(u);
    return Quote(AnsiString(c));
  }

  static std::optional<std::int64_t> ParseDigits(const std::string& digits, int base) {
    if (digits.empty() || digits.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char d : digits) {
      int v = base == 16 ? HexValue(d) : (IsDigit(d) ? d - '0' : -1);
      if (v < 0) return std::nullopt;
      value = value * base + v;
    }
    return value;
  }

  // Grammar ----------------------------------------------------------------------------------

  const Token& Peek() const { return tokens_[pos_]; }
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

  bool IsWord(const Token& t, const char* word) const {
    return t.kind == Token::Kind::Identifier && SameName(t.text, word);
  }
  bool IsSymbol(const Token& t, char symbol) const {
    return t.kind == Token::Kind::Symbol && t.text.Length() == 1 && t.text[1] == symbol;
  }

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

  TFormObject ParseObject() {
    const Token& head = Next();
    if (!IsWord(head, "object") || !head.firstOnLine)
      Fail(head.line, "expected 'object', found " + Describe(head));
    TFormObject object;
    object.line = head.line;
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

  TFormValue ParseValue(const AnsiString& propertyName) {
    const Token& t = Peek();
    TFormValue value;
    value.line = t.line;
    if (t.kind == Token::Kind::StringPart) {
      value.kind = TFormValue::Kind::String;
      value.text = ParseString();
    } else if (t.kind == Token::Kind::Number || IsSymbol(t, '-') || IsSymbol(t, '+')) {
      value.kind = TFormValue::Kind::Integer;
      bool negative = false;
      if (t.kind == Token::Kind::Symbol) negative = Next().text[1] == '-';
      const Token& n = Next();
      if (n.kind != Token::Kind::Number) Fail(n.line, "expected a number after the sign, found " + Describe(n));
      value.number = negative ? -n.number : n.number;
    } else if (t.kind == Token::Kind::Identifier) {
      value.kind = TFormValue::Kind::Identifier;
      value.text = Next().text;
    } else if (IsSymbol(t, '[')) {
      Next();
      value.kind = TFormValue::Kind::Set;
      if (IsSymbol(Peek(), ']')) {
        Next();
      } else {
        for (;;) {
          value.names.push_back(ExpectName("a set element"));
          const Token& s = Next();
          if (IsSymbol(s, ']')) break;
          if (!IsSymbol(s, ',')) Fail(s.line, "expected ',' or ']' in the set, found " + Describe(s));
        }
      }
    } else if (IsSymbol(t, '(')) {
      Next();
      value.kind = TFormValue::Kind::List;
      while (!IsSymbol(Peek(), ')')) {
        if (Peek().kind == Token::Kind::End)
          Fail(Peek().line, "missing ')' of the list of " + Quote(propertyName) + " (begun at line " +
                                IntToStr(value.line) + ")");
        const Token& item = Peek();
        if (item.kind != Token::Kind::StringPart && item.kind != Token::Kind::Number && !IsSymbol(item, '-'))
          Fail(item.line, "expected a text or ')' in the list of " + Quote(propertyName) + ", found " + Describe(item));
        value.items.push_back(ParseValue(propertyName));
      }
      Next();
    } else if (IsSymbol(t, '<')) {
      Next();
      value.kind = TFormValue::Kind::Collection;
      for (;;) {
        const Token& k = Peek();
        if (IsSymbol(k, '>')) {
          Next();
          break;
        }
        if (!IsWord(k, "item"))
          Fail(k.line, "expected 'item' or '>' in the collection " + Quote(propertyName) + ", found " + Describe(k));
        Next();
        TFormItem item;
        item.line = k.line;
        for (;;) {
          const Token& p = Peek();
          if (p.kind == Token::Kind::End)
            Fail(p.line, "missing 'end' of the item begun at line " + IntToStr(item.line));
          if (IsWord(p, "end")) {
            Next();
            break;
          }
          if (!p.firstOnLine) Fail(p.line, "unexpected " + Describe(p) + " after the value");
          item.properties.push_back(ParseProperty());
        }
        value.collection.push_back(std::move(item));
      }
    } else {
      Fail(t.line, "expected a value for " + Quote(propertyName) + ", found " + Describe(t));
    }
    return value;
  }

  // Parts written without a blank between them make one text ('a'#13'b'); '+' continues it,
  // also on the next line.
  AnsiString ParseString() {
    AnsiString result = Next().text;
    for (;;) {
      const Token& t = Peek();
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
  std::size_t pos_ = 0;
};

}  // namespace

TFormObject ParseFormText(const AnsiString& text, const AnsiString& sourceName, const AnsiString& fallbackName) {
  Parser parser(text, sourceName, fallbackName);
  return parser.ParseRoot();
}
