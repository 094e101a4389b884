// Wine has no Alt+keypad entry: a character code arrives only in the text mode, as the packet
// of its character.
#include <gtest/gtest.h>

#include <string>

#include "tests/wine-support/ReceiverProcess.h"
#include "component/Typomat.h"

TEST(CharacterCodes, TextModeTypesTheCodesCharacters) {
  const std::string title = "Typomat character codes " + std::to_string(GetCurrentProcessId());
  ReceiverProcess receiver(title);
  TTypomat typomat(nullptr);
  typomat.SetWindowTitle(title);
  typomat.SetSendText(true);
  ASSERT_EQ(typomat.Push("x{\\0228}y{\\065 3}z{\\130}"), receiver.Window());
  // The receiver's text is in code page 1252: a umlaut E4, e acute E9.
  EXPECT_TRUE(receiver.WaitForText("x\xE4yAAAz\xE9", 60000)) << "received: \"" << receiver.Text() << '"';
}
