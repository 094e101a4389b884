// typomat.dll under Wine: the README's C example, built from the README with gcc, types into
// notepad; a freestanding program of the Microsoft ABI, linked against typomat.lib, types into
// typomat-receiver through its key callback.
#include <gtest/gtest.h>

#include <string>

#include "tests/wine-cli/NotepadProcess.h"
#include "tests/wine-support/ConsoleRun.h"
#include "tests/wine-support/ReceiverProcess.h"

namespace {

constexpr DWORD ArrivalBound = 120000;

// First, while no notepad has been started.
TEST(ReadmeExample, ExitsOneWhenNotepadIsNotThere) {
  ConsoleResult run = ConsoleRun(README_EXAMPLE, "", ArrivalBound, ConsoleRun::Errors::IntoOutput).Finish();
  EXPECT_EQ(run.status, 1u);
  EXPECT_EQ(WithoutCarriageReturns(run.out), "no window matched; nothing was typed: 0 keys sent\n");
}

TEST(ReadmeExample, TypesIntoNotepadAndSaysSo) {
  NotepadProcess notepad;
  // The title the example looks for.
  ASSERT_EQ(notepad.Title(), "Untitled - Notepad");
  ConsoleResult run = ConsoleRun(README_EXAMPLE, "", ArrivalBound, ConsoleRun::Errors::IntoOutput).Finish();
  EXPECT_EQ(run.status, 0u) << run.out;
  EXPECT_EQ(WithoutCarriageReturns(run.out), "the whole sequence was sent: 25 keys sent\n");
  EXPECT_TRUE(notepad.WaitForText(L"Hello from C\r\nTypomat 1.0\r\n", ArrivalBound))
      << "notepad holds a text of " << notepad.Text().size() << " units";
}

// The program's exit status names the first check that failed (MicrosoftAbiProgram.c).
TEST(MicrosoftAbi, AProgramLinkedAgainstTypomatLibTypesThroughItsCallback) {
  ReceiverProcess receiver("Typomat C ABI");
  ConsoleResult run = ConsoleRun(MSVC_ABI_PROGRAM, "", ArrivalBound, ConsoleRun::Errors::IntoOutput).Finish();
  EXPECT_EQ(run.status, 0u) << "check " << run.status << " of MicrosoftAbiProgram.c failed";
  EXPECT_TRUE(receiver.WaitForText("aC\r\nd!", ArrivalBound)) << "received: \"" << receiver.Text() << "\"";
}

}  // namespace
