// Group nesting: the scanner walks nested groups without using the call stack, and does
// exactly what the recursive reading of the notation does (ReferenceScanner.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "component/Typomat.h"
#include "component/notation/Interpreter.h"
#include "component/output/ModifierLatch.h"
#include "component/push/RunningPush.h"
#include "tests/scanner/ReferenceScanner.h"
#include "tests/support/CleanState.h"
#include "tests/support/KeyLog.h"
#include "tests/support/TestPush.h"
#include "winapi/sim/SimDesktop.h"

namespace {

std::string Repeated(const std::string& part, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += part;
  return text;
}

class NestingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    log.Attach(component);
  }

  // Everything a scan left: the reports and key events, and the latches afterwards.
  std::string Trace(void (*scan)(Typomat::RunningPush&, AnsiString), const std::string& sequence) {
    ResetDesktopAndModule();
    log.Clear();
    TestPush traced(&component);
    scan(traced, AnsiString(sequence));
    return log.Text() + " / held " + std::to_string(Typomat::ShiftHeld) + std::to_string(Typomat::CtrlHeld) +
           std::to_string(Typomat::AltHeld) + std::to_string(Typomat::AltGrHeld);
  }

  void ExpectSameAsReference(const std::string& sequence) {
    const std::string expected = Trace(ReferenceScanSequence, sequence);
    EXPECT_EQ(Trace(Typomat::ScanSequence, sequence), expected) << "sequence \"" << sequence << '"';
  }

  TTypomat component{nullptr};
  KeyLog log;
  TestPush push{&component};
};

TEST_F(NestingTest, HalfAMillionOpenGroupsPressAndReleaseShiftOnce) {
  Typomat::StartSequence(push, &component, AnsiString(Repeated("+(", 524288)));
  EXPECT_EQ(sim::KeyEvents(), (std::vector<std::string>{"down 10 2A", "up 10 2A"}));
}

TEST_F(NestingTest, DeepClosedGroupsTypeTheirInnerText) {
  Typomat::StartSequence(push, &component, AnsiString(Repeated("^(", 200000) + "a" + Repeated(")", 200000) + "b"));
  EXPECT_EQ(log.Text(), "down 11 1D | key a Ctrl | down 41 1E | up 41 1E | up 11 1D | key b | down 42 30 | up 42 30");
}

TEST_F(NestingTest, DeepMixedModifiersReleaseInTheRecursiveOrder) {
  Typomat::StartSequence(push, &component, AnsiString(Repeated("+(^(%(", 50000) + "!"));
  EXPECT_EQ(log.Text(), "down 10 2A | down 11 1D | down 12 38 | up 12 38 | up 11 1D | up 10 2A");
}

TEST_F(NestingTest, AgreesWithTheRecursiveReadingOnHandPickedSequences) {
  const std::vector<std::string> sequences = {
      "+(a(b)c)", "^(a+(b)c)d", "+(^(a)b)c", "+(^(%", "+(^(%)a)b", "%(+{F1 2}a)b", "+(a{b}c)d",
      "^({SLEEP 2}a)", "!(+(x)y)z", "+(a~b)~", "^(+{(}a)b", "+({}})a", "+(%(", "^((a)b)c",
      "+(" + Repeated("^(", 300) + "a" + Repeated(")", 150) + "b" + Repeated(")", 200) + "c",
      Repeated("+(a", 200) + Repeated(")", 100) + "%(" + Repeated("b)", 120),
  };
  for (const auto& sequence : sequences) ExpectSameAsReference(sequence);
}

TEST_F(NestingTest, AgreesWithTheRecursiveReadingOnEveryShortSequence) {
  const std::string alphabet = "+!(){}a~";
  std::vector<int> digits;
  for (int length = 1; length <= 5; ++length) {
    digits.assign(static_cast<std::size_t>(length), 0);
    for (;;) {
      std::string sequence;
      for (int d : digits) sequence += alphabet[static_cast<std::size_t>(d)];
      ExpectSameAsReference(sequence);
      if (HasFailure()) return;
      std::size_t place = 0;
      while (place < digits.size() && ++digits[place] == static_cast<int>(alphabet.size())) digits[place++] = 0;
      if (place == digits.size()) break;
    }
  }
}

TEST_F(NestingTest, AgreesWithTheRecursiveReadingOnRandomSequences) {
  const std::vector<std::string> pieces = {"+", "^", "%", "!", "(", "(", ")", ")", "{", "}", "a", "B",
                                           "~", " ", "2", "\\", "{F1}", "{TAB 2}", "{SLEEP 3}", "F1",
                                           "{\\65}", "SLEEP", "{+", "}{"};
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t bound) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % bound;
  };
  for (int round = 0; round < 4000; ++round) {
    std::string sequence;
    const std::uint32_t length = 1 + next(30);
    for (std::uint32_t k = 0; k < length; ++k) sequence += pieces[next(static_cast<std::uint32_t>(pieces.size()))];
    ExpectSameAsReference(sequence);
    if (HasFailure()) return;
  }
}

}  // namespace
