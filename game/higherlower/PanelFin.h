// The higher-or-lower game's end panel: states the true relation of the last
// round's cards and slides in with its button group.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/Tr.h"
#include "game/ui/View.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

struct PanelFinView {
  engine::Handle<engine::Text> txtMensajeIncorrect;   // receives the end sentence
  engine::Handle<engine::Text> txtMensajeReferencia;  // whose texts the sentence reuses
  engine::Handle<engine::Text> txtAtributoReferencia;
  engine::Handle<engine::GameObject> pMenu;  // the end panel's buttons

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, txtMensajeIncorrect, txtMensajeReferencia, txtAtributoReferencia, pMenu);
  }
};

class PanelFin : public engine::Component {
 public:
  PanelFinView view;

  // "HIGHER" or "LOWER": the true relation of card 1 to card 2 in the last round answered.
  static inline std::string hl;

  // Shown instead of the sentence when the deck cannot deal a round.
  static constexpr const char* kNotEnoughCards = N_("Not enough different players in the card database to play.");
  bool sinCartas = false;

  void start() override;
  void remapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace game
