// The end panel's sentence and entry movement.
#include "game/higherlower/PanelFin.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/ui/Tr.h"

namespace game {

// Reads hl, sinCartas and the two reference texts once, so they must be set before the panel
// starts.
void PanelFin::start() {
  assert(ui::complete(view) && "higher-or-lower: the end panel left a part of its view unset");
  if (view.txtMensajeIncorrect) {
    if (sinCartas) {
      view.txtMensajeIncorrect->text = tr(kNotEnoughCards);
    } else {
      // An unset reference gives an empty piece where asserts are compiled out. hl holds the
      // untranslated word and is translated here.
      const std::string reference = view.txtMensajeReferencia ? view.txtMensajeReferencia->text : std::string();
      const std::string attribute = view.txtAtributoReferencia ? view.txtAtributoReferencia->text : std::string();
      view.txtMensajeIncorrect->text = reference + " " + tr(hl) + " " + attribute;
    }
  }
  // Both movements wait one second, then run together; the buttons finish 0.1 s after the panel.
  world().tweens().moveLocalY(gameObject(), 0, 0.75f).setDelay(1);
  if (view.pMenu) world().tweens().scale(*view.pMenu, {1, 1, 0}, 0.85f).setDelay(1);
}

void PanelFin::remapReferences(const engine::ObjectRemap& remap) { ui::remap(view, remap); }

}  // namespace game
