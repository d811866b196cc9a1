// A small leaderboard panel built in a test world: 25 rows of name and score
// labels, the score label, the name entry (field with its background image,
// send button, check and cross icons, stored-name label), the shared-data
// holder, and PlayerScore and Record wired to them as a scene would.
#pragma once

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/data/DataManager.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/Record.h"
#include "services/cloud/Database.h"

namespace pqtest {

struct LeaderboardPanel {
  LeaderboardPanel(engine::World& world, std::shared_ptr<cloud::Database> database);

  game::DataManager* dm = nullptr;
  game::PlayerScore* playerScore = nullptr;
  game::Record* record = nullptr;
  engine::Text* txtScore = nullptr;
  engine::InputField* field = nullptr;
  engine::Image* fieldBackground = nullptr;
  engine::Button* btnRecord = nullptr;
  engine::GameObject* imgCheck = nullptr;
  engine::GameObject* txtCross = nullptr;
  engine::Text* txtNomUsuario = nullptr;

  std::string rowName(int row) const;
  std::string rowScore(int row) const;
};

// Writes `count` entries "p0".. with scores 10, 20, ... into an embedded board
// (no house seed), for a board of a chosen size.
void writeEntries(cloud::Database& db, int count, int firstScore = 10);

// A board in the test's data directory, empty unless entries are written.
std::shared_ptr<cloud::Database> emptyBoard(const std::filesystem::path& dataDir);

// Back to a new process: the leaderboard's class-level state and the profile.
void resetLeaderboardState();

}  // namespace pqtest
