// TypomatDemo: the sender window and its receiver, with the keystroke component compiled in.
#include <exception>

#include "demo/Unit1.h"
#include "demo/Unit2.h"
#include "vcl/Application.h"
#include "vcl/SysUtils.h"
#include "vcl/win32/Forms.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    Application->Initialize();
    Application->CreateForm(Form1);  // the first form: the main window
    Application->CreateForm(Form2);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  } catch (...) {
    // Anything else would end the program without a word.
    Application->ShowException(Exception("Unknown exception"));
  }
  return 0;
}
