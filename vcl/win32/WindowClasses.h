// Window classes of our own (forms, panels) and the one window procedure behind every control.
#pragma once

#include "winapi/winapi.h"

LRESULT CALLBACK ControlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registered on first use.
const char* FormWindowClass();
const char* PanelWindowClass();

// The common controls, loaded once.
void EnsureCommonControls();
