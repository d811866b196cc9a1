// The coin counter: the coin icon and the amount in gold, with thousands
// separators ("1,250"). It can count up (or down) to a new amount.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/Box.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game::ui {

// "1,250", "-40", "0": grouped as the current language groups (ui::number).
std::string formatCoins(std::int64_t amount);

// On the counter's object: keeps the amount label in step with the amount.
class CoinCounter : public engine::Component {
 public:
  engine::Handle<engine::Text> amountLabel;

  std::int64_t amount() const { return target_; }
  // Shows an amount at once.
  void setAmount(std::int64_t amount);
  // Counts the shown amount towards `amount` over `seconds`, landing on it exactly.
  void countTo(std::int64_t amount, float seconds);
  std::int64_t shownAmount() const { return shown_; }

  void update(float deltaTime) override;
  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  void show(std::int64_t value);
  std::int64_t target_ = 0;
  std::int64_t shown_ = 0;
  std::int64_t from_ = 0;
  float elapsed_ = 0;
  float seconds_ = 0;
};

struct CoinCounterView {
  engine::Handle<engine::GameObject> root;
  engine::Handle<engine::Image> icon;   // child "icon"
  engine::Handle<engine::Text> amount;  // child "amount"
  engine::Handle<CoinCounter> counter;
};

// The icon at the box's left (as high as the box, at most 56), the amount after it.
CoinCounterView coinCounter(engine::GameObject& parent, const Box& box, std::int64_t amount);

}  // namespace game::ui
