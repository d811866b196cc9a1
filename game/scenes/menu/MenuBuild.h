// Inside the menu scene's builder: what its parts share while they are built.
// Each part builds its objects and sets the fields of the components it feeds.
#pragma once

#include "engine/core/World.h"
#include "game/scenes/menu/MenuScene.h"

namespace engine {
class Image;
}

namespace game {
class PlayerScore;
class Record;
}  // namespace game

namespace game::menubuild {

struct Context {
  engine::World& world;
  engine::GameObject& root;
  PersistentManager& hub;
  MenuManager& menu;
  ScoresAttributesManager& scores;
  Functions& functions;
  DataManager& data;
  MenuPlaces places;
  PlayerScore* leaderboard = nullptr;  // set by buildLeaderboard
  Record* nameEntry = nullptr;
  engine::GameObject* topBar = nullptr;  // set by buildTopBar
  engine::Image* soundIcon = nullptr;
};

void buildHome(Context& c, engine::GameObject& panels);
void buildHostedPlaces(Context& c, engine::GameObject& panels);
void buildLeaderboard(Context& c, engine::GameObject& panels);
void buildScores(Context& c, engine::GameObject& panels);
void buildTopBar(Context& c);
void buildBottomMenu(Context& c);
void buildOverlays(Context& c);
void buildSettings(Context& c);  // after the other parts and the fillers: drawn over them

}  // namespace game::menubuild
