// Register puts TTypomat on "Samples" through the designer's handler, and without a handler the
// framework's component error reaches Register's caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/Typomat.h"
#include "vcl/Packages.h"
#include "vcl/SysUtils.h"

namespace {

struct Call {
  std::string page;
  std::vector<std::string> classes;
  int highIndex;
  TComponentClass first;
};
std::vector<Call> calls;

void RecordRegistration(const AnsiString& Page, const TComponentClass* ComponentClasses, int HighIndex) {
  Call call{Page.str(), {}, HighIndex, ComponentClasses[0]};
  for (int i = 0; i <= HighIndex; ++i) call.classes.push_back(ComponentClasses[i]->Name().str());
  calls.push_back(call);
}

TEST(Registration, RegisterPutsTTypomatOnTheSamplesPage) {
  calls.clear();
  TRegisterComponentsProc previous = SetRegisterComponentsProc(&RecordRegistration);
  Typomat::Register();
  SetRegisterComponentsProc(previous);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].page, "Samples");
  EXPECT_EQ(calls[0].highIndex, 0);
  EXPECT_EQ(calls[0].classes, std::vector<std::string>{"TTypomat"});
}

TEST(Registration, WithoutAHandlerRegisterRaisesTheComponentError) {
  TRegisterComponentsProc previous = SetRegisterComponentsProc(nullptr);
  EXPECT_THROW(Typomat::Register(), EComponentError);
  SetRegisterComponentsProc(previous);
}

TEST(Registration, TheRegisteredClassCreatesTTypomats) {
  calls.clear();
  TRegisterComponentsProc previous = SetRegisterComponentsProc(&RecordRegistration);
  Typomat::Register();
  SetRegisterComponentsProc(previous);
  ASSERT_EQ(calls.size(), 1u);
  TComponent owner(nullptr);
  TComponent* created = calls[0].first->Create(&owner);
  ASSERT_NE(created, nullptr);
  EXPECT_NE(dynamic_cast<TTypomat*>(created), nullptr);
  EXPECT_EQ(owner.ComponentCount(), 1);
}

}  // namespace
