// The COPY button's note.
#include "game/ui/CopyNote.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/Button.h"

namespace game::ui {

void CopyNote::report(bool copied) {
  if (engine::Text* text = label.get()) text->text = copied ? kCopied : kNotCopied;
  // Reporting again while the note shows starts the full time over; the resting text is safe
  // because caption holds it, not the label.
  left_ = kSeconds;
}

void CopyNote::update(float deltaTime) {
  if (left_ <= 0) return;
  left_ -= deltaTime;
  if (left_ <= 0) rest();
}

// Hidden meanwhile (the panel left): the caption is back when it shows again.
void CopyNote::onDisable() {
  if (left_ > 0) rest();
}

void CopyNote::rest() {
  left_ = 0;
  if (engine::Text* text = label.get()) text->text = caption;
}

void CopyNote::remapReferences(const engine::ObjectRemap& remap) { remap.apply(label); }

// The caption is read once, here: text put on the label later gives way to this one when a note
// ends, unless caption is changed too.
CopyNote& copyNote(const ButtonView& button) {
  assert(button.root && button.label && "a COPY button has a caption");
  auto& note = button.root->addComponent<CopyNote>();
  note.label = button.label;
  note.caption = button.label->text;
  return note;
}

}  // namespace game::ui
