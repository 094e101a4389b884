// A program built against the packages' exports creates a TTypomat and types into a real window.
#include <gtest/gtest.h>

#include <windows.h>

#include "component/Typomat.h"
#include "package/PackageUnits.h"
#include "tests/wine-support/ReceiverProcess.h"

namespace {

TEST(PackagePush, TTypomatFromThePackageTypesIntoTheReceiver) {
  Initialize();
  {
    ReceiverProcess receiver("Typomat package receiver");
    TTypomat* typomat = new TTypomat(nullptr);
    typomat->SetWindowTitle("Typomat package receiver");
    HWND target = typomat->Push("Hello, World!");
    EXPECT_EQ(target, receiver.Window());
    EXPECT_TRUE(receiver.WaitForText("Hello, World!", 60000)) << "received: \"" << receiver.Text() << "\"";
    delete typomat;
  }
  Finalize();
}

}  // namespace
