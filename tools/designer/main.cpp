// typomat-designer [--list] PACKAGE
//
// A small form-designer host: loads the package, runs its Initialize, installs the registration
// handler, calls the Register routine of each contained unit that has one and shows the palette.
// With --list it prints each registration as "<page> <class>", then "requires: " and
// "contains: " with the package's lists, comma-separated in order, and exits 0.
// A package that cannot be loaded (the framework's VCL40.bpl too), or that registers nothing
// because it has no Register, is an error: a message on standard error and exit code 1.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "tools/designer/FrameworkPackage.h"
#include "tools/designer/LoadedPackage.h"
#include "tools/designer/PaletteWindow.h"
#include "tools/designer/Registrations.h"

namespace {

template <class List, class NameOf>
std::string Joined(const List& list, NameOf nameOf) {
  std::string text;
  for (const auto& item : list) {
    if (!text.empty()) text += ",";
    text += nameOf(item);
  }
  return text;
}

void PrintList(const LoadedPackage& package, const std::vector<Registration>& registrations) {
  for (const Registration& r : registrations) std::printf("%s %s\n", r.page.c_str(), r.className.c_str());
  const PackageInformation& info = package.Information();
  std::printf("requires: %s\n", Joined(info.requiredPackages, [](const std::string& s) { return s; }).c_str());
  std::printf("contains: %s\n", Joined(info.containedUnits, [](const PackageUnit& u) { return u.name; }).c_str());
  std::fflush(stdout);
}

std::string FileName(const std::string& path) {
  std::size_t slash = path.find_last_of("\\/:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

int Run(bool list, const std::string& path) {
  const FrameworkPackage framework;  // first: the package requires it
  LoadedPackage package(path);
  std::vector<LoadedPackage::Routine> routines = package.RegisterRoutines();
  if (routines.empty()) throw std::runtime_error(path + " has no Register routine in any of its units");
  package.Initialize();
  std::vector<Registration> registrations;
  {
    RegistrationCollector collector(framework);
    for (LoadedPackage::Routine routine : routines) routine();
    registrations = collector.Registrations();
  }
  if (list) {
    PrintList(package, registrations);
  } else {
    ShowPalette(package.Module(), FileName(path), registrations);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool list = false;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--list" && !list) {
      list = true;
    } else if (path.empty() && !argument.empty() && argument[0] != '-') {
      path = argument;
    } else {
      path.clear();
      break;
    }
  }
  if (path.empty()) {
    std::fprintf(stderr, "usage: typomat-designer [--list] PACKAGE\n");
    return 1;
  }
  try {
    return Run(list, path);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "typomat-designer: %s\n", error.what());
    return 1;
  }
}
