// Closing forms and the application's message loop. After the Run case the application stays
// terminated; the other cases pump messages through ProcessMessages, which does not mind.
#include "FormFixture.h"

TEST(FormClose, ClosingAFormThatIsNotTheMainFormOnlyHidesIt) {
  TTestForm* main = nullptr;
  TSecondForm* second = nullptr;
  Application->CreateForm(main);
  Application->CreateForm(second);
  ASSERT_EQ(Application->MainForm(), main);
  second->Show();
  SendMessageA(second->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(second->closes, 1);
  EXPECT_TRUE(IsWindow(second->Handle()));
  EXPECT_FALSE(IsWindowVisible(second->Handle()));

  second->action = caNone;  // the handler may refuse
  second->Show();
  second->Close();
  EXPECT_TRUE(IsWindowVisible(second->Handle()));
  EXPECT_FALSE(Application->Terminated());
  delete second;
  delete main;
}

TEST(ApplicationRun, ExeNameAndTitleNameTheProgram) {
  AnsiString exe = Application->ExeName();
  EXPECT_GT(exe.Pos("wine_vcl_tests.exe"), 0) << exe.c_str();
  EXPECT_EQ(Application->Title(), AnsiString("wine_vcl_tests"));
}

TEST(ApplicationRun, RunShowsTheMainFormAndClosingItEndsRun) {
  TTestForm* main = nullptr;
  TSecondForm* second = nullptr;
  Application->CreateForm(main);
  Application->CreateForm(second);
  ASSERT_EQ(Application->MainForm(), main);
  HWND mainWindow = main->Handle();
  HWND secondWindow = second->Handle();
  // A user's click on the close box, handled once Run's loop is going.
  PostMessageA(mainWindow, WM_CLOSE, 0, 0);
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(IsWindow(mainWindow));  // Run destroyed the forms when it ended
  EXPECT_FALSE(IsWindow(secondWindow));
  EXPECT_EQ(Application->MainForm(), nullptr);
}
