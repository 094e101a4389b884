// TForm: a top-level window whose controls come from its form file, a resource of the program
// (RCDATA named after the form's class in upper case, e.g. "TFORM1"; cmake/FormResources.cmake
// compiles .dfm files in). Create forms with Application->CreateForm, which reads the form file
// once the form's own class is complete; a form that cannot be read is destroyed again and the
// error (naming the form, the line and the fault) reaches the caller.
#pragma once

#include <cstdint>
#include <memory>

#include "vcl/Application.h"
#include "vcl/ShiftState.h"
#include "vcl/win32/Dialogs.h"
#include "vcl/win32/WindowedControl.h"

enum TFormBorderStyle : std::uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : std::uint8_t { biSystemMenu = 0, biMinimize = 1, biMaximize = 2, biHelp = 3 };
// Bit n stands for the border icon of value n.
using TBorderIcons = std::uint8_t;
constexpr TBorderIcons BorderIconBit(TBorderIcon icon) { return static_cast<TBorderIcons>(1u << icon); }

enum TCloseAction : std::uint8_t { caNone, caHide, caFree, caMinimize };

using TCloseEvent = TEvent<TObject*, TCloseAction&>;
// Key is the virtual-key code; setting it to 0 keeps the key from the focused control.
using TKeyDownEvent = TEvent<TObject*, WORD&, TShiftState>;

class TForm : public TWindowedControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // Reads the form file of the form's class and creates its windows (hidden). Done once;
  // CreateForm calls it. Throws, leaving no window behind, when the form file is missing or wrong.
  void InitializeForm();
  // The same from a form-file text given directly; sourceName names it in error messages.
  void InitializeForm(const AnsiString& formText, const AnsiString& sourceName);
  bool Initialized() const { return FInitialized; }

  // Visible, to the front, active. OnShow runs whenever the form becomes visible.
  void Show();
  void Hide() { SetVisible(false); }
  void SetVisible(bool value) override;
  // Asks OnClose; closing the main form ends the program, closing another hides it.
  void Close();

  int ClientWidth() const;
  void SetClientWidth(int value);
  int ClientHeight() const;
  void SetClientHeight(int value);

  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons value);
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool value) { FKeyPreview = value; }

  const TNotifyEvent& OnCreate() const { return FOnCreate; }
  void SetOnCreate(TNotifyEvent value) { FOnCreate = value; }
  const TNotifyEvent& OnShow() const { return FOnShow; }
  void SetOnShow(TNotifyEvent value) { FOnShow = value; }
  const TNotifyEvent& OnHide() const { return FOnHide; }
  void SetOnHide(TNotifyEvent value) { FOnHide = value; }
  const TCloseEvent& OnClose() const { return FOnClose; }
  void SetOnClose(TCloseEvent value) { FOnClose = value; }
  const TKeyDownEvent& OnKeyDown() const { return FOnKeyDown; }
  void SetOnKeyDown(TKeyDownEvent value) { FOnKeyDown = value; }

  // Stored in form files; the form is laid out in pixels as designed.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
  int TextHeight() const { return FTextHeight; }
  void SetTextHeight(int value) { FTextHeight = value; }

  // A key-down on its way to the focused control: raises OnKeyDown first when KeyPreview is on.
  // True when the handler swallowed the key (set it to 0).
  bool PreviewKeyDown(WORD& key);

  // The form's tooltip window for its controls' hints, made on first use.
  HWND ToolTipWindow();

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void BoundsChanged() override;
  void DestroyWnd() override;

 private:
  friend class TWindowedControl;
  friend class TApplication;
  void ReadFormText(const AnsiString& formText, const AnsiString& sourceName);
  void FocusActiveControl();
  void MoveFocus(bool backwards);
  void PressButton(bool defaultButton);
  void RememberFocus();
  void DoClose(TCloseAction& action);
  bool RaiseKeyDown(WORD& key);

  bool FInitialized = false;
  int FClientWidth = -1, FClientHeight = -1;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons = BorderIconBit(biSystemMenu) | BorderIconBit(biMinimize) | BorderIconBit(biMaximize);
  bool FKeyPreview = false;
  int FPixelsPerInch = 96;
  int FTextHeight = 13;
  TWindowedControl* FActiveControl = nullptr;
  TNotifyEvent FOnCreate, FOnShow, FOnHide;
  TCloseEvent FOnClose;
  TKeyDownEvent FOnKeyDown;
  HWND FToolTip = nullptr;
};

// Posted to a form that closed with caFree: the message loop destroys it.
constexpr UINT CM_RELEASE = WM_APP + 0x100;

// The shift state of the keyboard as the current message saw it.
TShiftState KeyboardShiftState();

template <class T>
void TApplication::CreateForm(T*& reference) {
  std::unique_ptr<T> form(new T(nullptr));
  reference = form.get();
  try {
    form->InitializeForm();
  } catch (...) {
    reference = nullptr;
    throw;
  }
  AddForm(form.release());
}
