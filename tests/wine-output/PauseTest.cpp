// A push's pause under Wine: the thread sleeps between messages, yet a window of the same
// program answers at once, and a stop request from another thread ends the pause.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "component/Typomat.h"
#include "winapi/winapi.h"

namespace {

using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

constexpr UINT kPing = WM_APP + 1;
constexpr LRESULT kPong = 42;

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPing) return kPong;
  return DefWindowProcA(window, message, wParam, lParam);
}

// A plain window of this program's main thread, the one that pushes.
class ProbeWindow {
 public:
  ProbeWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ProbeProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TypomatPauseProbe";
    RegisterClassA(&windowClass);  // fails harmlessly when a test before registered it
    handle = CreateWindowExA(0, "TypomatPauseProbe", "Pause probe", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                             nullptr, windowClass.hInstance, nullptr);
  }
  ~ProbeWindow() { DestroyWindow(handle); }
  HWND handle;
};

// A pause sends no key: the push needs no window in front, so it types wherever the focus is.
struct NoActivation {
  void Push(TObject*, HWND&, bool& activate, HANDLE&, DWORD&) { activate = false; }
};

class PauseTest : public ::testing::Test {
 protected:
  void SetUp() override { typomat.SetOnPush(TPushEvent(&noActivation, &NoActivation::Push)); }
  NoActivation noActivation;
  TTypomat typomat{nullptr};
};

struct Answer {
  LRESULT sent;
  DWORD_PTR result;
  long long milliseconds;
};

TEST_F(PauseTest, AWindowOfTheSameProgramAnswersDuringTheSleep) {
  ProbeWindow probe;
  ASSERT_NE(probe.handle, nullptr);
  std::vector<Answer> answers;
  std::thread asker([&] {
    Sleep(300);
    for (int k = 0; k < 5; ++k) {
      const auto start = Clock::now();
      DWORD_PTR result = 0;
      const LRESULT sent = SendMessageTimeoutA(probe.handle, kPing, 0, 0, SMTO_NORMAL, 1000, &result);
      answers.push_back({sent, result, MillisecondsSince(start)});
      Sleep(250);
    }
  });
  const auto start = Clock::now();
  typomat.Push("{SLEEP 2000}");
  const long long pause = MillisecondsSince(start);
  asker.join();

  EXPECT_EQ(typomat.LastPush().Ending, peTyped);
  EXPECT_GE(pause, 1990);
  EXPECT_LT(pause, 2500);
  ASSERT_EQ(answers.size(), 5u);
  for (const Answer& answer : answers) {
    EXPECT_NE(answer.sent, 0);
    EXPECT_EQ(answer.result, DWORD_PTR(kPong));
    EXPECT_LT(answer.milliseconds, 100);
  }
}

TEST_F(PauseTest, AStopRequestFromAnotherThreadEndsTheSleepAtOnce) {
  std::thread stopper([] {
    Sleep(300);
    Typomat::RequestStop();
  });
  const auto start = Clock::now();
  typomat.Push("{SLEEP 10000}");
  const long long pause = MillisecondsSince(start);
  stopper.join();
  EXPECT_EQ(typomat.LastPush().Ending, peInterrupted);
  EXPECT_GE(pause, 290);
  EXPECT_LT(pause, 1000);

  // The request is spent: the next pause lasts its time.
  const auto again = Clock::now();
  typomat.Push("{SLEEP 200}");
  EXPECT_EQ(typomat.LastPush().Ending, peTyped);
  EXPECT_GE(MillisecondsSince(again), 190);
}

}  // namespace
