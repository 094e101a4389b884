/*
 * Checks the component without pushing any keys: its initial values, the property table it
 * publishes, its registration by class name and its lifetime. The property table matters beyond
 * these tests, since its names, order and defaults describe the component to code that knows it
 * only through its class information. The lifetime tests plant a pointer to the component in a
 * push's state and look at what destruction leaves there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "component/Typomat.h"
#include "component/notation/Interpreter.h"
#include "component/push/RunningPush.h"
#include "tests/support/TestPush.h"

// The component is created with new and never deleted here, because its owner destroys it.
TEST(TypomatComponent, NewComponentHasItsInitialValues) {
  TComponent owner(nullptr);
  auto* typomat = new TTypomat(&owner);
  EXPECT_EQ(typomat->Owner(), &owner);
  EXPECT_TRUE(typomat->Keys().IsEmpty());
  EXPECT_TRUE(typomat->WindowTitle().IsEmpty());
  EXPECT_EQ(typomat->TitleMatch(), wmExactMatch);
  EXPECT_EQ(typomat->KeyDelay(), 0);
  EXPECT_FALSE(typomat->UseANSI());
  EXPECT_FALSE(typomat->ReturnFocus());
  EXPECT_TRUE(typomat->TrackTarget());
  EXPECT_EQ(typomat->BusyTimeout(), 60000u);
  EXPECT_EQ(typomat->KeyArrivalTimeout(), 30000u);
  EXPECT_FALSE(typomat->OnKey().Assigned());
  EXPECT_FALSE(typomat->OnPush().Assigned());
  EXPECT_EQ(typomat->StepDelay(), 0u);
  EXPECT_EQ(typomat->TargetWindow(), nullptr);
  EXPECT_EQ(typomat->TargetProcess(), nullptr);
  EXPECT_EQ(typomat->IdleWait(), 0u);
  EXPECT_EQ(typomat->ClassName().str(), "TTypomat");
}

// Compares position by position, so a property inserted, moved or renamed fails here even if its
// default is right. Strings and events carry no default, which is nullopt and differs from a
// default of 0.
TEST(TypomatComponent, PublishesItsPropertiesInStoredOrderWithTheirDefaults) {
  struct Expected {
    const char* name;
    TPropertyKind kind;
    std::optional<std::int64_t> defaultValue;
  };
  const Expected expected[] = {
      {"Keys", TPropertyKind::String, std::nullopt},
      {"WindowTitle", TPropertyKind::String, std::nullopt},
      {"TitleMatch", TPropertyKind::Enumeration, wmExactMatch},
      {"KeyDelay", TPropertyKind::Integer, 0},
      {"UseANSI", TPropertyKind::Boolean, 0},
      {"ReturnFocus", TPropertyKind::Boolean, 0},
      {"TrackTarget", TPropertyKind::Boolean, 1},
      {"SendText", TPropertyKind::Boolean, 0},
      {"WindowClass", TPropertyKind::String, std::nullopt},
      {"WaitForWindow", TPropertyKind::Integer, 0},
      {"KeyHoldTime", TPropertyKind::Integer, 0},
      {"Background", TPropertyKind::Boolean, 0},
      {"BusyTimeout", TPropertyKind::Integer, 60000},
      {"ExtendedNotation", TPropertyKind::Boolean, 0},
      {"ScanCodes", TPropertyKind::Boolean, 0},
      {"KeyArrivalTimeout", TPropertyKind::Integer, 30000},
      {"OnKey", TPropertyKind::Event, std::nullopt},
      {"OnPush", TPropertyKind::Event, std::nullopt},
  };
  const std::vector<const TPropertyInfo*> properties = TTypomat::StaticClassInfo().Properties();
  // Stops the test on a different count, as the loop indexes expected by the position in
  // properties.
  ASSERT_EQ(properties.size(), std::size(expected));
  for (std::size_t i = 0; i < properties.size(); ++i) {
    EXPECT_EQ(properties[i]->name.str(), expected[i].name);
    EXPECT_EQ(properties[i]->kind, expected[i].kind) << expected[i].name;
    EXPECT_EQ(properties[i]->defaultValue, expected[i].defaultValue) << expected[i].name;
  }
  const TPropertyInfo* titleMatch = TTypomat::StaticClassInfo().FindProperty("TitleMatch");
  ASSERT_NE(titleMatch, nullptr);
  ASSERT_EQ(titleMatch->valueNames.size(), 3u);
  EXPECT_EQ(titleMatch->valueNames[0].str(), "wmExactMatch");
  EXPECT_EQ(titleMatch->valueNames[1].str(), "wmStartMatch");
  EXPECT_EQ(titleMatch->valueNames[2].str(), "wmPartialMatch");
}

// Writes once through the setter and once through the published property; both must reach the same
// text, so the second write replaces the first.
TEST(TypomatComponent, KeysWriterStoresTheText) {
  TTypomat typomat(nullptr);
  typomat.SetKeys("{F2}%{F3}");
  EXPECT_EQ(typomat.Keys().str(), "{F2}%{F3}");
  const TPropertyInfo* keys = TTypomat::StaticClassInfo().FindProperty("Keys");
  keys->setString(typomat, "abc");
  EXPECT_EQ(typomat.Keys().str(), "abc");
  EXPECT_EQ(keys->getString(typomat).str(), "abc");
}

// Creates the component from its name alone. The cast shows that the factory makes the real class,
// and the count of 1 that it enters itself with the owner it was given.
TEST(TypomatComponent, IsRegisteredByClassName) {
  const TClassInfo* info = FindComponentClass("TTypomat");
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->CanCreate());
  TComponent owner(nullptr);
  TComponent* created = info->Create(&owner);
  EXPECT_NE(dynamic_cast<TTypomat*>(created), nullptr);
  EXPECT_EQ(created->Owner(), &owner);
  EXPECT_EQ(owner.ComponentCount(), 1);
}

// The owner sits in a unique_ptr so that the test can destroy it early. The component's destructor
// clears the planted pointer, so a null pointer afterwards shows that the destructor ran.
TEST(TypomatComponent, IsDestroyedWithItsOwner) {
  auto owner = std::make_unique<TComponent>(nullptr);
  auto* typomat = new TTypomat(owner.get());
  TestPush push(typomat);
  push->state.component = typomat;
  owner.reset();
  EXPECT_EQ(push->state.component, nullptr);
}

// Both directions matter: a pointer left to a destroyed component would dangle, while clearing it
// without comparing would take a living component away from its push. The inner blocks set the
// moment of each destruction.
TEST(TypomatComponent, DestructionClearsTheActiveComponentOnlyWhenItIsThisOne) {
  TTypomat other(nullptr);
  TestPush push;
  {
    TTypomat active(nullptr);
    push->state.component = &active;
  }
  EXPECT_EQ(push->state.component, nullptr);

  push->state.component = &other;
  { TTypomat temporary(nullptr); }
  EXPECT_EQ(push->state.component, &other);
  push->state.component = nullptr;
}
