#include "tests/scanner/ReferenceScanner.h"

#include "component/notation/Interpreter.h"
#include "component/notation/KeyNotation.h"
#include "component/output/ModifierLatch.h"
#include "vcl/SysUtils.h"

using namespace Typomat;

void ReferenceScanSequence(RunningPush& push, AnsiString text) {
  const int n = text.Length();
  if (n == 0) return;
  int i = 1;
  while (i <= n) {
    const char c = text[i];
    const int m = ModifierIndex(c);
    if (m != -1 && n == 1) {
      ModifierTable[static_cast<std::size_t>(m - 1)].press(push);
      ModifierTable[static_cast<std::size_t>(m - 1)].release(push);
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
        modifier.press(push);
        if (!collected.IsEmpty()) {
          if (c2 == '(') {
            ReferenceScanSequence(push, collected);
          } else if (!RepeatKeyToken(push, collected)) {
            SendBraceToken(push, collected);
          }
        }
        modifier.release(push);
        i = k + 1;
        continue;
      }
      modifier.press(push);
      SendToken(push, false, AnsiString(c2));
      modifier.release(push);
      i += 2;
      continue;
    }
    const bool bracePair = text == AnsiString("{}") || text == AnsiString("}{");
    if (c == '{' && !bracePair) {
      int j = i + 1;
      AnsiString content;
      while (j < n && text[j] != '}') content += text[j++];
      if (!content.IsEmpty() && !RepeatKeyToken(push, content)) {
        if (BeginsWithSleep(content.view())) SendToken(push, false, content);
        SendBraceToken(push, content);
      }
      i = j + 1;
      continue;
    }
    if (c == '~')
      RepeatKeyToken(push, "ENTER");
    else
      SendToken(push, false, AnsiString(c));
    ++i;
  }
  ReleaseAllModifiers(push);
}
