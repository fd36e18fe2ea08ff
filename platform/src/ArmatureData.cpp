/*
 * Turns armature exports, written as JSON, into bone and movement data, keeps them in a cache by
 * armature name, and works out where the bones stand at a given time. Loading reads a file, parses
 * and checks it, and stores the result; a failed check throws, and the loader catches it and logs
 * it. Lookups hand out shared ownership of the cached data. Posing reads the parsed data without
 * changing it and relies on two things the parser sets up: parents come before their children, and
 * keys are in time order.
 */
#include "ArmatureData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "LoadLimits.h"
#include "platform/Armature.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace platform {
namespace {

using nlohmann::json;

// The map is keyed by name, so the path is kept here to spot an export already loaded and to
// remove it by file.
struct CacheEntry {
  std::string path;
  std::shared_ptr<const ArmatureData> data;
};

std::map<std::string, CacheEntry>& cache() {  // by armature name
  static std::map<std::string, CacheEntry> entries;
  return entries;
}

using namespace limits;

constexpr double kMaxSeconds = 3600;      // our movements last a few seconds
constexpr double kMaxDegrees = 36'000;    // a hundred turns
constexpr std::size_t kMaxBones = 1000;   // our busiest export has a few dozen
constexpr int kMaxBoneDepth = 64;         // parents above a bone
constexpr std::size_t kMaxKeysPerTrack = 10'000;
constexpr std::size_t kMaxMovements = 1000;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where.empty() ? what : where + ": " + what);
}

// A member of object `j`, or nullptr when it is absent (or null).
const json* member(const json& j, const char* key) {
  // An explicit null counts as absent, so optional members fall back to their defaults either way.
  auto it = j.find(key);
  return it == j.end() || it->is_null() ? nullptr : &*it;
}

float inRange(const json& v, const std::string& where, const char* key, double lo, double hi) {
  const double d = v.get<double>();
  // The test is negated so that a NaN, which fails both comparisons, is refused too. It runs on
  // the double, before narrowing to float.
  if (!(d >= lo && d <= hi)) fail(where, outOfRange(key, v, lo, hi));
  return static_cast<float>(d);
}

float number(const json& j, const std::string& where, const char* key, float fallback, double lo, double hi) {
  const json* v = member(j, key);
  if (!v) return fallback;
  if (!v->is_number()) fail(where, std::string("\"") + key + "\" is not a number");
  return inRange(*v, where, key, lo, hi);
}

std::pair<float, float> pair(const json& j, const std::string& where, const char* key, std::pair<float, float> fallback,
                             double lo, double hi) {
  const json* v = member(j, key);
  if (!v) return fallback;
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
    fail(where, std::string("\"") + key + "\" is not a pair of numbers");
  return {inRange((*v)[0], where, key, lo, hi), inRange((*v)[1], where, key, lo, hi)};
}

std::string text(const json& j, const std::string& where, const char* key) {
  const json* v = member(j, key);
  if (!v) return {};
  if (!v->is_string()) fail(where, std::string("\"") + key + "\" is not a text");
  return v->get<std::string>();
}

// A list or object member, by reference (never copied before its type is known).
const json& listOf(const json& j, const std::string& where, const char* key, bool objectWanted) {
  // The empties are static because the function returns a reference, which must outlive the call.
  static const json kEmptyList = json::array();
  static const json kEmptyObject = json::object();
  const json* v = member(j, key);
  if (!v) return objectWanted ? kEmptyObject : kEmptyList;
  if (objectWanted ? !v->is_object() : !v->is_array())
    fail(where, std::string("\"") + key + "\" is not " + (objectWanted ? "an object" : "a list"));
  return *v;
}

std::string quoted(const char* kind, const std::string& name) { return std::string(kind) + " \"" + name + "\""; }

// Missing scales and opacity default to 1 and the rest to 0, so an empty key {} means the bone's
// rest pose at time 0.
BoneKey parseKey(const json& k, const std::string& where) {
  if (!k.is_object()) fail(where, "a key frame is not an object");
  BoneKey key;
  key.t = number(k, where, "t", 0, 0, kMaxSeconds);
  key.x = number(k, where, "x", 0, -kMaxCoordinate, kMaxCoordinate);
  key.y = number(k, where, "y", 0, -kMaxCoordinate, kMaxCoordinate);
  key.rotation = number(k, where, "rotation", 0, -kMaxDegrees, kMaxDegrees);
  key.scaleX = number(k, where, "scaleX", 1, -kMaxScale, kMaxScale);
  key.scaleY = number(k, where, "scaleY", 1, -kMaxScale, kMaxScale);
  key.opacity = number(k, where, "opacity", 1, 0, 1);
  return key;
}

// The result's time stays 0, as sampling needs just the pose. Rotation is mixed as a plain number,
// not along the shortest turn: halfway from 350 to 10 degrees is 180, not 0.
BoneKey lerp(const BoneKey& a, const BoneKey& b, float f) {
  auto mix = [f](float u, float v) { return u + (v - u) * f; };
  return {0, mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation), mix(a.scaleX, b.scaleX),
          mix(a.scaleY, b.scaleY), mix(a.opacity, b.opacity)};
}

// Before the first key and after the last one the nearest key is held; nothing is extrapolated. An
// empty track gives a default key.
BoneKey sample(const std::vector<BoneKey>& keys, float t) {
  if (keys.empty()) return {};
  if (t <= keys.front().t) return keys.front();
  if (t >= keys.back().t) return keys.back();
  // The returns above ensure that a later key exists and that one stands before it. With keys at
  // 0, 1, 1 and 2, t = 1 finds the key at 2 and starts from the second key at 1, so two keys at
  // one time make a jump.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const BoneKey& k) { return v < k.t; });
  const BoneKey& b = *next;
  const BoneKey& a = *(next - 1);
  const float span = b.t - a.t;
  return span > 0 ? lerp(a, b, (t - a.t) / span) : b;
}

// The product applies n first and then m, so a parent goes on the left and its child on the right.
Affine operator*(const Affine& m, const Affine& n) {
  return {m.a * n.a + m.c * n.b,  m.b * n.a + m.d * n.b,  m.a * n.c + m.c * n.d,
          m.b * n.c + m.d * n.d,  m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

// Translate, then rotate, then scale (applied to a point in that order from the right).
Affine boneTransform(float x, float y, float degrees, float sx, float sy) {
  // Positive degrees turn the x axis towards the y axis: 90 degrees with scales 2 and 1 sends (1,
  // 0) to (0, 2).
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

}  // namespace

// Returns complete data or throws; a single bad bone, key or movement rejects the whole export.
std::shared_ptr<const ArmatureData> parseArmatureExport(const std::string& source, const std::string& folder,
                                                        const std::string& fallbackName) {
  auto parsed = parseJson(source, /*allowComments=*/false);
  if (!parsed.doc) fail("", parsed.fault);
  const json& root = *parsed.doc;
  if (!root.is_object()) fail("", "the export is not a JSON object");
  auto data = std::make_shared<ArmatureData>();
  data->name = text(root, "", "name");
  if (data->name.empty()) data->name = fallbackName;
  auto [w, h] = pair(root, "", "size", {0, 0}, 0, kMaxCoordinate);
  data->size = {w, h};

  const json& bones = listOf(root, "", "bones", false);
  if (bones.size() > kMaxBones) fail("", "more than " + std::to_string(kMaxBones) + " bones");
  // Filled as bones are read, so a parent lookup sees just the bones listed earlier. A parent's
  // index is therefore lower than its child's, which rules out cycles and lets poseAt work in one
  // pass.
  std::map<std::string, int> boneIndex;
  std::vector<int> depth;  // parents above each bone
  for (const json& b : bones) {
    if (!b.is_object()) fail("", "a bone is not an object");
    BoneData bone;
    bone.name = text(b, "", "name");
    if (bone.name.empty() || boneIndex.count(bone.name))
      fail("", "a bone has no name or a name used twice: \"" + bone.name + "\"");
    const std::string where = quoted("bone", bone.name);
    const std::string parent = text(b, where, "parent");
    // Pushed for root bones as well, to keep this list in step with the bone indices.
    depth.push_back(0);
    if (!parent.empty()) {
      auto it = boneIndex.find(parent);
      if (it == boneIndex.end()) fail(where, "parent \"" + parent + "\" is not listed before it");
      bone.parent = it->second;
      depth.back() = depth[it->second] + 1;
      if (depth.back() > kMaxBoneDepth) fail(where, "more than " + std::to_string(kMaxBoneDepth) + " parents above it");
    }
    const std::string image = text(b, where, "image");
    // Image paths are relative to the export's folder: "../shared/a.png" in "ui/hero" becomes
    // "ui/shared/a.png".
    if (!image.empty()) bone.image = (std::filesystem::path(folder) / image).lexically_normal().generic_string();
    auto [bw, bh] = pair(b, where, "size", {0, 0}, 0, kMaxCoordinate);
    bone.size = {bw, bh};
    auto [px, py] = pair(b, where, "pos", {0, 0}, -kMaxCoordinate, kMaxCoordinate);
    bone.pos = {px, py};
    auto [ax, ay] = pair(b, where, "anchor", {0.5f, 0.5f}, -kMaxAnchor, kMaxAnchor);
    bone.anchor = {ax, ay};
    bone.z = static_cast<int>(number(b, where, "z", 0, static_cast<double>(-kMaxZ), static_cast<double>(kMaxZ)));
    // The index must be taken before the push, and the name used before the move empties the bone.
    boneIndex[bone.name] = static_cast<int>(data->bones.size());
    data->bones.push_back(std::move(bone));
  }
  // Indices are sorted, not the bones, since parents and tracks refer to bones by position. Equal
  // z keeps the listed order: z values 0, 5, 0 draw as bones 0, 2, 1.
  data->drawOrder.resize(data->bones.size());
  std::iota(data->drawOrder.begin(), data->drawOrder.end(), 0);
  std::stable_sort(data->drawOrder.begin(), data->drawOrder.end(),
                   [&](int a, int b) { return data->bones[a].z < data->bones[b].z; });

  const json& movements = listOf(root, "", "movements", true);
  if (movements.size() > kMaxMovements) fail("", "more than " + std::to_string(kMaxMovements) + " movements");
  for (const auto& [name, m] : movements.items()) {
    const std::string where = quoted("movement", name);
    if (!m.is_object()) fail(where, "not an object");
    MovementData movement;
    if (const json* loop = member(m, "loop")) {
      if (!loop->is_boolean()) fail(where, "\"loop\" is not true or false");
      movement.loop = loop->get<bool>();
    }
    // One track per bone, empty for a bone that doesn't move; poseAt indexes this list by bone
    // without checking its size.
    movement.tracks.resize(data->bones.size());
    const json& tracks = listOf(m, where, "tracks", true);
    float lastKey = 0;
    for (const auto& [boneName, keys] : tracks.items()) {
      const std::string track = where + ", " + quoted("bone", boneName);
      auto it = boneIndex.find(boneName);
      if (it == boneIndex.end()) fail(where, "moves an unknown bone \"" + boneName + "\"");
      if (!keys.is_array()) fail(track, "the track is not a list");
      if (keys.size() > kMaxKeysPerTrack) fail(track, "more than " + std::to_string(kMaxKeysPerTrack) + " keys");
      auto& frames = movement.tracks[it->second];
      for (const json& k : keys) frames.push_back(parseKey(k, track));
      // Keys may be listed in any order, but sampling needs them sorted by time. The sort is
      // stable so that keys sharing a time keep their listed order, which decides the direction of
      // a jump.
      std::stable_sort(frames.begin(), frames.end(), [](const BoneKey& a, const BoneKey& b) { return a.t < b.t; });
      if (!frames.empty()) lastKey = std::max(lastKey, frames.back().t);
    }
    // Without a stated duration, the movement ends at its latest key: tracks ending at 0.5 and 1.2
    // give 1.2. A stated one wins, even if shorter.
    movement.duration = number(m, where, "duration", lastKey, 0, kMaxSeconds);
    data->movements[name] = std::move(movement);
  }
  return data;
}

// A null movement gives the rest pose. The movement must come from the same data, and t is not
// wrapped here, so a looping caller does that first.
std::vector<BonePose> poseAt(const ArmatureData& data, const MovementData* movement, float t) {
  std::vector<BonePose> poses(data.bones.size());
  // Root bones are placed from the middle of the armature's box: with a size of 200 by 100, a root
  // at (0, 0) lands at (100, 50).
  const Affine centre{1, 0, 0, 1, data.size.width / 2, data.size.height / 2};
  for (std::size_t i = 0; i < data.bones.size(); ++i) {
    const BoneData& bone = data.bones[i];
    const BoneKey key = movement && !movement->tracks[i].empty() ? sample(movement->tracks[i], t) : BoneKey{};
    const Affine local = boneTransform(bone.pos.x + key.x, bone.pos.y + key.y, key.rotation, key.scaleX, key.scaleY);
    const BonePose parent = bone.parent >= 0 ? poses[bone.parent] : BonePose{centre, 1};
    // Opacity multiplies down the chain, so a half-opaque child of a half-opaque parent ends at
    // 0.25.
    poses[i] = {parent.toArmature * local, parent.opacity * std::clamp(key.opacity, 0.0f, 1.0f)};
  }
  return poses;
}

std::shared_ptr<const ArmatureData> findArmatureData(const std::string& armatureName) {
  auto it = cache().find(armatureName);
  return it == cache().end() ? nullptr : it->second.data;
}

// A path already in the cache is not read again. On failure the cache is left as it was.
void ArmatureDataManager::addArmatureFileInfo(const std::string& exportJsonPath) {
  for (const auto& [name, entry] : cache())
    if (entry.path == exportJsonPath) return;
  auto read = limits::readResource(exportJsonPath);
  if (!read.text) {
    Log::print("armature export " + exportJsonPath + ": " + read.fault);
    return;
  }
  const std::filesystem::path path(exportJsonPath);
  try {
    // For "ui/hero.json" the image folder is "ui" and the name used when the export gives none is
    // "hero".
    auto data = parseArmatureExport(*read.text, path.parent_path().generic_string(), path.stem().string());
    // A second export with the same armature name replaces the first entry, path included.
    cache()[data->name] = CacheEntry{exportJsonPath, data};
  } catch (const std::exception& e) {
    Log::print("armature export " + exportJsonPath + " cannot be read: " + e.what());
  }
}

// Drops the cache's share alone; whoever still holds the data keeps it alive. The path can be
// loaded again afterwards.
void ArmatureDataManager::removeArmatureFileInfo(const std::string& exportJsonPath) {
  std::erase_if(cache(), [&](const auto& item) { return item.second.path == exportJsonPath; });
}

bool ArmatureDataManager::isLoaded(const std::string& armatureName) { return cache().count(armatureName) > 0; }

void ArmatureDataManager::clear() { cache().clear(); }

}  // namespace platform
