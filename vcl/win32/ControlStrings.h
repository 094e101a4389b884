// Lists of texts that controls show: a list box's Items, a memo's Lines, a list-view row's
// SubItems. Reading or changing an entry at an invalid index throws the list's index error.
#pragma once

#include <functional>
#include <vector>

#include "vcl/AnsiString.h"

class TControlStrings {
 public:
  virtual ~TControlStrings() = default;

  virtual int Count() const = 0;
  virtual AnsiString Strings(int index) const = 0;
  virtual void SetStrings(int index, const AnsiString& value) = 0;
  // Appends; returns the new entry's index.
  virtual int Add(const AnsiString& value) = 0;
  virtual void Insert(int index, const AnsiString& value) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  AnsiString operator[](int index) const { return Strings(index); }
  int IndexOf(const AnsiString& value) const;
  // The entries, each followed by CR LF.
  AnsiString Text() const;
  // Replaces the entries by the lines of value (CR LF, LF or CR end a line).
  void SetText(const AnsiString& value);
  void Assign(const TControlStrings& other);

 protected:
  // Throws the index error unless 0 <= index < limit.
  static void CheckIndex(int index, int limit);
};

// Entries kept in memory; OnChange runs after every change.
class TStringItems : public TControlStrings {
 public:
  int Count() const override { return static_cast<int>(FItems.size()); }
  AnsiString Strings(int index) const override;
  void SetStrings(int index, const AnsiString& value) override;
  int Add(const AnsiString& value) override;
  void Insert(int index, const AnsiString& value) override;
  void Delete(int index) override;
  void Clear() override;

  std::function<void()> OnChange;

 private:
  void Changed();
  std::vector<AnsiString> FItems;
};
