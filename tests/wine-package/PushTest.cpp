// A program built against the packages' exports creates a TTypomat and types into a real window.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "component/Typomat.h"
#include "package/PackageUnits.h"

#ifndef TYPOMAT_RECEIVER
#error "TYPOMAT_RECEIVER names the receiver program"
#endif

namespace {

// Wine maps the Unix root to drive Z:.
std::string WindowsPath(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return "Z:" + path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Receiver {
 public:
  explicit Receiver(const std::string& title) : title_(title) {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    log_ = std::string(folder) + "typomat-package-push-" + std::to_string(GetCurrentProcessId()) + ".log";
    std::string command = "\"" + WindowsPath(TYPOMAT_RECEIVER) + "\" --title \"" + title + "\" --log \"" + log_ + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
      ADD_FAILURE() << "cannot start " << command;
      return;
    }
    for (int i = 0; i < 600 && !window_; ++i) {
      window_ = FindWindowA(nullptr, title.c_str());
      if (!window_) Sleep(100);
    }
  }
  ~Receiver() {
    if (window_) PostMessageA(window_, WM_CLOSE, 0, 0);
    if (process_.hProcess) {
      if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    DeleteFileA(log_.c_str());
    DeleteFileA((log_ + ".text").c_str());
  }
  HWND Window() const { return window_; }
  // Waits (generously: Wine delivers typed keys slowly) until the text is the expected one.
  std::string WaitForText(const std::string& expected) const {
    std::string text;
    for (int i = 0; i < 600; ++i) {
      text = ReadFile(log_ + ".text");
      if (text == expected) break;
      Sleep(100);
    }
    return text;
  }

 private:
  std::string title_;
  std::string log_;
  PROCESS_INFORMATION process_ = {};
  HWND window_ = nullptr;
};

TEST(PackagePush, TTypomatFromThePackageTypesIntoTheReceiver) {
  Initialize();
  {
    Receiver receiver("Typomat package receiver");
    ASSERT_NE(receiver.Window(), nullptr) << "the receiver window did not appear";
    TTypomat* typomat = new TTypomat(nullptr);
    typomat->SetWindowTitle("Typomat package receiver");
    HWND target = typomat->Push("Hello, World!");
    EXPECT_EQ(target, receiver.Window());
    EXPECT_EQ(receiver.WaitForText("Hello, World!"), "Hello, World!");
    delete typomat;
  }
  Finalize();
}

}  // namespace
