// The profile's save file through the save-file codec (services/save), with the
// engine's paths and log.
#include "game/data/SaveSystem.h"

#include <cassert>
#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Notices.h"
#include "engine/platform/SetAside.h"
#include "engine/platform/StoredFiles.h"
#include "game/ui/Tr.h"
#include "services/save/FormatError.h"
#include "services/save/ProfileCodec.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWhat = "the profile";

static_assert(Player::kAbsentItem == save::kAbsentEntry, "an absent entry is passed through as it is");

// The directory as a text without a trailing separator: file names are appended
// with their own "/".
std::string dataDir() {
  std::string dir = engine::paths::persistentDataDir().string();
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

save::Profile toProfile(const Player& p) {
  return {p.puntos,
          p.aciertosTotalesJugador,
          p.fallosTotalesJugador,
          p.highScore,
          p.nomUsuario,
          p.numPackAbiertos,
          p.exp,
          p.lMyItems,
          p.challengeCodes};
}

Player toPlayer(save::Profile&& p) {
  Player out;
  out.puntos = p.puntos;
  out.aciertosTotalesJugador = p.aciertosTotalesJugador;
  out.fallosTotalesJugador = p.fallosTotalesJugador;
  out.highScore = p.highScore;
  out.nomUsuario = std::move(p.nomUsuario);
  out.numPackAbiertos = p.numPackAbiertos;
  out.exp = p.exp;
  out.lMyItems = std::move(p.lMyItems);
  out.challengeCodes = std::move(p.challengeCodes);
  return out;
}

// Moves an unreadable save file out of the way of the next save, so that what
// it holds can still be looked at. Returns false when it could not be moved.
bool setAside(const std::string& path, const std::string& reason) {
  std::error_code ec;
  const std::optional<fs::path> target = engine::setAsideCorrupt(path, ec);
  if (!target) {
    engine::log::error("Save file " + path + " could not be read (" + reason +
                       ") nor moved aside: " + ec.message());
    return false;
  }
  engine::log::warning("Save file could not be read (" + reason + "); moved to " + target->string());
  engine::notices::post(
      ui::fill(tr("Could not read the profile in {}: it was set aside as {} and the game starts afresh."),
               fs::path(path).parent_path().string(), target->filename().string()));
  return true;
}

}  // namespace

std::string SaveSystem::SaveFilePath() { return dataDir() + "/player21.qdb"; }

bool SaveSystem::SavePlayer(Player& player) {
  if (player.puntos < 0) player.puntos = 0;
  return engine::stored::save(kWhat, SaveFilePath(), save::encodeProfile(toProfile(player)));
}

void SaveSystem::SavePlayerSoon(Player& player) {
  if (player.puntos < 0) player.puntos = 0;
  engine::stored::saveSoon(kWhat, SaveFilePath(), save::encodeProfile(toProfile(player)));
}

bool SaveSystem::Unsaved() {
  engine::stored::flush();
  return engine::stored::unsaved(kWhat);
}

std::optional<Player> SaveSystem::LoadPlayer() {
  engine::stored::flush();  // a queued save is newer than the file
  const std::string path = SaveFilePath();
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    engine::log::info("Save file not found in" + path);
    return std::nullopt;
  }
  engine::log::info(path);
  try {
    save::Decoded decoded = save::decodeProfile(engine::readWholeFile(path));
    if (!decoded.isProfile) return std::nullopt;
    return toPlayer(std::move(decoded.profile));
  } catch (const save::FormatError& e) {
    if (!setAside(path, e.what())) throw;
  } catch (const std::system_error& e) {
    if (!setAside(path, e.what())) throw;
  }
  return std::nullopt;
}

void SaveSystem::DeleteAciertos(std::string_view extension) {
  assert(extension.starts_with('/') && extension.find("..") == std::string_view::npos);
  engine::stored::flush();  // no queued save may bring the file back after it goes
  fs::remove(dataDir() + std::string(extension));
}

}  // namespace game
