// demo-probe: reads the running demo from outside, for scripts/demo.
//
//   demo-probe button-centre CAPTION
//       prints "X Y", the screen position of the centre of the sender's button CAPTION
//   demo-probe receiver-text [LINES [SECONDS]]
//       prints the text of the receiver's memo; with LINES, first waits (at most SECONDS,
//       default 120) until the text holds that many line breaks. Exits 1 when the bound passed.
//   demo-probe wait-key KEY [SECONDS]
//       waits (at most SECONDS, default 120) until the sender's report list holds a row for KEY
//   demo-probe push-rate KEYS
//       pushes KEYS characters from the sender to the selected window, as a click on "Typomat"
//       does, and prints how many keys a second the sender reported; the edit box gets its
//       text back afterwards
//   demo-probe windows-rect
//       prints "WxH+X+Y", the screen rectangle around the sender and the receiver
//   demo-probe close
//       closes the sender, which ends the demo
//
// Exits 2 when the demo's windows are not there.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DemoWindows.h"

using namespace demo_windows;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: demo-probe button-centre CAPTION | receiver-text [LINES [SECONDS]] |\n"
               "                  wait-key KEY [SECONDS] | push-rate KEYS | windows-rect | close\n");
  return 2;
}

int LineBreaks(const std::string& text) {
  int count = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++count;
  return count;
}

int ButtonCentre(const char* caption) {
  HWND sender = FindTopLevel(SenderCaption);
  HWND button = sender ? FindChild(sender, "", caption) : nullptr;
  if (!button) {
    std::fprintf(stderr, "demo-probe: no button \"%s\" in the window \"%s\"\n", caption, SenderCaption);
    return 2;
  }
  RECT rect;
  GetWindowRect(button, &rect);
  std::printf("%ld %ld\n", (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  return 0;
}

int ReceiverText(int lines, int seconds) {
  HWND receiver = FindTopLevel(ReceiverCaption);
  HWND memo = receiver ? FindChild(receiver, "EDIT") : nullptr;
  if (!memo) {
    std::fprintf(stderr, "demo-probe: no edit control in the window \"%s\"\n", ReceiverCaption);
    return 2;
  }
  std::string text;
  const bool complete = WaitUntil(
      [&] {
        text = WindowText(memo);
        return LineBreaks(text) >= lines;
      },
      std::chrono::seconds(seconds));
  std::fwrite(text.data(), 1, text.size(), stdout);
  return complete ? 0 : 1;
}

int WaitKey(const std::string& key, int seconds) {
  HWND sender = FindTopLevel(SenderCaption);
  HWND report = sender ? FindChild(sender, WC_LISTVIEWA) : nullptr;
  if (!report) {
    std::fprintf(stderr, "demo-probe: no report list in the window \"%s\"\n", SenderCaption);
    return 2;
  }
  const bool found = WaitUntil(
      [&] {
        for (const auto& row : ListViewRows(report, 2)) {
          if (row[1] == key) return true;
        }
        return false;
      },
      std::chrono::seconds(seconds));
  return found ? 0 : 1;
}

int PushRate(int keys) {
  HWND sender = FindTopLevel(SenderCaption);
  HWND edit = sender ? FindChild(sender, "EDIT") : nullptr;
  HWND report = sender ? FindChild(sender, WC_LISTVIEWA) : nullptr;
  HWND button = sender ? FindChild(sender, "BUTTON", "Typomat") : nullptr;
  if (!edit || !report || !button || keys <= 0) {
    std::fprintf(stderr, "demo-probe: no edit box, report list or \"Typomat\" button in \"%s\"\n", SenderCaption);
    return 2;
  }
  const std::string sequence = WindowText(edit);
  const std::string typed(static_cast<std::size_t>(keys), 'x');
  SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()), SMTO_ABORTIFHUNG, 5000, nullptr);
  const auto start = std::chrono::steady_clock::now();
  ClickCentre(button);
  // The sender reports a key just before sending it; the last row is the end of the push.
  const bool done = WaitUntil([&] { return ListViewCount(report) >= keys; }, std::chrono::hours(2));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(sequence.c_str()), SMTO_ABORTIFHUNG, 5000,
                      nullptr);
  if (!done) {
    std::fprintf(stderr, "demo-probe: the push did not end\n");
    return 1;
  }
  std::printf("%d keys in %.1f s: %.0f keys a second\n", keys, seconds, keys / seconds);
  return 0;
}

int WindowsRect() {
  HWND sender = FindTopLevel(SenderCaption);
  HWND receiver = FindTopLevel(ReceiverCaption);
  if (!sender || !receiver) {
    std::fprintf(stderr, "demo-probe: the demo's windows are not there\n");
    return 2;
  }
  RECT a, b;
  GetWindowRect(sender, &a);
  GetWindowRect(receiver, &b);
  const long left = std::min(a.left, b.left), top = std::min(a.top, b.top);
  const long right = std::max(a.right, b.right), bottom = std::max(a.bottom, b.bottom);
  std::printf("%ldx%ld+%ld+%ld\n", right - left, bottom - top, left, top);
  return 0;
}

int Close() {
  HWND sender = FindTopLevel(SenderCaption);
  if (!sender) return 0;
  PostMessageA(sender, WM_CLOSE, 0, 0);
  return WaitUntil([&] { return !IsWindow(sender); }, std::chrono::seconds(30)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The receiver's text goes out byte for byte, its CR LF line breaks included.
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc >= 3 && argc <= 4 && std::strcmp(argv[1], "wait-key") == 0)
    return WaitKey(argv[2], argc == 4 ? std::atoi(argv[3]) : 120);
  if (argc == 3 && std::strcmp(argv[1], "push-rate") == 0) return PushRate(std::atoi(argv[2]));
  if (argc == 2 && std::strcmp(argv[1], "windows-rect") == 0) return WindowsRect();
  if (argc == 2 && std::strcmp(argv[1], "close") == 0) return Close();
  if (argc == 3 && std::strcmp(argv[1], "button-centre") == 0) return ButtonCentre(argv[2]);
  if (argc >= 2 && argc <= 4 && std::strcmp(argv[1], "receiver-text") == 0) {
    const int lines = argc >= 3 ? std::atoi(argv[2]) : 0;
    const int seconds = argc >= 4 ? std::atoi(argv[3]) : 120;
    return ReceiverText(lines, seconds);
  }
  return Usage();
}
