// Tweens: plain records in one system, keyed by their target object.
//
//   world.tweens().scale(card, {1.15f, 1.15f, 1}, 0.15f);
//   world.tweens().scale(card, {1, 1, 1}, 0.15f).setDelay(0.15f);
//   world.tweens().rotateTo(panel, Axis::Z, 15, 1.5f).setEase(Ease::InOutBack)
//        .setOnComplete(*this, [](Popup& p) { p.Hide(); });
//
// A tween takes its start value when it starts (after its delay). Several tweens
// may drive one property at once; the later one in creation order writes last.
// A zero duration sets the end value on the tween's first step. A tween whose
// target is destroyed, or that is cancelled, ends quietly, without its completion
// callback; a callback bound to an owner is not called once the owner is gone. Completion
// callbacks run after every tween of the frame has been stepped, so a callback
// may start new tweens (they take their first step in the next frame).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;
class TweenSystem;

using TweenId = std::uint64_t;

// Returned by the tween constructors to set options; valid until the next frame.
class TweenBuilder {
 public:
  TweenBuilder(TweenSystem& system, TweenId id) : system_(system), id_(id) {}
  TweenBuilder& setDelay(float seconds);
  TweenBuilder& setEase(Ease ease);
  // Called once when the tween ends on its end value. Bound to `owner` (fn takes
  // (Owner&) or nothing), or unbound. A second call replaces the first.
  template <class Owner, class Fn>
  TweenBuilder& setOnComplete(Owner& owner, Fn&& fn);
  TweenBuilder& setOnComplete(std::function<void()> callback);
  // Called with the current value on every step (value tweens).
  TweenBuilder& setOnUpdate(std::function<void(float)> callback);
  // Runs on unscaled time.
  TweenBuilder& setIgnoreTimeScale(bool ignore = true);
  TweenId id() const { return id_; }

 private:
  TweenSystem& system_;
  TweenId id_;
};

class TweenSystem {
 public:
  TweenSystem() = default;

  // Reduced motion: curves that overshoot or rebound run without it (withoutOvershoot).
  bool calm = false;

  TweenBuilder scale(GameObject& target, Vec3 to, float duration);
  TweenBuilder moveLocalX(GameObject& target, float to, float duration);
  TweenBuilder moveLocalY(GameObject& target, float to, float duration);
  TweenBuilder moveLocal(GameObject& target, Vec3 to, float duration);
  // Turns the Euler angle about `axis` to `degrees`.
  TweenBuilder rotateTo(GameObject& target, Axis axis, float degrees, float duration);
  // Turns by `degrees` about `axis`, relative: running ones add up.
  TweenBuilder rotateBy(GameObject& target, Axis axis, float degrees, float duration);
  // Alpha of the target's own image and text label.
  TweenBuilder alpha(GameObject& target, float to, float duration);
  // A plain value from `from` to `to`, reported through `onUpdate` every step.
  TweenBuilder value(GameObject& owner, float from, float to, float duration, std::function<void(float)> onUpdate);

  bool isTweening(const GameObject& target) const;
  bool isRunning(TweenId id) const;
  // Cancels without completion callbacks.
  void cancel(const GameObject& target);
  void cancel(TweenId id);
  void cancelAll();
  std::size_t count() const { return records_.size(); }

  // The tweens phase of a frame: `scaled` and `unscaled` are the frame's durations.
  void step(float scaled, float unscaled);

 private:
  friend class TweenBuilder;
  enum class Kind { Scale, MoveLocal, MoveLocalX, MoveLocalY, RotateTo, RotateBy, Alpha, Value };
  struct Record {
    TweenId id;
    Kind kind;
    Handle<GameObject> target;
    Axis axis = Axis::Z;
    Vec3 from, to;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    float lastFactor = 0;  // rotateBy: the part of the turn already applied
    Ease ease = Ease::Linear;
    bool started = false;
    bool finished = false;
    bool ignoreTimeScale = false;
    Signal<> onComplete;
    std::function<void(float)> onUpdate;
  };
  TweenBuilder add(Kind kind, GameObject& target, Vec3 to, float duration);
  Record* findRecord(TweenId id);
  Signal<>* completion(TweenId id);
  template <class Match>
  void cancelWhere(Match&& match);
  void begin(Record& record, GameObject& target);
  void apply(Record& record, GameObject& target, float factor);

  std::vector<Record> records_;
  struct Completion {
    TweenId id;
    ObjectId target;
    Signal<> done;
  };
  std::vector<Completion> completing_;  // finished this step, callbacks not yet run
  TweenId nextId_ = 1;
};

template <class Owner, class Fn>
TweenBuilder& TweenBuilder::setOnComplete(Owner& owner, Fn&& fn) {
  if (Signal<>* done = system_.completion(id_)) {
    done->disconnectAll();
    done->connect(owner, std::forward<Fn>(fn));
  }
  return *this;
}

}  // namespace engine
