// The pack opener's screens in the menu scene: fills the places the menu makes
// (the pack opener, its result view and the collection) and wires them to one
// PackOpenerManager, which it returns.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace game {

class PackOpenerManager;

struct PackPlaces {
  engine::GameObject* pPackOpener = nullptr;     // the pack opener panel
  engine::GameObject* pPackResultado = nullptr;  // the result view and the reveal, over everything
  engine::GameObject* pItems = nullptr;          // the collection ("MY ITEMS")
  engine::GameObject* menuBottom = nullptr;      // the bottom menu bar, hidden while a pack is chosen
  engine::GameObject* panelPrincipal = nullptr;  // the home panel (optional)
  engine::GameObject* homeEntry = nullptr;  // the bottom menu's home: back from the screens taps it (optional)
  engine::Text* txtTopTitle = nullptr;      // the top title (optional)
  engine::Text* txtMonedas = nullptr;       // the coins label; the opener makes its own when none
};

// Builds the screens into the places (pPackOpener, pPackResultado and pItems are
// required) and puts the PackOpenerManager on pPackOpener.
PackOpenerManager& buildPackScreens(engine::World& world, const PackPlaces& places);

// Has every build of the menu scene fill its pack opener, result and collection
// places, and binds the menu's pack opener and collection entries to them.
void registerPackScreens();

}  // namespace game
