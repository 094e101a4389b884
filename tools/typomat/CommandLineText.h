// The text typomat receives: its arguments and standard input, both UTF-8 in both builds.
#pragma once

#include <string>
#include <string_view>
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
std::string ReadStandardInput();

// A text read from standard input as a sequence: every line break, LF or CR LF, becomes one CR,
// which types the Enter key in every mode, after a modifier and inside braces too (where "~"
// would not), as a user who wrote the text line by line means it. A lone LF would otherwise
// type as the key of code 0x0A, Ctrl+Enter, which sends the message in many mail and chat
// programs.
std::string LineBreaksAsEnter(std::string_view text);

}  // namespace cli
