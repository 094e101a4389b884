// Characters come out as written whatever the user's Caps Lock. A scope lives
// as long as one sequence runs; the user's state comes back when it ends, however it ends
// (and at exit, through RestoreCapsLock).
#pragma once

namespace Typomat {

class RunningPush;

class CapsLockScope {
 public:
  explicit CapsLockScope(RunningPush& push);
  ~CapsLockScope();
  CapsLockScope(const CapsLockScope&) = delete;
  CapsLockScope& operator=(const CapsLockScope&) = delete;

 private:
  RunningPush& push_;
};
void CapsLockOffBeforeCharacter(RunningPush& push);  // before a character goes out by its key
void CapsLockTapped();                               // the sequence tapped the Caps Lock key itself
// The user's state back, through the push (sent even when it has stopped).
void RestoreCapsLock(RunningPush& push);
void ForgetCapsLock();  // the tests' reset: no sequence keeps it
// Caps Lock as the user left it, read so that a program just started reads it right; the
// recorder starts from it too.
bool CapsLockOnAsLeft();

}  // namespace Typomat
