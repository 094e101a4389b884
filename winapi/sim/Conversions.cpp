// MultiByteToWideChar and WideCharToMultiByte over the single-byte code pages. Results follow
// the platform: a length of -1 takes the text up to and with its NUL; a zero output size asks
// for the size needed; an output buffer too small, or a code page we lack, gives 0.
#include <cstring>

#include "winapi/sim/CodePages.h"

using sim::detail::CodePage;
using sim::detail::FindCodePage;

int MultiByteToWideChar(UINT CodePage, DWORD, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar) {
  // Every byte of these code pages stands for a character, so MB_ERR_INVALID_CHARS never fails.
  const sim::detail::CodePage* page = FindCodePage(CodePage);
  if (page == nullptr || lpMultiByteStr == nullptr || cbMultiByte == 0 || cbMultiByte < -1 ||
      cchWideChar < 0)
    return 0;
  const std::size_t length =
      cbMultiByte == -1 ? std::strlen(lpMultiByteStr) + 1 : std::size_t(cbMultiByte);
  if (cchWideChar == 0) return int(length);
  if (lpWideCharStr == nullptr || std::size_t(cchWideChar) < length) return 0;
  for (std::size_t i = 0; i < length; ++i)
    lpWideCharStr[i] = ToUnicode(*page, BYTE(lpMultiByteStr[i]));
  return int(length);
}

// The simulated desktop has no best-fit tables: with or without WC_NO_BEST_FIT_CHARS a
// character maps only to its exact equivalent, and any other becomes the default character.
int WideCharToMultiByte(UINT CodePage, DWORD, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar) {
  const sim::detail::CodePage* page = FindCodePage(CodePage);
  if (page == nullptr || lpWideCharStr == nullptr || cchWideChar == 0 || cchWideChar < -1 ||
      cbMultiByte < 0)
    return 0;
  std::size_t length = 0;
  if (cchWideChar == -1) {
    while (lpWideCharStr[length] != 0) ++length;
    ++length;
  } else {
    length = std::size_t(cchWideChar);
  }
  if (cbMultiByte != 0 && (lpMultiByteStr == nullptr || std::size_t(cbMultiByte) < length))
    return 0;
  const char defaultChar = lpDefaultChar ? lpDefaultChar[0] : '?';
  bool usedDefault = false;
  for (std::size_t i = 0; i < length; ++i) {
    auto byte = FromUnicode(*page, lpWideCharStr[i]);
    if (!byte) usedDefault = true;
    if (cbMultiByte != 0) lpMultiByteStr[i] = byte ? char(*byte) : defaultChar;
  }
  if (lpUsedDefaultChar) *lpUsedDefaultChar = usedDefault ? TRUE : FALSE;
  return int(length);
}
