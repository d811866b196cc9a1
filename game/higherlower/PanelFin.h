// The higher-or-lower game's end panel: states the true relation of the last
// round's cards and slides in with its button group.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PanelFin : public engine::Component {
 public:
  engine::Handle<engine::Text> txtMensajeIncorrect;
  engine::Handle<engine::Text> txtMensajeReferencia;
  engine::Handle<engine::Text> txtAtributoReferencia;
  engine::Handle<engine::GameObject> pMenu;

  // "HIGHER" or "LOWER": the true relation of card 1 to card 2 in the last round answered.
  static inline std::string hl;

  // Shown instead of the sentence when the deck cannot deal a round.
  static constexpr const char* kNotEnoughCards = "Not enough different players in the card database to play.";
  bool sinCartas = false;

  void start() override;
  void remapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace game
