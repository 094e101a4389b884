// A process's integrity level, read from its access token: the system drops input sent to a
// program of a higher level than the sender's (an elevated program) without saying so.
#include "component/guard/ProcessRights.h"
#include "winapi/winapi.h"

namespace Typomat {
namespace {

// 0 when it cannot be read.
DWORD IntegrityOf(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return 0;
  alignas(8) BYTE buffer[64] = {};
  DWORD needed = 0;
  DWORD level = 0;
  if (GetTokenInformation(token, TokenIntegrityLevel, buffer, sizeof buffer, &needed)) {
    const PSID sid = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(buffer)->Label.Sid;
    const BYTE count = *GetSidSubAuthorityCount(sid);
    if (count > 0) level = *GetSidSubAuthority(sid, count - 1u);
  }
  CloseHandle(token);
  return level;
}

}  // namespace

bool RunsWithHigherRights(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) return false;
  const DWORD theirs = IntegrityOf(process);
  CloseHandle(process);
  const DWORD ours = IntegrityOf(GetCurrentProcess());
  return theirs != 0 && ours != 0 && theirs > ours;
}

}  // namespace Typomat
