// The simulated processes as the program can open them: a handle per process id, its access
// token, and the integrity level that token carries. The program under test is a process of its
// own, which owns no window of the desktop.
#include <cstdint>

#include "winapi/sim/DesktopState.h"

using sim::detail::State;

namespace {

constexpr std::uintptr_t kProcessTag = 0x7E000000u;
constexpr std::uintptr_t kTokenTag = 0x7D000000u;
constexpr std::uintptr_t kTagMask = 0xFF000000u;
constexpr DWORD kOwnProcessId = 0x7FFF;
const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(~std::uintptr_t(0));

HANDLE Tagged(std::uintptr_t tag, DWORD processId) { return reinterpret_cast<HANDLE>(tag | processId); }

bool HasTag(HANDLE handle, std::uintptr_t tag) {
  return (reinterpret_cast<std::uintptr_t>(handle) & kTagMask) == tag;
}

DWORD ProcessOf(HANDLE handle) { return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(handle) & ~kTagMask); }

// The token's integrity label as the system lays it out: a label, then its SID, whose last
// sub-authority is the level.
struct IntegritySid {
  BYTE revision = 1;
  BYTE subAuthorityCount = 1;
  BYTE authority[6] = {0, 0, 0, 0, 0, 16};
  DWORD level = 0;
};

struct IntegrityLabel {
  TOKEN_MANDATORY_LABEL label;
  IntegritySid sid;
};

}  // namespace

namespace sim {

void SetProcessIntegrity(DWORD processId, DWORD level) { State().integrity[processId] = level; }

void SetOwnIntegrity(DWORD level) { State().ownIntegrity = level; }

namespace detail {

bool IsOpenedProcess(HANDLE handle) { return HasTag(handle, kProcessTag); }

DWORD IntegrityOfProcess(DWORD processId) {
  if (processId == kOwnProcessId) return State().ownIntegrity;
  const auto found = State().integrity.find(processId);
  return found == State().integrity.end() ? 0x2000 : found->second;
}

}  // namespace detail
}  // namespace sim

HANDLE OpenProcess(DWORD, BOOL, DWORD dwProcessId) {
  return dwProcessId == 0 ? nullptr : Tagged(kProcessTag, dwProcessId);
}

BOOL CloseHandle(HANDLE hObject) {
  sim::detail::CloseMutexHandle(hObject);
  return TRUE;
}

DWORD GetCurrentProcessId() { return kOwnProcessId; }

HANDLE GetCurrentProcess() { return kCurrentProcess; }

BOOL OpenProcessToken(HANDLE ProcessHandle, DWORD, HANDLE* TokenHandle) {
  DWORD process = 0;
  if (ProcessHandle == kCurrentProcess)
    process = kOwnProcessId;
  else if (HasTag(ProcessHandle, kProcessTag))
    process = ProcessOf(ProcessHandle);
  if (process == 0 || TokenHandle == nullptr) return FALSE;
  *TokenHandle = Tagged(kTokenTag, process);
  return TRUE;
}

BOOL GetTokenInformation(HANDLE TokenHandle, TOKEN_INFORMATION_CLASS TokenInformationClass, PVOID TokenInformation,
                         DWORD TokenInformationLength, DWORD* ReturnLength) {
  if (!HasTag(TokenHandle, kTokenTag) || TokenInformationClass != TokenIntegrityLevel) return FALSE;
  if (ReturnLength != nullptr) *ReturnLength = sizeof(IntegrityLabel);
  if (TokenInformation == nullptr || TokenInformationLength < sizeof(IntegrityLabel)) return FALSE;
  auto* out = static_cast<IntegrityLabel*>(TokenInformation);
  *out = IntegrityLabel{};
  out->sid.level = sim::detail::IntegrityOfProcess(ProcessOf(TokenHandle));
  out->label.Label.Sid = &out->sid;
  return TRUE;
}

BYTE* GetSidSubAuthorityCount(PSID pSid) { return &static_cast<IntegritySid*>(pSid)->subAuthorityCount; }

DWORD* GetSidSubAuthority(PSID pSid, DWORD) { return &static_cast<IntegritySid*>(pSid)->level; }
