// Modal panels: a full-screen dimmed backdrop that takes every tap (nothing
// behind it can be pressed) and a panel that slides in from below with
// ease-in-out-back. Build it last under the screen's root so it is drawn over
// everything; it starts hidden. Back closes it as a cancel would (the modal
// is a back target: see Back.h); `backCloses = false` makes it hold back
// instead, for a question that must be answered. Parts: NAME/backdrop, NAME/PANEL (the panel,
// with its content), NAME/PANEL/title when a title is given.
//
//   ui::ModalView confirm = ui::modal(root, "Confirmar", kConfirmPanel, "OPEN THE PACK?");
//   ui::pillButton(*confirm.panel.root, kYes, "YES", ui::colour::kRightButton);
//   confirm.modal->Open();
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/BackKey.h"
#include "game/ui/Box.h"
#include "game/ui/Panel.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game::ui {

// On the modal's root object.
class ModalPanel : public engine::BackTarget {
 public:
  engine::Handle<engine::GameObject> panel;
  engine::Vec2 restPosition;  // the panel's place when open
  float slideSeconds = 0.4f;
  bool closeOnBackdrop = false;
  bool backCloses = true;  // with no close button or onBack listener set
  engine::Signal<> onClosed;

  // Shows the modal; the panel slides up into place.
  void Open();
  // The panel slides away, then the modal hides and onClosed is emitted.
  void Close();
  // Shows or hides at once, without sliding.
  void OpenNow();
  void CloseNow();
  // Shown and not on its way out.
  bool isOpen() const override;
  // The close button or onBack when set, else Close() unless backCloses is off.
  void back() override;

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  void finishClosing();
  bool closing_ = false;
};

struct ModalView {
  engine::Handle<engine::GameObject> root;
  engine::Handle<engine::Image> backdrop;
  PanelView panel;
  engine::Handle<engine::Text> title;  // null without
  engine::Handle<ModalPanel> modal;
};

// `panelBox` places the panel on the screen (centred boxes are the usual).
ModalView modal(engine::GameObject& parent, std::string_view name, const Box& panelBox, std::string title = {});

}  // namespace game::ui
