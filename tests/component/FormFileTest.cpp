/*
 * Writes a form with one component to text and reads it back into a second form. The fixture
 * builds the named form, and TypomatEntries picks the component's own lines out of the text, so
 * that tests can check which properties are stored and in what order. Reading back relies on the
 * class information of TTestForm, which ties the names in the text to a field and two handlers.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "component/Typomat.h"
#include "vcl/FormFile.h"

namespace {

// A form holding one component, with handlers its events can name.
class TTestForm : public TComponent {
 public:
  explicit TTestForm(TComponent* AOwner) : TComponent(AOwner) {}
  static const TClassInfo& StaticClassInfo() {
    // Built once, at the first call. The field name must equal the component's name, as reading a
    // form sets the pointer through it, and the method names are what the stored events refer to.
    static const TClassInfo info = DescribeClass<TTestForm, TComponent>("TTestForm", [](auto& p) {
      p.DefineField("Typomat1", &TTestForm::Typomat1);
      p.DefineMethod("Typomat1Key", &TTestForm::Typomat1Key);
      p.DefineMethod("Typomat1Push", &TTestForm::Typomat1Push);
    });
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  void Typomat1Key(TObject*, AnsiString&, TShiftState&) { ++keys; }
  void Typomat1Push(TObject*, HWND&, bool&, HANDLE&, DWORD&) { ++pushes; }

  TTypomat* Typomat1 = nullptr;
  int keys = 0;
  int pushes = 0;
};

std::string Trim(const std::string& line) {
  // For "  end\r" first is 2 and the last kept character is at 4, which gives "end". A blank line
  // is handled apart, as it has no such positions.
  std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// The property lines of the component's own object block.
std::vector<std::string> TypomatEntries(const AnsiString& formText) {
  std::istringstream text(formText.str());
  std::vector<std::string> entries;
  bool inside = false;
  for (std::string line; std::getline(text, line);) {
    std::string trimmed = Trim(line);
    if (trimmed == "object Typomat1: TTypomat") {
      inside = true;
    } else if (inside) {
      // The first "end" closes the block, since the component has no objects nested in it.
      if (trimmed == "end") break;
      entries.push_back(trimmed);
    }
  }
  // Without this check a missing block would look like a component that stores no entries.
  EXPECT_TRUE(inside) << formText.str();
  return entries;
}

// The form owns the component and is a member of the fixture, so each test starts with a new pair.
class FormFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetName("Form1");
    form.Typomat1 = new TTypomat(&form);
    form.Typomat1->SetName("Typomat1");
  }
  TTestForm form{nullptr};
};

}  // namespace

TEST_F(FormFileTest, NewComponentStoresNoEntries) {
  EXPECT_EQ(TypomatEntries(WriteComponentText(form)), std::vector<std::string>{});
}

// Its default is True, so False is the value that has to appear in the text.
TEST_F(FormFileTest, TrackTargetIsStoredOnlyWhenFalse) {
  form.Typomat1->SetTrackTarget(false);
  EXPECT_EQ(TypomatEntries(WriteComponentText(form)), std::vector<std::string>{"TrackTarget = False"});
}

// Each value set here differs from its default, as a property left at its default would not be
// written. The quotes in Keys, the negative delay and INFINITE, which is beyond a signed 32-bit
// integer, test how values are written as well.
TEST_F(FormFileTest, EveryPropertyIsStoredInOrderAndReadBack) {
  TTypomat& t = *form.Typomat1;
  t.SetKeys("{Hello World~ 5}{F2}%{F3} 'quoted'");
  t.SetWindowTitle("TTypomat Receiver");
  t.SetTitleMatch(wmPartialMatch);
  t.SetKeyDelay(-1);
  t.SetUseANSI(true);
  t.SetReturnFocus(true);
  t.SetTrackTarget(false);
  t.SetSendText(true);
  t.SetWindowClass("Notepad");
  t.SetWaitForWindow(10000);
  t.SetKeyHoldTime(30);
  t.SetBackground(true);
  t.SetBusyTimeout(INFINITE);  // the largest value a DWORD holds
  t.SetExtendedNotation(true);
  t.SetScanCodes(true);
  t.SetKeyArrivalTimeout(120000);
  t.SetOnKey(TKeyEvent(&form, &TTestForm::Typomat1Key));
  t.SetOnPush(TPushEvent(&form, &TTestForm::Typomat1Push));

  const AnsiString text = WriteComponentText(form);
  std::vector<std::string> names;
  // Keeps what stands before the first space: "TrackTarget = False" gives "TrackTarget".
  for (const std::string& entry : TypomatEntries(text)) names.push_back(entry.substr(0, entry.find(' ')));
  EXPECT_EQ(names, (std::vector<std::string>{"Keys", "WindowTitle", "TitleMatch", "KeyDelay", "UseANSI",
                                             "ReturnFocus", "TrackTarget", "SendText", "WindowClass",
                                             "WaitForWindow", "KeyHoldTime", "Background", "BusyTimeout",
                                             "ExtendedNotation", "ScanCodes", "KeyArrivalTimeout", "OnKey", "OnPush"}));

  TTestForm copy(nullptr);
  ReadComponentText(text, copy);
  ASSERT_NE(copy.Typomat1, nullptr);
  const TTypomat& r = *copy.Typomat1;
  EXPECT_EQ(r.Name().str(), "Typomat1");
  EXPECT_EQ(r.Owner(), &copy);
  EXPECT_EQ(r.Keys().str(), t.Keys().str());
  EXPECT_EQ(r.WindowTitle().str(), "TTypomat Receiver");
  EXPECT_EQ(r.TitleMatch(), wmPartialMatch);
  EXPECT_EQ(r.KeyDelay(), -1);
  EXPECT_TRUE(r.UseANSI());
  EXPECT_TRUE(r.ReturnFocus());
  EXPECT_FALSE(r.TrackTarget());
  EXPECT_TRUE(r.SendText());
  EXPECT_EQ(r.WindowClass().str(), "Notepad");
  EXPECT_EQ(r.WaitForWindow(), 10000);
  EXPECT_EQ(r.KeyHoldTime(), 30);
  EXPECT_TRUE(r.Background());
  EXPECT_EQ(r.BusyTimeout(), INFINITE);
  EXPECT_TRUE(r.ExtendedNotation());
  EXPECT_TRUE(r.ScanCodes());
  EXPECT_EQ(r.KeyArrivalTimeout(), 120000u);
  // The events must be bound to the new form: the text holds only the method's name, which is
  // looked up in the form being read.
  EXPECT_EQ(r.OnKey(), TKeyEvent(&copy, &TTestForm::Typomat1Key));
  EXPECT_EQ(r.OnPush(), TPushEvent(&copy, &TTestForm::Typomat1Push));
}

// Nothing is stored for a default, so the values come from the constructor and must agree with the
// published defaults. TrackTarget and BusyTimeout show this best, as their defaults are not zero.
TEST_F(FormFileTest, ReadingADefaultComponentKeepsTheInitialValues) {
  TTestForm copy(nullptr);
  ReadComponentText(WriteComponentText(form), copy);
  ASSERT_NE(copy.Typomat1, nullptr);
  EXPECT_TRUE(copy.Typomat1->TrackTarget());
  EXPECT_EQ(copy.Typomat1->TitleMatch(), wmExactMatch);
  EXPECT_EQ(copy.Typomat1->BusyTimeout(), 60000u);
  EXPECT_FALSE(copy.Typomat1->OnKey().Assigned());
}
