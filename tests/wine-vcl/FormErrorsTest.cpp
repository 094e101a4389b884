// Form files that cannot be read, and exceptions thrown by event handlers.
#include <stdexcept>
#include <string>

#include "FormFixture.h"
#include "vcl/FormFile.h"

namespace {
// Catches what the application would show in its error box.
class ReportedErrors {
 public:
  ReportedErrors() { Application->OnException = TEvent<TObject*, const std::exception&>(this, &ReportedErrors::Report); }
  ~ReportedErrors() { Application->OnException = {}; }
  void Report(TObject*, const std::exception& error) { messages.push_back(error.what()); }
  std::vector<std::string> messages;
};

template <class T>
std::string CreateFormError(T*& reference) {
  try {
    Application->CreateForm(reference);
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
}  // namespace

TEST(FormFileErrors, AMalformedFormFileIsRefusedNamingFormAndLineAndLeavesNoWindow) {
  int before = CountFormWindows();
  TBrokenForm* broken = reinterpret_cast<TBrokenForm*>(1);
  std::string message = CreateFormError(broken);
  EXPECT_TRUE(Contains(message, "TBrokenForm")) << message;
  EXPECT_TRUE(Contains(message, "line 8")) << message;
  EXPECT_TRUE(Contains(message, "Txet")) << message;
  EXPECT_EQ(broken, nullptr);
  EXPECT_EQ(CountFormWindows(), before);
  EXPECT_EQ(FindWindowA(nullptr, "Broken Test Window"), nullptr);
}

TEST(FormFileErrors, AFormWithoutAFormFileResourceIsRefused) {
  TOrphanForm* orphan = nullptr;
  std::string message = CreateFormError(orphan);
  EXPECT_TRUE(Contains(message, "TOrphanForm")) << message;
  EXPECT_TRUE(Contains(message, "TORPHANFORM")) << message;
  EXPECT_EQ(orphan, nullptr);
}

TEST(FormFileErrors, EachFaultNamesItsLine) {
  struct Case {
    const char* what;
    const char* text;
    const char* expected;
  } cases[] = {
      {"unknown class", "object TestForm: TTestForm\n  object Edit1: TNoSuchEdit\n  end\nend\n", "line 2"},
      {"unknown property", "object TestForm: TTestForm\n  Caption = 'x'\n  Colour = clRed\nend\n", "line 3"},
      {"unknown handler", "object TestForm: TTestForm\n  OnShow = NoSuchHandler\nend\n", "NoSuchHandler"},
      {"handler of another kind", "object TestForm: TTestForm\n  OnShow = FormKeyDown\nend\n", "line 2"},
      {"bad value", "object TestForm: TTestForm\n  BorderStyle = bsWobbly\nend\n", "bsWobbly"},
      {"missing end", "object TestForm: TTestForm\n  object Edit1: TEdit\n  end\n", "TestForm"},
  };
  int before = CountFormWindows();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TTestForm form(nullptr);
    try {
      form.InitializeForm(c.text, "TTestForm");
      ADD_FAILURE() << "accepted";
    } catch (const EFormFileError& error) {
      EXPECT_TRUE(Contains(error.what(), c.expected)) << error.what();
      EXPECT_TRUE(Contains(error.what(), "TTestForm")) << error.what();
    }
    EXPECT_FALSE(form.Initialized());
    EXPECT_FALSE(form.HandleAllocated());
    EXPECT_EQ(form.Edit1, nullptr);
  }
  EXPECT_EQ(CountFormWindows(), before);
}

TEST_F(FormTest, AnExceptionInOnClickIsReportedAndDoesNotCrossTheWindowProcedure) {
  ReportedErrors reported;
  form->onButton1 = [] { throw std::runtime_error("Button failed"); };
  // The click comes back through the system: the button's procedure, then the form's.
  SendMessageA(form->Button1->Handle(), BM_CLICK, 0, 0);
  ASSERT_EQ(reported.messages.size(), 1u);
  EXPECT_EQ(reported.messages[0], "Button failed");

  // The program goes on: the next click works.
  int clicks = 0;
  form->onButton1 = [&] { ++clicks; };
  SendMessageA(form->Button1->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormTest, AnExceptionInAKeyHandlerIsReportedAndTheKeyDropped) {
  ReportedErrors reported;
  ASSERT_TRUE(Activate(*form));
  form->Edit1->SetText("");
  form->SetOnKeyDown(TKeyDownEvent());
  struct Thrower {
    void KeyDown(TObject*, WORD& Key, TShiftState) {
      if (Key == 'Q') throw Exception("Key handler failed");
    }
  } thrower;
  form->SetOnKeyDown(TKeyDownEvent(&thrower, &Thrower::KeyDown));
  PressKey('Q');
  PressKey('W');
  ASSERT_TRUE(PumpUntil([&] { return form->Edit1->Text() == AnsiString("w"); }));
  ASSERT_EQ(reported.messages.size(), 1u);
  EXPECT_EQ(reported.messages[0], "Key handler failed");
}

TEST_F(FormTest, AnExceptionInOnShowIsReportedAndTheFormStillShows) {
  ReportedErrors reported;
  struct Thrower {
    void Show(TObject*) { throw Exception("Show failed"); }
  } thrower;
  form->SetOnShow(TNotifyEvent(&thrower, &Thrower::Show));
  form->Show();
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  ASSERT_EQ(reported.messages.size(), 1u);
  EXPECT_EQ(reported.messages[0], "Show failed");
}
