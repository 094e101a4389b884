// The text typomat receives: its arguments and standard input.
#pragma once

#include <string>
#include <vector>

namespace cli {

struct Arguments {
  std::vector<std::string> values;  // without the program name
  std::string error;                // the command line could not be read
};

// As UTF-8: on Windows from the system's wide command line, on the host as the terminal passes
// them. main converts the texts it types to the ANSI code page.
Arguments ReadArguments(int argc, char** argv);

// Standard input whole, as bytes, with one final line break (LF or CR LF) dropped.
std::string ReadSequenceFromStdin();

}  // namespace cli
