// A thread that takes its key events later than they are sent: what waits, when it is taken, the
// window it reaches then, and the key state an attached program reads meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "winapi/sim/SimDesktop.h"

namespace {

class LateKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::Reset();
    editor = sim::AddWindow("Editor", 2);
    sim::SetForeground(editor);
    thread = sim::WindowThread(editor);
  }

  static void Tap(BYTE vk, BYTE scan) {
    keybd_event(vk, scan, 0, 0);
    keybd_event(vk, scan, KEYEVENTF_KEYUP, 0);
  }

  static bool ReadsDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

  HWND editor = nullptr;
  DWORD thread = 0;
};

TEST_F(LateKeysTest, AKeyWaitsForItsDelayThenReachesTheActiveWindow) {
  sim::TakeKeysLater(thread, 3);
  ASSERT_TRUE(AttachThreadInput(sim::ProgramThread(), thread, TRUE));
  keybd_event('A', 0x1E, 0, 0);
  EXPECT_TRUE(GetAsyncKeyState('A') & 0x8000) << "the desktop holds it down as it is sent";
  EXPECT_FALSE(ReadsDown('A')) << "the thread has not taken it";
  ASSERT_EQ(sim::Log().size(), 1u);
  EXPECT_EQ(sim::Log()[0].taking, sim::Taking::Waiting);
  EXPECT_EQ(sim::Log()[0].window, nullptr);
  EXPECT_EQ(sim::TypedText(), "");

  Sleep(0);
  Sleep(2);
  EXPECT_EQ(sim::WaitingKeys(), 1u);
  Sleep(1);
  EXPECT_EQ(sim::WaitingKeys(), 0u);
  EXPECT_TRUE(ReadsDown('A'));
  EXPECT_EQ(sim::Log()[0].taking, sim::Taking::Taken);
  EXPECT_EQ(sim::Log()[0].window, editor);
  EXPECT_EQ(sim::Log()[0].takenAt, 3u);
  EXPECT_EQ(sim::TypedText(), "a");
  EXPECT_EQ(sim::KeyEvents(), (std::vector<std::string>{"down 41 1E"})) << "its line is as ever";

  keybd_event('A', 0x1E, KEYEVENTF_KEYUP, 0);
  EXPECT_TRUE(ReadsDown('A')) << "the release waits";
  AttachThreadInput(sim::ProgramThread(), thread, FALSE);
  EXPECT_FALSE(ReadsDown('A')) << "unattached, the program reads the desktop's state, as before";
}

// Each kind of wait lets the thread take what is due; delay 0 takes it at the first of them.
TEST_F(LateKeysTest, EveryWaitOfTheProgramLetsTheThreadTakeWhatIsDue) {
  sim::TakeKeysLater(thread, 0);
  Tap('A', 0x1E);
  EXPECT_EQ(sim::WaitingKeys(), 2u) << "not before the program waits";
  Sleep(0);
  EXPECT_EQ(sim::WaitingKeys(), 0u);

  sim::TakeKeysLater(thread, 5);
  Tap('B', 0x30);
  MSG message;
  for (int step = 0; step < 4; ++step) PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
  EXPECT_EQ(sim::WaitingKeys(), 2u);
  PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
  EXPECT_EQ(sim::WaitingKeys(), 0u);

  Tap('C', 0x2E);
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, 0), DWORD(WAIT_TIMEOUT));
  EXPECT_EQ(sim::WaitingKeys(), 0u);
  EXPECT_EQ(sim::TypedText(), "abc");
}

// Taken after the front changed: another program's window leaves the thread no active window and
// the key reaches none; a box of the thread's own is its active window and takes it.
TEST_F(LateKeysTest, TheWindowReachedIsTheOneActiveAsTheKeyIsTaken) {
  const HWND other = sim::AddWindow("Other", 3);
  const HWND box = sim::AddWindow("Box", 2, thread);
  sim::TakeKeysLater(thread, 1);
  Tap('A', 0x1E);
  sim::SetForeground(other);
  Sleep(1);
  sim::SetForeground(editor);
  Tap('B', 0x30);
  sim::SetForeground(box);
  Sleep(1);

  const auto& log = sim::Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].window, nullptr);
  EXPECT_EQ(log[0].taking, sim::Taking::Taken);
  EXPECT_EQ(log[2].window, box);
  EXPECT_EQ(sim::TypedText(), "b");
}

TEST_F(LateKeysTest, ANeverTakingThreadKeepsItsKeysWaitingAndOthersAreTakenAsSent) {
  const HWND other = sim::AddWindow("Other", 3);
  sim::TakeKeysLater(thread, INFINITE);
  Tap('A', 0x1E);
  Sleep(100000);
  EXPECT_EQ(sim::WaitingKeys(), 2u);
  sim::SetForeground(other);
  Tap('B', 0x30);
  EXPECT_EQ(sim::Log()[2].taking, sim::Taking::AsSent);
  EXPECT_EQ(sim::Log()[2].window, other);
  EXPECT_EQ(sim::TypedText(), "b");

  sim::TakeKeysLater(thread, 0);  // it wakes up: what waited is taken, into no window now
  Sleep(0);
  EXPECT_EQ(sim::WaitingKeys(), 0u);
  EXPECT_EQ(sim::Log()[0].window, nullptr);
  EXPECT_EQ(sim::TypedText(), "b");
}

// The actions run one per key taken, in the order set, right after it; the key after sees what the
// action did.
TEST_F(LateKeysTest, AnActionRunsRightAfterTheThreadTakesAKey) {
  const HWND box = sim::AddWindow("Box", 2, thread);
  std::vector<int> order;
  sim::AfterKeyTaken(thread, [&] { order.push_back(1); });
  sim::AfterKeyTaken(thread, [&] {
    order.push_back(2);
    sim::SetForeground(box);
  });
  sim::TakeKeysLater(thread, 0);
  Tap('A', 0x1E);
  Tap('B', 0x30);
  Sleep(0);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  const auto& log = sim::Log();
  EXPECT_EQ(log[1].window, editor);
  EXPECT_EQ(log[2].window, box);
}

// The log may be read and cleared while keys wait (typomat --simulate does): a key whose entry
// is gone is still taken, and a later entry is the one marked.
TEST_F(LateKeysTest, ClearingTheLogWhileKeysWaitKeepsTheEntriesRight) {
  sim::TakeKeysLater(thread, 1);
  keybd_event('A', 0x1E, 0, 0);
  sim::ClearLog();
  keybd_event('A', 0x1E, KEYEVENTF_KEYUP, 0);
  ASSERT_TRUE(AttachThreadInput(sim::ProgramThread(), thread, TRUE));
  Sleep(1);
  EXPECT_FALSE(ReadsDown('A'));
  ASSERT_EQ(sim::Log().size(), 1u);
  EXPECT_EQ(sim::Log()[0].taking, sim::Taking::Taken);
  EXPECT_EQ(sim::Log()[0].window, editor);
}

// As under Wine, a Unicode packet changes the thread's key state as VK_PACKET, as it is taken.
TEST_F(LateKeysTest, APacketGoesDownAndUpInTheThreadsKeyStateAsItIsTaken) {
  sim::TakeKeysLater(thread, 2);
  ASSERT_TRUE(AttachThreadInput(sim::ProgramThread(), thread, TRUE));
  INPUT packet = {};
  packet.type = INPUT_KEYBOARD;
  packet.ki.wScan = 0x00E9;
  packet.ki.dwFlags = KEYEVENTF_UNICODE;
  SendInput(1, &packet, sizeof packet);
  EXPECT_TRUE(GetAsyncKeyState(VK_PACKET) & 0x8000) << "the desktop holds it down as it is sent";
  EXPECT_FALSE(ReadsDown(VK_PACKET)) << "the thread has not taken it";
  Sleep(2);
  EXPECT_TRUE(ReadsDown(VK_PACKET));
  packet.ki.dwFlags |= KEYEVENTF_KEYUP;
  SendInput(1, &packet, sizeof packet);
  EXPECT_TRUE(ReadsDown(VK_PACKET)) << "the release waits";
  Sleep(2);
  EXPECT_FALSE(ReadsDown(VK_PACKET));
  EXPECT_EQ(sim::TypedText(), "\u00E9");
  AttachThreadInput(sim::ProgramThread(), thread, FALSE);
}

// Wine's way: the attached key state takes the desktop's once none of the thread's keys wait, a
// key another thread got included; not while one of its own waits.
TEST_F(LateKeysTest, AnAlignedKeyStateReadsTheDesktopsOnceNoKeyOfTheThreadWaits) {
  const HWND other = sim::AddWindow("Other", 3);
  sim::TakeKeysLater(thread, 2);
  sim::AlignKeyStateWithDesktop(true);
  ASSERT_TRUE(AttachThreadInput(sim::ProgramThread(), thread, TRUE));
  keybd_event('A', 0x1E, 0, 0);
  sim::SetForeground(other);
  keybd_event('B', 0x30, 0, 0);
  EXPECT_FALSE(ReadsDown('B')) << "a key of the thread waits";
  Sleep(2);
  EXPECT_EQ(sim::WaitingKeys(), 0u);
  EXPECT_TRUE(ReadsDown('B')) << "the other window's key, from the desktop";
  EXPECT_TRUE(ReadsDown('A'));
  EXPECT_EQ(sim::Log()[0].window, nullptr) << "taken with no window of its thread active";
  EXPECT_EQ(sim::Log()[1].window, other);
  keybd_event('A', 0x1E, KEYEVENTF_KEYUP, 0);
  keybd_event('B', 0x30, KEYEVENTF_KEYUP, 0);
  AttachThreadInput(sim::ProgramThread(), thread, FALSE);
}

// An action set for the next SendInput call runs as it begins: its events go where the action
// left the front.
TEST_F(LateKeysTest, AnActionBeforeTheNextCallDecidesWhereItsKeysGo) {
  const HWND other = sim::AddWindow("Other", 3);
  sim::BeforeNextInput([other] { sim::SetForeground(other); });
  INPUT press = {};
  press.type = INPUT_KEYBOARD;
  press.ki.wVk = 'A';
  press.ki.wScan = 0x1E;
  EXPECT_EQ(SendInput(1, &press, sizeof press), 1u);
  press.ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(1, &press, sizeof press);
  ASSERT_EQ(sim::Log().size(), 2u);
  EXPECT_EQ(sim::Log()[0].window, other);
  EXPECT_EQ(sim::Foreground(), other);
}

}  // namespace
