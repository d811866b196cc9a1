// The special-card reveal: a panel over the pack opener that shows the best card
// of a pack in stages (its nation, its club, its rating, on two columns around a
// dark silhouette of the card) and then the full card with its caption and a
// continue button.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "game/data/JugadorZan.h"
#include "game/ui/View.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class Functions;

struct RevealView {
  engine::Handle<engine::GameObject> carta;                          // a full card
  std::array<engine::Handle<engine::GameObject>, 3> panelIzquierda;  // rating label, crest, flag
  std::array<engine::Handle<engine::GameObject>, 3> panelDerecha;
  engine::Handle<engine::GameObject> btnContinuar;
  engine::Handle<engine::Text> txtRotuloCartaespecial;
  engine::Handle<engine::AudioSource> sonido;  // on the panel's own object

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, carta, panelIzquierda, panelDerecha, btnContinuar, txtRotuloCartaespecial, sonido);
  }
};

class pEspecialPlayerPaneles : public engine::Component {
 public:
  // The card to reveal, set by the pack opener before the reveal starts.
  static inline JugadorZan cartaEspecial{};

  // Set by the scene.
  RevealView view;
  engine::Handle<DataManager> dm;
  engine::Handle<Functions> f;

  std::optional<engine::Sprite> tEquipo;
  std::optional<engine::Sprite> tPais;

  void start() override;

  void AnimarCartaPackEspecial();
  void onCompleteFunc();
  void CargarCartas(engine::Vec2 v2);
  void BotonContinuar();

  void remapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace game
