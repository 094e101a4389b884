// The module's entry routine. Start-up and shut-down belong to Initialize and Finalize, which the
// loader calls with the unit table; Windows' notifications need nothing.
#include "winapi/winapi.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
