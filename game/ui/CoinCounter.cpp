// The coin counter.
#include "game/ui/CoinCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Label.h"
#include "game/ui/Picture.h"
#include "game/ui/Tr.h"

namespace game::ui {

// Shows a coin amount and animates it between values. countTo records a start, a target and a
// duration; update then interpolates each frame and writes the label through show, until the time
// is up and seconds_ returns to zero, which marks the counter as idle. amount() gives the target
// from the moment a count begins, while shownAmount() follows the label.
std::string formatCoins(std::int64_t amount) { return number(amount); }

void CoinCounter::show(std::int64_t value) {
  shown_ = value;
  if (engine::Text* t = amountLabel.get()) t->text = formatCoins(value);
}

void CoinCounter::setAmount(std::int64_t amount) {
  target_ = from_ = amount;
  seconds_ = elapsed_ = 0;
  show(amount);
}

void CoinCounter::countTo(std::int64_t amount, float seconds) {
  if (seconds <= 0) {
    setAmount(amount);
    return;
  }
  // Starting from the shown value lets a new count take over in the middle of an old one without a
  // jump.
  from_ = shown_;
  target_ = amount;
  seconds_ = seconds;
  elapsed_ = 0;
}

void CoinCounter::update(float deltaTime) {
  if (seconds_ <= 0) return;
  elapsed_ += deltaTime;
  if (elapsed_ >= seconds_) {
    seconds_ = 0;
    show(target_);
    return;
  }
  const double t = elapsed_ / seconds_;
  // Going from 100 to 200 over 2 seconds shows 125 after half a second.
  show(from_ + static_cast<std::int64_t>(std::llround(static_cast<double>(target_ - from_) * t)));
}

void CoinCounter::remapReferences(const engine::ObjectRemap& remap) { remap.apply(amountLabel); }

CoinCounterView coinCounter(engine::GameObject& parent, const Box& box, std::int64_t amount) {
  CoinCounterView view;
  engine::GameObject& root = node(parent, box);
  view.root = &root;
  // A box 200 by 60 gets a 56 icon, and the amount starts at 63 with 137 left for it.
  const float iconSize = std::min(56.0f, box.size.y);
  view.icon = &icon(root, {"icon", Anchor::Left, {0, 0}, {iconSize, iconSize}}, "coin");
  const float gap = 7;
  view.amount = &label(
      root,
      {"amount", Anchor::Left, {iconSize + gap, 0}, {box.size.x - iconSize - gap, std::min(60.0f, box.size.y)}},
      formatCoins(amount), text::kNumber.aligned(engine::TextAlign::Left));
  auto& counter = root.addComponent<CoinCounter>();
  counter.amountLabel = view.amount;
  counter.setAmount(amount);
  view.counter = &counter;
  return view;
}

}  // namespace game::ui
