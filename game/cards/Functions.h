// The card presentation component, one per scene that shows cards: the two rules
// every card follows (the card type code computed from the rating and the
// card-type text, and the label colour each code gives), the drawing of full and
// mini cards from a record, the sprite look-ups by name, and the small screen
// operations the screens bind to their buttons (panels, scene loads, press,
// shrink and shake animations).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/Colour.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class DataManager;
struct JugadorZan;

class Functions : public engine::Component {
 public:
  // Card type code: 0-2 rare gold/silver/bronze, 3-5 common gold/silver/bronze
  // (gold from 75, silver 65-74, bronze up to 64), 7 "Rulebreaker", 8 "RTTF",
  // 9 "OTW", 10 "Heroe", -1 any other text. Carriage returns in `tipo` are
  // ignored (the type is the last column of a database line); nothing else is
  // trimmed and the comparison is case-sensitive. Uses no state of the component.
  static std::int32_t AsignarTipoCarta(std::int32_t media, std::string_view tipo);

  // The label colour of a card type code: dark grey for 0-5, yellow for 6, 7, 9
  // and 10, cyan for 8, black for anything else.
  static engine::Color ColorTipoCarta(std::int32_t tipo);

  // Colours the rating, position and name labels of a drawn card, then its six
  // attribute labels when the first of them is present (a mini card has none).
  static void ComprobarColorTipoCarta(std::int32_t tipo, engine::Text* media, engine::Text* posicion,
                                      engine::Text* nombre, engine::Text* pac, engine::Text* sho,
                                      engine::Text* pas, engine::Text* dri, engine::Text* def, engine::Text* phy);

  // The shared data whose sprite tables the cards are drawn with.
  engine::Handle<DataManager> dm;

  // Draws a full card: images in hierarchy order background, photo, flag, crest;
  // labels name, rating, position, then the six attributes. A card with fewer
  // active images or labels is left untouched. A type code with no background
  // stops the drawing after the texts (no background, no colours).
  void CargarCarta(engine::GameObject& carta, const JugadorZan& jugador);
  // The same for a mini card: three labels (name, rating, position) and the
  // mini backgrounds; labels beyond the third are never touched.
  void CargarCartaMini(engine::GameObject& cartaMini, const JugadorZan& jugador);

  // The first sprite of that exact name in dm's photos, flags or crests, or none.
  std::optional<engine::Sprite> CargarFotoJugador(std::string_view imgUrl);
  std::optional<engine::Sprite> CargarNacionalidad(std::string_view pais);
  std::optional<engine::Sprite> CargarEquipo(std::string_view equipo);

  // Show or hide a panel by activating it.
  static void AbrirPanel(engine::GameObject& panel);
  static void CerrarPanel(engine::GameObject& panel);
  // Starts loading a scene by build index in the background; returns at once.
  void LoadScene(std::int32_t scene);

  // Press (up to 1.15 and back), shrink press (down to 0.85 and back) and shake
  // (a slight grow with a two-degree wobble) animations, 0.3 s to 1 s long.
  void AnimationZoom2(engine::GameObject& go);
  void AnimationZoom3(engine::GameObject& go);
  void RotaryEscalar(engine::GameObject& go);

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  // The drawing shared by both card sizes, on the parts collected in images_
  // and texts_; `full` adds the six attribute labels.
  void drawCard(const JugadorZan& jugador, bool full);

  // Reused between drawings so that a page of cards allocates nothing for them.
  std::vector<engine::Image*> images_;
  std::vector<engine::Text*> texts_;
};

}  // namespace game
