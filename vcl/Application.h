// TApplication: the program's message loop services. This portable half holds what the
// component needs everywhere (ProcessMessages, Terminated); the Windows-only half (Initialize,
// CreateForm, Run, ShowException, MessageBox, ExeName, HelpFile, HelpCommand) lives in
// vcl/win32/.
#pragma once

#include <exception>
#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/Events.h"
#include "winapi/winapi.h"

class TForm;
class TObject;

class TApplication {
 public:
  TApplication() = default;
  virtual ~TApplication() = default;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Handles every message waiting in this thread's queue. A WM_QUIT stops it and marks the
  // application terminated (the message is not dispatched).
  void ProcessMessages();
  bool Terminated() const { return FTerminated; }

#ifdef TYPOMAT_REAL_DESKTOP
  // The Windows half: defined in vcl/win32/, which may add further members here (CreateForm).
  void Initialize();
  void Run();
  void ShowException(const std::exception& error);
  int MessageBox(const char* text, const char* caption, UINT flags);
  AnsiString ExeName() const;
  bool HelpCommand(UINT command, ULONG_PTR data);
  AnsiString HelpFile;

  // Creates a form of class T and reads its form file (vcl/win32/Forms.h). The first form
  // created becomes the main form; closing it ends Run.
  template <class T>
  void CreateForm(T*& reference);
  TForm* MainForm() const { return FMainForm; }
  // The form that has the keyboard focus, or the main form.
  TForm* ActiveForm() const;
  // Ends Run's message loop.
  void Terminate();
  // The program's title: the file name of ExeName without its extension, unless set.
  AnsiString Title() const;
  void SetTitle(const AnsiString& value) { FTitle = value; }
  // An exception that escaped an event handler: OnException when assigned, else ShowException.
  // Called inside every window procedure, so no exception crosses it.
  void HandleException(const std::exception& error);
  void HandleUnknownException();
  TEvent<TObject*, const std::exception&> OnException;

  // Key preview and dialog navigation for one message; true when it was handled here.
  bool PreprocessMessage(MSG& msg);
  // Forms the application owns; a form removes itself when destroyed.
  void AddForm(TForm* form);
  void RemoveForm(TForm* form);
  // Destroys every form (Run does so when its loop ends).
  void DestroyForms();

 private:
  TForm* FMainForm = nullptr;
  std::vector<TForm*> FForms;
  AnsiString FTitle;
#endif

 protected:
  void SetTerminated(bool terminated) { FTerminated = terminated; }

 private:
  bool FTerminated = false;
};

// Always points at a valid application object (one is created before main runs).
extern TApplication* Application;
