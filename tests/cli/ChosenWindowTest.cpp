// --hwnd of a window that a push must not type into: a hidden one is not found (status 1, as a
// title that no visible window has), and found again once it is shown.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/CleanState.h"
#include "tools/typomat/ChosenWindow.h"
#include "tools/typomat/ExitStatus.h"
#include "winapi/sim/SimDesktop.h"

namespace {

TEST(ChosenWindowTest, AHiddenWindowIsNotFoundUntilItIsShown) {
  ResetDesktopAndModule();
  const HWND window = sim::AddWindow("Hidden Target");
  sim::SetWindowVisible(window, false);
  cli::Options options;
  options.hasHandle = true;
  options.windowHandle = reinterpret_cast<std::uintptr_t>(window);
  const cli::ChosenWindow chosen(options);

  const auto refusal = chosen.Refusal();
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->status, cli::ExitNoWindow);
  EXPECT_EQ(refusal->message, "typomat: Could Not Find Target Window (window " +
                                  cli::HandleText(options.windowHandle) + " is hidden)");

  sim::SetWindowVisible(window, true);
  EXPECT_FALSE(chosen.Refusal().has_value());
}

}  // namespace
