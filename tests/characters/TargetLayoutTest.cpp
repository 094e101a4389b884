// Characters are looked up in the keyboard layout of the thread that owns the window the push
// types into, not in the pushing thread's: each thread has one of its own.
#include <gtest/gtest.h>

#include <string>

#include "component/Typomat.h"
#include "tests/support/CleanState.h"
#include "tests/support/KeyLog.h"
#include "winapi/sim/SimDesktop.h"

namespace {

using sim::Layout;

class TargetLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDesktopAndModule(); }
  void TearDown() override { ResetDesktopAndModule(); }

  // A window on a thread of its own with that layout.
  static HWND WindowWithLayout(const char* title, Layout layout) {
    const HWND window = sim::AddWindow(title);
    sim::SetThreadLayout(sim::WindowThread(window), layout);
    return window;
  }
};

struct LayoutCase {
  const char* name;
  Layout sender;
  Layout target;
  const char* keys;  // the key events of "zy@#" and a umlaut
};

const LayoutCase layoutCases[] = {
    {"UsSenderGermanTarget", Layout::UsEnglish, Layout::German,
     "down 5A 15 | up 5A 15 | down 59 2C | up 59 2C | down 11 1D | down 12 38 | down 51 10 | up 51 10 | up 11 1D | "
     "up 12 38 | down BF 2B | up BF 2B | down DE 28 | up DE 28"},
    {"GermanSenderUsTarget", Layout::German, Layout::UsEnglish,
     "down 5A 2C | up 5A 2C | down 59 15 | up 59 15 | down 10 2A | down 32 03 | up 32 03 | up 10 2A | down 10 2A | "
     "down 33 04 | up 33 04 | up 10 2A | down E7 U+00E4 | up E7 U+00E4"},
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutCases : public TargetLayoutTest, public ::testing::WithParamInterface<LayoutCase> {};

}  // namespace

TEST_P(LayoutCases, TextArrivesAsWrittenThroughTheTargetsLayout) {
  const LayoutCase& c = GetParam();
  sim::SetThreadLayout(sim::ProgramThread(), c.sender);
  WindowWithLayout("Target", c.target);
  TTypomat component(nullptr);
  component.SetWindowTitle("Target");

  component.Push("zy@#\xE4");
  EXPECT_EQ(sim::TypedText(), "zy@#\u00E4");
  EXPECT_EQ(Joined(sim::KeyEvents()), c.keys);
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutCases, ::testing::ValuesIn(layoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the activation cleared the keys go to the window in front, whatever OnPush names: its
// layout is the one read.
namespace {
struct NoActivation {
  void Push(TObject*, HWND&, bool& activate, HANDLE&, DWORD&) { activate = false; }
};
}  // namespace

TEST_F(TargetLayoutTest, WithoutTheActivationTheLayoutOfTheWindowInFront) {
  WindowWithLayout("Named", Layout::UsEnglish);
  sim::SetForeground(WindowWithLayout("In front", Layout::German));
  NoActivation handler;
  TTypomat component(nullptr);
  component.SetWindowTitle("Named");
  component.SetOnPush(TPushEvent(&handler, &NoActivation::Push));

  component.Push("@");
  EXPECT_EQ(Joined(sim::KeyEvents()), "down 11 1D | down 12 38 | down 51 10 | up 51 10 | up 11 1D | up 12 38");
  EXPECT_EQ(sim::TypedText(), "@");
}

// A push started during another one's pause types with its own target's layout, and the outer
// one goes on with its own.
TEST_F(TargetLayoutTest, NestedPushTypesWithItsOwnTargetsLayout) {
  WindowWithLayout("Outer", Layout::UsEnglish);
  WindowWithLayout("Inner", Layout::German);
  TTypomat outer(nullptr);
  outer.SetWindowTitle("Outer");
  TTypomat inner(nullptr);
  inner.SetWindowTitle("Inner");
  std::string innerText;
  sim::PostTaskAfter(5, [&] {
    const std::size_t before = sim::Log().size();
    inner.Push("@#");
    innerText = sim::TypedText();
    EXPECT_GT(sim::Log().size(), before);
  });
  outer.Push("@{SLEEP 20}#");
  EXPECT_EQ(innerText, "@@#");
  EXPECT_EQ(sim::TypedText(), "@@##");
}
