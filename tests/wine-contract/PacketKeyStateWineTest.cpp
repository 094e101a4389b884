// What the watch of each key press rests on, for keys and Unicode packets alike: a key event goes
// down and up in the key state of the thread that takes it as that thread takes it, not before,
// and a thread attached to it (AttachThreadInput) reads it there. A packet does so as VK_PACKET.
// The simulated desktop's threads that take their keys later model it so (sim::TakeKeysLater).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/wine-support/WaitUntil.h"
#include "winapi/winapi.h"

namespace {

constexpr UINT kBusy = WM_APP + 1;  // a thread message: sleep wParam milliseconds

// An edit window on a thread of its own, which can be kept busy so that its keys wait.
class TakingThread {
 public:
  TakingThread() {
    ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, &Run, this, 0, &id_);
    WaitForSingleObject(ready_, 10000);
  }
  ~TakingThread() {
    PostThreadMessageW(id_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_, 10000);
    CloseHandle(thread_);
    CloseHandle(ready_);
  }
  TakingThread(const TakingThread&) = delete;
  TakingThread& operator=(const TakingThread&) = delete;

  DWORD Id() const { return id_; }
  HWND Window() const { return window_; }
  // Posted messages come before input: the keys sent after this wait until the sleep is over.
  void KeepBusy(DWORD milliseconds) const { PostThreadMessageW(id_, kBusy, milliseconds, 0); }
  std::wstring Text() const {
    wchar_t text[64] = {};
    GetWindowTextW(window_, text, 64);
    return text;
  }

 private:
  static DWORD WINAPI Run(void* self) {
    auto& taking = *static_cast<TakingThread*>(self);
    taking.window_ = CreateWindowExW(0, L"EDIT", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 300, 120, nullptr,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
    SetEvent(taking.ready_);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (message.hwnd == nullptr && message.message == kBusy) {
        Sleep(static_cast<DWORD>(message.wParam));
        continue;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    DestroyWindow(taking.window_);
    return 0;
  }

  HANDLE ready_ = nullptr;
  HANDLE thread_ = nullptr;
  DWORD id_ = 0;
  HWND window_ = nullptr;
};

struct TakenKey {
  const char* name;
  WORD vk;         // 0: a Unicode packet of the character
  WCHAR character;
  int watched;     // the key the key state shows
  const wchar_t* typed;
};

void PrintTo(const TakenKey& key, std::ostream* out) { *out << key.name; }

const TakenKey takenKeys[] = {
    {"Key", 'K', 0, 'K', L"k"},
    {"UnicodePacket", 0, L'\u00E9', VK_PACKET, L"\u00E9"},
};

void Send(const TakenKey& key, bool release) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key.vk;
  input.ki.wScan = key.vk != 0 ? 0 : key.character;
  input.ki.dwFlags = (key.vk != 0 ? 0 : KEYEVENTF_UNICODE) | (release ? KEYEVENTF_KEYUP : 0);
  ASSERT_EQ(SendInput(1, &input, sizeof input), 1u);
}

bool ReadsDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

class KeyStateContract : public ::testing::TestWithParam<TakenKey> {};

TEST_P(KeyStateContract, AKeyEventChangesTheAttachedKeyStateAsTheThreadTakesIt) {
  const TakenKey& key = GetParam();
  TakingThread taking;
  SetForegroundWindow(taking.Window());
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == taking.Window(); }, milliseconds(5000)));
  ASSERT_TRUE(AttachThreadInput(GetCurrentThreadId(), taking.Id(), TRUE));

  taking.KeepBusy(500);
  Send(key, false);
  EXPECT_FALSE(ReadsDown(key.watched)) << "read as down before the busy thread took it";
  EXPECT_TRUE(WaitUntil([&] { return ReadsDown(key.watched); }, milliseconds(5000), milliseconds(1)));

  taking.KeepBusy(500);
  Send(key, true);
  EXPECT_TRUE(ReadsDown(key.watched)) << "read as up before the busy thread took the release";
  EXPECT_TRUE(WaitUntil([&] { return !ReadsDown(key.watched); }, milliseconds(5000), milliseconds(1)));

  EXPECT_TRUE(WaitUntil([&] { return taking.Text() == key.typed; }, milliseconds(5000)));
  AttachThreadInput(GetCurrentThreadId(), taking.Id(), FALSE);
}

INSTANTIATE_TEST_SUITE_P(TakenKeys, KeyStateContract, ::testing::ValuesIn(takenKeys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
