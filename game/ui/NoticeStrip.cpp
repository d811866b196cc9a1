// The notice strip: takes the process's notices one by one.
#include "game/ui/NoticeStrip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/platform/Notices.h"
#include "engine/ui/Text.h"
#include "game/ui/Back.h"
#include "game/ui/Button.h"
#include "game/ui/Label.h"
#include "game/ui/Style.h"
#include "game/ui/Wiring.h"

namespace game::ui {

// Shows queued notices one at a time in a strip that hides after a set time or on a tap. The
// strip's active flag is the record of whether a notice is up: update() counts time while it is
// set and asks for the next notice while it is not. The timer and the tap both end in Cerrar(),
// which only hides the strip.
bool NoticeStrip::showing() const { return strip && strip->activeSelf(); }

void NoticeStrip::update(float deltaTime) {
  if (!strip || !text) return;
  if (showing()) {
    shownFor_ += deltaTime;
    if (shownFor_ >= notice::kShownSeconds) Cerrar();
    return;
  }
  if (std::optional<engine::notices::Notice> next = engine::notices::take()) {
    text->text = next->text;
    // The count keeps its old value after a notice is hidden, so each new one must start from
    // zero.
    shownFor_ = 0;
    strip->setActive(true);
  }
}

void NoticeStrip::Cerrar() {
  if (strip) strip->setActive(false);
}

void NoticeStrip::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(strip);
  remap.apply(text);
}

NoticeStrip& noticeStrip(engine::GameObject& root) {
  engine::GameObject& holder = node(root, notice::kHolder);
  auto& component = holder.addComponent<NoticeStrip>();
  engine::GameObject& strip = node(holder, notice::kStrip);
  const ButtonView face = makeButton(strip, colour::kPanelSolid, metric::kPanelRadius);
  component.strip = &strip;
  component.text = &label(strip, notice::kText, "", text::kSmallBody.in(colour::kPrimaryText).wrapping());
  onClick(face.button, component, [](NoticeStrip& s) { s.Cerrar(); });
  closeOnBack(strip, strip);  // in front of everything while it shows: back dismisses it first
  // Only the strip is hidden; the holder carries the component and has to stay active for update()
  // to bring the strip back.
  strip.setActive(false);
  return component;
}

}  // namespace game::ui
