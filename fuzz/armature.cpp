// The armature loader, whatever the export holds: it loads the export within its bounds or
// refuses it with one line naming the file, and a loaded armature plays each movement and draws
// on a software canvas as its clock runs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ArmatureData.h"
#include "FuzzSupport.h"
#include "LoadLimits.h"
#include "platform/Application.h"
#include "platform/Armature.h"

namespace {

using namespace platform;

// Both limits are included. NaN fails the comparisons, so a value that is not a number counts as
// out of bounds.
bool within(float v, double lo, double hi) { return v >= lo && v <= hi; }

// The loader's promises about a loaded export.
void checkBounds(const ArmatureData& data) {
  using namespace limits;
  fuzz::check(data.size.width >= 0 && data.size.width <= kMaxCoordinate && data.size.height >= 0 &&
            data.size.height <= kMaxCoordinate,
        "export size out of bounds");
  fuzz::check(data.bones.size() <= 1000, "too many bones");
  fuzz::check(data.drawOrder.size() == data.bones.size(), "draw order misses bones");
  for (std::size_t i = 0; i < data.bones.size(); ++i) {
    const BoneData& b = data.bones[i];
    // A parent's index must be lower than the bone's own, which rules out cycles: bone 3 may hang
    // on 0, 1 or 2, and bone 0 passes only with a negative index.
    fuzz::check(b.parent < static_cast<int>(i), "bone \"" + b.name + "\" has a parent listed after it");
    fuzz::check(within(b.size.width, 0, kMaxCoordinate) && within(b.size.height, 0, kMaxCoordinate) &&
                    within(b.pos.x, -kMaxCoordinate, kMaxCoordinate) && within(b.pos.y, -kMaxCoordinate, kMaxCoordinate) &&
                    within(b.anchor.x, -kMaxAnchor, kMaxAnchor) && within(b.anchor.y, -kMaxAnchor, kMaxAnchor),
                "bone \"" + b.name + "\" out of bounds");
  }
  for (const auto& [name, m] : data.movements) {
    fuzz::check(within(m.duration, 0, 3600), "movement \"" + name + "\" lasts out of bounds");
    fuzz::check(m.tracks.size() == data.bones.size(), "movement \"" + name + "\" has tracks for missing bones");
    for (const auto& track : m.tracks) {
      for (std::size_t k = 0; k < track.size(); ++k) {
        const BoneKey& key = track[k];
        // k == 0 is tested first so that no key before the first is read. Equal times pass, since
        // two keys at one time make a jump: 0, 0.5, 0.5, 1 is in order, 0.5, 0.4 is not.
        fuzz::check(within(key.t, 0, 3600) && (k == 0 || track[k - 1].t <= key.t), "key times out of order or bounds");
        fuzz::check(within(key.scaleX, -kMaxScale, kMaxScale) && within(key.scaleY, -kMaxScale, kMaxScale) &&
                        within(key.opacity, 0, 1) && within(key.x, -kMaxCoordinate, kMaxCoordinate) &&
                        within(key.y, -kMaxCoordinate, kMaxCoordinate),
                    "key frame out of bounds in \"" + name + "\"");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed: at exit it would outlive the media caches it shuts down.
  static Application* const app = [] {
    AppConfig config;
    config.headless = true;
    auto* a = new Application(config);
    a->start();
    return a;
  }();
  static fuzz::Canvas canvas;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto path = (fuzz::scratch() / "anim" / "anim.json").string();
  std::filesystem::create_directories(fuzz::scratch() / "anim");
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));

  // The export's own name, when it gives one, is the armature's name.
  std::string name = "anim";
  // A name "hero" is looked up as hero; unparsable text, an empty name or a name that is not a
  // string keeps "anim".
  if (auto parsed = limits::parseJson(text, false); parsed.doc && parsed.doc->is_object())
    if (auto it = parsed.doc->find("name"); it != parsed.doc->end() && it->is_string() && !it->get<std::string>().empty())
      name = it->get<std::string>();

  // The cache outlives an input, so a leftover armature of the same name could pass for this one.
  // The log is cleared before the load so that the line counts below cover this input alone.
  ArmatureDataManager::clear();
  fuzz::clearLog();
  ArmatureDataManager::addArmatureFileInfo(path);
  const auto loaded = findArmatureData(name);
  if (!loaded) {
    fuzz::check(fuzz::log().size() == 1, "a refused export should log one line, not " + std::to_string(fuzz::log().size()));
    fuzz::check(fuzz::log()[0].find(path) != std::string::npos, "the refusal does not name the file");
    return 0;
  }
  // The message is built even when the check holds, so the inner test keeps [0] off an empty log.
  fuzz::check(fuzz::log().empty(), "a loaded export logged: " + (fuzz::log().empty() ? "" : fuzz::log()[0]));
  checkBounds(*loaded);

  auto scene = std::make_shared<Scene>();
  // An armature advances only while in the running scene, so this comes before any tick.
  app->runScene(scene);
  auto armature = Armature::create(name);
  armature->setPosition(360, 480);
  scene->addChild(armature, 1);
  int played = 0;
  for (const auto& [movement, m] : loaded->movements) {
    if (++played > 4) break;
    armature->play(movement);
    for (int step = 0; step < 3; ++step) {
      canvas.draw(*scene);
      // Three half-length steps go past the end: a 2 s movement is drawn after 0, 1 and 2 s of
      // ticks, then ticked to 3 s. The 0.1 floor gives a zero-length movement steps of 0.05 s.
      app->tick(std::max(m.duration, 0.1f) / 2);
    }
    fuzz::check(std::isfinite(armature->elapsed()) && armature->elapsed() >= 0, "the clock ran off");
  }
  // Draws the pose left by the last tick; an export without movements is drawn only here.
  canvas.draw(*scene);
  return 0;
}
