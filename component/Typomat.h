// TTypomat: a non-visual component that types a key sequence into a target window.
// An application sets Keys (or passes a sequence to Push), optionally a WindowTitle to look
// for, and calls Push; OnKey reports every key token before it is sent, OnPush lets the
// owner adjust the chosen target.
//
// The members are defined in Typomat.cpp (construction, the properties and the callbacks of the
// interpreter), cycle/PushCycle.cpp (Push and the push cycle), cycle/UnicodePush.cpp (the
// Unicode entries), target/TargetChoice.cpp (the target: the foreground window or a search,
// waited for) and target/WindowSearch.cpp (the search for the target window by title, class and
// process). The functions in namespace Typomat at the end live in Register.cpp and
// push/StopRequests.cpp.
//
// The package exports member functions by their mangled names (package/TTypomat.def): the
// constructors, the destructors, both Push, PushMethod, SetKeys, DoKeyDelay, FindWindowTitle,
// HandleOnKeyEvent and Typomat::Register, besides the class's virtual table and type
// information. Changing one of those signatures breaks the package and the programs built
// against it. The build checks the .def against the package's symbols before it links the
// package, and stops there, naming each export that is no longer defined.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "component/push/PushResult.h"
#include "vcl/AnsiString.h"
#include "vcl/Classes.h"
#include "vcl/Events.h"
#include "vcl/ShiftState.h"
#include "winapi/winapi.h"

// How WindowTitle is compared with window titles.
enum TMWindowMatch : std::uint8_t { wmExactMatch = 0, wmStartMatch = 1, wmPartialMatch = 2 };

namespace Typomat {
class RunningPush;
struct PushState;
struct DecodedText;
struct WideSequence;
}

using TKeyEvent = TEvent<TObject*, AnsiString&, TShiftState&>;
using TPushEvent = TEvent<TObject*, HWND&, bool&, HANDLE&, DWORD&>;

class TTypomat : public TComponent {
 public:
  // Typomat.cpp: construction and the class information.
  explicit TTypomat(TComponent* AOwner);
  ~TTypomat() override;

  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // PushCycle.cpp
  HWND Push(AnsiString sequence);
  HWND Push();
  HWND PushMethod(AnsiString sequence);
  // UnicodePush.cpp: a sequence in UTF-8 or UTF-16, and a text typed as it stands, with no
  // notation (a line break is Enter). Characters beyond the code page are typed in the text
  // mode or with PacketsBeyondCodePage, as packets, and OnKey reports each as "?"; otherwise the
  // first refuses the push.
  HWND PushUtf8(std::string_view sequence);
  HWND PushUnicode(std::u16string_view sequence);
  HWND PushText(std::u16string_view text);
  HWND PushTextUtf8(std::string_view text);

  // Published properties, in the order a form file stores them; SetKeys is in Typomat.cpp.
  const AnsiString& Keys() const { return FKeys; }
  void SetKeys(AnsiString value);
  const AnsiString& WindowTitle() const { return FWindowTitle; }
  void SetWindowTitle(AnsiString value) { FWindowTitle = std::move(value); }
  TMWindowMatch TitleMatch() const { return FTitleMatch; }
  void SetTitleMatch(TMWindowMatch value) { FTitleMatch = value; }
  int KeyDelay() const { return FKeyDelay; }
  void SetKeyDelay(int value) { FKeyDelay = value; }
  bool UseANSI() const { return FUseANSI; }
  void SetUseANSI(bool value) { FUseANSI = value; }
  bool ReturnFocus() const { return FReturnFocus; }
  void SetReturnFocus(bool value) { FReturnFocus = value; }
  bool TrackTarget() const { return FTrackTarget; }
  void SetTrackTarget(bool value) { FTrackTarget = value; }
  bool SendText() const { return FSendText; }
  void SetSendText(bool value) { FSendText = value; }
  const AnsiString& WindowClass() const { return FWindowClass; }
  void SetWindowClass(AnsiString value) { FWindowClass = std::move(value); }
  int WaitForWindow() const { return FWaitForWindow; }
  void SetWaitForWindow(int value) { FWaitForWindow = value; }
  int KeyHoldTime() const { return FKeyHoldTime; }
  void SetKeyHoldTime(int value) { FKeyHoldTime = value; }
  bool Background() const { return FBackground; }
  void SetBackground(bool value) { FBackground = value; }
  // How long a push waits while another push, of any program, types (milliseconds; INFINITE:
  // as long as it takes); then it ends as peBusy.
  DWORD BusyTimeout() const { return FBusyTimeout; }
  void SetBusyTimeout(DWORD value) { FBusyTimeout = value; }
  // The extended reading of the notation, in addition to the classic one: {NAME DOWN} and
  // {NAME UP}, more key names ({SPACE}, {LWIN}), {U+XXXX}. A sequence with a token that reading
  // cannot read is refused whole (peRefused, RefusedAt the token's opening brace).
  bool ExtendedNotation() const { return FExtendedNotation; }
  void SetExtendedNotation(bool value) { FExtendedNotation = value; }
  // Every key event as its scan code (KEYEVENTF_SCANCODE) with its virtual key, the E0 keys with
  // the extended-key flag, for programs that read scan codes; Unicode packets stay packets.
  bool ScanCodes() const { return FScanCodes; }
  void SetScanCodes(bool value) { FScanCodes = value; }
  // Milliseconds that a guarded push waits for a target that is busy to take a key (the push's
  // window its active window all along) before it stops at that key (kaNotTaken).
  DWORD KeyArrivalTimeout() const { return FKeyArrivalTimeout; }
  void SetKeyArrivalTimeout(DWORD value) { FKeyArrivalTimeout = value; }
  const TKeyEvent& OnKey() const { return FOnKey; }
  void SetOnKey(TKeyEvent value) { FOnKey = value; }
  const TPushEvent& OnPush() const { return FOnPush; }
  void SetOnPush(TPushEvent value) { FOnPush = value; }

  // Not published (a process id means nothing in a form file): when not 0, only windows of
  // that process match the search.
  DWORD WindowProcessId() const { return FWindowProcessId; }
  void SetWindowProcessId(DWORD value) { FWindowProcessId = value; }
  // Not published either: the Unicode entries type a character the code page lacks as its packet
  // outside the text mode too (under a held modifier it is skipped), where they would refuse the
  // push; the text mode types every character as a packet anyway.
  bool PacketsBeyondCodePage() const { return FPacketsBeyondCodePage; }
  void SetPacketsBeyondCodePage(bool value) { FPacketsBeyondCodePage = value; }
  // Not published either: the title in UTF-16, for a title with characters the code page lacks.
  // When not empty, the search compares each window's wide title with it, under TitleMatch, in
  // place of WindowTitle.
  const std::u16string& WindowTitleWide() const { return FWindowTitleWide; }
  void SetWindowTitleWide(std::u16string value) { FWindowTitleWide = std::move(value); }

  // Working values of the current or last push.
  DWORD StepDelay() const { return FStepDelay; }
  HWND TargetWindow() const { return FTargetWindow; }
  HANDLE TargetProcess() const { return FTargetProcess; }
  DWORD IdleWait() const { return FIdleWait; }
  // How the last push of this component ended; not published.
  const TPushResult& LastPush() const { return FLastPush; }

  // Typomat.cpp: called back by the interpreter for every key token.
  void HandleOnKeyEvent(AnsiString& Key, TShiftState& KeyState);
  void DoKeyDelay();

  // WindowSearch.cpp: the first visible top-level window that WindowTitle (under TitleMatch),
  // WindowClass and WindowProcessId all allow, into TargetWindow (null when none does, or
  // when none of the three is set).
  void FindWindowTitle();

 private:
  // TargetChoice.cpp: the foreground window, or the search, repeated while WaitForWindow lasts.
  void ChooseTarget(Typomat::RunningPush& push);

  // PushCycle.cpp: all of a push that is allowed to run, from the key delay to the focus
  // given back (false when it found no window to type into); the one writer of LastPush.
  bool RunPushCycle(Typomat::RunningPush& push, AnsiString sequence);
  // A push of the sequence, with the stand-ins it was made with (null: none).
  HWND PushSequence(AnsiString sequence, const Typomat::WideSequence* standIns);
  // One push with a context of its own (PushSequence gives the push around it its modifiers back).
  HWND RunPush(AnsiString sequence, const Typomat::WideSequence* standIns);
  HWND EndPush(const TPushResult& result, const Typomat::PushState* state);
  bool ActivateTarget(bool activate);
  void ReturnTheFocus(Typomat::RunningPush& push);
  // UnicodePush.cpp
  HWND PushLiteral(const Typomat::DecodedText& text);
  HWND PushCharacters(std::u32string_view sequence, std::size_t invalidAt);
  HWND RefusePush(std::size_t at, char32_t character);
  HWND RefuseToken(std::size_t at);

  AnsiString FKeys;
  AnsiString FWindowTitle;
  TMWindowMatch FTitleMatch = wmExactMatch;
  int FKeyDelay = 0;
  DWORD FStepDelay = 0;
  bool FUseANSI = false;
  bool FTrackTarget = true;
  bool FReturnFocus = false;
  bool FSendText = false;
  AnsiString FWindowClass;
  int FWaitForWindow = 0;
  int FKeyHoldTime = 0;
  bool FBackground = false;
  DWORD FBusyTimeout = 60000;
  bool FExtendedNotation = false;
  bool FScanCodes = false;
  bool FPacketsBeyondCodePage = false;
  DWORD FKeyArrivalTimeout = 30000;  // Typomat::DefaultKeyArrivalTimeout
  DWORD FWindowProcessId = 0;
  std::u16string FWindowTitleWide;
  HWND FTargetWindow = nullptr;
  HANDLE FTargetProcess = nullptr;
  DWORD FIdleWait = 0;
  TPushResult FLastPush;
  TKeyEvent FOnKey;
  TPushEvent FOnPush;
};

namespace Typomat {
// Register.cpp: puts TTypomat on the "Samples" palette page of a form designer.
void Register();
// StopRequests.cpp: safe to call from any thread (a console control handler): every push that is running ends
// at its next key event, count step or wait, with every key it holds released, as peInterrupted.
// Made while no push runs, it does nothing.
void RequestStop();
}  // namespace Typomat
