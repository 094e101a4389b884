// The key-sequence interpreter: walks a sequence, reports every token through the active
// component and drives keystroke output.
#pragma once

#include "vcl/AnsiString.h"

class TTypomat;

namespace Typomat {

extern bool AnsiMode;
extern bool TextMode;  // the characters of the text go as Unicode packets (SendText)
extern TTypomat* ActiveComponent;  // not owned; cleared when that component is destroyed

void StartSequence(TTypomat* component, AnsiString keys);
void RunSequence(AnsiString keys);
void RunSequenceAnsi(AnsiString keys);
void ScanSequence(AnsiString text);
bool RepeatKeyToken(AnsiString token);
void SendToken(bool isKey, AnsiString token);
void SendBraceToken(AnsiString token);

}  // namespace Typomat
