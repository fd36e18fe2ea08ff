#include "Scheduler.h"

#include <algorithm>
#include <vector>

#include "platform/Node.h"

namespace platform {
namespace {

std::vector<std::weak_ptr<Timer>>& timers() {
  static std::vector<std::weak_ptr<Timer>> list;
  return list;
}

bool isLive(const Timer& t) { return !t.cancelled && t.owner && t.owner->isRunning(); }

void prune() {
  auto& list = timers();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const std::weak_ptr<Timer>& w) {
                              auto t = w.lock();
                              return !t || t->cancelled || !t->owner;
                            }),
             list.end());
}

}  // namespace

void Scheduler::add(const std::shared_ptr<Timer>& timer) { timers().push_back(timer); }

void Scheduler::tick(float dt, const std::function<void(const std::function<void()>&)>& guard) {
  prune();
  // A snapshot: timers added by a callback start with the next tick.
  std::vector<std::shared_ptr<Timer>> due;
  due.reserve(timers().size());
  for (const auto& w : timers())
    if (auto t = w.lock()) due.push_back(std::move(t));

  for (const auto& t : due) {
    if (!isLive(*t)) continue;
    std::shared_ptr<Node> keepAlive = t->owner->weak_from_this().lock();
    if (!keepAlive) continue;
    t->elapsed += dt;
    t->sinceLast += dt;
    if (t->elapsed + 1e-6f < t->interval) continue;
    // One call per tick; a long frame does not replay missed calls.
    t->elapsed = t->interval > 0 ? std::min(t->elapsed - t->interval, t->interval) : 0;
    float passed = t->sinceLast;
    t->sinceLast = 0;
    auto fn = t->fn;  // the callback may unschedule (and so destroy) its own timer
    if (t->once) {
      int id = t->id;
      keepAlive->unschedule(id);
    }
    guard([&] { fn(passed); });
  }
}

float Scheduler::secondsToNextDue() {
  float best = -1;
  for (const auto& w : timers()) {
    auto t = w.lock();
    if (!t || !isLive(*t)) continue;
    float left = std::max(0.0f, t->interval - t->elapsed);
    if (best < 0 || left < best) best = left;
  }
  return best;
}

}  // namespace platform
