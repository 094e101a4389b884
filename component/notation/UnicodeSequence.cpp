// A sequence of any characters as the single-byte sequence the interpreter reads, with
// stand-ins for the characters beyond the code page (UnicodeText.h).
#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "component/notation/Interpreter.h"
#include "component/text/UnicodeText.h"
#include "vcl/SysUtils.h"
#include "winapi/winapi.h"

namespace Typomat {

namespace {

constexpr char kBeyondCodePage = 'a';  // what a character beyond the code page is to the notation

// Bytes that may stand in: not in the text, above ASCII (the notation reads none of them) and
// left as they are by upper-casing (key texts are upper-cased before they are sent).
std::vector<unsigned char> FreeBytes(const std::array<bool, 256>& used) {
  std::vector<unsigned char> free;
  for (int b = 0x80; b <= 0xFF; ++b) {
    if (used[static_cast<std::size_t>(b)]) continue;
    const AnsiString byte(static_cast<char>(b));
    if (AnsiUpperCase(byte) == byte) free.push_back(static_cast<unsigned char>(b));
  }
  return free;
}

// Gives the characters beyond the code page their stand-ins, stretch by stretch, and writes
// the sequence with its boundaries.
class StretchWriter {
 public:
  StretchWriter(WideSequence& out, std::vector<unsigned char> standIns, std::size_t capacity)
      : out_(out), standIns_(std::move(standIns)), capacity_(capacity) {
    out_.stretches.emplace_back();
  }

  // One token of the outermost level; false when it alone has more different characters than
  // a stretch holds (refusedAt names the first that does not fit).
  bool Token(std::u32string_view sequence, const std::vector<int>& bytes, std::size_t begin, std::size_t end) {
    if (!Fits(sequence, bytes, begin, end) && !current_.empty()) {
      out_.text += static_cast<char>(out_.boundary);
      current_.clear();
      out_.stretches.emplace_back();
    }
    for (std::size_t i = begin; i < end; ++i) {
      if (bytes[i] >= 0) {
        out_.text += static_cast<char>(bytes[i]);
        continue;
      }
      auto found = current_.find(sequence[i]);
      if (found == current_.end()) {
        if (current_.size() == capacity_) {
          out_.refusedAt = i + 1;
          return false;
        }
        const unsigned char byte = standIns_[current_.size()];
        found = current_.emplace(sequence[i], byte).first;
        out_.stretches.back().push_back(StretchCharacters{byte, sequence[i]});
      }
      out_.text += static_cast<char>(found->second);
    }
    return true;
  }

 private:
  bool Fits(std::u32string_view sequence, const std::vector<int>& bytes, std::size_t begin, std::size_t end) const {
    std::size_t added = 0;
    std::u32string seen;
    for (std::size_t i = begin; i < end; ++i) {
      if (bytes[i] >= 0 || current_.count(sequence[i]) || seen.find(sequence[i]) != std::u32string::npos) continue;
      seen += sequence[i];
      ++added;
    }
    return current_.size() + added <= capacity_;
  }

  WideSequence& out_;
  std::vector<unsigned char> standIns_;
  std::size_t capacity_;
  std::map<char32_t, unsigned char> current_;
};

// Each character's code-page byte (or -1), the skeleton whose tokens the scanner finds, the
// bytes the text uses and its different characters beyond the code page. Returns the position
// (from 1) of the first character beyond the code page when those are refused; 0 otherwise.
std::size_t SortCharacters(std::u32string_view sequence, bool beyondCodePage, std::vector<int>& bytes,
                           std::string& skeleton, std::array<bool, 256>& used, std::u32string& beyond) {
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    bytes[i] = CodePageByte(sequence[i]);
    if (bytes[i] >= 0) {
      skeleton[i] = static_cast<char>(bytes[i]);
      used[static_cast<std::size_t>(bytes[i])] = true;
    } else if (!beyondCodePage) {
      return i + 1;
    } else if (beyond.find(sequence[i]) == std::u32string::npos) {
      beyond += sequence[i];
    }
  }
  return 0;
}

}  // namespace

int CodePageByte(char32_t character) {
  if (character < 0x80) return static_cast<int>(character);
  if (character > 0xFFFF) return -1;  // no single-byte code page goes beyond the first plane
  const WCHAR unit = static_cast<WCHAR>(character);
  char byte = 0;
  BOOL usedDefault = FALSE;
  if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &unit, 1, &byte, 1, nullptr, &usedDefault) != 1 || usedDefault)
    return -1;
  return static_cast<unsigned char>(byte);
}

WideSequence ToSequence(std::u32string_view sequence, bool beyondCodePage, std::size_t maxStandIns) {
  WideSequence out;
  std::vector<int> bytes(sequence.size());
  std::string skeleton(sequence.size(), kBeyondCodePage);
  std::array<bool, 256> used{};
  std::u32string beyond;  // the different characters beyond the code page
  out.refusedAt = SortCharacters(sequence, beyondCodePage, bytes, skeleton, used, beyond);
  if (out.refusedAt != 0) return out;
  if (beyond.empty()) {
    out.text = AnsiString(std::move(skeleton));
    return out;
  }

  std::vector<unsigned char> free = FreeBytes(used);
  const std::size_t limit = maxStandIns == 0 ? free.size() : maxStandIns;
  std::size_t capacity = std::min(free.size(), limit);
  if (beyond.size() > capacity && !free.empty()) {
    // More than one stretch: the first free byte marks their boundaries.
    out.boundary = free.front();
    free.erase(free.begin());
    capacity = std::min(free.size(), limit);
  }
  std::string text;
  text.reserve(sequence.size() + 16);
  out.text = AnsiString(std::move(text));
  StretchWriter writer(out, std::move(free), capacity);
  // The only places where a stretch boundary may stand, since there no group or brace is open.
  const std::vector<std::size_t> starts = OutermostTokenStarts(skeleton);
  for (std::size_t t = 0; t < starts.size(); ++t) {
    const std::size_t end = t + 1 < starts.size() ? starts[t + 1] : sequence.size();
    if (!writer.Token(sequence, bytes, starts[t], end)) {
      out.text = AnsiString();
      out.stretches.clear();
      return out;
    }
  }
  return out;
}

}  // namespace Typomat
