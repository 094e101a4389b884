#include "demo/Unit1.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <exception>
#include <utility>

#include "component/target/WindowSearch.h"
#include "demo/DemoHelp.h"
#include "demo/DemoRandom.h"
#include "demo/Unit2.h"
#include "vcl/SysUtils.h"
#include "vcl/win32/Dialogs.h"

TForm1* Form1 = nullptr;

namespace {
// An exception thrown while the window enumeration runs, carried past the callback.
std::exception_ptr enumerationError;
}  // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {}

const TClassInfo& TForm1::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TForm1, TForm>("TForm1", [](auto& p) {
    p.DefineField("Edit1", &TForm1::Edit1);
    p.DefineField("Button1", &TForm1::Button1);
    p.DefineField("ListBox1", &TForm1::ListBox1);
    p.DefineField("Button2", &TForm1::Button2);
    p.DefineField("Label1", &TForm1::Label1);
    p.DefineField("Label2", &TForm1::Label2);
    p.DefineField("Label3", &TForm1::Label3);
    p.DefineField("Label4", &TForm1::Label4);
    p.DefineField("Button3", &TForm1::Button3);
    p.DefineField("Button4", &TForm1::Button4);
    p.DefineField("ListView1", &TForm1::ListView1);
    p.DefineField("Label5", &TForm1::Label5);
    p.DefineField("UseAnsi", &TForm1::UseAnsi);
    p.DefineField("returnfocus", &TForm1::returnfocus);
    p.DefineField("keyrate", &TForm1::keyrate);
    p.DefineField("tracktarget", &TForm1::tracktarget);
    p.DefineField("Typomat1", &TForm1::Typomat1);
    p.DefineMethod("Button1Click", &TForm1::Button1Click);
    p.DefineMethod("Button2Click", &TForm1::Button2Click);
    p.DefineMethod("FormShow", &TForm1::FormShow);
    p.DefineMethod("Button3Click", &TForm1::Button3Click);
    p.DefineMethod("FormClose", &TForm1::FormClose);
    p.DefineMethod("Button4Click", &TForm1::Button4Click);
    p.DefineMethod("Typomat1Key", &TForm1::Typomat1Key);
  });
  return info;
}

BOOL CALLBACK AddWindowTitle(HWND hWnd, LPARAM /*lParam*/) {
  try {
    char title[256] = {};  // stays empty when the window has gone in the meantime
    GetWindowTextA(hWnd, title, 255);
    // Only what a push can reach: choosing a window the search passes over could only fail. The
    // sender itself is filled in as it is being shown, just before it becomes visible.
    const bool reachable = TitleSearchCanFind(hWnd) || hWnd == Form1->Handle();
    if (lstrlenA(title) > 0 && reachable) Form1->ListBox1->Items()->Add(title);
    return TRUE;
  } catch (...) {
    // Unwinding must not cross the system's enumeration: stop it and rethrow on our side.
    enumerationError = std::current_exception();
    return FALSE;
  }
}

void FillWindowList() {
  Form1->ListBox1->Items()->Clear();
  enumerationError = nullptr;
  EnumWindows(AddWindowTitle, 0);
  if (enumerationError) std::rethrow_exception(std::exchange(enumerationError, nullptr));
  Form1->Label1->SetCaption(IntToStr(Form1->ListBox1->Items()->Count()) + " Windows");
  Form1->ListBox1->SetItemIndex(0);
}

void ShowReceiverAndList() {
  Form2->Show();
  Form2->SetLeft(Form1->Left() + Form1->Width());
  FillWindowList();
  TControlStrings* items = Form1->ListBox1->Items();
  const AnsiString receiver = Form2->Caption();
  for (int i = 0; i < items->Count(); ++i) {
    if (items->Strings(i) == receiver) {
      Form1->ListBox1->SetItemIndex(i);
      break;
    }
  }
}

namespace {
// The report list's columns as designed fill its client area but for one pixel too many once a
// vertical scroll bar takes its share (17 pixels at 96 dpi), which would bring a horizontal bar
// for that pixel: the last column gives up what does not fit beside a vertical bar.
void FitReportColumns(TListView* list) {
  RECT client = {};
  GetClientRect(list->Handle(), &client);
  const int room = client.right - GetSystemMetrics(SM_CXVSCROLL);
  TListColumns* columns = list->Columns();
  int total = 0;
  for (int i = 0; i < columns->Count(); ++i) total += columns->Items(i)->Width();
  if (total <= room || columns->Count() == 0) return;
  TListColumn* last = columns->Items(columns->Count() - 1);
  last->SetWidth(std::max(0, last->Width() - (total - room)));
}
}  // namespace

void TForm1::FormShow(TObject* /*Sender*/) {
  DemoRandom.Seed(static_cast<std::uint32_t>(std::time(nullptr)));
  FitReportColumns(ListView1);
  ShowReceiverAndList();
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  ListView1->Items()->Clear();
  // Reading the selected entry fails with the list's index error when nothing is selected.
  Typomat1->SetWindowTitle(ListBox1->Items()->Strings(ListBox1->ItemIndex()));
  Typomat1->SetReturnFocus(returnfocus->Checked());
  Typomat1->SetUseANSI(UseAnsi->Checked());
  Typomat1->SetTrackTarget(tracktarget->Checked());
  Typomat1->SetKeyDelay(keyrate->Checked() ? -1 : 0);
  // A row drawn at once costs more than typing its key: the rows show when the push ends.
  struct ReportUpdate {
    TListItems* rows;
    explicit ReportUpdate(TListItems* r) : rows(r) { rows->BeginUpdate(); }
    ~ReportUpdate() { rows->EndUpdate(); }
  };
  HWND target;
  {
    ReportUpdate update(ListView1->Items());
    target = Typomat1->Push(Edit1->Text());
  }
  if (target == nullptr) {
    Beep();
    // Only a window that was not found, or was lost, is the user's to hear of. A push refused
    // for running inside too many others had its window, and a message box's own message loop
    // would only start the next queued push inside it; one that the demo's closing ended has
    // no one left to tell.
    const TPushEnding ending = Typomat1->LastPush().Ending;
    if (ending != peNoWindow && ending != peTargetLost) return;
    Application->MessageBox("Could Not Find Target Window", "Window Error", MB_ICONWARNING);
  }
}

void TForm1::Button2Click(TObject* /*Sender*/) { ShowReceiverAndList(); }

void TForm1::Button3Click(TObject* /*Sender*/) { Close(); }

void TForm1::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) { demo_help::Close(); }

void TForm1::Button4Click(TObject* /*Sender*/) { demo_help::OpenContents(); }

void TForm1::Typomat1Key(TObject* /*Sender*/, AnsiString& Key, TShiftState& KeyState) {
  TListItem* row = ListView1->Items()->Add();
  TControlStrings* cells = row->SubItems();
  cells->Add(Key);
  cells->Add(KeyState.Contains(ssShift) ? "True" : "False");
  cells->Add(KeyState.Contains(ssCtrl) ? "True" : "False");
  cells->Add(KeyState.Contains(ssAlt) ? "True" : "False");
}
