// The tween system: one list of records stepped each frame.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

// Animates objects by stepping a list of records once a frame. The constructors append a record
// through add, and the builder's setters find it again by id, doing nothing if it is gone, because
// a pointer would not survive growth of the list. step advances the clocks, lets begin read the
// start value once the delay is over, and has apply write the eased value. Finished tweens hand
// their signals to completing_, whose callbacks run after the list has been cleaned. Cancelling
// only marks records; step is what removes them.
TweenBuilder& TweenBuilder::setDelay(float seconds) {
  if (auto* r = system_.findRecord(id_)) r->delay = seconds < 0 ? 0 : seconds;
  return *this;
}
TweenBuilder& TweenBuilder::setEase(Ease ease) {
  if (auto* r = system_.findRecord(id_)) r->ease = ease;
  return *this;
}
// An empty callback just removes the earlier one. On a tween that has finished or been cancelled
// the call has no effect.
TweenBuilder& TweenBuilder::setOnComplete(std::function<void()> callback) {
  if (Signal<>* done = system_.completion(id_)) {
    done->disconnectAll();
    if (callback) done->connect(std::move(callback));
  }
  return *this;
}
TweenBuilder& TweenBuilder::setOnUpdate(std::function<void(float)> callback) {
  if (auto* r = system_.findRecord(id_)) r->onUpdate = std::move(callback);
  return *this;
}
TweenBuilder& TweenBuilder::setIgnoreTimeScale(bool ignore) {
  if (auto* r = system_.findRecord(id_)) r->ignoreTimeScale = ignore;
  return *this;
}

// The pointer leads into records_, so it holds only until a record is added or removed. Null means
// that the id is no longer in the list.
TweenSystem::Record* TweenSystem::findRecord(TweenId id) {
  // Options are set right after creation: the record is almost always the last.
  for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
    if (it->id == id) return &*it;
  }
  return nullptr;
}

// Null for a finished record too, so a cancelled tween that still waits for removal cannot be
// given a new callback.
Signal<>* TweenSystem::completion(TweenId id) {
  Record* r = findRecord(id);
  return r && !r->finished ? &r->onComplete : nullptr;
}

// The start value stays unset here because begin reads it later. The target is kept as a handle,
// which lets step notice that the object has been destroyed. A negative duration counts as zero.
TweenBuilder TweenSystem::add(Kind kind, GameObject& target, Vec3 to, float duration) {
  Record record;
  record.id = nextId_++;
  record.kind = kind;
  record.target = Handle<GameObject>(&target);
  record.to = to;
  record.duration = duration < 0 ? 0 : duration;
  records_.push_back(std::move(record));
  return TweenBuilder(*this, records_.back().id);
}

TweenBuilder TweenSystem::scale(GameObject& target, Vec3 to, float duration) {
  return add(Kind::Scale, target, to, duration);
}
// A single number travels in the component of `to` that apply reads: x here, y for moveLocalY, and
// x again for angles, alpha and plain values.
TweenBuilder TweenSystem::moveLocalX(GameObject& target, float to, float duration) {
  return add(Kind::MoveLocalX, target, {to, 0, 0}, duration);
}
TweenBuilder TweenSystem::moveLocalY(GameObject& target, float to, float duration) {
  return add(Kind::MoveLocalY, target, {0, to, 0}, duration);
}
TweenBuilder TweenSystem::moveLocal(GameObject& target, Vec3 to, float duration) {
  return add(Kind::MoveLocal, target, to, duration);
}
TweenBuilder TweenSystem::rotateTo(GameObject& target, Axis axis, float degrees, float duration) {
  TweenBuilder b = add(Kind::RotateTo, target, {degrees, 0, 0}, duration);
  // add has just appended this tween's record, so the last one is the right one.
  records_.back().axis = axis;
  return b;
}
TweenBuilder TweenSystem::rotateBy(GameObject& target, Axis axis, float degrees, float duration) {
  TweenBuilder b = add(Kind::RotateBy, target, {degrees, 0, 0}, duration);
  records_.back().axis = axis;
  return b;
}
TweenBuilder TweenSystem::alpha(GameObject& target, float to, float duration) {
  return add(Kind::Alpha, target, {to, 0, 0}, duration);
}
// The owner is not changed; it only bounds the tween's life, which ends when the object is
// destroyed. The start value is stored at once, since begin leaves it alone for this kind.
TweenBuilder TweenSystem::value(GameObject& owner, float from, float to, float duration,
                                std::function<void(float)> onUpdate) {
  TweenBuilder b = add(Kind::Value, owner, {to, 0, 0}, duration);
  records_.back().from = {from, 0, 0};
  records_.back().onUpdate = std::move(onUpdate);
  return b;
}

// Counts tweens still in their delay. Finished ones are skipped because a cancelled record stays
// in the list until the next step.
bool TweenSystem::isTweening(const GameObject& target) const {
  const ObjectId id = target.objectId();
  return std::any_of(records_.begin(), records_.end(),
                     [&](const Record& r) { return r.target.id() == id && !r.finished; });
}

bool TweenSystem::isRunning(TweenId id) const {
  return std::any_of(records_.begin(), records_.end(), [&](const Record& r) { return r.id == id && !r.finished; });
}

// Cancelling also silences a tween that finished this frame and waits for its
// completion pass (another completion callback may cancel it).
template <class Match>
void TweenSystem::cancelWhere(Match&& match) {
  for (Record& r : records_) {
    if (match(r.id, r.target.id())) {
      // Marked rather than erased: an onUpdate callback may cancel while step walks the list by
      // index, and erasing would shift the records under it. Until the next clean-up, count()
      // still includes the record.
      r.finished = true;
      r.onComplete.disconnectAll();
    }
  }
  for (Completion& c : completing_) {
    if (match(c.id, c.target)) c.done.disconnectAll();
  }
}

void TweenSystem::cancel(const GameObject& target) {
  const ObjectId object = target.objectId();
  cancelWhere([object](TweenId, ObjectId t) { return t == object; });
}

void TweenSystem::cancel(TweenId id) {
  cancelWhere([id](TweenId r, ObjectId) { return r == id; });
}

void TweenSystem::cancelAll() {
  cancelWhere([](TweenId, ObjectId) { return true; });
}

namespace {

// The image takes precedence as the source of the start value, although apply writes both image
// and text. With neither, the tween still runs its time from 1 but has no colour to change.
float currentAlpha(GameObject& target) {
  if (auto* image = target.getComponent<Image>()) return image->color.a;
  if (auto* text = target.getComponent<Text>()) return text->color.a;
  return 1;
}

}  // namespace

// Called once per tween, on the first step that reaches the end of the delay, so changes made to
// the target during the delay are taken into account.
void TweenSystem::begin(Record& r, GameObject& target) {
  Transform& t = target.transform();
  switch (r.kind) {
    case Kind::Scale: r.from = t.localScale; break;
    case Kind::MoveLocal:
    case Kind::MoveLocalX:
    case Kind::MoveLocalY: r.from = t.localPosition; break;
    // The angle is later mixed as a plain number, without taking the shorter way round: from 350
    // to 10 the halfway value is 180.
    case Kind::RotateTo: r.from = {component(t.localEulerAngles, r.axis), 0, 0}; break;
    case Kind::RotateBy: r.lastFactor = 0; break;
    case Kind::Alpha: r.from = {currentAlpha(target), 0, 0}; break;
    case Kind::Value: break;  // from is given
  }
  r.started = true;
}

// The factor may leave 0..1 on back and elastic curves, and mix then extrapolates: from 1 to 2 at
// factor 1.1 gives 2.1.
void TweenSystem::apply(Record& r, GameObject& target, float f) {
  Transform& t = target.transform();
  auto mix = [f](float a, float b) { return a + (b - a) * f; };
  switch (r.kind) {
    case Kind::Scale: t.localScale = {mix(r.from.x, r.to.x), mix(r.from.y, r.to.y), mix(r.from.z, r.to.z)}; break;
    case Kind::MoveLocal:
      t.localPosition = {mix(r.from.x, r.to.x), mix(r.from.y, r.to.y), mix(r.from.z, r.to.z)};
      break;
    // Only this axis is written, so a tween of the other axis can run at the same time.
    case Kind::MoveLocalX: t.localPosition.x = mix(r.from.x, r.to.x); break;
    case Kind::MoveLocalY: t.localPosition.y = mix(r.from.y, r.to.y); break;
    case Kind::RotateTo: component(t.localEulerAngles, r.axis) = mix(r.from.x, r.to.x); break;
    // With 90 degrees and factors 0.25 and then 0.6, the steps add 22.5 and 31.5, 54 in all. When
    // an overshooting curve comes back, the difference is negative and the excess is taken off
    // again.
    case Kind::RotateBy:
      // Only this step's share is added, so concurrent turns add up.
      component(t.localEulerAngles, r.axis) += r.to.x * (f - r.lastFactor);
      r.lastFactor = f;
      break;
    case Kind::Alpha: {
      const float a = mix(r.from.x, r.to.x);
      if (auto* image = target.getComponent<Image>()) image->color.a = a;
      if (auto* text = target.getComponent<Text>()) text->color.a = a;
      break;
    }
    case Kind::Value: break;
  }
  if (r.onUpdate) {
    // A copy: the callback may add tweens, which moves the records.
    auto onUpdate = r.onUpdate;
    onUpdate(mix(r.from.x, r.to.x));
  }
}

void TweenSystem::step(float scaled, float unscaled) {
  // Pass 1: values. Records added by onUpdate callbacks wait for the next frame.
  const std::size_t count = records_.size();
  const ObjectRegistry& registry = ObjectRegistry::instance();
  assert(registry.onMainThread() && "tweens stepped off the main thread");
  // A nested step would clear completing_ while the outer one is still emitting from it.
  assert(completing_.empty() && "tweens stepped from a completion callback");
  for (std::size_t i = 0; i < count; ++i) {
    Record& r = records_[i];
    if (r.finished) continue;
    // Targets are recorded from a GameObject, so the type check of Handle::get
    // is not needed here, in the hottest loop of the frame.
    auto* target = static_cast<GameObject*>(registry.get(r.target.id()));
    if (!target) {
      r.finished = true;  // target gone: end quietly
      r.onComplete.disconnectAll();
      continue;
    }
    r.elapsed += r.ignoreTimeScale ? unscaled : scaled;
    if (r.elapsed < r.delay) continue;
    if (!r.started) begin(r, *target);
    // Time beyond the delay counts towards the run: with a delay of 0.15 and steps of 0.1, the
    // second step starts the tween at 0.05.
    const float run = r.elapsed - r.delay;
    // The test for zero avoids a division by zero and finishes the tween on this step.
    const float progress = r.duration <= 0 ? 1.0f : std::min(1.0f, run / r.duration);
    Record& current = records_[i];  // onUpdate may add records
    // calm is read on each step, so switching it during a tween changes the curve from the next
    // step on but not the duration or the end value.
    apply(current, *target,
          progress >= 1 ? 1.0f : evaluateEase(calm ? withoutOvershoot(current.ease) : current.ease, progress));
    // Fetched again by index, because a callback inside apply may have grown records_ and left
    // `current` dangling. The index still fits, as records are removed only after this loop.
    Record& after = records_[i];
    if (progress >= 1) {
      after.finished = true;
      // The signal is also empty when the tween's own onUpdate has just cancelled it, so no
      // completion is queued then.
      if (!after.onComplete.empty())
        completing_.push_back({after.id, after.target.id(), std::move(after.onComplete)});
    }
  }
  // Drop finished records before the callbacks, which may add new ones.
  records_.erase(std::remove_if(records_.begin(), records_.end(), [](const Record& r) { return r.finished; }),
                 records_.end());
  // Pass 2: completion callbacks. A callback may cancel a later entry (which
  // then stays silent) but adds none: new tweens go to the records.
  for (std::size_t i = 0; i < completing_.size(); ++i) completing_[i].done.emit();
  // Cleared only after the last callback, so that cancelWhere can still reach entries waiting
  // their turn; the next step asserts that the list is empty.
  completing_.clear();
}

}  // namespace engine
