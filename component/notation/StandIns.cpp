// The stand-ins of a push: which character each stand-in byte types in the stretch being sent,
// for the push that was started with them (a push inside it, started by a handler, types its
// own bytes).
#include "component/output/CharacterTyping.h"
#include "component/output/UnicodePackets.h"
#include "component/push/RunningPush.h"
#include "component/text/UnicodeText.h"

namespace Typomat {

namespace {

void LoadStretch(PushStandIns& standIns) {
  standIns.meaning.fill(0);
  if (standIns.stretch >= standIns.sequence->stretches.size()) return;
  for (const StretchCharacters& entry : standIns.sequence->stretches[standIns.stretch])
    standIns.meaning[entry.byte] = entry.character;
}

char32_t MeaningOf(const PushStandIns& standIns, char byte) {
  return standIns.sequence == nullptr ? 0 : standIns.meaning[static_cast<unsigned char>(byte)];
}

}  // namespace

void LoadStandIns(PushStandIns& standIns, const WideSequence& sequence) {
  standIns = PushStandIns{};
  standIns.sequence = &sequence;
  LoadStretch(standIns);
}

bool TakeStretchBoundary(RunningPush& push, const AnsiString& token) {
  PushStandIns& standIns = push.standIns;
  if (standIns.sequence == nullptr || standIns.sequence->boundary == 0 || token.Length() != 1 ||
      static_cast<unsigned char>(token[1]) != standIns.sequence->boundary)
    return false;
  ++standIns.stretch;
  LoadStretch(standIns);
  return true;
}

ReportedStandIns::ReportedStandIns(RunningPush& push, AnsiString& keyText)
    : standIns_(push.standIns), keyText_(keyText), original_(keyText) {
  for (int p = 1; p <= keyText_.Length(); ++p)
    if (MeaningOf(standIns_, keyText_[p]) != 0) keyText_[p] = '?';
  shown_ = keyText_;
}

ReportedStandIns::~ReportedStandIns() {
  standIns_.tokenHasStandIns = keyText_ == shown_;
  if (standIns_.tokenHasStandIns) keyText_ = original_;
}

bool IsStandIn(const RunningPush& push, char byte) { return MeaningOf(push.standIns, byte) != 0; }

bool TypeStandIn(RunningPush& push, char byte) {
  if (!push.standIns.tokenHasStandIns) return false;
  const char32_t character = MeaningOf(push.standIns, byte);
  if (character == 0) return false;
  if (!SkippedUnderModifier(push, character)) SendCharacterPacket(push, character);
  return true;
}

}  // namespace Typomat
