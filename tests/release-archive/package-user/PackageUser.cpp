// A TTypomat from TTypomat.bpl, made and destroyed: the program starts only when the packages
// and their runtime DLLs are found and resolve its imports.
#include <cstdio>

#include "component/Typomat.h"

int main() {
  TTypomat* typomat = new TTypomat(nullptr);
  delete typomat;
  std::printf("a TTypomat from the package\n");
  return 0;
}
