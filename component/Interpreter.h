// The key-sequence interpreter: walks a sequence, reports every token through the current
// push's component and drives keystroke output in that push's modes (PushState.h).
#pragma once

#include "vcl/AnsiString.h"

class TTypomat;

namespace Typomat {

// Interpreter.cpp: the entries. StartSequence takes the component and both of its modes into
// the current push's state; RunSequence and RunSequenceAnsi set the ANSI mode themselves.
void StartSequence(TTypomat* component, AnsiString keys);
void RunSequence(AnsiString keys);
void RunSequenceAnsi(AnsiString keys);

// SequenceScanner.cpp: the walk through the sequence, its groups and repeated key names.
void ScanSequence(AnsiString text);
bool RepeatKeyToken(AnsiString token);

// TokenSender.cpp: one token reported through OnKey, sent and paced.
void SendToken(bool isKey, AnsiString token);
void SendBraceToken(AnsiString token);

}  // namespace Typomat
