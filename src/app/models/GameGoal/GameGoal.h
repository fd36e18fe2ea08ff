// The three goals of the current run: one house, one car and one date, each with its tier.
// A recorded tier means something only while its reached flag is set. Not saved.
#pragma once
#include <string>

class GameGoal {
 public:
  static constexpr const char* NONE_NAME = "无";
  static constexpr const char* NONE_IMAGE = "image/MainScene/SharePic/no.png";

  // Run start: no goal reached; the recorded tiers stay as they are.
  static void init();
  static void setFangzi_GoalReached(int index);
  static void setChezi_GoalReached(int index);
  static void setMeizi_GoalReached(int index);
  static bool isFangzi_GoalReached() { return has_Fangzi_; }
  static bool isChezi_GoalReached() { return has_Chezi_; }
  static bool isMeizi_GoalReached() { return has_Meizi_; }
  static int getFangzi_index() { return Fangzi_index_; }
  static int getChezi_index() { return Chezi_index_; }
  static int getMeizi_index() { return Meizi_index_; }
  // All three reached: the run is won.
  static bool hasReachGoal() { return has_Fangzi_ && has_Chezi_ && has_Meizi_; }
  // The reached tier's name, or "无".
  static std::string getFangzi_name();
  static std::string getChezi_name();
  static std::string getMeizi_name();
  // The reached tier's goal picture, or the "no" picture.
  static std::string getFangzi_Image();
  static std::string getChezi_Image();
  static std::string getMeizi_Image();

 private:
  static inline bool has_Fangzi_ = false;
  static inline bool has_Chezi_ = false;
  static inline bool has_Meizi_ = false;
  static inline int Fangzi_index_ = 1;
  static inline int Chezi_index_ = 1;
  static inline int Meizi_index_ = 1;
};
