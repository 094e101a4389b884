#include <cstring>

#include "Bench.h"

namespace bench {

bool ParseTextKind(const char* name, TextKind& kind) {
  for (const TextKind k : {TextKind::Lower, TextKind::Mixed, TextKind::Upper})
    if (std::strcmp(name, TextKindName(k)) == 0) return kind = k, true;
  return false;
}

const char* TextKindName(TextKind kind) {
  switch (kind) {
    case TextKind::Lower: return "lower";
    case TextKind::Mixed: return "mixed";
    case TextKind::Upper: return "upper";
  }
  return "";
}

std::string TypedText(TextKind kind, int count) {
  static const char lower[] = "the quick brown fox jumps over the lazy dog 0123456789 ";
  static const char shifted[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ~!@#$%^&*()_+{}|:\"<>?";
  std::string text;
  unsigned state = 12345;  // a fixed sequence, the same in every run
  for (int i = 0; i < count; ++i) {
    state = state * 1103515245u + 12345u;
    const unsigned pick = state >> 16;
    const char plain = lower[i % (sizeof lower - 1)];
    switch (kind) {
      case TextKind::Lower: text += plain; break;
      case TextKind::Upper: text += static_cast<char>('A' + pick % 26); break;
      case TextKind::Mixed: text += pick % 3 == 0 ? shifted[(pick / 3) % (sizeof shifted - 1)] : plain; break;
    }
  }
  return text;
}

}  // namespace bench
