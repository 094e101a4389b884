#include "component/Typomat.h"
#include "tools/typomat/Interruption.h"

namespace cli {

void RequestPushStop() { Typomat::RequestStop(); }

}  // namespace cli
