// The numeric entry box of the buy, sell and cargo-hold dialogs: how it is made, and how a
// typed text becomes a count.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "app/models/Dialogs/NumericEntryBox.h"
#include "app/models/GameConstant/GameConstant.h"
#include "support/RecordingStage.h"

namespace {

TEST(NumericEntryTest, ReadsTheFloorOfADecimalNumber) {
  // The fraction is cut off, never rounded: 12.7 gives 12 and 0.99 gives 0. Exponents are applied
  // first, so "3e2" is 300, and surrounding blanks are ignored.
  const std::pair<std::string, int> cases[] = {
      {"12.7", 12}, {"12", 12},   {"0", 0},       {"0.99", 0},  {"7.", 7},         {".5", 0},
      {"3e2", 300}, {"+5", 5},    {" 42 ", 42},   {"1E1", 10},  {"250000.5", 250000},
      {"999999999.9", 999999999},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(NumericEntryBox::readCount(text), count) << '"' << text << '"';
}

TEST(NumericEntryTest, EmptyNonNumbersAndNegativesReadZero) {
  // The whole text must be a number, so "12abc" gives 0 and not 12. Hexadecimal, "inf" and "nan"
  // are refused although strtod would take them. "-1e400" is huge but negative, so it reads 0
  // instead of being clamped.
  const std::string cases[] = {"",  "   ", "abc", "12abc", "1.2.3", "--3", "+-3", "-3", "-0.5", "-1e400",
                               "e5", ".",  "-",   "1e",    "0x1A",  "inf", "nan", "NaN", "infinity", "1,5", "１２"};
  for (const auto& text : cases) EXPECT_EQ(NumericEntryBox::readCount(text), 0) << '"' << text << '"';
}

TEST(NumericEntryTest, HugeInputsClampInsteadOfOverflowing) {
  const std::string fiveThousandDigits(5000, '9');
  const std::string cases[] = {"1e400", "1e10", "2147483648", "1000000000", fiveThousandDigits,
                               "1" + std::string(400, '0') + ".5"};
  // The failure message is cut to 20 characters because some cases are thousands of digits long.
  for (const auto& text : cases) EXPECT_EQ(NumericEntryBox::readCount(text), NumericEntryBox::kMaxCount) << text.substr(0, 20);
  // Vanishingly small and long, but not huge.
  EXPECT_EQ(NumericEntryBox::readCount("1e-400"), 0);
  // Length alone must not trigger the clamp: the first non-zero digit here is at decimal place
  // 5001, so the value is almost zero.
  EXPECT_EQ(NumericEntryBox::readCount("0." + std::string(5000, '0') + "1"), 0);
  // Two clamped counts still add up inside an int.
  EXPECT_GT(2LL * NumericEntryBox::kMaxCount, 0);
  // The doubling is done in long long so the check itself cannot overflow. It bounds kMaxCount by
  // 1073741823.
  EXPECT_LE(2LL * NumericEntryBox::kMaxCount, static_cast<long long>(std::numeric_limits<int>::max()));
}

TEST(NumericEntryTest, TheBoxIsAnEmptyNumericSendFieldOnTheSceneAtDialogLayer1) {
  auto stage = std::make_shared<test_support::RecordingStage>();
  auto box = NumericEntryBox::create(*stage, {360, 473});
  EXPECT_EQ(box->parent(), stage);
  EXPECT_EQ(box->zOrder(), GameConstant::DialogLayer1);
  // The position passed to create is used unchanged, while the size, layer and input settings come
  // from the box itself.
  EXPECT_EQ(box->position(), (platform::Vec2{360, 473}));
  EXPECT_EQ(box->size(), (platform::Size{100, 40}));
  EXPECT_EQ(box->inputMode(), platform::InputMode::Numeric);
  EXPECT_EQ(box->returnKey(), platform::ReturnKey::Send);
  EXPECT_EQ(box->placeholder(), "");
  EXPECT_EQ(box->text(), "");
  EXPECT_EQ(NumericEntryBox::readCount(box->text()), 0);
}

}  // namespace
