#include "vcl/SysUtils.h"

#include <cstdint>
#include <optional>

#include "winapi/winapi.h"

EListError::EListError(int index) : Exception("List index out of bounds (" + IntToStr(index) + ")") {}

AnsiString AnsiUpperCase(const AnsiString& text) {
  AnsiString result = text;
  if (!result.IsEmpty()) CharUpperBuffA(result.data(), static_cast<DWORD>(result.Length()));
  return result;
}

namespace {

std::optional<int> DigitValue(char c, int base) {
  int value;
  if (c >= '0' && c <= '9')
    value = c - '0';
  else if (c >= 'a' && c <= 'f')
    value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    value = c - 'A' + 10;
  else
    return std::nullopt;
  if (value >= base) return std::nullopt;
  return value;
}

}  // namespace

int StrToIntDef(const AnsiString& text, int defaultValue) {
  const std::string& s = text.str();
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == s.size()) return defaultValue;  // nothing after the sign or prefix, or empty
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    std::optional<int> digit = DigitValue(s[i], base);
    if (!digit) return defaultValue;
    magnitude = magnitude * base + *digit;
    if (magnitude > limit) return defaultValue;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

AnsiString IntToStr(int value) { return AnsiString(std::to_string(value)); }

AnsiString ExtractFilePath(const AnsiString& path) {
  std::size_t at = path.str().find_last_of("\\:");
  if (at == std::string::npos) return AnsiString();
  return AnsiString(path.str().substr(0, at + 1));
}
