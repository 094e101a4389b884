#include "tools/typomat/PushSettings.h"

#include "component/text/UnicodeText.h"
#include "tools/typomat/AnsiCodePage.h"
#include "tools/typomat/PushStart.h"

namespace cli {

void ApplyPushSettings(TTypomat& typomat, const Options& options, const std::string& title) {
  typomat.SetWindowTitle(options.hasTitle ? AnsiString(title) : AnsiString());
  // main has refused a title that is not UTF-8; one the code page cannot hold is compared with
  // the windows' wide titles.
  if (options.hasTitle && !Utf8ToAnsi(options.title).error.empty())
    typomat.SetWindowTitleWide(Typomat::EncodeUtf16(Typomat::DecodeUtf8(options.title).characters));
  switch (options.match) {
    case TitleRule::Exact: typomat.SetTitleMatch(wmExactMatch); break;
    case TitleRule::Start: typomat.SetTitleMatch(wmStartMatch); break;
    case TitleRule::Partial: typomat.SetTitleMatch(wmPartialMatch); break;
  }
  typomat.SetKeyDelay(options.keyDelay);
  typomat.SetUseANSI(options.ansi);
  typomat.SetTrackTarget(options.track);
  typomat.SetSendText(options.sendText);
  // main has refused a class outside the code page already.
  typomat.SetWindowClass(AnsiString(Utf8ToAnsi(options.windowClass).text));
  typomat.SetWindowProcessId(options.processId);
  typomat.SetWaitForWindow(options.waitSeconds * 1000);
  typomat.SetKeyHoldTime(options.holdTime);
  typomat.SetKeyArrivalTimeout(static_cast<DWORD>(options.keyTimeoutSeconds) * 1000u);
  typomat.SetBackground(options.background);
  typomat.SetBusyTimeout(static_cast<DWORD>(options.busySeconds) * 1000);
  typomat.SetExtendedNotation(!options.classic);
  typomat.SetPacketsBeyondCodePage(!options.ansiOnly);
  typomat.SetScanCodes(options.scanCodes);
}

HWND PushSequence(TTypomat& typomat, const Options& options, const std::string& sequence) {
  const PushStart start(typomat);
  if (options.literal) return typomat.PushTextUtf8(sequence);
  if (options.sendText || !options.ansiOnly) return typomat.PushUtf8(sequence);
  return typomat.Push(AnsiString(sequence));
}

}  // namespace cli
