// The windows a title search looks at: every top-level window with a title, in the order the
// platform's enumeration walks them, each title read with the wide call (its first 254
// characters, as the search reads it), so that titles outside the ANSI code page can be told
// apart.
#pragma once

#include <string>
#include <vector>

namespace cli {

enum class WindowChoice { Visible, All };

std::vector<std::string> TopLevelTitles(WindowChoice choice);  // UTF-8

}  // namespace cli
