// typomat.exe --simulate: runs typomat-simulated.exe, which the Windows build makes from the same
// sources on the simulated desktop, with this command line.
#include <cstdio>
#include <string>
#include <utility>

#include "tools/typomat/ExitStatus.h"
#include "tools/typomat/Runs.h"
#include "winapi/winapi.h"

namespace cli {

namespace {

constexpr wchar_t ProgramName[] = L"typomat-simulated.exe";

std::wstring ProgramBesideThisOne() {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  const std::size_t folderEnd = path.find_last_of(L"\\/");
  return path.substr(0, folderEnd == std::wstring::npos ? 0 : folderEnd + 1) + ProgramName;
}

// The command line after the program's name, as the system's parser finds that name: quoted up
// to the next quote, or else up to the first blank.
std::wstring ArgumentsAsWritten() {
  const wchar_t* at = GetCommandLineW();
  if (*at == L'"') {
    for (++at; *at && *at != L'"'; ++at) {
    }
    if (*at) ++at;
  } else {
    while (*at && *at != L' ' && *at != L'\t') ++at;
  }
  return at;
}

// An inheritable copy of a standard handle, so the program writes where this one would.
HANDLE InheritableStandardHandle(DWORD which) {
  HANDLE own = GetStdHandle(which);
  HANDLE copy = nullptr;
  if (own == nullptr || own == INVALID_HANDLE_VALUE ||
      !DuplicateHandle(GetCurrentProcess(), own, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS))
    return own;
  return copy;
}

void CloseCopies(const STARTUPINFOW& startup) {
  const std::pair<HANDLE, DWORD> handles[] = {
      {startup.hStdInput, STD_INPUT_HANDLE}, {startup.hStdOutput, STD_OUTPUT_HANDLE}, {startup.hStdError, STD_ERROR_HANDLE}};
  for (const auto& [handle, which] : handles)
    if (handle != GetStdHandle(which)) CloseHandle(handle);
}

// Ctrl+C and the like reach the program too, which shares the console: it releases its keys
// and ends with its status, which this process then passes on.
BOOL WINAPI LeaveInterruptsToTheProgram(DWORD) { return TRUE; }

}  // namespace

int RunSimulatedDesktopProgram() {
  const std::wstring program = ProgramBesideThisOne();
  std::wstring commandLine = L"\"" + program + L"\"" + ArgumentsAsWritten();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = InheritableStandardHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = InheritableStandardHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = InheritableStandardHandle(STD_ERROR_HANDLE);
  SetConsoleCtrlHandler(LeaveInterruptsToTheProgram, TRUE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    const DWORD error = GetLastError();
    CloseCopies(startup);
    std::fprintf(stderr, "typomat: --simulate needs typomat-simulated.exe beside typomat.exe (it cannot be started: "
                 "error %lu)\n", static_cast<unsigned long>(error));
    return ExitInternal;
  }
  CloseCopies(startup);
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = ExitInternal;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}

}  // namespace cli
