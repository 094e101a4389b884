// The handshake that ends a wait for keys that may still be on their way: once a program that
// sent keys has ended, every key it sent waits in the queue of the thread it went to; a thread
// paints only once no input waits in its queue, so a window painted afresh has taken them all.
#pragma once

#include <initializer_list>

#include "tests/wine-support/WaitUntil.h"
#include "winapi/winapi.h"

// Marks each window (null ones left out) for painting and waits until each has painted, handling
// the calling thread's messages meanwhile (its own windows may be among them). True when every
// window has painted, or is gone, within the bound.
bool InputTaken(std::initializer_list<HWND> windows, milliseconds bound);
