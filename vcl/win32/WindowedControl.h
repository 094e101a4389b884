// TWindowedControl: the common ground of the form and every standard control. Each is a real
// Win32 window, of the system's own class where one fits, created when its handle is first
// needed (its parent's first). Properties set before that are kept and applied on creation;
// afterwards they go straight to the window, and texts are read back from it.
#pragma once

#include <memory>
#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/Classes.h"
#include "vcl/Controls.h"
#include "vcl/Events.h"
#include "vcl/win32/Graphics.h"
#include "winapi/winapi.h"

using TNotifyEvent = TEvent<TObject*>;

class TForm;

class TWindowedControl : public TWinControl {
 public:
  explicit TWindowedControl(TComponent* AOwner);
  ~TWindowedControl() override;
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // Creates the window (and its parent's) when there is none yet.
  HWND Handle() override;
  bool HandleAllocated() const override { return FHandle != nullptr; }

  // The form-file reader nests a control inside the control it was read in.
  void SetParentComponent(TComponent* parent) override;
  TComponent* GetParentComponent() const override { return FParent; }

  TWindowedControl* Parent() const { return FParent; }
  void SetParent(TWindowedControl* parent);
  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TWindowedControl* Controls(int index) const { return FControls.at(static_cast<std::size_t>(index)); }

  int Left() const;
  void SetLeft(int value);
  int Top() const;
  void SetTop(int value);
  int Width() const;
  void SetWidth(int value);
  int Height() const;
  void SetHeight(int value);
  void SetBounds(int left, int top, int width, int height);

  // Caption and Text are the window text, read back from the window once it exists.
  AnsiString Caption() const { return Text(); }
  void SetCaption(const AnsiString& value) { SetText(value); }
  AnsiString Text() const;
  void SetText(const AnsiString& value);

  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);

  // Position among the parent's controls for Tab; -1 places it last.
  int TabOrder() const;
  void SetTabOrder(int value);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool value);

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  TFont* Font() { return &FFont; }
  const TFont* Font() const { return &FFont; }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool value);

  const AnsiString& Hint() const { return FHint; }
  void SetHint(const AnsiString& value);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool value);

  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent value) { FOnClick = value; }

  void SetFocus();
  // Visible and enabled, and so is every parent.
  bool CanFocus() const;

  // The window procedure's own entry: the control behind a window of ours, or nullptr.
  static TWindowedControl* FromHandle(HWND window);

 protected:
  struct TCreateParams {
    const char* WindowClass = nullptr;
    DWORD Style = 0;
    DWORD ExStyle = 0;
  };
  virtual void CreateParams(TCreateParams& params);
  // After the window exists: fonts, texts and control-specific state go onto it.
  virtual void CreateWnd();
  // Before the window goes: copy back what only the window holds.
  virtual void DestroyWnd();

  // Every message of the window; the default hands it to the window class's own procedure.
  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);
  // A WM_COMMAND or WM_NOTIFY that the parent received from this control.
  virtual void CommandNotify(WORD code);
  virtual bool Notify(NMHDR& header, LRESULT& result);

  virtual void Click();
  virtual void FontChanged();
  virtual void ColorChanged();
  // The control's position in parent coordinates, as the window has it (forms: the screen).
  virtual void BoundsChanged() {}

  void DestroyHandle();
  void Invalidate();
  HBRUSH BackgroundBrush();
  TColor EffectiveColor() const;
  LONG_PTR WindowStyle() const;
  void ApplyStyle(DWORD add, DWORD remove);

  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  AnsiString FText;

 private:
  friend class TForm;
  friend LRESULT CALLBACK ControlWindowProc(HWND, UINT, WPARAM, LPARAM);

  void CreateHandle();
  void AttachChild(TWindowedControl* child);
  void DetachChild(TWindowedControl* child);
  void ParentFontChanged();
  void SortControls();
  void NumberTabOrder();
  void ArrangeTabOrder();
  HBRUSH ControlColor(HDC dc);
  void UpdateToolTip();
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  HWND FHandle = nullptr;
  WNDPROC FClassProc = nullptr;
  TWindowedControl* FParent = nullptr;
  std::vector<TWindowedControl*> FControls;  // in tab order
  int FTabOrder = -1;         // wanted position; -1: after the numbered ones
  unsigned FTabOrderStamp = 0;  // the later of two equal wishes goes first
  int FId = 0;
  bool FVisible = true;
  bool FEnabled = true;
  bool FTabStop = false;
  TColor FColor = clBtnFace;
  bool FParentColor = false;
  TFont FFont;
  bool FParentFont = true;
  AnsiString FHint;
  bool FShowHint = false;
  bool FApplyingParentFont = false;
  HBRUSH FBrush = nullptr;
  TColor FBrushColor = 0;
  TNotifyEvent FOnClick;
};

// The form that a control sits on, or nullptr.
TForm* GetParentForm(TWindowedControl* control);
