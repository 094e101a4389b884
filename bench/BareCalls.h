// Plain text typed by the bare Win32 calls that the component makes for it, with no
// component in between: the floor against which the component's own overhead is measured.
#pragma once

#include <string>

#include "component/Typomat.h"

namespace bench {

// For each character, as the component does with tracking on and no key delay: the OnKey
// report, the key lookup and the OEM lookup, then the key tap with the Shift the character
// needs around it, each key event after a look at the target (is it a window, is it in
// front). The text must be ASCII characters without a meaning in the notation, and the
// target in front.
void TypeWithBareCalls(const std::string& text, const TKeyEvent& onKey);

// The benchmarks' texts.
std::string Repeated(const std::string& piece, std::size_t size);
std::string PlainText(std::size_t size);
std::string NestedGroups(std::size_t size);  // each level holds a modifier over two characters

}  // namespace bench
