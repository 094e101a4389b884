// The PACKAGEINFO resource of a package: its flags, the packages it requires and the units it
// contains, in order. The layout is described in docs/package.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PackageUnit {
  std::string name;
  bool weak = false;
};

struct PackageInformation {
  static constexpr std::uint32_t DesignOnly = 1;
  static constexpr std::uint32_t RunOnly = 2;

  std::uint32_t flags = 0;
  std::vector<std::string> requiredPackages;
  std::vector<PackageUnit> containedUnits;
};

// Reads the resource's bytes; a malformed resource throws std::runtime_error saying what is wrong.
PackageInformation ParsePackageInformation(const unsigned char* data, std::size_t size);
