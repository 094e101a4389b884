#include "vcl/win32/ControlStrings.h"

#include "vcl/SysUtils.h"

int TControlStrings::IndexOf(const AnsiString& value) const {
  for (int i = 0, n = Count(); i < n; ++i) {
    if (Strings(i) == value) return i;
  }
  return -1;
}

AnsiString TControlStrings::Text() const {
  AnsiString text;
  for (int i = 0, n = Count(); i < n; ++i) text += Strings(i) + "\r\n";
  return text;
}

void TControlStrings::SetText(const AnsiString& value) {
  Clear();
  const std::string& s = value.str();
  std::size_t start = 0;
  while (start < s.size()) {
    std::size_t end = s.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      Add(AnsiString(s.substr(start)));
      break;
    }
    Add(AnsiString(s.substr(start, end - start)));
    start = end + ((s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n') ? 2 : 1);
  }
}

void TControlStrings::Assign(const TControlStrings& other) {
  if (&other == this) return;
  Clear();
  for (int i = 0, n = other.Count(); i < n; ++i) Add(other.Strings(i));
}

void TControlStrings::CheckIndex(int index, int limit) {
  if (index < 0 || index >= limit) throw EListError::IndexOutOfBounds(index);
}

AnsiString TStringItems::Strings(int index) const {
  CheckIndex(index, Count());
  return FItems[static_cast<std::size_t>(index)];
}

void TStringItems::SetStrings(int index, const AnsiString& value) {
  CheckIndex(index, Count());
  FItems[static_cast<std::size_t>(index)] = value;
  Changed();
}

int TStringItems::Add(const AnsiString& value) {
  FItems.push_back(value);
  Changed();
  return Count() - 1;
}

void TStringItems::Insert(int index, const AnsiString& value) {
  CheckIndex(index, Count() + 1);
  FItems.insert(FItems.begin() + index, value);
  Changed();
}

void TStringItems::Delete(int index) {
  CheckIndex(index, Count());
  FItems.erase(FItems.begin() + index);
  Changed();
}

void TStringItems::Clear() {
  if (FItems.empty()) return;
  FItems.clear();
  Changed();
}

void TStringItems::Changed() {
  if (OnChange) OnChange();
}
