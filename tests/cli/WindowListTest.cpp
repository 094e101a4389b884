// The window list that --list prints: visible windows only unless every one is asked for,
// in the order of the platform's enumeration, titles as UTF-8, untitled windows left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/typomat/WindowList.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class WindowList : public testing::Test {
 protected:
  void SetUp() override {
    sim::Reset();
    sim::AddWindow("Gr\xFC\xDF" "e.txt - Editor");  // code page 1252 bytes
    sim::SetWindowVisible(sim::AddWindow("Hidden Helper"), false);
    sim::AddWindow("");
    sim::AddWindow("Mail \x80");
  }
  void TearDown() override { sim::Reset(); }
};

TEST_F(WindowList, VisibleWindowsOnlyByDefault) {
  EXPECT_EQ(cli::TopLevelTitles(cli::WindowChoice::Visible),
            (std::vector<std::string>{"Gr\xC3\xBC\xC3\x9F" "e.txt - Editor", "Mail \xE2\x82\xAC"}));
}

TEST_F(WindowList, AllWindowsWithTheHiddenOnes) {
  EXPECT_EQ(cli::TopLevelTitles(cli::WindowChoice::All),
            (std::vector<std::string>{"Gr\xC3\xBC\xC3\x9F" "e.txt - Editor", "Hidden Helper", "Mail \xE2\x82\xAC"}));
}

// The search compares the first 254 characters of a title; the list shows what it compares.
TEST_F(WindowList, LongTitlesAreCutWhereTheSearchCutsThem) {
  sim::AddWindow(std::string(300, 'x'));
  EXPECT_EQ(cli::TopLevelTitles(cli::WindowChoice::Visible).back(), std::string(254, 'x'));
}

}  // namespace
