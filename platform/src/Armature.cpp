#include "platform/Armature.h"

#include <cmath>
#include <numbers>

#include "ArmatureData.h"
#include "platform/Log.h"
#include "platform/RenderContext.h"

namespace platform {

struct Armature::State {
  std::string name;
  std::shared_ptr<const ArmatureData> data;  // kept alive even when the cache drops the export
  std::string movementName;
  const MovementData* movement = nullptr;
  bool hidden = false;  // a missing movement was asked for
  bool playing = false;
  float elapsed = 0;
  TimerId timer = 0;
  const RenderContext* preloadedFor = nullptr;  // the context that has every picture ready

  // The clock of a node runs only while it is in the running scene; onEnter starts it again.
  void startClock(Armature& self) {
    if (!playing || timer) return;
    // The timer belongs to the node and dies with it, so the reference cannot dangle.
    timer = self.schedule([&self](float dt) { self.state_->advance(self, dt); }, 0);
  }

  void advance(Armature& self, float dt) {
    elapsed += dt;
    if (!movement->loop && elapsed >= movement->duration) {
      elapsed = movement->duration;
      playing = false;
      self.unschedule(timer);
      timer = 0;
    }
    markDirty();
  }
};

Armature::Armature() : state_(std::make_shared<State>()) {}

Armature::Ptr Armature::create(const std::string& armatureName) {
  auto armature = std::make_shared<Armature>();
  armature->state_->name = armatureName;
  armature->state_->data = findArmatureData(armatureName);
  if (!armature->state_->data) {
    Log::print("armature not loaded: " + armatureName);
    return armature;
  }
  armature->setSize(armature->state_->data->size);
  return armature;
}

const std::string& Armature::armatureName() const { return state_->name; }

void Armature::play(const std::string& movement) {
  State& s = *state_;
  s.movementName = movement;
  s.elapsed = 0;
  s.movement = nullptr;
  if (s.data) {
    if (auto it = s.data->movements.find(movement); it != s.data->movements.end()) s.movement = &it->second;
  }
  s.hidden = !s.movement;
  if (!s.movement) {
    if (s.data) Log::print("armature " + s.name + " has no movement " + movement);
    s.playing = false;
    if (s.timer) unschedule(s.timer);
    s.timer = 0;
    markDirty();
    return;
  }
  s.playing = s.movement->loop || s.movement->duration > 0;
  s.startClock(*this);
  markDirty();
}

const std::string& Armature::currentMovement() const { return state_->movementName; }

bool Armature::isPlaying() const { return state_->playing; }

float Armature::elapsed() const { return state_->elapsed; }

void Armature::onEnter() {
  Node::onEnter();
  state_->startClock(*this);
}

void Armature::onExit() {
  Node::onExit();
  state_->timer = 0;  // leaving the scene drops the node's timers
}

void Armature::draw(RenderContext& ctx) {
  State& s = *state_;
  if (!s.data || s.hidden) return;
  // Every picture, shown yet or not, is made ready on the first frame: a flip-book's pictures
  // would otherwise each stall the frame in which it first appears.
  if (s.preloadedFor != &ctx) {
    for (const BoneData& bone : s.data->bones)
      if (!bone.image.empty()) ctx.preloadImage(bone.image);
    s.preloadedFor = &ctx;
  }
  float t = s.elapsed;
  if (s.movement && s.movement->loop && s.movement->duration > 0) t = std::fmod(t, s.movement->duration);
  const std::vector<BonePose> poses = poseAt(*s.data, s.movement, t);
  // Local units to world units along each axis (a node's own transform has no rotation).
  const Vec2 origin = convertToWorldSpace({0, 0});
  const float worldX = std::fabs(convertToWorldSpace({1, 0}).x - origin.x);
  const float worldY = std::fabs(convertToWorldSpace({0, 1}).y - origin.y);
  // The export's size is the box its bones keep to: nothing strays past it (past the page's
  // edges on a screen wider than the design, say).
  const bool clip = s.data->size.width > 0 && s.data->size.height > 0;
  if (clip) ctx.pushClip(boundingBoxInWorld());
  for (int index : s.data->drawOrder) {
    const BoneData& bone = s.data->bones[index];
    const BonePose& pose = poses[index];
    if (bone.image.empty() || pose.opacity <= 0) continue;
    Size size = bone.size;
    if (size.width <= 0 || size.height <= 0) size = ctx.imageSize(bone.image);
    // The picture's centre follows the bone; its size and turn are the bone's scale and rotation.
    const Affine& m = pose.toArmature;
    const Vec2 centre =
        convertToWorldSpace(m.apply({(0.5f - bone.anchor.x) * size.width, (0.5f - bone.anchor.y) * size.height}));
    const float w = size.width * std::hypot(m.a, m.b) * worldX;
    const float h = size.height * std::hypot(m.c, m.d) * worldY;
    const float counterClockwise = std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
    ctx.drawImageRotated(bone.image, Rect{centre.x - w / 2, centre.y - h / 2, w, h}, -counterClockwise, {0.5f, 0.5f},
                         pose.opacity);
  }
  if (clip) ctx.popClip();
}

}  // namespace platform
