// The one include for the Win32 services that Typomat uses.
// On Windows this is <windows.h>. Elsewhere it declares the same names, types and
// constants, and the host build links the simulated desktop (winapi/sim) that defines them,
// so the code above this layer is the same in both builds. A Windows program built with
// TYPOMAT_SIMULATED_DESKTOP (typomat --simulate in the Windows builds) takes the simulated
// desktop too; TYPOMAT_REAL_DESKTOP tells the code above which one it has.
#pragma once

#if defined(_WIN32) && !defined(TYPOMAT_SIMULATED_DESKTOP)
#define TYPOMAT_REAL_DESKTOP

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#else  // host build: declarations only, defined by winapi/sim

#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define TRUE 1
#define FALSE 0

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef std::uint32_t DWORD;
typedef std::uint32_t UINT;
typedef std::uint32_t ULONG;
typedef std::int32_t LONG;
typedef short SHORT;
typedef char CHAR;
typedef char16_t WCHAR;
typedef std::uintptr_t ULONG_PTR;
typedef std::intptr_t LPARAM;
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LRESULT;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef void* HANDLE;
typedef void* PVOID;
typedef BOOL* LPBOOL;

struct HWND__;
typedef HWND__* HWND;
struct HKL__;
typedef HKL__* HKL;  // a keyboard layout

typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);

struct POINT {
  LONG x;
  LONG y;
};

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};

// Key events
#define KEYEVENTF_EXTENDEDKEY 0x0001
#define KEYEVENTF_KEYUP 0x0002
#define KEYEVENTF_UNICODE 0x0004
#define KEYEVENTF_SCANCODE 0x0008
#define MAPVK_VK_TO_VSC 0
#define INPUT_KEYBOARD 1

// SendInput's keyboard input; the mouse and hardware kinds are not used.
struct KEYBDINPUT {
  WORD wVk;
  WORD wScan;  // with KEYEVENTF_UNICODE: the UTF-16 unit
  DWORD dwFlags;
  DWORD time;
  ULONG_PTR dwExtraInfo;
};

struct INPUT {
  DWORD type;
  union {
    KEYBDINPUT ki;
  };
};

// Virtual keys used by name
#define VK_CANCEL 0x03
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_NUMPAD0 0x60
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F24 0x87
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_PACKET 0xE7  // what the system reports for a key event of a Unicode packet

// System parameters
#define SPI_GETKEYBOARDSPEED 0x000A

// Process access rights
#define SYNCHRONIZE 0x00100000
#define PROCESS_QUERY_INFORMATION 0x0400
#define PROCESS_QUERY_LIMITED_INFORMATION 0x1000

// A process's integrity level, from its access token
#define TOKEN_QUERY 0x0008
typedef void* PSID;
struct SID_AND_ATTRIBUTES {
  PSID Sid;
  DWORD Attributes;
};
struct TOKEN_MANDATORY_LABEL {
  SID_AND_ATTRIBUTES Label;
};
enum TOKEN_INFORMATION_CLASS { TokenIntegrityLevel = 25 };

// Code pages and conversion flags
#define CP_ACP 0
#define CP_OEMCP 1
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_NO_BEST_FIT_CHARS 0x00000400

// Message handling
#define PM_REMOVE 0x0001
#define WM_QUIT 0x0012

// Window messages posted to a window (typing in the background)
#define WM_NULL 0x0000
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define SMTO_ABORTIFHUNG 0x0002
#define GWL_STYLE (-16)
#define WS_TABSTOP 0x00010000
#define WS_DISABLED 0x08000000
#define WS_VISIBLE 0x10000000
#define WS_CHILD 0x40000000
#define VK_LSHIFT 0xA0
#define VK_LCONTROL 0xA2
#define VK_LMENU 0xA4

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

struct GUITHREADINFO {
  DWORD cbSize;
  DWORD flags;
  HWND hwndActive;
  HWND hwndFocus;
  HWND hwndCapture;
  HWND hwndMenuOwner;
  HWND hwndMoveSize;
  HWND hwndCaret;
  RECT rcCaret;
};

// Wait results
#define WAIT_OBJECT_0 0
#define WAIT_TIMEOUT 258
#define WAIT_ABANDONED_0 0x80
#define WAIT_ABANDONED WAIT_ABANDONED_0
#define WAIT_FAILED 0xFFFFFFFF
#define INFINITE 0xFFFFFFFF

// Waiting for messages
#define QS_ALLINPUT 0x04FF
#define MWMO_INPUTAVAILABLE 0x0004

void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, ULONG_PTR dwExtraInfo);
UINT SendInput(UINT cInputs, INPUT* pInputs, int cbSize);
UINT MapVirtualKeyA(UINT uCode, UINT uMapType);
SHORT VkKeyScanA(CHAR ch);
DWORD OemKeyScan(WORD wOemChar);
SHORT GetAsyncKeyState(int vKey);
SHORT GetKeyState(int nVirtKey);  // bit 0x8000: down; bit 1: toggled (Caps Lock on)
HKL GetKeyboardLayout(DWORD idThread);  // 0: the calling thread
SHORT VkKeyScanExA(CHAR ch, HKL dwhkl);
UINT MapVirtualKeyExA(UINT uCode, UINT uMapType, HKL dwhkl);

HWND GetForegroundWindow();
BOOL IsWindow(HWND hWnd);
BOOL IsWindowVisible(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
BOOL SetForegroundWindow(HWND hWnd);
BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam);
int GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount);
int GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount);
int GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount);
int lstrlenA(LPCSTR lpString);

BOOL SystemParametersInfoA(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni);
DWORD WaitForInputIdle(HANDLE hProcess, DWORD dwMilliseconds);
DWORD GetTickCount();
void Sleep(DWORD dwMilliseconds);

DWORD CharUpperBuffA(LPSTR lpsz, DWORD cchLength);
DWORD CharUpperBuffW(LPWSTR lpsz, DWORD cchLength);
UINT GetACP();
UINT GetOEMCP();
int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar);
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar);

DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* lpdwProcessId);
HANDLE OpenProcess(DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwProcessId);
BOOL CloseHandle(HANDLE hObject);
DWORD GetCurrentProcessId();
HANDLE GetCurrentProcess();
BOOL OpenProcessToken(HANDLE ProcessHandle, DWORD DesiredAccess, HANDLE* TokenHandle);
BOOL GetTokenInformation(HANDLE TokenHandle, TOKEN_INFORMATION_CLASS TokenInformationClass, PVOID TokenInformation,
                         DWORD TokenInformationLength, DWORD* ReturnLength);
BYTE* GetSidSubAuthorityCount(PSID pSid);
DWORD* GetSidSubAuthority(PSID pSid, DWORD nSubAuthority);
DWORD GetCurrentThreadId();
BOOL GetGUIThreadInfo(DWORD idThread, GUITHREADINFO* pgui);
BOOL PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageTimeoutW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam, UINT fuFlags, UINT uTimeout,
                            ULONG_PTR* lpdwResult);
BOOL AttachThreadInput(DWORD idAttach, DWORD idAttachTo, BOOL fAttach);
BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam);
LONG GetWindowLongW(HWND hWnd, int nIndex);
BOOL GetKeyboardState(BYTE* lpKeyState);
BOOL SetKeyboardState(BYTE* lpKeyState);

HANDLE CreateEventA(PVOID lpEventAttributes, BOOL bManualReset, BOOL bInitialState, LPCSTR lpName);
BOOL SetEvent(HANDLE hEvent);
BOOL ResetEvent(HANDLE hEvent);
DWORD MsgWaitForMultipleObjectsEx(DWORD nCount, const HANDLE* pHandles, DWORD dwMilliseconds, DWORD dwWakeMask,
                                  DWORD dwFlags);
HANDLE CreateMutexA(PVOID lpMutexAttributes, BOOL bInitialOwner, LPCSTR lpName);
BOOL ReleaseMutex(HANDLE hMutex);
DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);

// The low-level keyboard hook and key translation, for recording what the user types.
#define WH_KEYBOARD_LL 13
#define HC_ACTION 0
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define LLKHF_EXTENDED 0x01
#define LLKHF_INJECTED 0x10
#define LLKHF_UP 0x80
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5

struct KBDLLHOOKSTRUCT {
  DWORD vkCode;
  DWORD scanCode;
  DWORD flags;
  DWORD time;
  ULONG_PTR dwExtraInfo;
};

struct HHOOK__;
typedef HHOOK__* HHOOK;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef LRESULT(CALLBACK* HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

HHOOK SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId);
BOOL UnhookWindowsHookEx(HHOOK hhk);
LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam);
HINSTANCE GetModuleHandleA(LPCSTR lpModuleName);
int ToUnicodeEx(UINT wVirtKey, UINT wScanCode, const BYTE* lpKeyState, LPWSTR pwszBuff, int cchBuff, UINT wFlags,
                HKL dwhkl);

BOOL PeekMessageA(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
void PostQuitMessage(int nExitCode);
BOOL TranslateMessage(const MSG* lpMsg);
LRESULT DispatchMessageA(const MSG* lpMsg);

#endif
