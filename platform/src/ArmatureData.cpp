#include "ArmatureData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Armature.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace platform {
namespace {

using nlohmann::json;

struct CacheEntry {
  std::string path;
  std::shared_ptr<const ArmatureData> data;
};

std::map<std::string, CacheEntry>& cache() {  // by armature name
  static std::map<std::string, CacheEntry> entries;
  return entries;
}

// Numbers are kept within a range that any later conversion (to float, to int) can hold.
float bounded(const json& v) { return static_cast<float>(std::clamp(v.get<double>(), -1e6, 1e6)); }

float number(const json& j, const char* key, float fallback) {
  if (!j.contains(key)) return fallback;
  const json& v = j[key];
  if (!v.is_number()) throw std::runtime_error(std::string("\"") + key + "\" is not a number");
  return bounded(v);
}

std::pair<float, float> pair(const json& j, const char* key, std::pair<float, float> fallback) {
  if (!j.contains(key)) return fallback;
  const json& v = j[key];
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw std::runtime_error(std::string("\"") + key + "\" is not a pair of numbers");
  return {bounded(v[0]), bounded(v[1])};
}

std::string text(const json& j, const char* key) {
  if (!j.contains(key) || j[key].is_null()) return {};
  if (!j[key].is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not a text");
  return j[key].get<std::string>();
}

BoneKey parseKey(const json& k) {
  if (!k.is_object()) throw std::runtime_error("a key frame is not an object");
  BoneKey key;
  key.t = number(k, "t", 0);
  key.x = number(k, "x", 0);
  key.y = number(k, "y", 0);
  key.rotation = number(k, "rotation", 0);
  key.scaleX = number(k, "scaleX", 1);
  key.scaleY = number(k, "scaleY", 1);
  key.opacity = number(k, "opacity", 1);
  return key;
}

BoneKey lerp(const BoneKey& a, const BoneKey& b, float f) {
  auto mix = [f](float u, float v) { return u + (v - u) * f; };
  return {0, mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation), mix(a.scaleX, b.scaleX),
          mix(a.scaleY, b.scaleY), mix(a.opacity, b.opacity)};
}

BoneKey sample(const std::vector<BoneKey>& keys, float t) {
  if (keys.empty()) return {};
  if (t <= keys.front().t) return keys.front();
  if (t >= keys.back().t) return keys.back();
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const BoneKey& k) { return v < k.t; });
  const BoneKey& b = *next;
  const BoneKey& a = *(next - 1);
  const float span = b.t - a.t;
  return span > 0 ? lerp(a, b, (t - a.t) / span) : b;
}

Affine operator*(const Affine& m, const Affine& n) {
  return {m.a * n.a + m.c * n.b,  m.b * n.a + m.d * n.b,  m.a * n.c + m.c * n.d,
          m.b * n.c + m.d * n.d,  m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

// Translate, then rotate, then scale (applied to a point in that order from the right).
Affine boneTransform(float x, float y, float degrees, float sx, float sy) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

}  // namespace

std::shared_ptr<const ArmatureData> parseArmatureExport(const std::string& source, const std::string& folder,
                                                        const std::string& fallbackName) {
  const json root = json::parse(source);
  if (!root.is_object()) throw std::runtime_error("the export is not a JSON object");
  auto data = std::make_shared<ArmatureData>();
  data->name = text(root, "name");
  if (data->name.empty()) data->name = fallbackName;
  auto [w, h] = pair(root, "size", {0, 0});
  data->size = {w, h};

  const json bones = root.value("bones", json::array());
  if (!bones.is_array()) throw std::runtime_error("\"bones\" is not a list");
  std::map<std::string, int> boneIndex;
  for (const json& b : bones) {
    if (!b.is_object()) throw std::runtime_error("a bone is not an object");
    BoneData bone;
    bone.name = text(b, "name");
    if (bone.name.empty() || boneIndex.count(bone.name))
      throw std::runtime_error("a bone has no name or a name used twice: \"" + bone.name + "\"");
    const std::string parent = text(b, "parent");
    if (!parent.empty()) {
      auto it = boneIndex.find(parent);
      if (it == boneIndex.end())
        throw std::runtime_error("bone \"" + bone.name + "\": parent \"" + parent + "\" is not listed before it");
      bone.parent = it->second;
    }
    const std::string image = text(b, "image");
    if (!image.empty()) bone.image = (std::filesystem::path(folder) / image).lexically_normal().generic_string();
    auto [bw, bh] = pair(b, "size", {0, 0});
    bone.size = {bw, bh};
    auto [px, py] = pair(b, "pos", {0, 0});
    bone.pos = {px, py};
    auto [ax, ay] = pair(b, "anchor", {0.5f, 0.5f});
    bone.anchor = {ax, ay};
    bone.z = static_cast<int>(number(b, "z", 0));
    boneIndex[bone.name] = static_cast<int>(data->bones.size());
    data->bones.push_back(std::move(bone));
  }
  data->drawOrder.resize(data->bones.size());
  std::iota(data->drawOrder.begin(), data->drawOrder.end(), 0);
  std::stable_sort(data->drawOrder.begin(), data->drawOrder.end(),
                   [&](int a, int b) { return data->bones[a].z < data->bones[b].z; });

  const json movements = root.value("movements", json::object());
  if (!movements.is_object()) throw std::runtime_error("\"movements\" is not an object");
  for (const auto& [name, m] : movements.items()) {
    if (!m.is_object()) throw std::runtime_error("movement \"" + name + "\" is not an object");
    MovementData movement;
    movement.loop = m.value("loop", false);
    movement.tracks.resize(data->bones.size());
    const json tracks = m.value("tracks", json::object());
    if (!tracks.is_object()) throw std::runtime_error("movement \"" + name + "\": \"tracks\" is not an object");
    float lastKey = 0;
    for (const auto& [boneName, keys] : tracks.items()) {
      auto it = boneIndex.find(boneName);
      if (it == boneIndex.end()) throw std::runtime_error("movement \"" + name + "\" moves an unknown bone \"" + boneName + "\"");
      if (!keys.is_array()) throw std::runtime_error("movement \"" + name + "\": the track of \"" + boneName + "\" is not a list");
      auto& track = movement.tracks[it->second];
      for (const json& k : keys) track.push_back(parseKey(k));
      std::stable_sort(track.begin(), track.end(), [](const BoneKey& a, const BoneKey& b) { return a.t < b.t; });
      if (!track.empty()) lastKey = std::max(lastKey, track.back().t);
    }
    movement.duration = std::max(0.0f, number(m, "duration", lastKey));
    data->movements[name] = std::move(movement);
  }
  return data;
}

std::vector<BonePose> poseAt(const ArmatureData& data, const MovementData* movement, float t) {
  std::vector<BonePose> poses(data.bones.size());
  const Affine centre{1, 0, 0, 1, data.size.width / 2, data.size.height / 2};
  for (std::size_t i = 0; i < data.bones.size(); ++i) {
    const BoneData& bone = data.bones[i];
    const BoneKey key = movement && !movement->tracks[i].empty() ? sample(movement->tracks[i], t) : BoneKey{};
    const Affine local = boneTransform(bone.pos.x + key.x, bone.pos.y + key.y, key.rotation, key.scaleX, key.scaleY);
    const BonePose parent = bone.parent >= 0 ? poses[bone.parent] : BonePose{centre, 1};
    poses[i] = {parent.toArmature * local, parent.opacity * std::clamp(key.opacity, 0.0f, 1.0f)};
  }
  return poses;
}

std::shared_ptr<const ArmatureData> findArmatureData(const std::string& armatureName) {
  auto it = cache().find(armatureName);
  return it == cache().end() ? nullptr : it->second.data;
}

void ArmatureDataManager::addArmatureFileInfo(const std::string& exportJsonPath) {
  for (const auto& [name, entry] : cache())
    if (entry.path == exportJsonPath) return;
  auto source = FileUtils::readFile(exportJsonPath);
  if (!source) {
    Log::print("armature export not found: " + exportJsonPath);
    return;
  }
  const std::filesystem::path path(exportJsonPath);
  try {
    auto data = parseArmatureExport(*source, path.parent_path().generic_string(), path.stem().string());
    cache()[data->name] = CacheEntry{exportJsonPath, data};
  } catch (const std::exception& e) {
    Log::print("armature export " + exportJsonPath + " cannot be read: " + e.what());
  }
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& exportJsonPath) {
  std::erase_if(cache(), [&](const auto& item) { return item.second.path == exportJsonPath; });
}

bool ArmatureDataManager::isLoaded(const std::string& armatureName) { return cache().count(armatureName) > 0; }

void ArmatureDataManager::clear() { cache().clear(); }

}  // namespace platform
