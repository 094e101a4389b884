#include "tools/designer/PackageInfo.h"

#include <cstring>
#include <stdexcept>

namespace {

constexpr char signature[4] = {'T', 'P', 'K', 'I'};
constexpr std::uint16_t version = 1;
constexpr std::uint8_t unitWeak = 1;
// No real package lists more; a larger count means a damaged resource.
constexpr std::uint32_t maxNames = 4096;

class Reader {
 public:
  Reader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

  const unsigned char* Take(std::size_t count, const char* what) {
    if (size_ - at_ < count) Fail(std::string("it ends inside ") + what);
    const unsigned char* start = data_ + at_;
    at_ += count;
    return start;
  }
  std::uint8_t Byte(const char* what) { return *Take(1, what); }
  std::uint16_t Word(const char* what) {
    const unsigned char* p = Take(2, what);
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
  }
  std::uint32_t Long(const char* what) {
    const unsigned char* p = Take(4, what);
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
  }
  std::uint32_t Count(const char* what) {
    std::uint32_t count = Long(what);
    if (count > maxNames) Fail(std::string("its ") + what + " is " + std::to_string(count));
    return count;
  }
  std::string Name(const char* what) {
    const void* end = std::memchr(data_ + at_, 0, size_ - at_);
    if (!end) Fail(std::string("a ") + what + " has no terminating NUL");
    std::string name(reinterpret_cast<const char*>(data_ + at_));
    at_ += name.size() + 1;
    if (name.empty()) Fail(std::string("a ") + what + " is empty");
    return name;
  }
  bool AtEnd() const { return at_ == size_; }
  [[noreturn]] static void Fail(const std::string& why) {
    throw std::runtime_error("malformed PACKAGEINFO: " + why);
  }

 private:
  const unsigned char* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace

PackageInformation ParsePackageInformation(const unsigned char* data, std::size_t size) {
  Reader reader(data, size);
  if (std::memcmp(reader.Take(4, "the signature"), signature, 4) != 0) Reader::Fail("wrong signature");
  if (std::uint16_t got = reader.Word("the version"); got != version) {
    Reader::Fail("unknown version " + std::to_string(got));
  }
  reader.Word("the reserved word");
  PackageInformation info;
  info.flags = reader.Long("the flags");
  for (std::uint32_t n = reader.Count("requires count"); n > 0; --n) {
    info.requiredPackages.push_back(reader.Name("required package"));
  }
  for (std::uint32_t n = reader.Count("contains count"); n > 0; --n) {
    PackageUnit unit;
    unit.weak = (reader.Byte("unit flags") & unitWeak) != 0;
    unit.name = reader.Name("unit name");
    info.containedUnits.push_back(std::move(unit));
  }
  if (!reader.AtEnd()) Reader::Fail("bytes follow the contains list");
  return info;
}
