// Parsed armature exports and the pose of a movement at a time (internal to the platform layer).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

struct BoneKey {
  float t = 0;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
};

struct BoneData {
  std::string name;
  int parent = -1;    // index of a bone listed earlier, -1 for a root bone
  std::string image;  // resource path, "" = no picture
  Size size;
  Vec2 pos;
  Vec2 anchor{0.5f, 0.5f};
  int z = 0;
};

struct MovementData {
  float duration = 0;
  bool loop = false;
  std::vector<std::vector<BoneKey>> tracks;  // by bone index, sorted by t; empty = rest pose
};

struct ArmatureData {
  std::string name;
  Size size;
  std::vector<BoneData> bones;
  std::vector<int> drawOrder;  // bone indices by z, then as listed
  std::map<std::string, MovementData> movements;
};

// A 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

struct BonePose {
  Affine toArmature;  // bone space -> the armature's local space (origin bottom-left)
  float opacity = 1;
};

// Parses export JSON text; `folder` is the export's folder, which picture paths are relative to.
// Throws std::exception with a readable message on a malformed export.
std::shared_ptr<const ArmatureData> parseArmatureExport(const std::string& text, const std::string& folder,
                                                        const std::string& fallbackName);

// The pose of every bone at time t of a movement (nullptr = the rest pose).
std::vector<BonePose> poseAt(const ArmatureData& data, const MovementData* movement, float t);

// The cached export of that armature name, or nullptr.
std::shared_ptr<const ArmatureData> findArmatureData(const std::string& armatureName);

}  // namespace platform
