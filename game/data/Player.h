// The player's profile: coins, totals, best score, user name, packs opened, the
// collection and the quiz progress. One live profile exists per process
// (DataManager::jugador); it is saved whole to the save file after every change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Player {
 public:
  // An entry of lMyItems that the save file holds as null (the platform's lists
  // may hold one). It is kept in its place and saved back as null; it is no
  // valid UTF-8, so it never equals a real entry and reads as no card.
  static constexpr std::string_view kAbsentItem = "\xFF";

  std::int32_t puntos = 0;
  std::int32_t aciertosTotalesJugador = 0;
  std::int32_t fallosTotalesJugador = 0;
  std::int32_t highScore = 0;
  std::optional<std::string> nomUsuario;
  std::int32_t numPackAbiertos = 0;
  std::int32_t exp = 0;
  std::vector<std::string> lMyItems;
  std::vector<std::int32_t> challengeCodes;

  // Refills this profile from the save file; leaves it unchanged when there is
  // none, or when the last save failed (it is then saved again instead).
  void LoadPlayer();
  // Saves this profile on the writer thread (SaveSystem::SavePlayerSoon).
  void SavePlayer();

  friend bool operator==(const Player&, const Player&) = default;
};

}  // namespace game
