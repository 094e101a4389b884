// AnsiString: a single-byte text in the Windows ANSI code page, with value semantics.
// Positions are counted from 1, as throughout the framework.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class AnsiString {
 public:
  AnsiString() = default;
  AnsiString(const char* text) : FText(text ? text : "") {}
  AnsiString(const char* text, int length) : FText(text, static_cast<std::size_t>(length)) {}
  AnsiString(std::string text) : FText(std::move(text)) {}
  AnsiString(std::string_view text) : FText(text) {}
  explicit AnsiString(char c) : FText(1, c) {}

  int Length() const { return static_cast<int>(FText.size()); }
  bool IsEmpty() const { return FText.empty(); }
  const char* c_str() const { return FText.c_str(); }
  char* data() { return FText.data(); }

  // Position 1 is the first character.
  char operator[](int position) const { return FText[static_cast<std::size_t>(position - 1)]; }
  char& operator[](int position) { return FText[static_cast<std::size_t>(position - 1)]; }

  // Up to count characters from position start; positions outside the text give what overlaps.
  AnsiString SubString(int start, int count) const {
    if (start < 1) {
      count += start - 1;
      start = 1;
    }
    if (count <= 0 || start > Length()) return AnsiString();
    return AnsiString(FText.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
  }
  // Position of the first occurrence of sub, 0 when there is none (or sub is empty).
  int Pos(const AnsiString& sub) const {
    if (sub.IsEmpty()) return 0;
    std::size_t at = FText.find(sub.FText);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
  }
  // Position of the last occurrence of c, 0 when there is none.
  int LastDelimiter(char c) const {
    std::size_t at = FText.rfind(c);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
  }
  void SetLength(int length) { FText.resize(static_cast<std::size_t>(length < 0 ? 0 : length)); }

  AnsiString& operator+=(const AnsiString& other) {
    FText += other.FText;
    return *this;
  }
  AnsiString& operator+=(char c) {
    FText += c;
    return *this;
  }
  friend AnsiString operator+(AnsiString left, const AnsiString& right) { return left += right; }
  friend AnsiString operator+(AnsiString left, char right) { return left += right; }
  friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.FText == b.FText; }
  friend bool operator<(const AnsiString& a, const AnsiString& b) { return a.FText < b.FText; }

  const std::string& str() const { return FText; }
  std::string_view view() const { return FText; }

 private:
  std::string FText;
};
