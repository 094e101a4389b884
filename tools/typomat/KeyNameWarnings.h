// Braces that hold what looks like a key name but is none ({ENTR}, {SPACE}): the notation
// types such a text letter by letter, which is seldom what the writer meant, so typomat warns
// before it types.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The brace tokens as written ("{ENTR 2}"), in their order, each once; sequence in the ANSI
// code page.
std::vector<std::string> UnknownKeyNames(std::string_view sequence);

}  // namespace cli
