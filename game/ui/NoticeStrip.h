// The notice strip: a panel across the top of the screen that shows the
// player what went wrong outside the game (a save that failed, a file set
// aside; engine/platform/Notices.h), one notice at a time, each for a few
// seconds or until tapped. Build it last under the screen's root, so it is
// drawn over everything. Parts: Avisos (always active, holds the component),
// Avisos/Aviso (the strip, a button; hidden when there is nothing to say),
// Avisos/Aviso/Texto.
//
//   ui::noticeStrip(root);
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/Box.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game::ui {

namespace notice {
inline constexpr Box kHolder{"Avisos", Anchor::Top, {0, 0}, {0, 0}};
inline constexpr Box kStrip{"Aviso", Anchor::Top, {0, -12}, {696, 150}};
inline constexpr Box kText{"Texto", Anchor::Stretch, {0, 0}, {-40, -24}};
inline constexpr float kShownSeconds = 8;
}  // namespace notice

class NoticeStrip : public engine::Component {
 public:
  engine::Handle<engine::GameObject> strip;
  engine::Handle<engine::Text> text;

  void update(float deltaTime) override;
  // Hides the notice shown; the next one, if any, follows on the next frame.
  void Cerrar();
  bool showing() const;

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  float shownFor_ = 0;
};

NoticeStrip& noticeStrip(engine::GameObject& root);

}  // namespace game::ui
