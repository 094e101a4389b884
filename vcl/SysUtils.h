// Text and number helpers, and the framework's exception classes.
#pragma once

#include <exception>

#include "vcl/AnsiString.h"

// Our exception class: every error the framework raises derives from it.
class Exception : public std::exception {
 public:
  explicit Exception(AnsiString message) : FMessage(std::move(message)) {}
  const AnsiString& Message() const { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  AnsiString FMessage;
};

// A component misused: an invalid or duplicate name.
class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

// A list read at an invalid index.
class EListError : public Exception {
 public:
  using Exception::Exception;
  // "List index out of bounds (5)"
  explicit EListError(int index);
  static EListError IndexOutOfBounds(int index) { return EListError(index); }
};

// Upper case under the ANSI code page's rules (CharUpperBuffA), not only A to Z.
AnsiString AnsiUpperCase(const AnsiString& text);

// The number in text, or defaultValue. Leading blanks are skipped; then an optional '+' or
// '-'; then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X". Any other
// character (trailing blanks too), nothing after the sign or prefix, or a value outside the
// signed 32-bit range gives defaultValue.
int StrToIntDef(const AnsiString& text, int defaultValue);

AnsiString IntToStr(int value);

// The part of a path up to and including its last '\' or ':'; empty when it has neither.
AnsiString ExtractFilePath(const AnsiString& path);
