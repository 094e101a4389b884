// What the tests drive directly that no caller of the component needs: text typed through the
// layout with no notation read, and a sequence run in a mode given rather than a component's.
#pragma once

#include <utility>

#include "component/notation/Interpreter.h"
#include "component/output/CharacterTyping.h"

namespace Typomat {

inline void TypeText(RunningPush& push, const AnsiString& text) {
  for (int position = 1; position <= text.Length(); ++position) TypeChar(push, text[position]);
}

inline void RunSequence(RunningPush& push, AnsiString keys) { RunSequenceInMode(push, std::move(keys), false); }
inline void RunSequenceAnsi(RunningPush& push, AnsiString keys) { RunSequenceInMode(push, std::move(keys), true); }

}  // namespace Typomat
