#include "capi/Handle.h"

#include "capi/TextConversion.h"

typomat::typomat() : component(*new TTypomat(&owner)) {
  component.SetOnKey(TKeyEvent(this, &typomat::Key));
  component.SetOnPush(TPushEvent(this, &typomat::Pushing));
}

void typomat::Key(TObject*, AnsiString& key, TShiftState& state) {
  if (callback == nullptr) return;
  const std::string reported = capi::AnsiToUtf8(key);
  typomat_key record{reported.c_str(), state.Bits()};
  typomat_int32 answer = 0;
  // A C++ callback that throws is trouble like any other: nothing passes on to the C caller.
  try {
    answer = callback(context, &record);
  } catch (...) {
    throw capi::CallbackTrouble{};
  }
  if (answer == TYPOMAT_KEY_SKIP) {
    key = AnsiString();  // an emptied key is not sent
    return;
  }
  if (answer != TYPOMAT_KEY_SEND || (record.state & ~(TYPOMAT_SHIFT | TYPOMAT_ALT | TYPOMAT_CTRL)) != 0 ||
      record.text == nullptr)
    throw capi::CallbackTrouble{};
  // The key is left alone unless the callback gave another text: a character beyond the code
  // page, reported as "?", is then still typed as itself.
  if (record.text != reported.c_str()) {
    auto rewritten = capi::Utf8ToAnsi(record.text);
    if (!rewritten) throw capi::CallbackTrouble{};
    key = AnsiString(*rewritten);
  }
  state = TShiftState(static_cast<std::uint8_t>(record.state));
}

void typomat::Pushing(TObject*, HWND& window, bool& activateTarget, HANDLE&, DWORD&) {
  if (targetWindow != nullptr) window = targetWindow;
  activateTarget = activate;
}
