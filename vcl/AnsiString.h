// AnsiString: a single-byte text in the Windows ANSI code page, with value semantics.
// Positions are counted from 1, as throughout the framework.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class AnsiString {
 public:
  AnsiString() = default;
  AnsiString(const char* text) : text_(text ? text : "") {}
  AnsiString(const char* text, int length) : text_(text, static_cast<std::size_t>(length)) {}
  AnsiString(std::string text) : text_(std::move(text)) {}
  AnsiString(std::string_view text) : text_(text) {}
  explicit AnsiString(char c) : text_(1, c) {}

  int Length() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  const char* c_str() const { return text_.c_str(); }
  char* data() { return text_.data(); }

  // Position 1 is the first character.
  char operator[](int position) const { return text_[static_cast<std::size_t>(position - 1)]; }
  char& operator[](int position) { return text_[static_cast<std::size_t>(position - 1)]; }

  // Up to count characters from position start; positions outside the text give what overlaps.
  AnsiString SubString(int start, int count) const {
    if (start < 1) {
      count += start - 1;
      start = 1;
    }
    if (count <= 0 || start > Length()) return AnsiString();
    return AnsiString(text_.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
  }
  // Position of the first occurrence of sub, 0 when there is none (or sub is empty).
  int Pos(const AnsiString& sub) const {
    if (sub.IsEmpty()) return 0;
    std::size_t at = text_.find(sub.text_);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
  }
  // Position of the last occurrence of c, 0 when there is none.
  int LastDelimiter(char c) const {
    std::size_t at = text_.rfind(c);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
  }
  void SetLength(int length) { text_.resize(static_cast<std::size_t>(length < 0 ? 0 : length)); }

  AnsiString& operator+=(const AnsiString& other) {
    text_ += other.text_;
    return *this;
  }
  AnsiString& operator+=(char c) {
    text_ += c;
    return *this;
  }
  friend AnsiString operator+(AnsiString left, const AnsiString& right) { return left += right; }
  friend AnsiString operator+(AnsiString left, char right) { return left += right; }
  friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.text_ == b.text_; }
  friend bool operator<(const AnsiString& a, const AnsiString& b) { return a.text_ < b.text_; }

  const std::string& str() const { return text_; }
  std::string_view view() const { return text_; }

 private:
  std::string text_;
};
