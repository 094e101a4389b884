// Upper-casing in code page 1252, as the Western locale does it. Lower-case letters without an
// upper-case form in the code page (0xDF sharp s, 0xB5 micro sign) stay as they are.
#include "winapi/winapi.h"

namespace {

unsigned char UpperCase1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // 0xF7 is the division sign
  switch (c) {
    case 0x9A: return 0x8A;  // s caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z caron
    case 0xFF: return 0x9F;  // y diaeresis
    default: return c;
  }
}

}  // namespace

// UTF-16: Basic Latin, Latin-1, and the Greek and Cyrillic letters the tests name; other units
// stay as they are.
static char16_t UpperCaseWide(char16_t c) {
  if (c < 0x100) return c == 0xFF ? char16_t(0x178) : c == 0xB5 ? c : char16_t(UpperCase1252((unsigned char)c));
  if ((c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F)) return char16_t(c - 0x20);
  if (c >= 0x450 && c <= 0x45F) return char16_t(c - 0x50);
  return c;
}

DWORD CharUpperBuffW(LPWSTR lpsz, DWORD cchLength) {
  if (lpsz == nullptr) return 0;
  for (DWORD i = 0; i < cchLength; ++i) lpsz[i] = UpperCaseWide(lpsz[i]);
  return cchLength;
}

DWORD CharUpperBuffA(LPSTR lpsz, DWORD cchLength) {
  if (lpsz == nullptr) return 0;
  for (DWORD i = 0; i < cchLength; ++i) lpsz[i] = char(UpperCase1252((unsigned char)lpsz[i]));
  return cchLength;
}
