// Cash, the deposit, the payment rule, the affordable count, the vouchers and the two formats.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "app/models/MyApi/MyApi.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/PlayerMoney/PlayerCunkuanType.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/PlayerMoney/PlayerTotalMoney.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"

namespace {

// Sets the two amounts and leaves the deposit's kind alone. Tests that depend on the kind set it
// themselves.
void setMoney(double cash, double deposit) {
  PlayerMoney::setPlayerMoney(cash);
  PlayerCunkuan::setPlayerCunkuan(deposit);
}

// Nothing is set up here: the test reads the statics as the process starts them. It holds only
// while no earlier test in the same process has moved the money, so it stays first.
TEST(MoneyTest, StartsWith5000CashAndNothingElse) {
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 5000);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 0);
  EXPECT_TRUE(PlayerCunkuanType::isType_No_cunkuan());
  EXPECT_EQ(VeskJiangquan::get(), 0);
}

TEST(MoneyTest, PaymentsTakeCashFirstThenTheDeposit) {
  struct Case {
    double pay;
    bool paid;
    double cash, deposit;
  };
  // Every case starts from 3000 cash and 10000 deposit. Paying 5000 takes all 3000 cash and 2000
  // of the deposit, leaving 8000. Paying 13000 empties both, and 13001 is refused with neither
  // amount touched. Paying 0 succeeds.
  const Case cases[] = {
      {3000, true, 0, 10000}, {5000, true, 0, 8000}, {13000, true, 0, 0}, {13001, false, 3000, 10000}, {0, true, 3000, 10000},
  };
  for (const auto& c : cases) {
    setMoney(3000, 10000);
    PlayerCunkuanType::setType_Gupiao();
    EXPECT_EQ(PlayerTotalMoney::minusPlayerTotalMoney(c.pay), c.paid) << c.pay;
    EXPECT_EQ(PlayerMoney::getPlayerMoney(), c.cash) << c.pay;
    EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), c.deposit) << c.pay;
    EXPECT_TRUE(PlayerCunkuanType::isType_Gupiao()) << "a payment never changes the kind";
  }
}

TEST(MoneyTest, DecrementsBelowZeroAreIgnoredAsAWhole) {
  setMoney(100, 50);
  // One unit too many is refused outright, not cut down to what is there. Taking exactly the full
  // amount, as below, is allowed and leaves 0.
  PlayerMoney::minusPlayerMoney(101);
  PlayerCunkuan::minusPlayerCunkuan(51);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 100);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 50);
  PlayerMoney::minusPlayerMoney(100);
  PlayerCunkuan::minusPlayerCunkuan(50);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 0);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 0);
}

TEST(MoneyTest, AffordableCountFloorsThePriceAndTheQuotient) {
  // Cash and deposit count together, so 1000 is available.
  setMoney(400, 600);
  EXPECT_EQ(PlayerTotalMoney::getMaxAffordNum(0.0), 0);
  EXPECT_EQ(PlayerTotalMoney::getMaxAffordNum(300.0), 3);
  // The price is floored first: 1000 / 250 gives 4, while 1000 / 250.7 would give only 3.
  EXPECT_EQ(PlayerTotalMoney::getMaxAffordNum(250.7), 4);
  EXPECT_EQ(PlayerTotalMoney::getMaxAffordNum(1000.0), 1);
  EXPECT_EQ(PlayerTotalMoney::getMaxAffordNum(1001.0), 0);
  EXPECT_EQ(PlayerTotalMoney::getMaxAffordNum(0.5), 0) << "a price rounded down to 0";
  EXPECT_EQ(PlayerTotalMoney::getMaxAffordNum(-10.0), 0);
  // NaN compares false with everything, so a test for a price of 0 or less does not catch it by
  // itself.
  EXPECT_EQ(PlayerTotalMoney::getMaxAffordNum(std::nan("")), 0);
  // Text may have spaces around it and a fraction, which is floored like a number's. Text that is
  // not a number as a whole gives 0, so "30x" is not read as 30.
  for (const char* text : {"300", " 300 ", "300.9"}) EXPECT_EQ(PlayerTotalMoney::getMaxAffordNum(text), 3) << text;
  for (const char* text : {"", "abc", "30x", "--1"}) EXPECT_EQ(PlayerTotalMoney::getMaxAffordNum(text), 0) << text;
  EXPECT_FALSE(PlayerTotalMoney::canAffordNum(0.0, 1));
  // Zero units are affordable at a valid price, whereas a price of 0 affords not even one unit.
  EXPECT_TRUE(PlayerTotalMoney::canAffordNum(300.0, 0));
  EXPECT_TRUE(PlayerTotalMoney::canAffordNum(300.0, 3));
  EXPECT_FALSE(PlayerTotalMoney::canAffordNum(300.0, 4));
  EXPECT_TRUE(PlayerTotalMoney::canAffordNum("300", 3));
  // The quotient 1e12 is far above the largest int, and converting such a double to int is
  // undefined in C++, so the count has to be capped before the conversion.
  setMoney(1e12, 0);
  EXPECT_EQ(PlayerTotalMoney::getMaxAffordNum(1.0), INT_MAX) << "a huge count stops at the largest int";
}

TEST(MoneyTest, PercentMovesRoundTheDepositDownInDoublePrecision) {
  struct Case {
    double deposit;
    int p;
    double after;
  };
  // The result is floored after a calculation in doubles. 1000 at -7 % is 930 on paper, but 1 -
  // 0.07 falls just short of 0.93 in a double, so 929 comes out. 50 at 1 % is 50.5 and stays 50,
  // and 1 at -1 % drops to 0. Whole-number arithmetic would change the first case.
  const Case cases[] = {{1000, -7, 929}, {50, 1, 50}, {1, -1, 0}, {10000, -30, 7000}, {1, -50, 0},
                        {0, 60, 0},      {8000, 3, 8240}, {999, 70, 1698}};
  for (const auto& c : cases) {
    PlayerCunkuan::setPlayerCunkuan(c.deposit);
    PlayerCunkuanType::setType_P2P();
    PlayerCunkuan::addCunkuan_percent(c.p);
    EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), c.after) << c.deposit << " at " << c.p << " %";
  }
  PlayerCunkuan::setPlayerCunkuan(1000);
  // The amount alone is not enough for a percent move: with 1000 still on deposit but no kind set,
  // 60 % adds nothing.
  PlayerCunkuanType::setType_No_cunkuan();
  PlayerCunkuan::addCunkuan_percent(60);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 1000) << "no kind: no move";
}

TEST(MoneyTest, MovingAllMoneyKeepsTheTotal) {
  setMoney(2000, 10000);
  PlayerCunkuanType::setType_Yinhang();
  // All 2000 cash joins the 10000 deposit, and the way back returns the full 12000 as cash.
  PlayerTotalMoney::saveMoney_to_yinhang();
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 0);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 12000);
  EXPECT_TRUE(PlayerCunkuanType::isType_Yinhang()) << "the caller sets the kind";
  PlayerTotalMoney::getMoney_from_yinhang();
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 12000);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 0);
  // The two directions differ: withdrawing clears the kind itself, while saving leaves it to the
  // caller.
  EXPECT_TRUE(PlayerCunkuanType::isType_No_cunkuan());
  setMoney(0, 0);
  // With nothing to move, the call is harmless and the total stays 0.
  PlayerTotalMoney::saveMoney_to_yinhang();
  EXPECT_EQ(PlayerTotalMoney::getPlayerTotalMoney(), 0);
}

TEST(MoneyTest, ARunStartForgetsTheLastRunsMoney) {
  setMoney(123456, 7890);
  PlayerCunkuanType::setType_Gupiao();
  PlayerTotalMoney::initAllMoney();
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 5000);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 0);
  EXPECT_TRUE(PlayerCunkuanType::isType_No_cunkuan());
  // The old kind must be forgotten as well as the amount, so a percent move right after the start
  // finds nothing to act on.
  PlayerCunkuan::addCunkuan_percent(60);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 0);
}

TEST(MoneyTest, DepositKindsAreExclusive) {
  using Setter = void (*)();
  // The setters stand in the same order as the checks in the array below, so a setter's index is
  // also the index of the one check that must be true.
  const Setter setters[] = {PlayerCunkuanType::setType_No_cunkuan, PlayerCunkuanType::setType_Yinhang,
                            PlayerCunkuanType::setType_P2P, PlayerCunkuanType::setType_Gupiao};
  for (int kind = 0; kind < 4; ++kind) {
    // Each setter runs over the kind left by the previous round, so it must replace that kind
    // without a reset in between.
    setters[kind]();
    const bool is[] = {PlayerCunkuanType::isType_No_cunkuan(), PlayerCunkuanType::isType_Yinhang(),
                       PlayerCunkuanType::isType_P2P(), PlayerCunkuanType::isType_Gupiao()};
    for (int other = 0; other < 4; ++other) EXPECT_EQ(is[other], other == kind) << kind << " " << other;
  }
}

TEST(MoneyTest, CashAndVoucherThresholds) {
  struct Case {
    double cash;
    bool over5000, over105000;
  };
  // The limits are not alike despite their names. 5000 is exclusive (5000 fails, 5001 passes),
  // while 105000 for cash and 1000 and 100000 for vouchers already pass at the exact value.
  for (const auto& c : {Case{5000, false, false}, Case{5001, true, false}, Case{104999, true, false},
                        Case{105000, true, true}}) {
    PlayerMoney::setPlayerMoney(c.cash);
    EXPECT_EQ(PlayerMoney::isMoneyMoreThan5000(), c.over5000) << c.cash;
    EXPECT_EQ(PlayerMoney::isMoneyMoreThan10wan5qian(), c.over105000) << c.cash;
  }
  struct VoucherCase {
    int vouchers;
    bool over1000, over10wan;
  };
  for (const auto& c : {VoucherCase{999, false, false}, VoucherCase{1000, true, false}, VoucherCase{99999, true, false},
                        VoucherCase{100000, true, true}}) {
    VeskJiangquan::set(c.vouchers);
    EXPECT_EQ(VeskJiangquan::isMoreThan1000(), c.over1000) << c.vouchers;
    EXPECT_EQ(VeskJiangquan::isMoreThan10wan(), c.over10wan) << c.vouchers;
  }
  VeskJiangquan::set(500);
  VeskJiangquan::add(5000);
  // 500 + 5000 - 6000 gives -500. Cash and deposit would ignore such a decrement, so a caller
  // spending vouchers has to check the balance first.
  VeskJiangquan::minus(6000);
  EXPECT_EQ(VeskJiangquan::get(), -500) << "the vouchers have no floor of their own";
}

TEST(MoneyTest, PriceAndAmountFormats) {
  struct Case {
    double n;
    const char* wan;
    const char* groups;
  };
  // The short format is plain below 10000, then whole 万 with the rest dropped (36000 is 3万,
  // 99999999 is 9999万), and from 100000000 on 亿 with two decimals. The long format loses nothing
  // and puts a comma after every four digits from the right, so 5000 has none.
  const Case cases[] = {
      {0, "0", "0"},
      {5000, "5000", "5000"},
      {9999, "9999", "9999"},
      {10000, "1万", "1,0000"},
      {10005, "1万", "1,0005"},
      {36000, "3万", "3,6000"},
      {100005, "10万", "10,0005"},
      {1000000, "100万", "100,0000"},
      {99999999, "9999万", "9999,9999"},
      {100000000, "1.00亿", "1,0000,0000"},
      {181000000, "1.81亿", "1,8100,0000"},
      {734400000, "7.34亿", "7,3440,0000"},
      {1000000000, "10.00亿", "10,0000,0000"},
      {1000000001, "10.00亿", "10,0000,0001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MyApi::convertIntoWan(c.n), c.wan) << c.n;
    EXPECT_EQ(MyApi::splitEach4Bits(c.n), c.groups) << c.n;
  }
  // Padding to four digits is what a group after a comma needs: the 5 in 10005 must appear as 0005
  // to give 1,0005. A number that already has four digits is unchanged.
  EXPECT_EQ(MyApi::fillNumWhenLessThan4Bits(5), "0005");
  EXPECT_EQ(MyApi::fillNumWhenLessThan4Bits(50), "0050");
  EXPECT_EQ(MyApi::fillNumWhenLessThan4Bits(500), "0500");
  EXPECT_EQ(MyApi::fillNumWhenLessThan4Bits(5000), "5000");
}

}  // namespace
