// TTypomat: construction, its published properties and the two callbacks through which the
// interpreter reaches the component for every key token.
#include "component/Typomat.h"
#include "component/push/Waiting.h"

#include <utility>

#include "component/push/RunningPush.h"

TTypomat::TTypomat(TComponent* AOwner) : TComponent(AOwner) {}

TTypomat::~TTypomat() {
  // A handler may destroy a component whose push is still on the stack: that push stops, and
  // neither it nor the interpreter calls back into the component.
  Typomat::ForgetComponent(this);
}

void TTypomat::SetKeys(AnsiString value) { FKeys = std::move(value); }

void TTypomat::HandleOnKeyEvent(AnsiString& Key, TShiftState& KeyState) {
  if (FOnKey.Assigned()) FOnKey(this, Key, KeyState);
}

void TTypomat::DoKeyDelay() {
  // Called once a key token has been sent: that is what the running push counts. A push of this
  // component is paced as it was set up, whatever a push inside it did to the working values.
  Typomat::RunningPush* push = Typomat::CurrentPush();
  if (push != nullptr && !push->Stopped()) ++push->keysSent;  // a token the system refused is not sent
  const Typomat::PushPacing pacing = push != nullptr && push->state.component == this
                                         ? push->state.pacing
                                         : Typomat::PushPacing{FStepDelay, FTargetProcess, FIdleWait};
  // The input-idle result is not looked at: a process that is not idle in time, or no
  // process at all, only costs the wait.
  if (pacing.process != nullptr) {
    if (push != nullptr) Typomat::SettleBeforeWaiting(*push);
    WaitForInputIdle(pacing.process, pacing.idleWait);
  }
  else
    Typomat::WaitPumping(push, pacing.stepDelay);
}

const TClassInfo& TTypomat::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TTypomat, TComponent>("TTypomat", [](auto& p) {
    p.DefineStringProperty("Keys", &TTypomat::FKeys, &TTypomat::SetKeys);
    p.DefineStringProperty("WindowTitle", &TTypomat::FWindowTitle, &TTypomat::FWindowTitle);
    p.DefineEnumProperty("TitleMatch", {"wmExactMatch", "wmStartMatch", "wmPartialMatch"}, wmExactMatch,
                         &TTypomat::FTitleMatch, &TTypomat::FTitleMatch);
    p.DefineIntegerProperty("KeyDelay", 0, &TTypomat::FKeyDelay, &TTypomat::FKeyDelay);
    p.DefineBooleanProperty("UseANSI", false, &TTypomat::FUseANSI, &TTypomat::FUseANSI);
    p.DefineBooleanProperty("ReturnFocus", false, &TTypomat::FReturnFocus, &TTypomat::FReturnFocus);
    p.DefineBooleanProperty("TrackTarget", true, &TTypomat::FTrackTarget, &TTypomat::FTrackTarget);
    p.DefineBooleanProperty("SendText", false, &TTypomat::FSendText, &TTypomat::FSendText);
    p.DefineStringProperty("WindowClass", &TTypomat::FWindowClass, &TTypomat::FWindowClass);
    p.DefineIntegerProperty("WaitForWindow", 0, &TTypomat::FWaitForWindow, &TTypomat::FWaitForWindow);
    p.DefineIntegerProperty("KeyHoldTime", 0, &TTypomat::FKeyHoldTime, &TTypomat::FKeyHoldTime);
    p.DefineBooleanProperty("Background", false, &TTypomat::FBackground, &TTypomat::FBackground);
    p.DefineIntegerProperty("BusyTimeout", 60000, &TTypomat::FBusyTimeout, &TTypomat::SetBusyTimeout);
    p.DefineBooleanProperty("ExtendedNotation", false, &TTypomat::FExtendedNotation, &TTypomat::FExtendedNotation);
    p.DefineBooleanProperty("ScanCodes", false, &TTypomat::FScanCodes, &TTypomat::FScanCodes);
    p.DefineIntegerProperty("KeyArrivalTimeout", Typomat::DefaultKeyArrivalTimeout, &TTypomat::FKeyArrivalTimeout,
                            &TTypomat::SetKeyArrivalTimeout);
    p.DefineEventProperty("OnKey", &TTypomat::FOnKey, &TTypomat::FOnKey);
    p.DefineEventProperty("OnPush", &TTypomat::FOnPush, &TTypomat::FOnPush);
  });
  return info;
}

// The form-file reader creates components by class name.
static const bool registered = RegisterComponentClass<TTypomat>();
