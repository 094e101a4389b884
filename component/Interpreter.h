// The key-sequence interpreter: walks a sequence, reports every token through the active
// component and drives keystroke output. The state here is module state, shared by every
// TTypomat.
#pragma once

#include "vcl/AnsiString.h"

class TTypomat;

namespace Typomat {

// Interpreter.cpp: the entries, which component is pushing and in which mode the notation
// is read.
extern bool AnsiMode;
extern TTypomat* ActiveComponent;  // not owned; cleared when that component is destroyed
void StartSequence(TTypomat* component, AnsiString keys);
void RunSequence(AnsiString keys);
void RunSequenceAnsi(AnsiString keys);

// SequenceScanner.cpp: the walk through the sequence, its groups and repeated key names.
extern bool TextMode;  // the characters of the text go as Unicode packets (SendText)
void ScanSequence(AnsiString text);
bool RepeatKeyToken(AnsiString token);

// TokenSender.cpp: one token reported through OnKey, sent and paced.
void SendToken(bool isKey, AnsiString token);
void SendBraceToken(AnsiString token);

}  // namespace Typomat
