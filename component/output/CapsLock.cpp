// Caps Lock during a push. The layout names the Shift a character needs as if Caps Lock were
// off, and Caps Lock turns the case of every letter typed with its key: so the push turns it off
// before the first character it types by key, and gives the user back the state they had,
// turned once more for each Caps Lock key that the sequences tapped, at every ending. The
// state is read from the system once, when the outermost push starts typing; pushes nested in
// it go on from what the outer one knows.
#include "component/output/CapsLock.h"
#include "component/output/KeyEvents.h"
#include "component/output/KeyTaps.h"
#include "component/output/LayoutAnswers.h"
#include "component/push/RunningPush.h"

namespace Typomat {
namespace {

struct CapsLockState {
  int sequences = 0;        // sequences running that keep Caps Lock off
  bool lightOn = false;    // Caps Lock as the system has it now
  bool userWants = false;  // what the user is given back
} capsLock;

BYTE CapsLockScan(const RunningPush& push) { return NamedKeyScanCode(push, VK_CAPITAL); }

}  // namespace

// The light as the user left it. A thread's key state follows the key messages it has read,
// and a program just started has read none: under Wine its state starts empty and takes on the
// system's only for keys whose state changes after it was made. Asking a key's asynchronous
// state clears its pressed-since bit, which is such a change for Caps Lock once it was pressed
// at all since anyone last asked; so the thread's state is made first, then the bit is asked,
// then the state read. (Attaching to the input of the thread in front would read that one's,
// but under Wine the attachment clears the key state of both.)
bool CapsLockOnAsLeft() {
  GetKeyState(VK_CAPITAL);
  GetAsyncKeyState(VK_CAPITAL);
  return (GetKeyState(VK_CAPITAL) & 1) != 0;
}

CapsLockScope::CapsLockScope(RunningPush& push) : push_(push) {
  if (capsLock.sequences++ > 0) return;
  capsLock.lightOn = CapsLockOnAsLeft();
  capsLock.userWants = capsLock.lightOn;
}

CapsLockScope::~CapsLockScope() {
  RestoreCapsLock(push_);
  --capsLock.sequences;
}

// In the background a key's message does not turn the light, so none is tapped for it.
void CapsLockOffBeforeCharacter(RunningPush& push) {
  if (capsLock.sequences == 0 || !capsLock.lightOn || push.state.background) return;
  StrikeKey(push, VK_CAPITAL, CapsLockScan(push));
  capsLock.lightOn = false;
}

void CapsLockTapped() {
  if (capsLock.sequences == 0) return;
  capsLock.lightOn = !capsLock.lightOn;
  capsLock.userWants = !capsLock.userWants;
}

void RestoreCapsLock(RunningPush& push) {
  if (capsLock.sequences == 0 || capsLock.lightOn == capsLock.userWants) return;
  // Like a release, this tap goes out even for a push that has stopped, unguarded: the user's
  // Caps Lock is theirs wherever the focus now is. Its press and release go in one call.
  const KeyBatch batch(push);
  const BYTE scan = CapsLockScan(push);
  SendKeyEvent(push, VK_CAPITAL, scan, 0);
  SendKeyEvent(push, VK_CAPITAL, scan, KEYEVENTF_KEYUP);
  capsLock.lightOn = capsLock.userWants;
}

void ForgetCapsLock() { capsLock = CapsLockState{}; }

}  // namespace Typomat
