// The one shape shared by the game's armature animations: each member knows its export, its
// movement, its z-order and whether it stands at the screen centre, and remembers the armature
// that it created last so that a later call can remove it.
#pragma once
#include <memory>
#include <string_view>

#include "platform/Armature.h"
#include "platform/Geometry.h"
#include "platform/Node.h"

struct ArmatureInfo {
  std::string_view name;      // export, export folder and armature name
  std::string_view movement;  // started by name; the export decides length and looping
  int zOrder;                 // among the children of the parent given to play
  bool centred;               // screen centre, or the position the caller gives
};

class ArmatureAnimation {
 public:
  constexpr explicit ArmatureAnimation(ArmatureInfo info) : info_(info) {}
  // Reads the export afresh, creates a new armature, adds it to `parent` and starts it.
  // `given` is the position in the parent for members that are not centred.
  void play(platform::Node& parent, platform::Vec2 given = {});
  // Removes the last armature from its parent; nothing when it never played or is gone.
  void remove();

 private:
  ArmatureInfo info_;
  // Weak: an armature removed together with its parent must not be kept alive here.
  std::weak_ptr<platform::Armature> handle_;
};
