#include "tools/typomat/CommandLineText.h"

#include "tools/typomat/CodePage1252.h"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "winapi/winapi.h"
#include <shellapi.h>
#endif

namespace cli {

#ifdef _WIN32

// The system's wide command line as UTF-8, so that both builds convert the texts they type in
// one way (a lone surrogate, which no code page has, comes out as bytes that are refused as
// not UTF-8).
Arguments ReadArguments(int, char**) {
  Arguments arguments;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    arguments.error = "cannot read the command line";
    return arguments;
  }
  for (int i = 1; i < count; ++i) {
    std::string value;
    for (const wchar_t* at = wide[i]; *at; ++at) {
      char32_t character = static_cast<char16_t>(*at);
      if (character >= 0xD800 && character <= 0xDBFF && at[1] >= 0xDC00 && at[1] <= 0xDFFF) {
        character = 0x10000 + ((character - 0xD800) << 10) + (static_cast<char16_t>(at[1]) - 0xDC00);
        ++at;
      }
      AppendUtf8(value, character);
    }
    arguments.values.push_back(std::move(value));
  }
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

std::string ReadSequenceFromStdin() {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);  // the line break is ours to drop, CR LF included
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

}  // namespace cli
