// The windows a title search looks at: every top-level window with a title, in the order the
// platform's enumeration walks them, each title read as the search reads it (its first 254
// characters).
#pragma once

#include <string>
#include <vector>

namespace cli {

std::vector<std::string> TopLevelTitles();  // ANSI code page

}  // namespace cli
