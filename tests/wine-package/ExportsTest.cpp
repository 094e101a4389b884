// The package exports exactly its load entries, its units' entries and counters, Register and
// the TTypomat class; keystroke output and the interpreter stay inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/wine-package/PackageModule.h"

namespace {

// The names in the module's PE export directory; every export must have a name.
std::set<std::string> ExportNames(HMODULE module) {
  auto base = reinterpret_cast<const BYTE*>(module);
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (entry.VirtualAddress == 0) return {};
  auto directory = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  EXPECT_EQ(directory->NumberOfFunctions, directory->NumberOfNames) << "an export without a name";
  auto names = reinterpret_cast<const DWORD*>(base + directory->AddressOfNames);
  std::set<std::string> result;
  for (DWORD i = 0; i < directory->NumberOfNames; ++i) {
    result.insert(reinterpret_cast<const char*>(base + names[i]));
  }
  return result;
}

TEST(PackageExports, AreExactlyTheAllowedOnes) {
  const std::set<std::string> allowed = {
      "Initialize",
      "Finalize",
      "_ZN8Ttypomat14InitializationEv",
      "_ZN8Ttypomat12FinalizationEv",
      "_ZN8Ttypomat11InitCounterE",
      "_ZN7Typomat14InitializationEv",
      "_ZN7Typomat12FinalizationEv",
      "_ZN7Typomat11InitCounterE",
      "_ZN7Typomat8RegisterEv",
      "_ZN8TTypomatC1EP10TComponent",
      "_ZN8TTypomatC2EP10TComponent",
      "_ZN8TTypomatD0Ev",
      "_ZN8TTypomatD1Ev",
      "_ZN8TTypomatD2Ev",
      "_ZN8TTypomat4PushE10AnsiString",
      "_ZN8TTypomat4PushEv",
      "_ZN8TTypomat10PushMethodE10AnsiString",
      "_ZN8TTypomat8PushUtf8ESt17basic_string_viewIcSt11char_traitsIcEE",
      "_ZN8TTypomat11PushUnicodeESt17basic_string_viewIDsSt11char_traitsIDsEE",
      "_ZN8TTypomat8PushTextESt17basic_string_viewIDsSt11char_traitsIDsEE",
      "_ZN8TTypomat12PushTextUtf8ESt17basic_string_viewIcSt11char_traitsIcEE",
      "_ZN8TTypomat7SetKeysE10AnsiString",
      "_ZN8TTypomat10DoKeyDelayEv",
      "_ZN8TTypomat15FindWindowTitleEv",
      "_ZN8TTypomat16HandleOnKeyEventER10AnsiStringR11TShiftState",
      "_ZTV8TTypomat",
      "_ZTI8TTypomat",
      "_ZTS8TTypomat",
  };
  std::set<std::string> exported = ExportNames(TypomatPackage());
  std::vector<std::string> unexpected, missing;
  std::set_difference(exported.begin(), exported.end(), allowed.begin(), allowed.end(), std::back_inserter(unexpected));
  std::set_difference(allowed.begin(), allowed.end(), exported.begin(), exported.end(), std::back_inserter(missing));
  EXPECT_TRUE(unexpected.empty()) << "unexpected export " << (unexpected.empty() ? "" : unexpected.front())
                                  << " and " << (unexpected.empty() ? 0 : unexpected.size() - 1) << " more";
  EXPECT_TRUE(missing.empty()) << "missing export " << (missing.empty() ? "" : missing.front());
}

TEST(PackageExports, FrameworkPackageExportsWhatThePackageImports) {
  std::set<std::string> exported = ExportNames(FrameworkPackage());
  for (const char* name : {"_Z11PackageLoadPK16PackageInfoTable", "_Z13PackageUnloadPK16PackageInfoTable",
                           "_Z18RegisterComponentsRK10AnsiStringPKPK10TClassInfoi",
                           "_ZN5Vcl406System14InitializationEv", "_ZN5Vcl408Printers12FinalizationEv"}) {
    EXPECT_TRUE(exported.count(name)) << name;
  }
}

}  // namespace
