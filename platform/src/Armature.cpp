#include "platform/Armature.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ArmatureData.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/RenderContext.h"

namespace platform {

namespace {

// Animations are redrawn when their picture changes, and no more often than this: a full frame
// costs about a millisecond in software, and the slow glows and bobs of our exports, and their
// flip-books of ten pictures a second, look the same at this rate as at the display's.
constexpr float kMinRedrawSeconds = 1.0f / 20;

// One bone's picture as drawn: where, how large, how turned, how opaque (world units).
struct Placed {
  const std::string* image = nullptr;
  Rect box;
  float degrees = 0;  // clockwise
  float opacity = 0;
};

// Whether two placements of one picture would differ by a pixel or by an alpha step.
bool visiblyDifferent(const Placed& a, const Placed& b, float pixelsPerUnit) {
  const bool shownA = a.opacity > 0, shownB = b.opacity > 0;
  if (shownA != shownB) return true;
  if (!shownA) return false;
  if (std::lround(a.opacity * 255) != std::lround(b.opacity * 255)) return true;
  const float halfPixel = 0.5f / pixelsPerUnit;
  auto moved = [&](float x, float y) { return std::fabs(x - y) >= halfPixel; };
  if (moved(a.box.x, b.box.x) || moved(a.box.y, b.box.y) || moved(a.box.width, b.box.width) ||
      moved(a.box.height, b.box.height))
    return true;
  // A turn moves the picture's corners by about the half diagonal times the angle.
  const float halfDiagonal = std::hypot(a.box.width, a.box.height) / 2;
  return moved(0, (a.degrees - b.degrees) * std::numbers::pi_v<float> / 180 * halfDiagonal);
}

}  // namespace

struct Armature::State {
  std::string name;
  std::shared_ptr<const ArmatureData> data;  // kept alive even when the cache drops the export
  std::string movementName;
  const MovementData* movement = nullptr;
  bool hidden = false;  // a missing movement was asked for
  bool playing = false;
  float elapsed = 0;
  TimerId timer = 0;
  std::vector<Size> pictureSizes;  // per bone, the size it draws its picture at
  std::vector<Placed> drawn;       // the pictures of the last frame drawn, in draw order
  float sinceDrawn = 0;

  // The clock of a node runs only while it is in the running scene; onEnter starts it again.
  void startClock(Armature& self) {
    if (!playing || timer) return;
    // The timer belongs to the node and dies with it, so the reference cannot dangle.
    timer = self.schedule([&self](float dt) { self.state_->advance(self, dt); }, 0);
  }

  void advance(Armature& self, float dt) {
    elapsed += dt;
    sinceDrawn += dt;
    bool ended = false;
    if (!movement->loop && elapsed >= movement->duration) {
      elapsed = movement->duration;
      playing = false;
      self.unschedule(timer);
      timer = 0;
      ended = true;
    }
    // The last pose of a movement is always shown; on the way there, only a visible change
    // redraws the screen, at most at the rate above.
    if (ended || (sinceDrawn + 1e-4f >= kMinRedrawSeconds && changedSinceDrawn(self))) self.markChanged();
  }

  bool changedSinceDrawn(const Armature& self) const {
    if (pictureSizes.empty()) return true;  // never drawn
    const std::vector<Placed> now = place(self);
    if (now.size() != drawn.size()) return true;
    const float pixelsPerUnit = std::max(1e-3f, Screen::scale());
    for (std::size_t i = 0; i < now.size(); ++i)
      if (visiblyDifferent(now[i], drawn[i], pixelsPerUnit)) return true;
    return false;
  }

  // The size each bone draws its picture at, found once; a bone without one takes its picture's.
  void measurePictures(RenderContext& ctx) {
    if (!pictureSizes.empty()) return;
    pictureSizes.reserve(data->bones.size());
    for (const BoneData& bone : data->bones) {
      Size size = bone.size;
      if ((size.width <= 0 || size.height <= 0) && !bone.image.empty()) size = ctx.imageSize(bone.image);
      pictureSizes.push_back(size);
    }
  }

  // Where every bone's picture goes at the current time, in draw order (pictures measured).
  std::vector<Placed> place(const Armature& self) const {
    float t = elapsed;
    if (movement && movement->loop && movement->duration > 0) t = std::fmod(t, movement->duration);
    const std::vector<BonePose> poses = poseAt(*data, movement, t);
    // Local units to world units along each axis (a node's own transform has no rotation).
    const Vec2 origin = self.convertToWorldSpace({0, 0});
    const float worldX = std::fabs(self.convertToWorldSpace({1, 0}).x - origin.x);
    const float worldY = std::fabs(self.convertToWorldSpace({0, 1}).y - origin.y);
    std::vector<Placed> out;
    out.reserve(data->drawOrder.size());
    for (int index : data->drawOrder) {
      const BoneData& bone = data->bones[index];
      if (bone.image.empty()) continue;
      const BonePose& pose = poses[index];
      const Size size = pictureSizes[index];
      // The picture's centre follows the bone; its size and turn are the bone's scale and rotation.
      const Affine& m = pose.toArmature;
      const Vec2 centre = self.convertToWorldSpace(
          m.apply({(0.5f - bone.anchor.x) * size.width, (0.5f - bone.anchor.y) * size.height}));
      const float w = size.width * std::hypot(m.a, m.b) * worldX;
      const float h = size.height * std::hypot(m.c, m.d) * worldY;
      const float counterClockwise = std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
      out.push_back({&bone.image, Rect{centre.x - w / 2, centre.y - h / 2, w, h}, -counterClockwise, pose.opacity});
    }
    return out;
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
    markChanged();
    return;
  }
  s.playing = s.movement->loop || s.movement->duration > 0;
  s.startClock(*this);
  markChanged();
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
  s.measurePictures(ctx);
  s.drawn = s.place(*this);
  s.sinceDrawn = 0;
  // The export's size is the box its bones keep to: nothing strays past it (past the page's
  // edges on a screen wider than the design, say).
  const bool clip = s.data->size.width > 0 && s.data->size.height > 0;
  if (clip) ctx.pushClip(boundingBoxInWorld());
  for (const Placed& p : s.drawn) {
    if (p.opacity > 0)
      ctx.drawImageRotated(*p.image, p.box, p.degrees, {0.5f, 0.5f}, p.opacity);
    else
      ctx.keepImage(*p.image);  // a flip-book's picture shown again later is not decoded twice
  }
  if (clip) ctx.popClip();
}

}  // namespace platform
