// Where the one deposit is invested: 0 none, 1 bank, 2 P2P lending, 3 stocks.
#pragma once

// One static tag shared by the whole program. A setter overwrites the previous kind, so exactly
// one of the four tests holds at a time. The setters leave the amount in PlayerCunkuan untouched.
class PlayerCunkuanType {
 public:
  static constexpr int NO_CUNKUAN = 0, YINHANG = 1, P2P = 2, GUPIAO = 3;

  static void setType_No_cunkuan() { type_ = NO_CUNKUAN; }
  static void setType_Yinhang() { type_ = YINHANG; }
  static void setType_P2P() { type_ = P2P; }
  static void setType_Gupiao() { type_ = GUPIAO; }
  static bool isType_No_cunkuan() { return type_ == NO_CUNKUAN; }
  static bool isType_Yinhang() { return type_ == YINHANG; }
  static bool isType_P2P() { return type_ == P2P; }
  static bool isType_Gupiao() { return type_ == GUPIAO; }

 private:
  static inline int type_ = NO_CUNKUAN;
};
