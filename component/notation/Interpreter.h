// The key-sequence interpreter: walks a sequence, reports every token through the push's
// component and drives keystroke output in that push's modes (PushState.h), for the push whose
// context is given (RunningPush.h).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "vcl/AnsiString.h"

class TTypomat;

namespace Typomat {

class RunningPush;

// Interpreter.cpp: the entries. StartSequence takes the component and its modes into the push's
// state, then runs the sequence in the component's ANSI mode as RunSequenceInMode does.
void StartSequence(RunningPush& push, TTypomat* component, AnsiString keys);
void RunSequenceInMode(RunningPush& push, AnsiString keys, bool ansi);

// SequenceScanner.cpp: the walk through the sequence, its groups and repeated key names.
void ScanSequence(RunningPush& push, AnsiString text);
bool RepeatKeyToken(RunningPush& push, AnsiString token);

// TokenSender.cpp: one token reported through OnKey, sent and paced.
void SendToken(RunningPush& push, bool isKey, AnsiString token);
void SendBraceToken(RunningPush& push, AnsiString token);
// A brace token's text in the extended reading, when the push reads it so and it is one of that
// reading's forms: sent, and true; false leaves it to the classic reading.
bool SendExtendedToken(RunningPush& push, const AnsiString& content);

// SequenceScanner.cpp: the position (from 1) of the first brace token that the extended
// reading refuses, as the scanner meets them; 0 when it refuses none. Sends nothing.
int FindRefusedToken(const AnsiString& sequence);
// SequenceScanner.cpp: where (from 0) the scanner starts each token of the outermost level: a
// modifier with what it holds, a brace token, a tilde, a plain character. Sends nothing.
std::vector<std::size_t> OutermostTokenStarts(std::string_view sequence);

}  // namespace Typomat
