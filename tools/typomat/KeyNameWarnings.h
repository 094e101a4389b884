// Braces that hold what looks like a key name but is none ({ENTR}, {SPAC}): the notation types
// such a text letter by letter, which is seldom what the writer meant, so typomat warns before it
// types. And, under --classic, braces that the extended reading (the default) reads as one of its
// forms ({SPACE}, {U+20AC}, {SHIFT DOWN}): the classic reading types them as text, which is seldom
// what the writer meant either. The extended reading's forms are not warned of there: none of them
// is a text anyone writes in braces to type it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The brace tokens as written ("{ENTR 2}"), in their order, each once; sequence in the ANSI
// code page or UTF-8. The names of the extended reading count as key names.
std::vector<std::string> UnknownKeyNames(std::string_view sequence);

// One warning line (without "typomat: warning: ") for each brace token that the extended reading
// reads as one of its forms and the classic one as text, each token once, in their order.
std::vector<std::string> ReadingDifferences(std::string_view sequence);

}  // namespace cli
