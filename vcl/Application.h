// TApplication: the program's message loop services. This portable half holds what the
// component needs everywhere (ProcessMessages, Terminated); the Windows-only half (Initialize,
// CreateForm, Run, ShowException, MessageBox, ExeName, HelpFile, HelpCommand) lives in
// vcl/win32/.
#pragma once

#include <exception>

#include "vcl/AnsiString.h"
#include "winapi/winapi.h"

class TApplication {
 public:
  TApplication() = default;
  virtual ~TApplication() = default;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Handles every message waiting in this thread's queue. A WM_QUIT stops it and marks the
  // application terminated (the message is not dispatched).
  void ProcessMessages();
  bool Terminated() const { return terminated_; }

#ifdef _WIN32
  // The Windows half: defined in vcl/win32/, which may add further members here (CreateForm).
  void Initialize();
  void Run();
  void ShowException(const std::exception& error);
  int MessageBox(const char* text, const char* caption, UINT flags);
  AnsiString ExeName() const;
  bool HelpCommand(UINT command, ULONG_PTR data);
  AnsiString HelpFile;
#endif

 protected:
  void SetTerminated(bool terminated) { terminated_ = terminated; }

 private:
  bool terminated_ = false;
};

// Always points at a valid application object (one is created before main runs).
extern TApplication* Application;
