/* typomat-c-consumer: the DLL's version against the package's, and a push that finds no window.
 * Exit status 0 when both are as they should be. */
#include <stdio.h>
#include <string.h>

#include "typomat.h"

int main(void) {
  typomat* t = NULL;
  typomat_int32 ending;

  printf("typomat %s\n", typomat_version());
  if (strcmp(typomat_version(), PACKAGE_VERSION) != 0) return 1;
  if (typomat_create(&t) != TYPOMAT_OK) return 2;
  typomat_set_text(t, TYPOMAT_TEXT_TITLE, "No Such Window Anywhere 4711");
  ending = typomat_push_utf8(t, "abc", -1, NULL);
  printf("%s\n", typomat_ending_text(ending));
  typomat_destroy(t);
  return ending == TYPOMAT_NO_WINDOW ? 0 : 3;
}
