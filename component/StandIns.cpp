// The stand-ins of the pushes running now: which character each stand-in byte types in the
// stretch being sent, for the push that was started with them (a push inside it, started by a
// handler, types its own bytes).
#include <array>
#include <vector>

#include "component/KeystrokeOutput.h"
#include "component/RunningPush.h"
#include "component/UnicodeText.h"

namespace Typomat {

namespace {

struct Scope {
  int depth;  // RunningPushes() while its push runs
  const WideSequence* sequence;
  std::size_t stretch = 0;
  std::array<char32_t, 256> meaning{};  // of the stretch being sent; 0: no stand-in
};

std::vector<Scope> scopes;
// Whether the token being sent is the scanner's own text (its stand-ins are typed) rather than
// a handler's rewrite.
bool tokenHasStandIns = false;

void LoadStretch(Scope& scope) {
  scope.meaning.fill(0);
  if (scope.stretch >= scope.sequence->stretches.size()) return;
  for (const StretchCharacters& entry : scope.sequence->stretches[scope.stretch])
    scope.meaning[entry.byte] = entry.character;
}

Scope* Current() {
  if (scopes.empty() || scopes.back().depth != RunningPushes()) return nullptr;
  return &scopes.back();
}

char32_t MeaningOf(const Scope* scope, char byte) {
  return scope == nullptr ? 0 : scope->meaning[static_cast<unsigned char>(byte)];
}

}  // namespace

StandInScope::StandInScope(const WideSequence& sequence) {
  scopes.push_back(Scope{RunningPushes() + 1, &sequence});
  LoadStretch(scopes.back());
}

StandInScope::~StandInScope() { scopes.pop_back(); }

bool TakeStretchBoundary(const AnsiString& token) {
  Scope* scope = Current();
  if (scope == nullptr || scope->sequence->boundary == 0 || token.Length() != 1 ||
      static_cast<unsigned char>(token[1]) != scope->sequence->boundary)
    return false;
  ++scope->stretch;
  LoadStretch(*scope);
  return true;
}

ReportedStandIns::ReportedStandIns(AnsiString& keyText) : keyText_(keyText), original_(keyText) {
  const Scope* scope = Current();
  for (int p = 1; p <= keyText_.Length(); ++p)
    if (MeaningOf(scope, keyText_[p]) != 0) keyText_[p] = '?';
  shown_ = keyText_;
}

ReportedStandIns::~ReportedStandIns() {
  tokenHasStandIns = keyText_ == shown_;
  if (tokenHasStandIns) keyText_ = original_;
}

bool IsStandIn(char byte) { return MeaningOf(Current(), byte) != 0; }

bool TypeStandIn(char byte) {
  if (!tokenHasStandIns) return false;
  const char32_t character = MeaningOf(Current(), byte);
  if (character == 0) return false;
  if (!SkippedUnderModifier(character)) SendCharacterPacket(character);
  return true;
}

}  // namespace Typomat
