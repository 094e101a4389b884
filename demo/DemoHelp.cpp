#include "demo/DemoHelp.h"

#include <windows.h>

#include <shellapi.h>

#include "vcl/Application.h"
#include "vcl/SysUtils.h"

namespace demo_help {

void OpenContents() {
  const AnsiString folder = ExtractFilePath(Application->ExeName());
  Application->HelpFile = folder + HelpFileName;
  // A viewer that answered has its window open now. Current Windows ships no viewer for this
  // format, at most a stand-in that explains so and ends: then the pages.
  if (Application->HelpCommand(HELP_CONTENTS, 0) && FindWindowA(ViewerClass, nullptr)) return;
  const AnsiString page = folder + HtmlContentsPage;
  const auto opened = reinterpret_cast<INT_PTR>(
      ShellExecuteA(nullptr, "open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (opened > 32) return;  // ShellExecute's own rule: above 32 is success
  const AnsiString text = "Neither the help viewer nor a web browser opened the help.\n\n"
                          "It is in " + Application->HelpFile + "\nand in " + page;
  Application->MessageBox(text.c_str(), "Typomat Help", MB_ICONWARNING);
}

void Close() { Application->HelpCommand(HELP_QUIT, 0); }

}  // namespace demo_help
