// The search for the target window: by title in the three match rules, by class and by process,
// visible windows only.
#include <gtest/gtest.h>

#include <string>

#include "component/Typomat.h"
#include "tests/support/CleanState.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class WindowSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDesktopAndModule(); }

  HWND Find(const std::string& wanted, TMWindowMatch rule) {
    component.SetWindowTitle(AnsiString(wanted));
    component.SetTitleMatch(rule);
    component.FindWindowTitle();
    return component.TargetWindow();
  }

  TTypomat component{nullptr};
};

struct MatchCase {
  const char* wanted;
  TMWindowMatch rule;
  bool matches;
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << '"' << c.wanted << "\" rule " << int(c.rule); }

class TitleRules : public WindowSearchTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(TitleRules, MatchAsTheRuleSays) {
  sim::AddWindow("Other");
  const HWND report = sim::AddWindow("Report.txt - Editor");
  EXPECT_EQ(Find(GetParam().wanted, GetParam().rule), GetParam().matches ? report : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rules, TitleRules, ::testing::Values(
    MatchCase{"Report.txt - Editor", wmExactMatch, true},
    MatchCase{"report.txt - editor", wmExactMatch, false},
    MatchCase{"Report.txt", wmExactMatch, false},
    MatchCase{"Report.txt - Editor ", wmExactMatch, false},
    MatchCase{"REPORT", wmStartMatch, true},
    MatchCase{"report.txt - editor", wmStartMatch, true},
    MatchCase{"Editor", wmStartMatch, false},
    MatchCase{"editor", wmPartialMatch, true},
    MatchCase{"T - E", wmPartialMatch, true},
    MatchCase{"Notes", wmPartialMatch, false},
    MatchCase{"", wmExactMatch, false},
    MatchCase{"", wmStartMatch, false},
    MatchCase{"", wmPartialMatch, false}));

TEST_F(WindowSearchTest, UpperCasingFollowsTheAnsiCodePage) {
  const HWND window = sim::AddWindow("\xC4pfel und Birnen");  // Äpfel
  EXPECT_EQ(Find("\xE4PFEL", wmStartMatch), window);           // äPFEL
  EXPECT_EQ(Find("\xE4pfel", wmExactMatch), nullptr);
}

// A push refuses a hidden target, so the search passes over it, whichever is higher.
TEST_F(WindowSearchTest, AVisibleWindowWinsOverAHiddenOneOfTheSameTitleInEitherOrder) {
  for (const bool hiddenFirst : {true, false}) {
    SCOPED_TRACE(hiddenFirst ? "hidden above" : "hidden below");
    ResetDesktopAndModule();
    const HWND upper = sim::AddWindow("Twin");
    const HWND lower = sim::AddWindow("Twin");
    sim::SetWindowVisible(hiddenFirst ? upper : lower, false);
    const HWND visible = hiddenFirst ? lower : upper;
    EXPECT_EQ(Find("Twin", wmExactMatch), visible);
    EXPECT_EQ(Find("twin", wmPartialMatch), visible);
  }
}

TEST_F(WindowSearchTest, AHiddenWindowAloneIsNotFound) {
  sim::SetWindowVisible(sim::AddWindow("Hidden"), false);
  EXPECT_EQ(Find("Hidden", wmExactMatch), nullptr);
}

TEST_F(WindowSearchTest, WindowsWithoutTitleAreSkipped) {
  sim::AddWindow("");
  const HWND named = sim::AddWindow("Named");
  EXPECT_EQ(Find("", wmPartialMatch), nullptr);
  EXPECT_EQ(Find("N", wmStartMatch), named);
}

// Only the first 254 characters of a title are read.
TEST_F(WindowSearchTest, LongTitlesAreComparedByTheirFirst254Characters) {
  const std::string title = std::string(250, '-') + "ABCDEFGH" + std::string(42, '=');
  const HWND window = sim::AddWindow(title);
  EXPECT_EQ(Find(title, wmExactMatch), nullptr);
  EXPECT_EQ(Find(title.substr(0, 254), wmExactMatch), window);
  EXPECT_EQ(Find(title.substr(0, 20), wmStartMatch), window);
  EXPECT_EQ(Find(title.substr(250, 4), wmPartialMatch), window);
  EXPECT_EQ(Find(title.substr(250, 5), wmPartialMatch), nullptr);
}

TEST_F(WindowSearchTest, AWantedTitleOver254CharactersNeverMatches) {
  const std::string title(255, 'x');
  sim::AddWindow(title);
  EXPECT_EQ(Find(title, wmExactMatch), nullptr);
  EXPECT_EQ(Find(title, wmStartMatch), nullptr);
  EXPECT_EQ(Find(title, wmPartialMatch), nullptr);
}

TEST_F(WindowSearchTest, AMatchRuleOutOfRangeMatchesNothing) {
  sim::AddWindow("Target");
  EXPECT_EQ(Find("Target", static_cast<TMWindowMatch>(3)), nullptr);
}

TEST_F(WindowSearchTest, ANewSearchForgetsTheLastResult) {
  const HWND window = sim::AddWindow("Target");
  EXPECT_EQ(Find("Target", wmExactMatch), window);
  EXPECT_EQ(Find("Gone", wmExactMatch), nullptr);
}

// Class and process narrow the search; with a title, every condition must hold.
struct ConditionCase {
  const char* name;
  const char* title;
  const char* className;
  DWORD processId;
  int expected;  // index into the fixture's windows, -1 for none
};
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class Conditions : public WindowSearchTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Conditions, EveryConditionSetMustHold) {
  // 0: "Editor" Notepad/7, 1: untitled Notepad/7, 2: "Editor" Edit/8, 3: hidden "Editor" Edit/9
  HWND windows[4] = {sim::AddWindow("Editor", 7), sim::AddWindow("", 7), sim::AddWindow("Editor", 8),
                     sim::AddWindow("Editor", 9)};
  sim::SetWindowClass(windows[0], "Notepad");
  sim::SetWindowClass(windows[1], "Notepad");
  sim::SetWindowClass(windows[2], "Edit");
  sim::SetWindowClass(windows[3], "Edit");
  sim::SetWindowVisible(windows[3], false);
  const ConditionCase& c = GetParam();
  component.SetWindowClass(c.className);
  component.SetWindowProcessId(c.processId);
  EXPECT_EQ(Find(c.title, wmExactMatch), c.expected < 0 ? nullptr : windows[c.expected]);
}

INSTANTIATE_TEST_SUITE_P(Search, Conditions, ::testing::Values(
    ConditionCase{"title alone takes the first", "Editor", "", 0, 0},
    ConditionCase{"class alone takes the first of it", "", "Edit", 0, 2},
    ConditionCase{"class is compared ignoring case", "", "EDIT", 0, 2},
    ConditionCase{"class must be whole", "", "Edi", 0, -1},
    ConditionCase{"title and class both hold", "Editor", "Edit", 0, 2},
    ConditionCase{"title holds, class does not", "Nothing", "Notepad", 0, -1},
    ConditionCase{"process alone takes its first visible window", "", "", 8, 2},
    ConditionCase{"process of a hidden window only", "", "", 9, -1},
    ConditionCase{"process and class", "", "Notepad", 7, 0},
    ConditionCase{"process and class that disagree", "", "Edit", 7, -1},
    ConditionCase{"no condition finds nothing", "", "", 0, -1}));

TEST_F(WindowSearchTest, ClassWithoutTitleFindsAWindowWithoutTitle) {
  sim::AddWindow("Other");
  const HWND untitled = sim::AddWindow("");
  sim::SetWindowClass(untitled, "Tool");
  component.SetWindowClass("Tool");
  EXPECT_EQ(Find("", wmExactMatch), untitled);
}

// A title with characters the code page lacks is compared with the windows' wide titles, in the
// same three rules.
TEST_F(WindowSearchTest, AWideTitleIsComparedWithTheWideTitles) {
  sim::AddWindow("Other");
  const HWND chinese = sim::AddWindow("");
  sim::SetWindowTitleWide(chinese, u"Notes \u4E2D\u6587 - Editor");
  const HWND greek = sim::AddWindow("");
  sim::SetWindowTitleWide(greek, u"\u03A9mega - Editor");
  const struct {
    std::u16string wanted;
    TMWindowMatch rule;
    HWND expected;
  } cases[] = {
      {u"Notes \u4E2D\u6587 - Editor", wmExactMatch, chinese},
      {u"notes \u4E2D\u6587 - editor", wmExactMatch, nullptr},
      {u"\u4E2D\u6587", wmPartialMatch, chinese},
      {u"\u03C9MEGA", wmStartMatch, greek},  // lower-case omega
      {u"\u03C9mega", wmExactMatch, nullptr},
      {u"mega - \u4E2D", wmPartialMatch, nullptr},
  };
  for (const auto& c : cases) {
    component.SetWindowTitleWide(c.wanted);
    EXPECT_EQ(Find("ignored while the wide title is set", c.rule), c.expected) << int(c.rule);
  }
}

}  // namespace
