// The entries of typomat.dll: each checks its arguments, passes the gate (PushGate.h) and calls
// the component; no exception leaves an entry.
#include <new>
#include <string_view>

#include "capi/Handle.h"
#include "capi/Options.h"
#include "capi/PushGate.h"

namespace {

// The one place where an exception becomes an error code.
template <class Work>
typomat_int32 Guarded(Work work) noexcept {
  try {
    return work();
  } catch (const capi::CallbackTrouble&) {
    return TYPOMAT_E_CALLBACK;
  } catch (const std::bad_alloc&) {
    return TYPOMAT_E_OUT_OF_MEMORY;
  } catch (...) {
    return TYPOMAT_E_INTERNAL;
  }
}

// An entry on a handle that is not a push.
template <class Work>
typomat_int32 OnHandle(typomat* handle, Work work) noexcept {
  if (handle == nullptr) return TYPOMAT_E_NULL_HANDLE;
  return Guarded([&] {
    const capi::PushGate::Entry entry(capi::TheGate());
    if (!entry.Open()) return TYPOMAT_E_BUSY;
    return work(*handle);
  });
}

bool FitsRecord(const typomat_result* result) { return result == nullptr || result->size >= sizeof(typomat_result); }

void Fill(const typomat& handle, typomat_result* result) {
  if (result == nullptr) return;
  const TPushResult& last = handle.component.LastPush();
  result->size = sizeof(typomat_result);
  result->ending = last.Ending;
  result->keys_sent = last.KeysSent;
  result->keys_withheld = last.KeysWithheld;
  result->window = handle.lastWindow;
  result->window_in_front = last.WindowInFront;
  result->last_key = last.LastKeyArrival;
  result->box_over_target = last.BoxOverTarget;
  result->target_elevated = last.TargetElevated;
  result->delivery_watched = last.DeliveryWatched;
  result->delivery_confirmed = last.DeliveryConfirmed;
  result->refused_at = last.RefusedAt;
  result->refused_character = last.RefusedCharacter;
  result->skipped = static_cast<typomat_int32>(last.Skipped.size());
}

// The text's units: up to the terminating NUL when length is -1; false for a length below -1.
template <class Unit>
bool Count(const Unit* text, typomat_int32 length, std::size_t& count) {
  if (length < -1) return false;
  if (length >= 0) {
    count = static_cast<std::size_t>(length);
  } else {
    for (count = 0; text[count] != 0;) ++count;
  }
  return true;
}

// The push entries: the arguments checked before anything is typed, the push run through the
// gate, and the record filled however the push ended (a callback's trouble included).
template <class Unit, class Push>
typomat_int32 RunPush(typomat* handle, const Unit* text, typomat_int32 length, typomat_result* result, Push push) noexcept {
  if (handle == nullptr) return TYPOMAT_E_NULL_HANDLE;
  if (text == nullptr) return TYPOMAT_E_NULL_ARGUMENT;
  if (!FitsRecord(result)) return TYPOMAT_E_BAD_SIZE;
  std::size_t count = 0;
  if (!Count(text, length, count)) return TYPOMAT_E_BAD_VALUE;
  return Guarded([&]() -> typomat_int32 {
    const capi::PushGate::Push gate(capi::TheGate());
    if (!gate.Open()) return TYPOMAT_E_BUSY;
    struct Running {
      typomat& handle;
      explicit Running(typomat& h) : handle(h) { ++handle.pushing; }
      ~Running() { --handle.pushing; }
    } running(*handle);
    handle->lastWindow = nullptr;
    try {
      handle->lastWindow = push(handle->component, text, count);
    } catch (...) {
      Fill(*handle, result);
      throw;
    }
    Fill(*handle, result);
    return handle->component.LastPush().Ending;
  });
}

std::u16string_view AsUtf16(const typomat_char16* units, std::size_t count) {
  static_assert(sizeof(typomat_char16) == sizeof(char16_t));
  return {reinterpret_cast<const char16_t*>(units), count};
}

}  // namespace

extern "C" {

const char* TYPOMAT_CALL typomat_version(void) { return TYPOMAT_VERSION_TEXT; }

typomat_int32 TYPOMAT_CALL typomat_create(typomat** handle) {
  if (handle == nullptr) return TYPOMAT_E_NULL_ARGUMENT;
  *handle = nullptr;
  return Guarded([&] {
    const capi::PushGate::Entry entry(capi::TheGate());
    if (!entry.Open()) return TYPOMAT_E_BUSY;
    *handle = new typomat;
    return TYPOMAT_OK;
  });
}

typomat_int32 TYPOMAT_CALL typomat_destroy(typomat* handle) {
  return OnHandle(handle, [&](typomat& h) {
    // Its push (from its own callback) would come back to a handle that is gone.
    if (h.pushing > 0) return TYPOMAT_E_BUSY;
    delete &h;
    return TYPOMAT_OK;
  });
}

typomat_int32 TYPOMAT_CALL typomat_set_option(typomat* handle, typomat_int32 option, typomat_int32 value) {
  return OnHandle(handle, [&](typomat& h) { return capi::SetOption(h, option, value); });
}

typomat_int32 TYPOMAT_CALL typomat_set_text(typomat* handle, typomat_int32 option, const char* utf8) {
  if (handle != nullptr && utf8 == nullptr) return TYPOMAT_E_NULL_ARGUMENT;
  return OnHandle(handle, [&](typomat& h) { return capi::SetText(h, option, utf8); });
}

typomat_int32 TYPOMAT_CALL typomat_set_window(typomat* handle, typomat_int32 option, void* window) {
  return OnHandle(handle, [&](typomat& h) { return capi::SetWindow(h, option, static_cast<HWND>(window)); });
}

typomat_int32 TYPOMAT_CALL typomat_set_key_callback(typomat* handle, typomat_key_callback callback, void* context) {
  return OnHandle(handle, [&](typomat& h) {
    h.callback = callback;
    h.context = context;
    return TYPOMAT_OK;
  });
}

typomat_int32 TYPOMAT_CALL typomat_push_utf8(typomat* handle, const char* sequence, typomat_int32 length,
                                             typomat_result* result) {
  return RunPush(handle, sequence, length, result, [](TTypomat& c, const char* s, std::size_t n) { return c.PushUtf8({s, n}); });
}

typomat_int32 TYPOMAT_CALL typomat_push_utf16(typomat* handle, const typomat_char16* sequence, typomat_int32 length,
                                              typomat_result* result) {
  return RunPush(handle, sequence, length, result,
                 [](TTypomat& c, const typomat_char16* s, std::size_t n) { return c.PushUnicode(AsUtf16(s, n)); });
}

typomat_int32 TYPOMAT_CALL typomat_push_text_utf8(typomat* handle, const char* text, typomat_int32 length,
                                                  typomat_result* result) {
  return RunPush(handle, text, length, result, [](TTypomat& c, const char* s, std::size_t n) { return c.PushTextUtf8({s, n}); });
}

typomat_int32 TYPOMAT_CALL typomat_push_text_utf16(typomat* handle, const typomat_char16* text, typomat_int32 length,
                                                   typomat_result* result) {
  return RunPush(handle, text, length, result,
                 [](TTypomat& c, const typomat_char16* s, std::size_t n) { return c.PushText(AsUtf16(s, n)); });
}

typomat_int32 TYPOMAT_CALL typomat_last_push(typomat* handle, typomat_result* result) {
  if (handle != nullptr && result == nullptr) return TYPOMAT_E_NULL_ARGUMENT;
  if (handle != nullptr && !FitsRecord(result)) return TYPOMAT_E_BAD_SIZE;
  return OnHandle(handle, [&](typomat& h) {
    Fill(h, result);
    return TYPOMAT_OK;
  });
}

void TYPOMAT_CALL typomat_stop(void) { Typomat::RequestStop(); }

}  // extern "C"
