// One push at a time on the keyboard: a push holds the session's push lock from before it
// activates its target to its end. Another process's push that holds it makes this one wait, with
// messages handled and a stop honoured, up to BusyTimeout; then it ends as peBusy with nothing
// typed. A holder that dies leaves the lock to the next push; pushes nested on one thread share it;
// and however a push ends, the lock and its handle go with it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "component/push/PushLock.h"
#include "tests/support/TargetInFront.h"
#include "vcl/Application.h"
#include "winapi/sim/SimDesktop.h"

namespace {

constexpr DWORD kPeer = 4242;  // the thread of another process's push
const std::string kLock = Typomat::PushLockName;

class PushLockTest : public TargetInFront {
 protected:
  void SetUp() override {
    TargetInFront::SetUp();
    sim::SetForeground(nullptr);  // the activation shows in the log
    component.SetWindowTitle("Target");
  }
  void TearDown() override {
    EXPECT_TRUE(sim::KeysDown().empty()) << "a key was left down";
    EXPECT_NE(sim::MutexHolder(kLock), sim::ProgramThread()) << "the lock was kept";
    EXPECT_EQ(sim::OpenMutexHandles(), 0u) << "a handle of the lock was left open";
    TargetInFront::TearDown();
  }

  // Whether the program held the lock at every key report of the push.
  void WatchTheLockAtEveryKey() {
    log.rewrite = [this](AnsiString&, TShiftState&) {
      heldAtEveryKey = heldAtEveryKey && sim::MutexHolder(kLock) == sim::ProgramThread();
    };
  }

  // The clock at the push's first event (its activation).
  static DWORD FirstEventClock() {
    for (const sim::Event& event : sim::Log())
      if (event.kind == sim::EventKind::Foreground || event.kind == sim::EventKind::KeyDown) return event.clock;
    return 0;
  }

  // Between the cases of one test: a fresh desktop, as for the first.
  void Again() {
    TearDown();
    SetUp();
    heldAtEveryKey = true;
  }

  bool heldAtEveryKey = true;
};

TEST_F(PushLockTest, AFreeLockIsHeldForThePushAndLetGoAfterIt) {
  WatchTheLockAtEveryKey();
  EXPECT_EQ(component.Push("aB{SLEEP 5}c"), target);
  EXPECT_TRUE(heldAtEveryKey);
  EXPECT_EQ(sim::MutexHolder(kLock), 0u);
  // Taken at once, the lock costs the push no wait and no step.
  EXPECT_EQ(sim::Counts().blockingWaits, 1u);  // the SLEEP's
}

// Another process's push holds the lock; it lets go after 500 ms, or dies holding it then (taken
// all the same, abandoned). Nothing of this push comes before: not the activation, not a key.
TEST_F(PushLockTest, APushWaitsForAnotherProcesssPushAndThenTypesItsWholeText) {
  for (const bool dies : {false, true}) {
    SCOPED_TRACE(dies ? "the holder dies" : "the holder lets go");
    if (dies) Again();
    sim::HoldMutex(kLock, kPeer);
    sim::PostTaskAfter(500, [dies] { dies ? sim::EndMutexHolder(kLock) : sim::LetGoOfMutex(kLock); });
    WatchTheLockAtEveryKey();
    EXPECT_EQ(component.Push("aBc"), target);
    EXPECT_EQ(component.LastPush().Ending, peTyped);
    EXPECT_EQ(sim::TypedText(), "aBc");
    EXPECT_TRUE(heldAtEveryKey);
    EXPECT_GE(FirstEventClock(), 500u);
    EXPECT_EQ(sim::MutexHolder(kLock), 0u);
  }
}

// The holder left Shift down as it died: the push lets go of it before it types.
TEST_F(PushLockTest, WhatADeadHolderLeftDownIsLetGoOfFirst) {
  sim::HoldMutex(kLock, kPeer);
  sim::SetPhysicalKey(VK_SHIFT, true);
  sim::PostTaskAfter(100, [] { sim::EndMutexHolder(kLock); });
  EXPECT_EQ(component.Push("abc"), target);
  EXPECT_EQ(sim::TypedText(), "abc");
}

// Past BusyTimeout the push ends as peBusy: nothing activated, no key sent, the lock still the
// other's. BusyTimeout 0 does not wait at all.
TEST_F(PushLockTest, ALockHeldPastBusyTimeoutEndsThePushWithNothingTyped) {
  for (const DWORD timeout : {DWORD{1000}, DWORD{0}}) {
    SCOPED_TRACE(timeout);
    if (timeout == 0) Again();
    sim::HoldMutex(kLock, kPeer);
    sim::SetClock(10);
    component.SetBusyTimeout(timeout);
    EXPECT_EQ(component.Push("+abc"), nullptr);
    EXPECT_EQ(component.LastPush().Ending, peBusy);
    EXPECT_EQ(component.LastPush().KeysSent, 0);
    EXPECT_EQ(component.TargetWindow(), nullptr);
    EXPECT_EQ(sim::KeyEvents(), std::vector<std::string>{});
    EXPECT_EQ(sim::Counts().foregroundChanges, 0u);
    EXPECT_EQ(sim::Clock(), 10 + timeout);
    EXPECT_EQ(sim::MutexHolder(kLock), kPeer);
  }
}

// A window that matches nothing has no keys to wait for: it is told at once.
TEST_F(PushLockTest, NoWindowIsToldWithoutAWait) {
  sim::HoldMutex(kLock, kPeer);
  component.SetWindowTitle("Nowhere");
  EXPECT_EQ(component.Push("abc"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peNoWindow);
  EXPECT_EQ(sim::Clock(), 0u);
}

// While it waits, the application's messages are handled, and a stop request ends the wait.
TEST_F(PushLockTest, TheWaitHandlesMessagesAndEndsAtAStop) {
  sim::HoldMutex(kLock, kPeer);
  std::vector<DWORD> handledAt;
  sim::PostTaskAfter(100, [&] { handledAt.push_back(sim::Clock()); });
  sim::PostTaskAfter(300, [&] {
    handledAt.push_back(sim::Clock());
    Typomat::RequestStop();
  });
  EXPECT_EQ(component.Push("abc"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peInterrupted);
  EXPECT_EQ(handledAt, (std::vector<DWORD>{101, 301}));
  EXPECT_EQ(sim::KeyEvents(), std::vector<std::string>{});
  EXPECT_LT(sim::Clock(), 400u);
}

// A push started inside another on the same thread takes the lock once more and goes on at once;
// the outer push keeps it until its own end. One started from a message handled while the outer
// push waits for the lock waits too, and types once the other process lets go.
TEST_F(PushLockTest, NestedPushesShareTheLockOfTheirThread) {
  HWND other = sim::AddWindow("Other");
  TTypomat inner(nullptr);
  inner.SetWindowTitle("Other");
  bool innerHeld = false;
  bool outerHeldAfterInner = false;
  sim::PostTask([&] {
    EXPECT_EQ(inner.Push("q"), other);
    innerHeld = sim::MutexHolder(kLock) == sim::ProgramThread();
  });
  log.rewrite = [&](AnsiString& key, TShiftState&) {
    if (key == AnsiString("x")) outerHeldAfterInner = sim::MutexHolder(kLock) == sim::ProgramThread();
  };
  EXPECT_EQ(component.Push("{SLEEP 5}x"), target);
  EXPECT_TRUE(innerHeld);
  EXPECT_TRUE(outerHeldAfterInner);
  EXPECT_EQ(sim::TypedText(), "qx");
  EXPECT_EQ(sim::MutexHolder(kLock), 0u);

  // Started while the outer one waits: each types whole, the inner first, once the lock is free.
  sim::ClearLog();
  sim::HoldMutex(kLock, kPeer);
  sim::PostTaskAfter(100, [&] { EXPECT_EQ(inner.Push("q"), other); });
  sim::PostTaskAfter(300, [] { sim::LetGoOfMutex(kLock); });
  EXPECT_EQ(component.Push("x"), target);
  EXPECT_EQ(sim::TypedText(), "qx");
}

// However a push ends, the lock goes with it (TearDown checks the lock and its handle).
struct Ending {
  const char* name;
  TPushEnding ending;
  std::function<void(TTypomat&, KeyLog&)> arrange;
};

const Ending endings[] = {
    {"Typed", peTyped, [](TTypomat&, KeyLog&) {}},
    {"TargetLost", peTargetLost,
     [](TTypomat&, KeyLog&) { sim::AfterKeyEvents(2, [] { sim::DestroyWindow(sim::Windows().front()); }); }},
    {"Interrupted", peInterrupted,
     [](TTypomat&, KeyLog& log) { log.rewrite = [](AnsiString&, TShiftState&) { Typomat::RequestStop(); }; }},
    {"Blocked", peBlocked, [](TTypomat&, KeyLog&) { sim::RefuseInput(true); }},
    {"HandlerThrew", peInterrupted,
     [](TTypomat&, KeyLog& log) {
       log.rewrite = [](AnsiString& key, TShiftState&) {
         if (key == AnsiString("b")) throw std::runtime_error("from OnKey");
       };
     }},
};

class PushLockEndingTest : public PushLockTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(PushLockEndingTest, TheLockGoesWithThePush) {
  const Ending& c = GetParam();
  c.arrange(component, log);
  try {
    component.Push("+abc");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(component.LastPush().Ending, c.ending);
  EXPECT_EQ(sim::MutexHolder(kLock), 0u);
  sim::RefuseInput(false);
}

INSTANTIATE_TEST_SUITE_P(Endings, PushLockEndingTest, ::testing::ValuesIn(endings),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// A component destroyed by its own handler mid-push: nothing of it is touched, and the lock goes.
TEST_F(PushLockTest, TheLockGoesWithAPushWhoseComponentIsDestroyed) {
  auto doomed = std::make_unique<TTypomat>(nullptr);
  doomed->SetWindowTitle("Target");
  sim::PostTask([&] { doomed.reset(); });
  TTypomat* pushing = doomed.get();
  EXPECT_EQ(pushing->Push("a{SLEEP 5}b"), nullptr);
  EXPECT_EQ(doomed, nullptr);
  EXPECT_EQ(sim::MutexHolder(kLock), 0u);
}

}  // namespace
