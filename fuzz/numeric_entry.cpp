// The numeric entry box's count of a typed text, against a reading of its own: the text must be
// a plain decimal number (after blanks), which strtod then reads.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "FuzzSupport.h"
#include "app/models/Dialogs/NumericEntryBox.h"

namespace {

int expectedCount(const std::string& typed) {
  static const std::regex kNumber(R"(^[ \t\r\n]*([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)[ \t\r\n]*$)");
  std::smatch m;
  if (!std::regex_match(typed, m, kNumber)) return 0;
  const std::string number = m[1].str();
  const double value = std::strtod(number.c_str(), nullptr);  // HUGE_VAL beyond a double
  if (!(value > 0)) return 0;
  if (value >= NumericEntryBox::kMaxCount) return NumericEntryBox::kMaxCount;
  return static_cast<int>(std::floor(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;  // the box holds one line; the regex need not read a book
  const std::string typed(reinterpret_cast<const char*>(data), size);
  const int count = NumericEntryBox::readCount(typed);
  fuzz::check(count >= 0 && count <= NumericEntryBox::kMaxCount, "count out of range: " + std::to_string(count));
  const int expected = expectedCount(typed);
  fuzz::check(count == expected, "\"" + typed.substr(0, 80) + "\" reads " + std::to_string(count) + ", strtod says " +
                                     std::to_string(expected));
  return 0;
}
