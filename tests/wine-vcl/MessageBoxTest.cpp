// The application's own boxes: the standard error box and MessageBox, read from a second thread
// while the first one waits in the box, as a user would see them.
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "FormFixture.h"
#include "tests/wine-support/WaitUntil.h"

namespace {
struct SeenBox {
  std::string text;
  HWND owner = nullptr;
  HICON icon = nullptr;
  bool found = false;
};

// Waits for a message box with the given caption, reads it and presses its first button.
std::thread AnswerBox(const std::string& caption, SeenBox& seen) {
  return std::thread([caption, &seen] {
    HWND box = nullptr;
    const auto shown = [&] { return (box = FindWindowA("#32770", caption.c_str())) && IsWindowVisible(box); };
    if (!WaitUntil(shown, milliseconds(10000), milliseconds(10))) return;
    seen.found = true;
    seen.text = WindowText(GetDlgItem(box, 0xFFFF));
    seen.owner = GetWindow(box, GW_OWNER);
    seen.icon = reinterpret_cast<HICON>(SendDlgItemMessageA(box, 0x440, STM_GETICON, 0, 0));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
}
}  // namespace

TEST_F(FormTest, AnUnhandledHandlerErrorShowsTheErrorBoxWithTheProgramsTitle) {
  ASSERT_TRUE(Activate(*form));
  form->onButton1 = [] { throw std::runtime_error("Nothing to send"); };
  SeenBox seen;
  std::thread answer = AnswerBox(Application->Title().str(), seen);
  SendMessageA(form->Button1->Handle(), BM_CLICK, 0, 0);  // returns once the box is answered
  answer.join();
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(seen.text, "Nothing to send");
  EXPECT_EQ(seen.owner, form->Handle());
  EXPECT_EQ(seen.icon, LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_HAND)));
}

TEST_F(FormTest, MessageBoxIsOwnedByTheActiveFormAndGivesTheAnswer) {
  ASSERT_TRUE(Activate(*form));
  SeenBox seen;
  std::thread answer = AnswerBox("Window Error", seen);
  int result = Application->MessageBox("Could Not Find Target Window", "Window Error", MB_ICONWARNING);
  answer.join();
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(seen.text, "Could Not Find Target Window");
  EXPECT_EQ(seen.owner, form->Handle());
  EXPECT_EQ(seen.icon, LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_EXCLAMATION)));
}
