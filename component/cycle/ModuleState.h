// The module as loading it leaves it: no modifier latched, Caps Lock kept by no sequence, no stop
// request waiting, no layout answer kept. Only while no push runs.
#pragma once

namespace Typomat {

void ResetModuleState();

}  // namespace Typomat
