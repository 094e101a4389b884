/* A program of the Microsoft ABI against typomat.lib, built with no C library and no header
 * but typomat.h: it types into the window "Typomat C ABI" through a key callback that skips one
 * key and rewrites another, and reads the record that the DLL (built by gcc) filled. Exit
 * status 0 when every check held, otherwise the number of the first that did not. */
#include "typomat.h"

static int Equal(const char* a, const char* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

/* Skips "x", sends "b" as a capital "C". */
static typomat_int32 TYPOMAT_CALL OnKey(void* context, typomat_key* key) {
  ++*(int*)context;
  if (Equal(key->text, "x")) return TYPOMAT_KEY_SKIP;
  if (Equal(key->text, "b")) {
    key->text = "c";
    key->state = TYPOMAT_SHIFT;
  }
  return TYPOMAT_KEY_SEND;
}

int start(void) {
  static const typomat_char16 text[] = {'d', '!', 0};
  typomat* t = 0;
  typomat_result result;
  typomat_int32 ending;
  int reports = 0;

  if (!Equal(typomat_version(), TYPOMAT_EXPECTED_VERSION)) return 1;
  if (typomat_create(0) != TYPOMAT_E_NULL_ARGUMENT) return 2;
  if (typomat_create(&t) != TYPOMAT_OK) return 3;
  result.size = sizeof result - 1;
  if (typomat_push_utf8(t, "a", -1, &result) != TYPOMAT_E_BAD_SIZE) return 4;
  if (typomat_set_text(t, TYPOMAT_TEXT_TITLE, "Typomat C ABI") != TYPOMAT_OK) return 5;
  if (typomat_set_option(t, TYPOMAT_OPTION_WAIT_TIME, 10000) != TYPOMAT_OK) return 6;
  if (typomat_set_key_callback(t, OnKey, &reports) != TYPOMAT_OK) return 7;

  /* Marks in the record's last fields, which the DLL must overwrite where this ABI has them. */
  result.size = sizeof result;
  result.refused_character = 0xDEADu;
  result.skipped = -1;
  ending = typomat_push_utf8(t, "axb{ENTER}", -1, &result);
  if (ending != TYPOMAT_TYPED) return 8;
  if (result.size != sizeof result || result.ending != TYPOMAT_TYPED) return 9;
  if (result.keys_sent != 3 || result.keys_withheld != 0) return 10;
  if (result.window == 0 || result.window_in_front != 0) return 11;
  if (result.refused_character != 0 || result.skipped != 0 || result.refused_at != 0) return 12;
  if (reports != 4) return 13;

  if (typomat_push_text_utf16(t, text, -1, &result) != TYPOMAT_TYPED || result.keys_sent != 2) return 14;
  if (!Equal(typomat_ending_text(TYPOMAT_TYPED), "the whole sequence was sent")) return 15;
  if (typomat_destroy(t) != TYPOMAT_OK) return 16;
  return 0;
}
