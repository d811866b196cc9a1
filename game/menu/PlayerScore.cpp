// The leaderboard's load, rows and sending.
#include "game/menu/PlayerScore.h"

#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "game/data/SaveSystem.h"
#include "game/menu/NameForm.h"
#include "game/menu/User.h"
#include "game/ui/Tr.h"
#include "services/cloud/Settings.h"

namespace game {

const char* boardStateText(BoardState state) {
  switch (state) {
    case BoardState::Connecting: return tr("CONNECTING");
    case BoardState::Live: return tr("LIVE");
    case BoardState::Offline: return tr("OFFLINE");
  }
  return "";
}

BoardState PlayerScore::estado() {
  if (conexionFallida) return BoardState::Offline;
  if (!cargarRanking && !cargarError) return BoardState::Connecting;
  return conectado ? BoardState::Live : BoardState::Offline;
}

void PlayerScore::resetLoadState() {
  cargarRanking = false;
  cargarError = false;
  nuevosDatos = false;
  nomUsuarios = {};
  conexionFallida = false;
  conectado = false;
  ultimoEnvio = Envio::Ninguno;
}

PendingScores PlayerScore::pending() const {
  return PendingScores(pendingFile.empty() ? PendingScores::defaultFile() : pendingFile);
}

std::optional<std::string> PlayerScore::pendingName(const std::filesystem::path& file) {
  const std::string url = cloud::settings::databaseUrl();
  for (const PendingScore& p : PendingScores(file.empty() ? PendingScores::defaultFile() : file).load()) {
    if (p.url == url) return p.name;
  }
  return std::nullopt;
}

void PlayerScore::start() {
  if (!dm) dm = world().findObjectOfType<DataManager>();
  jugador = &DataManager::jugador;
  if (!database) database = cloud::Database::defaultInstance();
  reference = database->rootReference();
  i = kLeaderboardRows - 1;
  GetUsers();
  conectado = database->connected();
  // Scores left from an earlier run go out as soon as the database is reachable.
  if (conectado) sendPending();
}

void PlayerScore::update(float /*deltaTime*/) {
  const bool now = database && database->connected();
  if (now && !conectado) sendPending();  // the connection is back
  conectado = now;
  if (auto* label = txtEstado.get()) label->text = prefijoEstado + boardStateText(estado());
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
    conexionFallida = true;
    return;
  }
  conexionFallida = false;
  // Children that are not entries are skipped: a board with fewer than 25
  // good entries counts as a failed load.
  const std::vector<LeaderboardEntry> entries = readEntries(snapshot);
  if (entries.size() < static_cast<std::size_t>(kLeaderboardRows)) {
    cargarError = true;
    return;
  }
  // A board that loads after a failure (a server back up) is as good as a first one.
  if (!cargarRanking || cargarError) engine::log::info("leaderboard: board loaded");
  cargarError = false;
  i = kLeaderboardRows - 1;
  for (const LeaderboardEntry& entry : entries) {
    nomUsuarios[i] = entry.username;
    if (i > 0) --i;
  }
  shownEntries_ = entries;
  if (rowsShown) fillRows();
  cargarRanking = true;
  // Row 24's score: the lowest of the 25 best.
  if (dm) dm->minPuntosRecord = entries.front().score;
}

void PlayerScore::fillRows() {
  std::size_t row = kLeaderboardRows - 1;
  for (const LeaderboardEntry& entry : shownEntries_) {
    // Names are the server's text: drawn safely, whatever bytes they hold.
    if (auto* label = leaderScores[row].get()) label->text = ui::number(entry.score);
    if (auto* label = leaderUsuarios[row].get()) label->text = displayName(entry.username);
    if (row > 0) --row;
  }
}

void PlayerScore::showRows() {
  rowsShown = true;
  if (shownEntries_.empty()) {
    // No full board yet: the rows as the panel starts them.
    for (auto& label : leaderUsuarios) {
      if (auto* l = label.get()) l->text = "---";
    }
    for (auto& label : leaderScores) {
      if (auto* l = label.get()) l->text = "0";
    }
    return;
  }
  fillRows();
}

std::optional<std::string> PlayerScore::boardName(const std::filesystem::path& pendingFile) {
  const Player& profile = DataManager::jugador;
  if (profile.nomUsuario && !profile.nomUsuario->empty()) return namePart(*profile.nomUsuario);
  return pendingName(pendingFile);
}

DailySubmit PlayerScore::submitDaily(const std::string& date, const std::string& game, std::int32_t score) {
  const std::string board = dailyBoard(date, game);
  if (auto refusal = dailyBoardRefusal(board); !refusal.empty() || score < 0) {
    engine::log::warning("leaderboard: the daily result is not sent (" +
                         (refusal.empty() ? std::string("a negative score") : refusal) + ")");
    return DailySubmit::Refused;
  }
  const std::optional<std::string> name = boardName(pendingFile);
  if (!name || !keyRefusal(*name).empty()) {
    engine::log::info("leaderboard: the daily result of " + game + " is not sent: no leaderboard name yet");
    return DailySubmit::NoName;
  }
  const PendingScore entry{cloud::settings::databaseUrl(), *name, score, board};
  pending().add(entry);
  send(entry);
  return database && !database->connected() ? DailySubmit::Kept : DailySubmit::Sending;
}

void PlayerScore::say(const std::string& text) {
  if (auto* label = txtAviso.get()) label->text = text;
}

void PlayerScore::EnviarPuntos() {
  ultimoEnvio = Envio::Rechazado;
  const std::optional<std::int32_t> score = txtScore ? trailingNumber(txtScore->text) : std::nullopt;
  if (!score) {
    engine::log::warning("leaderboard: no score to send in the score label");
    return;
  }
  if (*score == 0) {
    // Nothing to show on a board of best scores; the name is not fixed either.
    engine::log::info("leaderboard: a score of 0 is not sent");
    say(tr(kAvisoCero));
    return;
  }
  playerScore = *score;
  if (jugador == nullptr) jugador = &DataManager::jugador;
  if (jugador->nomUsuario && !jugador->nomUsuario->empty()) {
    playerName = namePart(*jugador->nomUsuario);
  } else if (auto kept = pendingName(pendingFile)) {
    playerName = *kept;  // chosen before, not acknowledged yet
  } else {
    playerName = normalName(tmpNameText ? tmpNameText->text() : std::string()).value_or(std::string());
  }
  if (auto refusal = keyRefusal(playerName); !refusal.empty()) {
    // The name entry refuses such names; an old profile may still hold one.
    engine::log::warning("leaderboard: the name cannot be sent (" + refusal + ")");
    return;
  }
  nuevosDatos = true;
  WriteNewUser(playerName, playerScore);
  GetUsers();
}

void PlayerScore::WriteNewUser(const std::string& name, std::int32_t score) {
  const PendingScore entry{cloud::settings::databaseUrl(), name, score, ""};
  // Kept before it goes: a write the database never answers is not lost.
  pending().add(entry);
  send(entry);
  const bool online = database ? database->connected() : true;
  ultimoEnvio = online ? Envio::Enviando : Envio::Pendiente;
  say(online ? tr("Sending...") : tr(kAvisoPendiente));
}

void PlayerScore::send(const PendingScore& score) {
  const User user(score.name, score.score, engine::device::uniqueIdentifier());
  if (!database) database = cloud::Database::defaultInstance();
  if (!reference) reference = database->rootReference();
  ++inFlight_;
  writes_.push_back(
      reference->child(score.board.empty() ? std::string(kLeaderboardNode) : score.board)
          .child(score.name)
          .setRawJsonValueAsync(toJson(user), *this,
                                [this, score](const cloud::DatabaseError* error) { answered(score, error); }));
}

void PlayerScore::answered(const PendingScore& score, const cloud::DatabaseError* error) {
  --inFlight_;
  const bool daily = !score.board.empty();
  if (error && error->code == 0) {
    // Not reached: kept, and sent when the connection is back.
    if (!daily) say(tr(kAvisoPendiente));
    return;
  }
  pending().remove(score);
  if (daily) {
    // The bar speaks of the top-25 score; a daily board takes a name per day,
    // so its answer says nothing about who holds the name on the top 25.
    if (error)
      engine::log::warning("leaderboard: the daily result on " + score.board + " was refused: " + error->message);
    return;
  }
  if (error) {
    engine::log::warning("leaderboard: the score of " + score.name + " was refused: " + error->message);
    say(ui::fill(tr("Not sent: the server refused it ({})"), error->message));
    return;
  }
  say(tr(kAvisoEnviado));
  // Only a score the database took fixes the name in the profile.
  if (jugador == nullptr) jugador = &DataManager::jugador;
  jugador->nomUsuario = score.name + "_" + engine::device::uniqueIdentifier();
  // A failed save is reported by the save; the name stays in the live profile.
  SaveSystem::SavePlayerSoon(*jugador);
}

void PlayerScore::sendPending() {
  if (inFlight_ > 0) return;
  const std::string url = cloud::settings::databaseUrl();
  for (const PendingScore& score : pending().load()) {
    if (score.url != url) continue;
    engine::log::info("leaderboard: sending the score kept for " + score.name);
    send(score);
  }
}

}  // namespace game
