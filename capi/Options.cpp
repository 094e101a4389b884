#include "capi/Options.h"

#include <limits>
#include <string_view>

#include "capi/TextConversion.h"
#include "component/text/UnicodeText.h"

namespace capi {
namespace {

constexpr typomat_int32 kAny = std::numeric_limits<typomat_int32>::min();
constexpr typomat_int32 kMost = std::numeric_limits<typomat_int32>::max();

struct NumberOption {
  typomat_int32 id;
  typomat_int32 least;
  typomat_int32 most;
  void (*apply)(typomat& handle, typomat_int32 value);
};

constexpr NumberOption kNumberOptions[] = {
    {TYPOMAT_OPTION_TITLE_MATCH, TYPOMAT_EXACT_MATCH, TYPOMAT_PARTIAL_MATCH,
     [](typomat& h, typomat_int32 v) { h.component.SetTitleMatch(static_cast<TMWindowMatch>(v)); }},
    // A process id is a DWORD: its 32 bits, whatever their sign as an int.
    {TYPOMAT_OPTION_PROCESS_ID, kAny, kMost,
     [](typomat& h, typomat_int32 v) { h.component.SetWindowProcessId(static_cast<DWORD>(v)); }},
    {TYPOMAT_OPTION_ACTIVATE, 0, 1, [](typomat& h, typomat_int32 v) { h.activate = v != 0; }},
    {TYPOMAT_OPTION_TRACK_TARGET, 0, 1, [](typomat& h, typomat_int32 v) { h.component.SetTrackTarget(v != 0); }},
    {TYPOMAT_OPTION_RETURN_FOCUS, 0, 1, [](typomat& h, typomat_int32 v) { h.component.SetReturnFocus(v != 0); }},
    {TYPOMAT_OPTION_KEY_DELAY, kAny, kMost, [](typomat& h, typomat_int32 v) { h.component.SetKeyDelay(v); }},
    {TYPOMAT_OPTION_HOLD_TIME, 0, kMost, [](typomat& h, typomat_int32 v) { h.component.SetKeyHoldTime(v); }},
    {TYPOMAT_OPTION_BACKGROUND, 0, 1, [](typomat& h, typomat_int32 v) { h.component.SetBackground(v != 0); }},
    {TYPOMAT_OPTION_ANSI, 0, 1, [](typomat& h, typomat_int32 v) { h.component.SetUseANSI(v != 0); }},
    {TYPOMAT_OPTION_SEND_TEXT, 0, 1, [](typomat& h, typomat_int32 v) { h.component.SetSendText(v != 0); }},
    {TYPOMAT_OPTION_WAIT_TIME, 0, kMost, [](typomat& h, typomat_int32 v) { h.component.SetWaitForWindow(v); }},
    {TYPOMAT_OPTION_BUSY_TIMEOUT, -1, kMost,
     [](typomat& h, typomat_int32 v) { h.component.SetBusyTimeout(v < 0 ? INFINITE : static_cast<DWORD>(v)); }},
    {TYPOMAT_OPTION_EXTENDED_NOTATION, 0, 1,
     [](typomat& h, typomat_int32 v) { h.component.SetExtendedNotation(v != 0); }},
    {TYPOMAT_OPTION_SCAN_CODES, 0, 1, [](typomat& h, typomat_int32 v) { h.component.SetScanCodes(v != 0); }},
    {TYPOMAT_OPTION_KEY_ARRIVAL_TIMEOUT, 0, kMost,
     [](typomat& h, typomat_int32 v) { h.component.SetKeyArrivalTimeout(static_cast<DWORD>(v)); }},
};

// A title the code page holds is the component's WindowTitle; any other is compared with the
// windows' wide titles.
typomat_int32 SetTitle(typomat& handle, std::string_view utf8) {
  const Typomat::DecodedText decoded = Typomat::DecodeUtf8(utf8);
  if (decoded.invalidAt != 0) return TYPOMAT_E_BAD_TEXT;
  if (const auto ansi = Utf8ToAnsi(utf8)) {
    handle.component.SetWindowTitle(AnsiString(*ansi));
    handle.component.SetWindowTitleWide({});
  } else {
    handle.component.SetWindowTitle(AnsiString());
    handle.component.SetWindowTitleWide(Typomat::EncodeUtf16(decoded.characters));
  }
  return TYPOMAT_OK;
}

typomat_int32 SetClass(typomat& handle, std::string_view utf8) {
  const auto ansi = Utf8ToAnsi(utf8);
  if (!ansi) return TYPOMAT_E_BAD_TEXT;
  handle.component.SetWindowClass(AnsiString(*ansi));
  return TYPOMAT_OK;
}

struct TextOption {
  typomat_int32 id;
  typomat_int32 (*apply)(typomat& handle, std::string_view utf8);
};

constexpr TextOption kTextOptions[] = {
    {TYPOMAT_TEXT_TITLE, SetTitle},
    {TYPOMAT_TEXT_CLASS, SetClass},
};

struct WindowOption {
  typomat_int32 id;
  void (*apply)(typomat& handle, HWND window);
};

constexpr WindowOption kWindowOptions[] = {
    {TYPOMAT_WINDOW_TARGET, [](typomat& h, HWND w) { h.targetWindow = w; }},
    {TYPOMAT_WINDOW_RETURN, [](typomat& h, HWND w) { h.owner.SetWindow(w); }},
};

template <class Option, std::size_t N>
const Option* Find(const Option (&options)[N], typomat_int32 id) {
  for (const Option& option : options)
    if (option.id == id) return &option;
  return nullptr;
}

}  // namespace

typomat_int32 SetOption(typomat& handle, typomat_int32 option, typomat_int32 value) {
  const NumberOption* found = Find(kNumberOptions, option);
  if (found == nullptr) return TYPOMAT_E_UNKNOWN_OPTION;
  if (value < found->least || value > found->most) return TYPOMAT_E_BAD_VALUE;
  found->apply(handle, value);
  return TYPOMAT_OK;
}

typomat_int32 SetText(typomat& handle, typomat_int32 option, const char* utf8) {
  const TextOption* found = Find(kTextOptions, option);
  if (found == nullptr) return TYPOMAT_E_UNKNOWN_OPTION;
  return found->apply(handle, utf8);
}

typomat_int32 SetWindow(typomat& handle, typomat_int32 option, HWND window) {
  const WindowOption* found = Find(kWindowOptions, option);
  if (found == nullptr) return TYPOMAT_E_UNKNOWN_OPTION;
  // A handle that is no window is a mistake now, not a push that finds nothing later.
  if (window != nullptr && !IsWindow(window)) return TYPOMAT_E_BAD_VALUE;
  found->apply(handle, window);
  return TYPOMAT_OK;
}

}  // namespace capi
