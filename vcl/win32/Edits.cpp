#include <vector>

#include "vcl/win32/StdCtrls.h"

namespace {
// A memo's text seen as lines; every change writes the whole text back.
class TMemoLines : public TControlStrings {
 public:
  explicit TMemoLines(TMemo& memo) : FMemo(memo) {}

  int Count() const override { return static_cast<int>(Lines().size()); }
  AnsiString Strings(int index) const override {
    auto lines = Lines();
    CheckIndex(index, static_cast<int>(lines.size()));
    return lines[static_cast<std::size_t>(index)];
  }
  void SetStrings(int index, const AnsiString& value) override {
    auto lines = Lines();
    CheckIndex(index, static_cast<int>(lines.size()));
    lines[static_cast<std::size_t>(index)] = value;
    Store(lines);
  }
  int Add(const AnsiString& value) override {
    auto lines = Lines();
    lines.push_back(value);
    Store(lines);
    return static_cast<int>(lines.size()) - 1;
  }
  void Insert(int index, const AnsiString& value) override {
    auto lines = Lines();
    CheckIndex(index, static_cast<int>(lines.size()) + 1);
    lines.insert(lines.begin() + index, value);
    Store(lines);
  }
  void Delete(int index) override {
    auto lines = Lines();
    CheckIndex(index, static_cast<int>(lines.size()));
    lines.erase(lines.begin() + index);
    Store(lines);
  }
  void Clear() override { FMemo.SetText(AnsiString()); }

 private:
  std::vector<AnsiString> Lines() const {
    std::vector<AnsiString> lines;
    const std::string text = FMemo.Text().str();
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find_first_of("\r\n", start);
      if (end == std::string::npos) end = text.size();
      lines.emplace_back(text.substr(start, end - start));
      if (end == text.size()) break;
      start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
  }
  void Store(const std::vector<AnsiString>& lines) {
    AnsiString text;
    for (const AnsiString& line : lines) text += line + "\r\n";
    FMemo.SetText(text);
  }
  TMemo& FMemo;
};
}  // namespace

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWindowedControl(AOwner) {
  SetTabStop(true);
  SetColor(clWindow);
  FWidth = 121;
  FHeight = 21;
}

void TCustomEdit::CreateParams(TCreateParams& params) {
  TWindowedControl::CreateParams(params);
  params.WindowClass = "EDIT";
  params.ExStyle |= WS_EX_CLIENTEDGE;
  if (FReadOnly) params.Style |= ES_READONLY;
}

void TCustomEdit::CreateWnd() { ApplyMaxLength(); }

// The control's own default stops typing and pasting at 30,000 characters; MaxLength 0 means no
// limit, which the control takes as a limit of 0.
void TCustomEdit::ApplyMaxLength() {
  if (HandleAllocated()) SendMessageA(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength > 0 ? FMaxLength : 0), 0);
}

void TCustomEdit::CommandNotify(WORD code) {
  if (code == EN_CHANGE && FOnChange && !Loading()) FOnChange(this);
}

void TCustomEdit::SetReadOnly(bool value) {
  FReadOnly = value;
  if (HandleAllocated()) SendMessageA(Handle(), EM_SETREADONLY, value, 0);
}

void TCustomEdit::SetMaxLength(int value) {
  FMaxLength = value;
  ApplyMaxLength();
}

TEdit::TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TEdit::CreateParams(TCreateParams& params) {
  TCustomEdit::CreateParams(params);
  // Without it the box takes no more text than its width shows.
  params.Style |= ES_AUTOHSCROLL;
}

TMemo::TMemo(TComponent* AOwner) : TCustomEdit(AOwner), FLines(std::make_unique<TMemoLines>(*this)) {
  FWidth = 185;
  FHeight = 89;
}

TMemo::~TMemo() = default;

void TMemo::CreateParams(TCreateParams& params) {
  TCustomEdit::CreateParams(params);
  params.Style |= ES_MULTILINE | ES_AUTOVSCROLL;
  if (FWantReturns) params.Style |= ES_WANTRETURN;
  if (!FWordWrap || FScrollBars == ssHorizontal || FScrollBars == ssBoth) params.Style |= ES_AUTOHSCROLL;
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) params.Style |= WS_VSCROLL;
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) params.Style |= WS_HSCROLL;
}

LRESULT TMemo::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_GETDLGCODE) return DefaultHandler(message, wParam, lParam);
  // The multi-line edit wants every key; Tab and Enter go to it only when the memo says so.
  // The edit is not told about the message: one asked with a message turns to dialog
  // behaviour and passes Tab on by itself, whatever WantTabs says.
  LRESULT code = DefaultHandler(message, wParam, 0);
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (msg && msg->message == WM_KEYDOWN) {
    bool give = (msg->wParam == VK_TAB && !FWantTabs) || (msg->wParam == VK_RETURN && !FWantReturns) ||
                msg->wParam == VK_ESCAPE;
    if (give) code &= ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB);
  }
  if (FWantTabs) code |= DLGC_WANTTAB;
  return code;
}

void TMemo::SetScrollBars(TScrollStyle value) {
  FScrollBars = value;
  DWORD add = 0;
  if (value == ssVertical || value == ssBoth) add |= WS_VSCROLL;
  if (value == ssHorizontal || value == ssBoth) add |= WS_HSCROLL;
  ApplyStyle(add, (WS_VSCROLL | WS_HSCROLL) & ~add);
}

void TMemo::SetWordWrap(bool value) {
  // The edit control takes its wrapping from its style at creation.
  FWordWrap = value;
  if (HandleAllocated()) {
    AnsiString text = Text();
    DestroyHandle();
    FText = text;
    Handle();
  }
}

namespace {
std::vector<AnsiString> MemoLines(TMemo& memo) {
  std::vector<AnsiString> lines;
  for (int i = 0, n = memo.Lines()->Count(); i < n; ++i) lines.push_back(memo.Lines()->Strings(i));
  return lines;
}
void SetMemoLines(TMemo& memo, const std::vector<AnsiString>& lines) {
  memo.Lines()->Clear();
  for (const AnsiString& line : lines) memo.Lines()->Add(line);
}
}  // namespace

const TClassInfo& TCustomEdit::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TCustomEdit, TWindowedControl>("TCustomEdit", [](auto& p) {
    p.DefineBooleanProperty("ReadOnly", false, &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly);
    p.DefineIntegerProperty("MaxLength", 0, &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength);
    p.DefineBooleanProperty("TabStop", true, &TCustomEdit::TabStop, &TCustomEdit::SetTabStop);
    p.DefineIntegerProperty("Color", clWindow, &TCustomEdit::Color, &TCustomEdit::SetColor, ColorIdents());
    p.DefineBooleanProperty("ParentColor", false, &TCustomEdit::ParentColor, &TCustomEdit::SetParentColor);
    p.DefineEventProperty("OnChange", &TCustomEdit::OnChange, &TCustomEdit::SetOnChange);
  });
  return info;
}

const TClassInfo& TEdit::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TEdit, TCustomEdit>("TEdit", [](auto& p) {
    p.DefineStringProperty("Text", &TEdit::Text, &TEdit::SetText);
  });
  return info;
}

const TClassInfo& TMemo::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TMemo, TCustomEdit>("TMemo", [](auto& p) {
    p.DefineStringListProperty("Lines.Strings", MemoLines, SetMemoLines);
    p.DefineEnumProperty("ScrollBars", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}, ssNone,
                         &TMemo::ScrollBars, &TMemo::SetScrollBars);
    p.DefineBooleanProperty("WantTabs", false, &TMemo::WantTabs, &TMemo::SetWantTabs);
    p.DefineBooleanProperty("WantReturns", true, &TMemo::WantReturns, &TMemo::SetWantReturns);
    p.DefineBooleanProperty("WordWrap", true, &TMemo::WordWrap, &TMemo::SetWordWrap);
  });
  return info;
}
