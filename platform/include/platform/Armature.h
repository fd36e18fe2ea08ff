// Skeletal (armature) animations in our own export format.
//
// An export named N lies in "image/Animation_export/N/N.json" with its pictures beside it:
//   {
//     "name": "N",                    // the armature name
//     "size": [w, h],                 // bounding size, centred on the armature's position;
//                                     // what a bone draws outside it is cut off
//     "bones": [ {"name": "b", "parent": "", "image": "b.png" (relative to the export folder,
//                 may be empty), "size": [w, h], "pos": [x, y], "anchor": [0.5, 0.5], "z": 0} ],
//     "movements": {
//       "m": { "duration": 1.5,      // seconds
//              "loop": true,
//              "tracks": { "b": [ {"t": 0, "x": 0, "y": 0, "rotation": 0, "scaleX": 1,
//                                   "scaleY": 1, "opacity": 1}, ... ] } }   // linear keys;
//                                                        // two keys at one time make a jump
//     }
//   }
// Bone positions are relative to the parent bone (root bones: to the armature's centre); a parent
// is listed before its children. Key frames add to the bone's rest position and multiply its
// scale and opacity; a child inherits its parent's transform and opacity. Rotations are in
// degrees, counter-clockwise. Bones draw in "z" order, then in the order listed. A bone without a
// "size" takes its picture's size. A movement without a "duration" lasts until its last key.
//
// An export keeps to bounds far beyond any animation of ours, or it is refused like a missing
// one (one log line names the file and the bone or movement): sizes 0 to 100000, positions and
// key offsets within +-100000, anchors and key scales within +-100, rotations within +-36000,
// opacities 0 to 1, times and durations 0 to 3600 s; at most 1000 bones, 64 parents above a
// bone, 1000 movements and 10000 keys a track; nested at most 64 levels deep, at most 4 MiB.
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
  Armature();
  const std::string& armatureName() const;
  // Plays a movement by name from its start; the export decides length and looping. The
  // armature advances on its own clock while it is in the running scene. A missing movement is
  // logged and leaves the armature drawing nothing.
  void play(const std::string& movement);
  const std::string& currentMovement() const;
  bool isPlaying() const;  // false once a non-looping movement has ended
  float elapsed() const;  // seconds since play (a non-looping movement stops at its end)
  void draw(RenderContext& ctx) override;

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace platform
