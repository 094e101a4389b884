// demo-probe: reads the running demo from outside, for scripts/demo.
//
//   demo-probe button-centre CAPTION
//       prints "X Y", the screen position of the centre of the sender's button CAPTION
//   demo-probe receiver-text [LINES [SECONDS]]
//       prints the text of the receiver's memo; with LINES, first waits (at most SECONDS,
//       default 120) until the text holds that many line breaks. Exits 1 when the bound passed.
//
// Exits 2 when the demo's windows are not there.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DemoWindows.h"

using namespace demo_windows;

namespace {

int Usage() {
  std::fprintf(stderr, "usage: demo-probe button-centre CAPTION | receiver-text [LINES [SECONDS]]\n");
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "button-centre") == 0) return ButtonCentre(argv[2]);
  if (argc >= 2 && argc <= 4 && std::strcmp(argv[1], "receiver-text") == 0) {
    const int lines = argc >= 3 ? std::atoi(argv[2]) : 0;
    const int seconds = argc >= 4 ? std::atoi(argv[3]) : 120;
    return ReceiverText(lines, seconds);
  }
  return Usage();
}
