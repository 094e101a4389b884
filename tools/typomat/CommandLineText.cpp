#include "tools/typomat/CommandLineText.h"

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

namespace {

// One wide text in the ANSI code page; false when a character has no exact equivalent there.
bool ToAnsi(const wchar_t* text, int length, std::string& out) {
  out.clear();
  if (length == 0) return true;
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text, length, nullptr, 0, nullptr, &usedDefault);
  if (size <= 0 || usedDefault) return false;
  out.resize(static_cast<std::size_t>(size));
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text, length, out.data(), size, nullptr, &usedDefault);
  return !usedDefault;
}

}  // namespace

Arguments ReadArguments(int, char**) {
  Arguments arguments;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    arguments.error = "cannot read the command line";
    return arguments;
  }
  for (int i = 1; i < count && arguments.error.empty(); ++i) {
    std::string value;
    const int length = static_cast<int>(wcslen(wide[i]));
    if (!ToAnsi(wide[i], length, value)) {
      // Find the first character that does not convert, for the message.
      int position = 1;
      std::string one;
      for (int at = 0; at < length; ++at, ++position) {
        const int units = (wide[i][at] >= 0xD800 && wide[i][at] <= 0xDBFF && at + 1 < length) ? 2 : 1;
        if (!ToAnsi(wide[i] + at, units, one)) break;
        at += units - 1;
      }
      char reason[120];
      std::snprintf(reason, sizeof reason, "argument %d: character %d is not in the ANSI code page", i, position);
      arguments.error = reason;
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
