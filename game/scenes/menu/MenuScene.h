// The menu scene (build index 0): the hub, the shared data, the navigation, the
// home, leaderboard and scores panels, the top bar and bottom menu, the consent,
// rating and loading panels, and empty named places that other screens' builders
// fill (the quiz, the pack opener and its result view, the collection).
//
// Those builders join through addMenuFiller: after the menu's own objects are
// built and wired, every filler runs with the places and the handles it needs.
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace game {

class DataManager;
class Functions;
class MenuManager;
class PersistentManager;
class ScoresAttributesManager;

inline constexpr int kMenuScene = 0;

// What the menu scene hands to the builders of the screens it hosts.
struct MenuPlaces {
  engine::World* world = nullptr;
  engine::GameObject* root = nullptr;        // "Menu"
  engine::GameObject* panels = nullptr;      // "Menu/Paneles": the full-screen panels' parent
  engine::GameObject* home = nullptr;        // pPrincipal
  engine::GameObject* packOpener = nullptr;  // pPackOpener (empty; local y 2000 until shown)
  engine::GameObject* packResult = nullptr;  // pPackOpener/pPackResultado (empty; scale 0)
  engine::GameObject* items = nullptr;       // pItems (empty; local x 1000 until shown)
  engine::GameObject* quiz = nullptr;        // pQuiz: the league quiz (inactive until its tile shows it)
  engine::GameObject* menuBottom = nullptr;  // the bottom menu bar
  // Entries whose taps the hosted screens bind: the home tiles and the bottom
  // menu's entries 2 (packs) and 4 (collection).
  engine::GameObject* btnQuiz = nullptr;
  engine::GameObject* btnPackOpener = nullptr;
  engine::GameObject* btnCollection = nullptr;
  engine::GameObject* btnDaily = nullptr;    // the daily challenge's entry (its panel's builder binds it)
  engine::GameObject* bottomHome = nullptr;  // entry 0: back from a hosted screen taps it
  engine::GameObject* bottomPacks = nullptr;
  engine::GameObject* bottomItems = nullptr;
  engine::Text* txtTopTitle = nullptr;
  engine::Text* txtMonedas = nullptr;
  PersistentManager* hub = nullptr;
  MenuManager* menu = nullptr;
  ScoresAttributesManager* scores = nullptr;
  Functions* functions = nullptr;
  DataManager* data = nullptr;
};

using MenuFiller = std::function<void(const MenuPlaces&)>;

// Adds (or, under the same key, replaces) a builder run by every build of the
// menu scene, in the order first added.
void addMenuFiller(const std::string& key, MenuFiller filler);

// Registers the menu scene's builder under kMenuScene.
void registerMenuScene(engine::World& world);

}  // namespace game
