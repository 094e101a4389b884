// PACKAGEINFO: what the package says about itself, and how the reader treats damaged bytes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/wine-package/PackageModule.h"
#include "tools/designer/PackageInfo.h"

namespace {

PackageInformation ReadPackageInfo() {
  HMODULE module = TypomatPackage();
  HRSRC found = FindResourceA(module, "PACKAGEINFO", RT_RCDATA);
  if (!found) throw std::runtime_error("no PACKAGEINFO");
  auto bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
  return ParsePackageInformation(bytes, SizeofResource(module, found));
}

TEST(PackageInfo, RequiresVcl40AndContainsTheEightUnitsInOrder) {
  PackageInformation info = ReadPackageInfo();
  EXPECT_EQ(info.flags & PackageInformation::DesignOnly, 0u);
  EXPECT_EQ(info.flags & PackageInformation::RunOnly, 0u);
  EXPECT_EQ(info.requiredPackages, std::vector<std::string>{"VCL40"});
  struct Expected {
    const char* name;
    bool weak;
  };
  const Expected units[] = {{"Sysinit", false}, {"Windows", true}, {"messages", true}, {"Commctrl", true},
                            {"Imm", true},      {"Winspool", true}, {"TTypomat", false}, {"Typomat", false}};
  ASSERT_EQ(info.containedUnits.size(), std::size(units));
  for (std::size_t i = 0; i < std::size(units); ++i) {
    EXPECT_EQ(info.containedUnits[i].name, units[i].name) << "unit " << i;
    EXPECT_EQ(info.containedUnits[i].weak, units[i].weak) << units[i].name;
  }
}

std::vector<unsigned char> Bytes(std::initializer_list<int> values) {
  std::vector<unsigned char> bytes;
  for (int v : values) bytes.push_back(static_cast<unsigned char>(v));
  return bytes;
}

// Signature, version 1, reserved, flags 0, then the lists.
std::vector<unsigned char> WithHeader(std::initializer_list<int> rest) {
  std::vector<unsigned char> bytes = Bytes({'T', 'P', 'K', 'I', 1, 0, 0, 0, 0, 0, 0, 0});
  for (int v : rest) bytes.push_back(static_cast<unsigned char>(v));
  return bytes;
}

TEST(PackageInfo, SmallestValidLayoutReads) {
  std::vector<unsigned char> bytes = WithHeader({1, 0, 0, 0, 'A', 0, 1, 0, 0, 0, 1, 'U', 0});
  PackageInformation info = ParsePackageInformation(bytes.data(), bytes.size());
  EXPECT_EQ(info.requiredPackages, std::vector<std::string>{"A"});
  ASSERT_EQ(info.containedUnits.size(), 1u);
  EXPECT_EQ(info.containedUnits[0].name, "U");
  EXPECT_TRUE(info.containedUnits[0].weak);
}

TEST(PackageInfo, DamagedBytesAreRefusedWithTheReason) {
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", {}, "signature"},
      {"wrong signature", Bytes({'X', 'P', 'K', 'I', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "signature"},
      {"other version", Bytes({'T', 'P', 'K', 'I', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "version 2"},
      {"no lists", WithHeader({}), "requires count"},
      {"name without NUL", WithHeader({1, 0, 0, 0, 'V', 'C', 'L'}), "NUL"},
      {"empty name", WithHeader({1, 0, 0, 0, 0}), "empty"},
      {"contains count missing", WithHeader({0, 0, 0, 0}), "contains count"},
      {"unit cut short", WithHeader({0, 0, 0, 0, 2, 0, 0, 0, 0, 'U', 0}), "unit flags"},
      {"huge count", WithHeader({0xFF, 0xFF, 0xFF, 0x7F}), "requires count"},
      {"trailing bytes", WithHeader({0, 0, 0, 0, 0, 0, 0, 0, 0}), "follow"},
  };
  for (const Case& c : cases) {
    try {
      ParsePackageInformation(c.bytes.data(), c.bytes.size());
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.what << ": " << error.what();
    }
  }
}

}  // namespace
