// The end panel's sentence and entry movement.
#include "game/higherlower/PanelFin.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

void PanelFin::start() {
  if (txtMensajeIncorrect) {
    if (sinCartas) {
      txtMensajeIncorrect->text = kNotEnoughCards;
    } else {
      const std::string reference = txtMensajeReferencia ? txtMensajeReferencia->text : std::string();
      const std::string attribute = txtAtributoReferencia ? txtAtributoReferencia->text : std::string();
      txtMensajeIncorrect->text = reference + " " + hl + " " + attribute;
    }
  }
  world().tweens().moveLocalY(gameObject(), 0, 0.75f).setDelay(1);
  if (pMenu) world().tweens().scale(*pMenu, {1, 1, 0}, 0.85f).setDelay(1);
}

void PanelFin::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(txtMensajeIncorrect);
  remap.apply(txtMensajeReferencia);
  remap.apply(txtAtributoReferencia);
  remap.apply(pMenu);
}

}  // namespace game
