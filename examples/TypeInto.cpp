// type-into: types a key sequence into the window with the given title, prints every key as
// Typomat reports it, and tells how the push ended.
//
//   type-into "Untitled - Notepad" "Hello World~{F2}"
//
// Exit status: 0 when the whole sequence was typed, 1 when the push ended early, 2 on bad usage.
#include <cstdio>

#include "component/Typomat.h"

namespace {

// OnKey is an event: an object and one of its methods.
class KeyPrinter : public TObject {
 public:
  void TypomatKey(TObject*, AnsiString& Key, TShiftState& KeyState) {
    std::printf("key %s%s%s%s\n", Key.c_str(), KeyState.Contains(ssShift) ? " +shift" : "",
                KeyState.Contains(ssCtrl) ? " +ctrl" : "", KeyState.Contains(ssAlt) ? " +alt" : "");
  }
};

// No default: the compiler's -Wswitch names an ending that a later Typomat adds and this
// switch lacks.
const char* EndingName(TPushEnding ending) {
  switch (ending) {
    case peTyped: return "typed";
    case peNoWindow: return "no window has that title";
    case peTargetLost: return "the window lost the front";
    case peTooDeep: return "too many pushes running";
    case peInterrupted: return "interrupted";
    case peRefused: return "the text was refused";
    case peBlocked: return "the system did not take a key";
    case peBusy: return "another push kept the keyboard";
  }
  return "an ending this program does not know";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: type-into TITLE SEQUENCE\n");
    return 2;
  }
  KeyPrinter printer;
  TTypomat typomat(nullptr);  // no form owns it
  typomat.SetWindowTitle(argv[1]);
  typomat.SetOnKey(TKeyEvent(&printer, &KeyPrinter::TypomatKey));

  typomat.Push(argv[2]);

  const TPushResult& result = typomat.LastPush();
  std::printf("push ended: %s, %d keys sent\n", EndingName(result.Ending), result.KeysSent);
  std::fflush(stdout);
  return result.Ending == peTyped ? 0 : 1;
}
