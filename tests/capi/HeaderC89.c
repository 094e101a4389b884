/* typomat.h in a C89 program: every declaration used once, compiled with -pedantic-errors. */
#include "typomat.h"

static typomat_int32 TYPOMAT_CALL SendAll(void* context, typomat_key* key) {
  (void)context;
  (void)key;
  return TYPOMAT_KEY_SEND;
}

typomat_int32 capi_header_c89(void);
typomat_int32 capi_header_c89(void) {
  typomat* handle = 0;
  typomat_result result;
  typomat_char16 text[2];
  text[0] = 'a';
  text[1] = 0;
  result.size = sizeof result;
  if (typomat_create(&handle) != TYPOMAT_OK) return -1;
  typomat_set_key_callback(handle, SendAll, 0);
  typomat_set_option(handle, TYPOMAT_OPTION_KEY_DELAY, 0);
  typomat_set_text(handle, TYPOMAT_TEXT_TITLE, "Target");
  typomat_set_window(handle, TYPOMAT_WINDOW_TARGET, 0);
  typomat_push_utf16(handle, text, -1, &result);
  typomat_last_push(handle, &result);
  typomat_stop();
  typomat_destroy(handle);
  return typomat_ending_text(result.ending)[0] + typomat_version()[0];
}
