/*
 * Records which tier of house, car and date was reached in this run and turns that into names and
 * pictures. Each setter stores a flag and a tier together, and the getters consult the flag first,
 * so a tier left over from before init is never shown.
 */
#include "app/models/GameGoal/GameGoal.h"

#include "app/models/TierInfo/CheziInfo.h"
#include "app/models/TierInfo/FangziInfo.h"
#include "app/models/TierInfo/MeiziInfo.h"

namespace {

// For a reached goal, kind "fangzi" and index 3 give
// image/MainScene/SharePic/fangzi200/fangzi_3.png. The index is not checked, so it must be a tier
// that has a picture.
std::string goalImage(bool reached, const char* kind, int index) {
  if (!reached) return GameGoal::NONE_IMAGE;
  return std::string("image/MainScene/SharePic/") + kind + "200/" + kind + "_" + std::to_string(index) + ".png";
}

}  // namespace

void GameGoal::init() {
  has_Fangzi_ = false;
  has_Chezi_ = false;
  has_Meizi_ = false;
}

// A second call in the same run replaces the earlier tier.
void GameGoal::setFangzi_GoalReached(int index) {
  has_Fangzi_ = true;
  Fangzi_index_ = index;
}

void GameGoal::setChezi_GoalReached(int index) {
  has_Chezi_ = true;
  Chezi_index_ = index;
}

void GameGoal::setMeizi_GoalReached(int index) {
  has_Meizi_ = true;
  Meizi_index_ = index;
}

std::string GameGoal::getFangzi_name() { return has_Fangzi_ ? FangziInfo::getFangzi_I_name(Fangzi_index_) : NONE_NAME; }
std::string GameGoal::getChezi_name() { return has_Chezi_ ? CheziInfo::getChezi_I_name(Chezi_index_) : NONE_NAME; }
std::string GameGoal::getMeizi_name() { return has_Meizi_ ? MeiziInfo::getMeizi_I_name(Meizi_index_) : NONE_NAME; }

std::string GameGoal::getFangzi_Image() { return goalImage(has_Fangzi_, "fangzi", Fangzi_index_); }
std::string GameGoal::getChezi_Image() { return goalImage(has_Chezi_, "chezi", Chezi_index_); }
std::string GameGoal::getMeizi_Image() { return goalImage(has_Meizi_, "meizi", Meizi_index_); }
