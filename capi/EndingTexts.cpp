// typomat_ending_text: what each ending and each error code means, in a sentence of its own.
#include "capi/include/typomat.h"

namespace {

struct CodeText {
  typomat_int32 code;
  const char* text;
};

constexpr CodeText kTexts[] = {
    {TYPOMAT_TYPED, "the whole sequence was sent"},
    {TYPOMAT_NO_WINDOW, "no window matched; nothing was typed"},
    {TYPOMAT_TARGET_LOST, "the target was not, or no longer, in front; the rest was not typed"},
    {TYPOMAT_TOO_DEEP, "too many pushes were running already; nothing was typed"},
    {TYPOMAT_INTERRUPTED, "the push was stopped before its end"},
    {TYPOMAT_REFUSED, "the text is not valid or holds a character that cannot be typed; nothing was typed"},
    {TYPOMAT_BLOCKED, "the system did not take a key event; nothing more was typed"},
    {TYPOMAT_BUSY, "another push kept the keyboard for longer than the busy time-out; nothing was typed"},
    {TYPOMAT_E_NULL_HANDLE, "the handle is null"},
    {TYPOMAT_E_NULL_ARGUMENT, "a text or an output pointer is null"},
    {TYPOMAT_E_BAD_SIZE, "the record's size field is below the size of the record"},
    {TYPOMAT_E_UNKNOWN_OPTION, "no such option for this entry"},
    {TYPOMAT_E_BAD_VALUE, "the value is outside the option's range"},
    {TYPOMAT_E_BAD_TEXT, "the text is not UTF-8, or holds a character the code page lacks"},
    {TYPOMAT_E_BUSY, "a push is running (on another thread, or of this handle)"},
    {TYPOMAT_E_CALLBACK, "the key callback's answer could not be used; the push was stopped"},
    {TYPOMAT_E_OUT_OF_MEMORY, "out of memory"},
    {TYPOMAT_E_INTERNAL, "an internal fault of typomat.dll"},
};

}  // namespace

extern "C" const char* TYPOMAT_CALL typomat_ending_text(typomat_int32 code) {
  for (const CodeText& entry : kTexts)
    if (entry.code == code) return entry.text;
  return "not an ending or error code of typomat.dll";
}
