// The search for the target window by title, in the three match rules.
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

TEST_F(WindowSearchTest, TheHigherOfTwoEqualTitlesWinsEvenWhenHidden) {
  const HWND upper = sim::AddWindow("Twin");
  sim::AddWindow("Twin");
  sim::SetWindowVisible(upper, false);
  EXPECT_EQ(Find("Twin", wmExactMatch), upper);
  EXPECT_EQ(Find("twin", wmPartialMatch), upper);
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

}  // namespace
