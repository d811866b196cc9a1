// What a COPY button says after a tap: "COPIED" (or "NOT COPIED" when the
// clipboard refused the text) on its own label for a moment, then its caption
// again, so a copy that leaves nothing on screen still gives a sign.
//
//   ui::ButtonView copy = ui::pillButton(panel, kCopy, "COPY RESULT", ui::colour::kQuietButton);
//   ui::CopyNote& note = ui::copyNote(copy);
//   ui::onClick(copy.button, manager, [n = engine::Handle<ui::CopyNote>(note)](Manager& m) {
//     if (ui::CopyNote* c = n.get()) c->report(m.CopiarResultado());
//   });
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine

namespace game::ui {

struct ButtonView;

class CopyNote : public engine::Component {
 public:
  static constexpr const char* kCopied = "COPIED";
  static constexpr const char* kNotCopied = "NOT COPIED";
  static constexpr float kSeconds = 2;

  engine::Handle<engine::Text> label;
  std::string caption;  // what the label says at rest

  // Says whether the copy worked, for kSeconds.
  void report(bool copied);
  bool showing() const { return left_ > 0; }

  void update(float deltaTime) override;
  void onDisable() override;
  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  void rest();
  float left_ = 0;
};

// The note on a text button, with the button's caption as it is now.
CopyNote& copyNote(const ButtonView& button);

}  // namespace game::ui
