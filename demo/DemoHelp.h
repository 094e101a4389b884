// The demo's help: TTypomat.hlp in the system's help viewer where one answers (the call
// succeeds and the viewer's window is open), else the same help as HTML pages
// (TTypomat-help/contents.html) in the system's browser. Both lie in the program's folder.
#pragma once

namespace demo_help {

constexpr const char* HelpFileName = "TTypomat.hlp";
constexpr const char* HtmlContentsPage = "TTypomat-help\\contents.html";
constexpr const char* ViewerClass = "MS_WINHELP";  // the help viewer's window

// Opens the help at its contents; says so in a message box when neither the viewer nor the
// browser opens it.
void OpenContents();
// Tells the help viewer that the program no longer needs it.
void Close();

}  // namespace demo_help
