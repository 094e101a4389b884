// The windows a title search looks at: every top-level window with a title, in the order the
// platform's enumeration walks them, each title read with the wide call (its first 254
// characters, as the search reads it), so that titles outside the ANSI code page can be told
// apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

enum class WindowChoice { Visible, All };

std::vector<std::string> TopLevelTitles(WindowChoice choice);  // UTF-8

// --list --long: each window with its handle, process and class, the class read with the
// narrow call, as --class compares it.
struct ListedWindow {
  std::uintptr_t handle;
  std::uint32_t processId;
  std::string className;  // UTF-8
  std::string title;      // UTF-8
};
std::vector<ListedWindow> TopLevelWindows(WindowChoice choice);

}  // namespace cli
