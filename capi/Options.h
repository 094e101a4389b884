// The options of typomat_set_option, typomat_set_text and typomat_set_window, each a row of a
// table: a new option is one row here and one constant in typomat.h.
#pragma once

#include "capi/Handle.h"

namespace capi {

typomat_int32 SetOption(typomat& handle, typomat_int32 option, typomat_int32 value);
typomat_int32 SetText(typomat& handle, typomat_int32 option, const char* utf8);
typomat_int32 SetWindow(typomat& handle, typomat_int32 option, HWND window);

}  // namespace capi
