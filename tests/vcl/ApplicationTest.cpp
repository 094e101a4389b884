#include <gtest/gtest.h>

#include "vcl/Application.h"

#ifndef _WIN32
#include "winapi/sim/SimDesktop.h"
#endif

namespace {

TEST(ApplicationTest, ExistsBeforeAnythingCreatesIt) {
  ASSERT_NE(Application, nullptr);
  EXPECT_FALSE(Application->Terminated());
}

#ifndef _WIN32
TEST(ApplicationTest, ProcessMessagesHandlesWhatIsWaiting) {
  sim::Reset();
  int handled = 0;
  sim::PostTask([&] { ++handled; });
  Application->ProcessMessages();
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(sim::Counts().messageSteps, 1u);
  EXPECT_FALSE(Application->Terminated());
}
#else
TEST(ApplicationTest, ProcessMessagesStopsAtQuit) {
  TApplication application;
  PostQuitMessage(0);
  application.ProcessMessages();
  EXPECT_TRUE(application.Terminated());
  EXPECT_FALSE(Application->Terminated());  // another application object
}
#endif

}  // namespace
