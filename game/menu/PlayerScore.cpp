// The leaderboard's load, rows and sending.
#include "game/menu/PlayerScore.h"

#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "game/data/SaveSystem.h"
#include "game/menu/User.h"

namespace game {

void PlayerScore::resetLoadState() {
  cargarRanking = false;
  cargarError = false;
  nuevosDatos = false;
  nomUsuarios = {};
}

void PlayerScore::start() {
  if (!dm) dm = world().findObjectOfType<DataManager>();
  jugador = &DataManager::jugador;
  if (!database) database = cloud::Database::defaultInstance();
  reference = database->rootReference();
  i = kLeaderboardRows - 1;
  GetUsers();
}

void PlayerScore::GetUsers() {
  if (nuevosDatos) nuevosDatos = false;
  const cloud::Query query =
      reference->child(kLeaderboardNode).orderByChild("score").limitToLast(kLeaderboardRows);
  subscriptions_.push_back(
      query.onValueChanged(*this, [this](const cloud::DatabaseError* error, const cloud::DataSnapshot& snapshot) {
        HandleValueChanged(error, snapshot);
      }));
}

void PlayerScore::HandleValueChanged(const cloud::DatabaseError* error, const cloud::DataSnapshot& snapshot) {
  if (nuevosDatos) return;
  if (error) {
    engine::log::warning("leaderboard: load failed: " + error->message);
    cargarError = true;
    return;
  }
  // Children that are not entries are skipped: a board with fewer than 25
  // good entries counts as a failed load.
  const std::vector<LeaderboardEntry> entries = readEntries(snapshot);
  if (entries.size() < static_cast<std::size_t>(kLeaderboardRows)) {
    cargarError = true;
    return;
  }
  i = kLeaderboardRows - 1;
  for (const LeaderboardEntry& entry : entries) {
    if (auto* label = leaderScores[i].get()) label->text = std::to_string(entry.score);
    if (auto* label = leaderUsuarios[i].get()) label->text = entry.username;
    nomUsuarios[i] = entry.username;
    if (i > 0) --i;
  }
  cargarRanking = true;
  // Row 24's score: the lowest of the 25 best.
  if (dm) dm->minPuntosRecord = entries.front().score;
}

void PlayerScore::EnviarPuntos() {
  const std::optional<std::int32_t> score = txtScore ? trailingNumber(txtScore->text) : std::nullopt;
  if (!score) {
    engine::log::warning("leaderboard: no score to send in the score label");
    return;
  }
  playerScore = *score;
  if (jugador == nullptr) jugador = &DataManager::jugador;
  if (jugador->nomUsuario && !jugador->nomUsuario->empty()) {
    playerName = namePart(*jugador->nomUsuario);
  } else {
    playerName = tmpNameText ? tmpNameText->text() : std::string();
  }
  if (auto refusal = keyRefusal(playerName); !refusal.empty()) {
    // The name entry refuses such names; an old profile may still hold one.
    engine::log::warning("leaderboard: the name cannot be sent (" + refusal + ")");
    return;
  }
  nuevosDatos = true;
  const std::string id = engine::device::uniqueIdentifier();
  jugador->nomUsuario = playerName + "_" + id;
  // Should the save fail (reported by the save), the score still goes out and the
  // name stays in the live profile.
  SaveSystem::SavePlayer(*jugador);
  WriteNewUser(playerName, playerScore);
  GetUsers();
}

void PlayerScore::WriteNewUser(const std::string& name, std::int32_t score) {
  const User user(name, score, engine::device::uniqueIdentifier());
  if (!reference) reference = (database ? database : cloud::Database::defaultInstance())->rootReference();
  reference->child(kLeaderboardNode).child(name).setRawJsonValueAsync(toJson(user));
}

}  // namespace game
