// The text typomat receives: its arguments and standard input, in the component's code page.
#pragma once

#include <string>
#include <vector>

namespace cli {

struct Arguments {
  std::vector<std::string> values;  // without the program name
  std::string error;                // an argument that cannot be typed, with its position
};

// Windows build: read from the system's wide command line and converted to the ANSI code page,
// refusing a character it lacks (the system's own conversion would put "?" in its place).
// Host build: as the terminal passes them (UTF-8); main converts the texts it types.
Arguments ReadArguments(int argc, char** argv);

// Standard input whole, as bytes, with one final line break (LF or CR LF) dropped.
std::string ReadSequenceFromStdin();

}  // namespace cli
