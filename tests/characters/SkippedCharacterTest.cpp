// A character that no key of the layout types goes as a Unicode packet, but not under a held
// modifier: there it is reported, skipped, and named in the push's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/Typomat.h"
#include "tests/support/TargetInFront.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class SkippedCharacterTest : public TargetInFront {
 protected:
  // The skipped characters as "U+00E9 Alt".
  std::vector<std::string> Skipped() const {
    std::vector<std::string> lines;
    for (const TSkippedCharacter& skip : component.LastPush().Skipped) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(skip.Character));
      lines.push_back(std::string(code) + " " + KeyLog::StateText(skip.Held));
    }
    return lines;
  }
};

}  // namespace

TEST_F(SkippedCharacterTest, UnderAltNoPacketTheCharacterIsReportedAndNamed) {
  component.Push("%\xE9" "x");
  // The Alt held for it has its tap masked (AltMaskTest).
  EXPECT_EQ(log.Text(), "down 12 38 | key \xE9 Alt | down E8 00 | up E8 00 | up 12 38 | key x | down 58 2D | up 58 2D");
  EXPECT_EQ(component.LastPush().Ending, peTyped);
  EXPECT_EQ(component.LastPush().KeysSent, 2);
  EXPECT_EQ(Skipped(), (std::vector<std::string>{"U+00E9 Alt"}));
}

// Once per character and modifiers, in the order they first came; a character the layout has
// a key for, and one without a modifier, are not named.
TEST_F(SkippedCharacterTest, EachCharacterAndModifiersNamedOnce) {
  component.Push("^(\xE9\xE9\x80)!\xE9+{\xE9 3}\xE9%a");
  EXPECT_EQ(Skipped(), (std::vector<std::string>{"U+00E9 Ctrl", "U+20AC Ctrl", "U+00E9 Ctrl+Alt", "U+00E9 Shift"}));
  EXPECT_EQ(sim::TypedText(), "\u00E9");
  EXPECT_TRUE(sim::KeysDown().empty());

  component.Push("ab");
  EXPECT_TRUE(Skipped().empty()) << "each push names its own";
}

// A handler that adds a modifier makes the same chord.
TEST_F(SkippedCharacterTest, ModifierTheHandlerAddsSkipsToo) {
  log.rewrite = [](AnsiString& key, TShiftState& state) {
    if (key == AnsiString("\xFC")) state << ssAlt;
  };
  component.Push("\xFC");
  EXPECT_EQ(Skipped(), (std::vector<std::string>{"U+00FC Alt"}));
  EXPECT_EQ(sim::KeyEvents(), (std::vector<std::string>{"down 12 38", "down E8 00", "up E8 00", "up 12 38"}));
}

// A push nested in another names its own skips, and the outer one keeps its own.
TEST_F(SkippedCharacterTest, NestedPushNamesItsOwn) {
  TTypomat inner(nullptr);
  std::vector<TSkippedCharacter> innerSkipped;
  sim::PostTaskAfter(5, [&] {
    inner.Push("^\xFC");
    innerSkipped = inner.LastPush().Skipped;
  });
  component.Push("%\xE9{SLEEP 20}");
  ASSERT_EQ(innerSkipped.size(), 1u);
  EXPECT_EQ(innerSkipped[0].Character, U'\u00FC');
  EXPECT_EQ(Skipped(), (std::vector<std::string>{"U+00E9 Alt"}));
}
