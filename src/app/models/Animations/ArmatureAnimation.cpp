/*
 * Creates armatures from exported files and keeps just a weak handle to the newest, leaving
 * ownership to the scene tree.
 */
#include "app/models/Animations/ArmatureAnimation.h"

#include <string>

#include "platform/Application.h"

void ArmatureAnimation::play(platform::Node& parent, platform::Vec2 given) {
  const std::string name(info_.name);
  const std::string exportPath = "image/Animation_export/" + name + "/" + name + ".json";
  // Dropping the old entry first makes the next line register the export anew. "Login1" gives
  // image/Animation_export/Login1/Login1.json.
  platform::ArmatureDataManager::removeArmatureFileInfo(exportPath);
  platform::ArmatureDataManager::addArmatureFileInfo(exportPath);

  auto armature = platform::Armature::create(name);
  handle_ = armature;
  parent.addChild(armature, info_.zOrder);
  armature->play(std::string(info_.movement));
  armature->setPosition(info_.centred ? platform::Vec2{platform::Screen::cx(), platform::Screen::cy()} : given);
}

void ArmatureAnimation::remove() {
  // Covers both a destroyed armature and one already detached.
  if (auto armature = handle_.lock(); armature && armature->hasParent()) armature->removeFromParent();
}
