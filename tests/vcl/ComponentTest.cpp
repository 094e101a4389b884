#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vcl/TestClasses.h"
#include "vcl/Classes.h"
#include "vcl/SysUtils.h"

namespace {

std::vector<std::string> destroyed;

class TLogged : public TComponent {
 public:
  TLogged(TComponent* owner, const char* name) : TComponent(owner) { SetName(name); }
  ~TLogged() override { destroyed.push_back(Name().str()); }
};

class ComponentTest : public testing::Test {
 protected:
  void SetUp() override { destroyed.clear(); }
};

TEST_F(ComponentTest, OwnerListsItsComponentsInInsertionOrder) {
  TLogged owner(nullptr, "Owner");
  TLogged* a = new TLogged(&owner, "Alpha");
  TLogged* b = new TLogged(&owner, "Beta");
  ASSERT_EQ(owner.ComponentCount(), 2);
  EXPECT_EQ(owner.Components(0), a);
  EXPECT_EQ(owner.Components(1), b);
  EXPECT_EQ(a->Owner(), &owner);
  EXPECT_EQ(owner.FindComponent("beta"), b);
  EXPECT_EQ(owner.FindComponent("Gamma"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST_F(ComponentTest, OwnedComponentsDieWithTheOwnerLastInsertedFirst) {
  {
    TLogged owner(nullptr, "Owner");
    TLogged* a = new TLogged(&owner, "A");
    new TLogged(a, "A1");
    new TLogged(a, "A2");
    new TLogged(&owner, "B");
  }
  // A class's own destructor runs before the base destroys what the component owns.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Owner", "B", "A", "A2", "A1"}));
}

TEST_F(ComponentTest, ComponentDestroyedFirstLeavesItsOwner) {
  TLogged owner(nullptr, "Owner");
  TLogged* a = new TLogged(&owner, "A");
  TLogged* b = new TLogged(&owner, "B");
  delete a;
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), b);
  EXPECT_EQ(owner.FindComponent("A"), nullptr);
}

TEST_F(ComponentTest, ComponentsOutsideTheListFailWithTheIndexError) {
  TLogged owner(nullptr, "Owner");
  new TLogged(&owner, "A");
  try {
    owner.Components(1);
    FAIL() << "no error";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message().str(), "List index out of bounds (1)");
  }
  EXPECT_THROW(owner.Components(-1), EListError);
}

TEST_F(ComponentTest, NamesAreIdentifiersUniqueWithinTheOwner) {
  TLogged owner(nullptr, "Owner");
  TLogged* a = new TLogged(&owner, "Button1");
  TLogged* b = new TLogged(&owner, "Button2");
  EXPECT_THROW(b->SetName("BUTTON1"), EComponentError);
  EXPECT_EQ(b->Name().str(), "Button2");
  for (const char* bad : {"1Button", "Button 1", "Button-1", "Bütton"}) EXPECT_THROW(a->SetName(bad), EComponentError) << bad;
  a->SetName("button1");  // its own name in another case
  EXPECT_EQ(a->Name().str(), "button1");
  a->SetName("_Edit_2");
  b->SetName("");  // unnamed components do not collide
  TLogged* c = new TLogged(&owner, "");
  EXPECT_EQ(c->Name().str(), "");
}

TEST_F(ComponentTest, ClassNameAndPropertiesComeFromTheClassTable) {
  TTestForm form;
  TGadget gadget(&form);
  EXPECT_EQ(gadget.ClassName().str(), "TGadget");
  EXPECT_EQ(form.ClassName().str(), "TTestForm");
  EXPECT_TRUE(gadget.ClassInfo().InheritsFrom(TWinControl::StaticClassInfo()));
  EXPECT_TRUE(gadget.ClassInfo().InheritsFrom(TComponent::StaticClassInfo()));
  EXPECT_FALSE(gadget.ClassInfo().InheritsFrom(TKnob::StaticClassInfo()));
  EXPECT_EQ(gadget.Handle(), nullptr);

  std::vector<std::string> names;
  for (const TPropertyInfo* p : TForgetful::StaticClassInfo().Properties()) names.push_back(p->name.str());
  // TKnob's properties first, then TForgetful's own.
  EXPECT_EQ(names, (std::vector<std::string>{"Position", "Speed", "Level", "Mood"}));
  EXPECT_NE(TGadget::StaticClassInfo().FindProperty("caption"), nullptr);
  EXPECT_EQ(TGadget::StaticClassInfo().FindProperty("Captoin"), nullptr);
}

TEST_F(ComponentTest, RegistryCreatesComponentsByClassName) {
  const TClassInfo* info = FindComponentClass("tgadget");
  ASSERT_NE(info, nullptr);
  TTestForm form;
  TComponent* made = info->Create(&form);
  EXPECT_EQ(made->ClassName().str(), "TGadget");
  EXPECT_EQ(made->Owner(), &form);
  EXPECT_EQ(FindComponentClass("TNothing"), nullptr);
}

}  // namespace
