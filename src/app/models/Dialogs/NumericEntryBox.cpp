#include "app/models/Dialogs/NumericEntryBox.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "app/models/GameConstant/GameConstant.h"
#include "app/scenes/Stage.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Only what the numeric keyboard can type; keeps "inf", "nan" and hex out of the parser.
bool hasOnlyNumberCharacters(std::string_view s) {
  for (char c : s) {
    const bool digit = c >= '0' && c <= '9';
    if (!digit && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return false;
  }
  return true;
}

// For a number beyond a double: whether it is huge (rather than vanishingly small). strtod
// saturates to HUGE_VAL on overflow and gives less than 1 on underflow.
bool isHuge(std::string_view number) { return std::fabs(std::strtod(std::string(number).c_str(), nullptr)) >= 1; }

}  // namespace

platform::EditBox::Ptr NumericEntryBox::create(Stage& stage, platform::Vec2 screenPos) {
  auto box = platform::EditBox::create(kSize, kBackground);
  box->setInputMode(platform::InputMode::Numeric);
  box->setReturnKey(platform::ReturnKey::Send);
  box->setPlaceholder("");
  box->setPosition(screenPos);
  stage.addChild(box, GameConstant::DialogLayer1);
  return box;
}

int NumericEntryBox::readCount(std::string_view text) {
  std::string_view s = trimmed(text);
  if (s.empty() || !hasOnlyNumberCharacters(s)) return 0;
  const bool negative = s.front() == '-';
  if (s.front() == '+') {
    s.remove_prefix(1);  // from_chars takes no plus sign
    if (s.empty() || s.front() == '-' || s.front() == '+') return 0;
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (end != s.data() + s.size()) return 0;  // trailing characters: not one number
  if (ec == std::errc::result_out_of_range) {
    // "1e400", thousands of digits, or "1e-400".
    return !negative && isHuge(s) ? kMaxCount : 0;
  }
  if (ec != std::errc{}) return 0;
  if (!(value > 0)) return 0;  // zero, negative
  if (value >= kMaxCount) return kMaxCount;
  return static_cast<int>(std::floor(value));
}
