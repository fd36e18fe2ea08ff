// Skeletal (armature) animations in our own export format.
//
// An export named N lies in "image/Animation_export/N/N.json" with its pictures beside it:
//   {
//     "name": "N",                    // the armature name
//     "size": [w, h],                 // bounding size, centred on the armature's position
//     "bones": [ {"name": "b", "parent": "", "image": "b.png" (relative to the export folder,
//                 may be empty), "size": [w, h], "pos": [x, y], "anchor": [0.5, 0.5], "z": 0} ],
//     "movements": {
//       "m": { "duration": 1.5,      // seconds
//              "loop": true,
//              "tracks": { "b": [ {"t": 0, "x": 0, "y": 0, "rotation": 0, "scaleX": 1,
//                                   "scaleY": 1, "opacity": 1}, ... ] } }   // linear keys
//     }
//   }
// Bone positions are relative to the parent bone (root bones: to the armature's centre);
// key frames add to the bone's rest position/rotation and multiply its scale and opacity.
#pragma once
#include <memory>
#include <string>

#include "platform/Node.h"

namespace platform {

class ArmatureDataManager {
 public:
  // Loads an export (by its folder path under the resource search paths, e.g.
  // "image/Animation_export/MN_biaoti/MN_biaoti.json") into the cache.
  static void addArmatureFileInfo(const std::string& exportJsonPath);
  static void removeArmatureFileInfo(const std::string& exportJsonPath);
  static bool isLoaded(const std::string& armatureName);
  static void clear();
};

class Armature : public Node {
 public:
  using Ptr = std::shared_ptr<Armature>;
  // Creates an armature by name from a loaded export; a missing one is logged and gives an
  // empty armature that draws nothing.
  static Ptr create(const std::string& armatureName);
  const std::string& armatureName() const;
  // Plays a movement by name from its start; the export decides length and looping.
  void play(const std::string& movement);
  const std::string& currentMovement() const;
  bool isPlaying() const;  // false once a non-looping movement has ended
  float elapsed() const;
  void draw(RenderContext& ctx) override;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace platform
