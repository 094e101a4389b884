// The demo's help: TTypomat.hlp in the system's help viewer where one answers, else the same
// help as HTML pages (TTypomat-help/contents.html) in the system's browser. Both lie in the
// program's folder.
#pragma once

namespace demo_help {

constexpr const char* HelpFileName = "TTypomat.hlp";
constexpr const char* HtmlContentsPage = "TTypomat-help\\contents.html";

// Opens the help at its contents; says so in a message box when neither the viewer nor the
// browser opens it.
void OpenContents();
// Tells the help viewer that the program no longer needs it.
void Close();

}  // namespace demo_help
