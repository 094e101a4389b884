// The parsed form of a form file, before anything is built from it.
#pragma once

#include <cstdint>
#include <vector>

#include "vcl/AnsiString.h"

struct TFormProperty;

struct TFormItem {  // one item of a collection
  int line = 0;
  std::vector<TFormProperty> properties;
};

struct TFormValue {
  enum class Kind { String, Integer, Identifier, Set, List, Collection };
  Kind kind = Kind::Integer;
  int line = 0;
  AnsiString text;                  // String: the text; Identifier: the name
  std::int64_t number = 0;          // Integer
  std::vector<AnsiString> names;    // Set
  std::vector<TFormValue> items;    // List
  std::vector<TFormItem> collection;
};

struct TFormProperty {
  int line = 0;
  AnsiString name;  // may be dotted: Font.Name
  TFormValue value;
};

struct TFormObject {
  int line = 0;
  AnsiString name;  // empty for an unnamed object
  AnsiString className;
  std::vector<TFormProperty> properties;
  std::vector<TFormObject> children;
};

// Parses a whole form file. Errors throw EFormFileError naming sourceName (or, when that is
// empty, the root object's name once it is read, else fallbackName) and the line.
TFormObject ParseFormText(const AnsiString& text, const AnsiString& sourceName, const AnsiString& fallbackName);
