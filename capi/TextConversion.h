// Between the UTF-8 of the C interface and the component's single-byte text in the ANSI code
// page (the key texts of OnKey, the window class): a character the code page lacks is refused,
// never replaced.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vcl/AnsiString.h"

namespace capi {

std::string AnsiToUtf8(const AnsiString& text);
// None when the text is not UTF-8 or holds a character the code page lacks.
std::optional<std::string> Utf8ToAnsi(std::string_view utf8);

}  // namespace capi
