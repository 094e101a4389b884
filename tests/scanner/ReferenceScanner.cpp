#include "tests/scanner/ReferenceScanner.h"

#include "component/Interpreter.h"
#include "component/KeyNotation.h"
#include "component/KeystrokeOutput.h"
#include "vcl/SysUtils.h"

using namespace Typomat;

void ReferenceScanSequence(AnsiString text) {
  const int n = text.Length();
  if (n == 0) return;
  int i = 1;
  while (i <= n) {
    const char c = text[i];
    const int m = ModifierIndex(c);
    if (m != -1 && n == 1) {
      ModifierTable[static_cast<std::size_t>(m - 1)].press();
      ModifierTable[static_cast<std::size_t>(m - 1)].release();
      return;
    }
    if (m != -1 && i < n) {
      const auto& modifier = ModifierTable[static_cast<std::size_t>(m - 1)];
      const char c2 = text[i + 1];
      if (c2 == '(' || c2 == '{') {
        const char closer = c2 == '(' ? ')' : '}';
        int depth = 1;
        int k = i + 1;
        AnsiString collected;
        while (k < n && depth != 0) {
          ++k;
          const char ch = text[k];
          if (ch == closer)
            --depth;
          else
            collected += ch;
          if (ch == c2) ++depth;
        }
        modifier.press();
        if (!collected.IsEmpty()) {
          if (c2 == '(') {
            ReferenceScanSequence(collected);
          } else if (!RepeatKeyToken(collected)) {
            SendBraceToken(collected);
          }
        }
        modifier.release();
        i = k + 1;
        continue;
      }
      modifier.press();
      SendToken(false, AnsiString(c2));
      modifier.release();
      i += 2;
      continue;
    }
    const bool bracePair = text == AnsiString("{}") || text == AnsiString("}{");
    if (c == '{' && !bracePair) {
      int j = i + 1;
      AnsiString content;
      while (j < n && text[j] != '}') content += text[j++];
      if (!content.IsEmpty() && !RepeatKeyToken(content)) {
        if (BeginsWithSleep(content.view())) SendToken(false, content);
        SendBraceToken(content);
      }
      i = j + 1;
      continue;
    }
    if (c == '~')
      RepeatKeyToken("ENTER");
    else
      SendToken(false, AnsiString(c));
    ++i;
  }
  ReleaseAllModifiers();
}
