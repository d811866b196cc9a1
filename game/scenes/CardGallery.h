// The card gallery: a scene of its own (not one of the game's three) that shows
// every card look drawn from the player database, a goalkeeper card and a card
// without a crest in a carousel of full cards, and the best-rated players as mini
// cards in a paged grid. Tapping a card plays the press, shrink and shake
// animations in turn. Open it with `pitchquiz --scene 60`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/JugadorZan.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class DataManager;
class Functions;

inline constexpr int kCardGalleryScene = 60;

// Registers the gallery's builder under kCardGalleryScene.
void registerCardGallery(engine::World& world);

// On every card of the gallery: each tap plays the next of the three press
// animations (press, shrink press, shake).
class CardGalleryTap : public engine::Component {
 public:
  engine::Handle<Functions> functions;
  int taps = 0;

  void Tap();
  void remapReferences(const engine::ObjectRemap& remap) override;
};

// What the gallery shows, chosen from the database: one card per look (type
// codes 0 to 10), then a goalkeeper and a card whose club has no crest, each
// with its caption; and the best-rated players for the mini-card pages.
struct GalleryCards {
  struct Shown {
    JugadorZan jugador;
    std::string caption;
  };
  std::vector<Shown> full;
  std::vector<JugadorZan> mini;
};
GalleryCards chooseGalleryCards(const DataManager& data, std::size_t miniCount);

}  // namespace game
