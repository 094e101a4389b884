#include "tools/typomat/CommandLineText.h"

#include "tools/typomat/AnsiCodePage.h"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <windows.h>
#include <shellapi.h>
#endif

namespace cli {

#ifdef _WIN32

// The system's wide command line, so that both builds take their arguments as UTF-8 and
// convert them in one way.
Arguments ReadArguments(int, char**) {
  Arguments arguments;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    arguments.error = "cannot read the command line";
    return arguments;
  }
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  for (int i = 1; i < count; ++i)
    arguments.values.push_back(Utf16ToUtf8(reinterpret_cast<const char16_t*>(wide[i])));
  LocalFree(wide);
  return arguments;
}

#else

Arguments ReadArguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) arguments.values.emplace_back(argv[i]);
  return arguments;
}

#endif

std::string ReadStandardInput() {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);  // the line breaks are ours to read, CR LF included
#endif
  std::string text;
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) text.append(buffer, got);
  if (std::ferror(stdin)) {
    std::perror("typomat: standard input");
    std::exit(2);
  }
  if (!text.empty() && text.back() == '\n') {
    text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
  }
  return text;
}

std::string LineBreaksAsEnter(std::string_view text) {
  std::string sequence;
  sequence.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // the LF stands for both
    sequence += text[i] == '\n' ? '\r' : text[i];
  }
  return sequence;
}

}  // namespace cli
