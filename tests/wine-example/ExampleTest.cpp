// The example program, built against the installed package, under Wine: what it types arrives
// in a real window, it prints every key that OnKey reports and tells how the push ended.
#include <gtest/gtest.h>

#include <string>

#include "tests/wine-support/ReceiverProcess.h"
#include "tests/wine-support/ConsoleRun.h"
#include "winapi/winapi.h"

namespace {

constexpr DWORD ArrivalBound = 120000;

// Runs the example with the two arguments and collects its standard output and error, line
// ends as LF.
ConsoleResult RunExample(const std::string& title, const std::string& sequence) {
  ConsoleResult run = ConsoleRun(EXAMPLE_PROGRAM, "\"" + title + "\" \"" + sequence + "\"", ArrivalBound,
                                 ConsoleRun::Errors::IntoOutput)
                          .Finish();
  run.out = WithoutCarriageReturns(run.out);
  return run;
}

TEST(Example, TypesIntoTheWindowFoundByTitleAndPrintsEveryKey) {
  const std::string title = "Typomat Example " + std::to_string(GetCurrentProcessId());
  ReceiverProcess receiver(title);
  const ConsoleResult run = RunExample(title, "Hi +there~");
  EXPECT_EQ(run.status, 0u) << run.out;
  EXPECT_EQ(run.out,
            "key H\n"
            "key i\n"
            "key  \n"
            "key t +shift\n"
            "key h\n"
            "key e\n"
            "key r\n"
            "key e\n"
            "key {ENTER}\n"
            "push ended: typed, 9 keys sent\n");
  EXPECT_TRUE(receiver.WaitForText("Hi There\r\n", ArrivalBound)) << "received: \"" << receiver.Text() << "\"";
}

TEST(Example, SaysSoWhenNoWindowHasTheTitle) {
  const ConsoleResult run = RunExample("No Such Window Anywhere 4711", "abc");
  EXPECT_EQ(run.status, 1u);
  EXPECT_EQ(run.out, "push ended: no window has that title, 0 keys sent\n");
}

}  // namespace
