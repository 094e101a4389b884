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
  bool HandleAllocated() const override { return handle_ != nullptr; }

  // The form-file reader nests a control inside the control it was read in.
  void SetParentComponent(TComponent* parent) override;
  TComponent* GetParentComponent() const override { return parent_; }

  TWindowedControl* Parent() const { return parent_; }
  void SetParent(TWindowedControl* parent);
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TWindowedControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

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

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);

  // Position among the parent's controls for Tab; -1 places it last.
  int TabOrder() const;
  void SetTabOrder(int value);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value);

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);
  TFont* Font() { return &font_; }
  const TFont* Font() const { return &font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);

  const AnsiString& Hint() const { return hint_; }
  void SetHint(const AnsiString& value);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);

  const TNotifyEvent& OnClick() const { return onClick_; }
  void SetOnClick(TNotifyEvent value) { onClick_ = value; }

  void SetFocus();
  bool Focused() const;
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

  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  AnsiString text_;

 private:
  friend class TForm;
  friend LRESULT CALLBACK ControlWindowProc(HWND, UINT, WPARAM, LPARAM);

  void CreateHandle();
  void AttachChild(TWindowedControl* child);
  void DetachChild(TWindowedControl* child);
  void ParentFontChanged();
  void ParentColorChanged();
  void SortControls();
  void NumberTabOrder();
  void ArrangeTabOrder();
  HBRUSH ControlColor(HDC dc);
  void UpdateToolTip();
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  HWND handle_ = nullptr;
  WNDPROC classProc_ = nullptr;
  TWindowedControl* parent_ = nullptr;
  std::vector<TWindowedControl*> controls_;  // in tab order
  int tabOrder_ = -1;         // wanted position; -1: after the numbered ones
  unsigned tabOrderStamp_ = 0;  // the later of two equal wishes goes first
  int id_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = false;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  TFont font_;
  bool parentFont_ = true;
  AnsiString hint_;
  bool showHint_ = false;
  bool applyingParentFont_ = false;
  HBRUSH brush_ = nullptr;
  TColor brushColor_ = 0;
  TNotifyEvent onClick_;
};

// The form that a control sits on, or nullptr.
TForm* GetParentForm(TWindowedControl* control);
