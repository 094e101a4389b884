// Driving the demo from outside, as a user would: its windows found by title and class, texts
// read through window messages, the report list read out of the demo's own address space,
// and real mouse clicks.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/wine-support/ChildProcess.h"

namespace demo_windows {

constexpr const char* SenderCaption = "TTypomat Demo";
constexpr const char* ReceiverCaption = "Typomat Demo Receiver";

// The first visible or hidden top-level window with exactly this title, of the given process
// (any process for 0).
HWND FindTopLevel(const std::string& title, DWORD process = 0);
// The first descendant whose class name is className (empty: any) and, unless text is empty,
// whose window text is exactly text.
HWND FindChild(HWND parent, const std::string& className, const std::string& text = "");

// Every top-level window, in the system's order.
std::vector<HWND> TopLevelWindows();
// The first descendant of the class whose window text contains part.
HWND FindChildContaining(HWND parent, const std::string& className, const std::string& part);

std::string ClassName(HWND window);
// WM_GETTEXT with a time-out, so a busy or hung window cannot stall the caller.
std::string WindowText(HWND window);

// Rows of a report-style list view, possibly in another process: columns 0..columns-1.
std::vector<std::vector<std::string>> ListViewRows(HWND listView, int columns);
int ListViewCount(HWND listView);

struct ListViewColumn {
  std::string caption;
  int width;
  int format;  // LVCFMT_...
};
// The columns of a report-style list view, possibly in another process.
std::vector<ListViewColumn> ListViewColumns(HWND listView);

// A window's place in its parent's client area: left, top, width, height.
RECT PlaceInParent(HWND window);

// Moves the mouse to the centre of the window and clicks the left button.
void ClickCentre(HWND window);
// Waits up to bound for the window's centre to be uncovered, then clicks it there; false when
// it stays covered.
bool ClickCentreOnceUncovered(HWND window, std::chrono::milliseconds bound);
// The screen's pixel at (x, y) of the window's client area.
COLORREF ScreenPixel(HWND window, int x, int y);

// Starts the program at the (Unix or Windows) path with the arguments, once its message loop
// is idle; null when it does not start.
std::unique_ptr<ChildProcess> StartProgram(const std::string& path, const std::string& arguments = "");

}  // namespace demo_windows
