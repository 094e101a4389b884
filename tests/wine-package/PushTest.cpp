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

// Each Unicode entry through the package: the two that read the notation (Shift over "h" and
// "w") and the two that type their text as it stands ("+1" stays).
TEST(PackagePush, TheUnicodeEntriesFromThePackageTypeIntoTheReceiver) {
  Initialize();
  {
    ReceiverProcess receiver("Typomat package Unicode receiver");
    TTypomat* typomat = new TTypomat(nullptr);
    typomat->SetWindowTitle("Typomat package Unicode receiver");
    EXPECT_EQ(typomat->PushUtf8("+hello"), receiver.Window());
    EXPECT_EQ(typomat->PushUnicode(u", +w"), receiver.Window());
    EXPECT_EQ(typomat->PushText(u"or"), receiver.Window());
    EXPECT_EQ(typomat->PushTextUtf8("ld +1"), receiver.Window());
    EXPECT_TRUE(receiver.WaitForText("Hello, World +1", 60000)) << "received: \"" << receiver.Text() << "\"";
    delete typomat;
  }
  Finalize();
}

}  // namespace
