// The designer's component palette: a window with a tab for each page and, on each, a button
// showing every registered class's bitmap from the package (the resource named after the class
// in upper case). Runs until the window is closed.
#pragma once

#include <string>
#include <vector>

#include "tools/designer/Registrations.h"
#include "winapi/winapi.h"

// Throws std::runtime_error when a class's bitmap is missing or a window cannot be created.
void ShowPalette(HMODULE package, const std::string& packageName, const std::vector<Registration>& registrations);
