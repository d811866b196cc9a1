// Modal panels.
#include "game/ui/Modal.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/Label.h"
#include "game/ui/Picture.h"
#include "game/ui/Style.h"
#include "game/ui/Wiring.h"

namespace game::ui {

namespace {

// Far enough below its place that the panel starts off screen.
constexpr float kSlideDistance = metric::kCanvasHeight;

// Leaves z alone, so a slide or a jump never changes the panel's depth.
void placeAt(engine::GameObject& o, engine::Vec2 at) {
  o.transform().localPosition.x = at.x;
  o.transform().localPosition.y = at.y;
}

}  // namespace

// The object stays active while the panel slides out, so closing_ is what makes a closing modal
// count as not open.
bool ModalPanel::isOpen() const { return gameObject().activeSelf() && !closing_; }

void ModalPanel::back() {
  if (button || !onBack.empty()) {
    BackTarget::back();
  } else if (backCloses) {
    Close();
  }
}

void ModalPanel::Open() {
  engine::GameObject* p = panel.get();
  // Cleared first, so a completion left over from an interrupted Close() finds nothing to finish.
  closing_ = false;
  gameObject().setActive(true);
  if (!p) return;
  // A slide still running would go on writing the same position as the new one.
  world().tweens().cancel(*p);
  // The start is the full distance below even when the panel was caught half way out, so each
  // Open() plays the whole slide.
  placeAt(*p, {restPosition.x, restPosition.y - kSlideDistance});
  world().tweens().moveLocalY(*p, restPosition.y, slideSeconds).setEase(engine::Ease::InOutBack);
}

void ModalPanel::Close() {
  engine::GameObject* p = panel.get();
  // A second call during the slide is ignored, so it neither restarts the slide nor leads to a
  // second onClosed.
  if (!gameObject().activeSelf() || closing_) return;
  if (!p) {
    CloseNow();
    return;
  }
  // Set before the slide starts: isOpen() turns false at once, while the backdrop stays active
  // until the end.
  closing_ = true;
  world().tweens().cancel(*p);
  world()
      .tweens()
      .moveLocalY(*p, restPosition.y - kSlideDistance, slideSeconds)
      .setEase(engine::Ease::InOutBack)
      .setOnComplete(*this, [](ModalPanel& m) { m.finishClosing(); });
}

void ModalPanel::finishClosing() {
  if (!closing_) return;  // opened again meanwhile
  CloseNow();
}

void ModalPanel::OpenNow() {
  closing_ = false;
  gameObject().setActive(true);
  if (engine::GameObject* p = panel.get()) {
    world().tweens().cancel(*p);
    placeAt(*p, restPosition);
  }
}

void ModalPanel::CloseNow() {
  // Read before the object is hidden, so that closing a hidden modal resets it without emitting
  // onClosed.
  const bool wasShown = gameObject().activeSelf();
  closing_ = false;
  if (engine::GameObject* p = panel.get()) {
    world().tweens().cancel(*p);
    // The panel goes back to its rest place while hidden, not left where the slide ended.
    placeAt(*p, restPosition);
  }
  gameObject().setActive(false);
  // Emitted last, when the modal is already hidden and its state settled, so a listener can call
  // Open() again without this call undoing it.
  if (wasShown) onClosed.emit();
}

void ModalPanel::remapReferences(const engine::ObjectRemap& remap) {
  BackTarget::remapReferences(remap);
  remap.apply(panel);
  onClosed.remapOwners(remap);
}

ModalView modal(engine::GameObject& parent, std::string_view name, const Box& panelBox, std::string title) {
  ModalView view;
  engine::GameObject& root = node(parent, {name, Anchor::Stretch, {}, {}});
  view.root = &root;
  engine::GameObject& backdrop = node(root, {"backdrop", Anchor::Stretch, {}, {}});
  view.backdrop = &setShape(backdrop, colour::kBackdropDim, 0, Hits::Take);
  view.panel = panel(root, panelBox, kDialogPanel);
  view.panel.face->raycastTarget = true;  // a tap on the panel is not a tap on the backdrop
  if (!title.empty()) {
    view.title = &label(*view.panel.root, {"title", Anchor::Top, {0, -28}, {panelBox.size.x - 48, 56}},
                        std::move(title), text::kTitle);
  }
  auto& m = root.addComponent<ModalPanel>();
  m.panel = view.panel.root;
  m.restPosition = panelBox.at;
  m.slideSeconds = motion::kPanelSlideSeconds;
  view.modal = &m;
  // A tap on the backdrop closes the modal when it is asked to; it never reaches what is behind.
  auto& button = backdrop.addComponent<engine::Button>();
  // The flag is read at the tap, so it can be changed after the modal is built.
  onClick(button, m, [](ModalPanel& owner) {
    if (owner.closeOnBackdrop) owner.Close();
  });
  // Hidden directly and not through CloseNow(), since nothing was shown and there is no closing to
  // report.
  root.setActive(false);
  return view;
}

}  // namespace game::ui
