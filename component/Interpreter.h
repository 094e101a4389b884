// The key-sequence interpreter: walks a sequence, reports every token through the push's
// component and drives keystroke output in that push's modes (PushState.h), for the push whose
// context is given (RunningPush.h).
#pragma once

#include "vcl/AnsiString.h"

class TTypomat;

namespace Typomat {

class RunningPush;

// Interpreter.cpp: the entries. StartSequence takes the component and both of its modes into
// the push's state; RunSequence and RunSequenceAnsi set the ANSI mode themselves.
void StartSequence(RunningPush& push, TTypomat* component, AnsiString keys);
void RunSequence(RunningPush& push, AnsiString keys);
void RunSequenceAnsi(RunningPush& push, AnsiString keys);

// SequenceScanner.cpp: the walk through the sequence, its groups and repeated key names.
void ScanSequence(RunningPush& push, AnsiString text);
bool RepeatKeyToken(RunningPush& push, AnsiString token);

// TokenSender.cpp: one token reported through OnKey, sent and paced.
void SendToken(RunningPush& push, bool isKey, AnsiString token);
void SendBraceToken(RunningPush& push, AnsiString token);

}  // namespace Typomat
