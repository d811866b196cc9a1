// The six league rosters packaged beside the player database, quiz/<field>.txt,
// one "NAME.id" a line.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/Tr.h"

namespace game::quiz {

// The roster files' names, in challenge-number order.
inline constexpr std::array<std::string_view, 6> kRosterNames = {"premierLeague", "LaLiga", "SerieA",
                                                                 "Bundesliga",    "Brazil", "France"};
// The leagues as the league panel names them.
inline constexpr std::array<std::string_view, 6> kLeagueTitles = {N_("ENGLAND"), N_("SPAIN"),  N_("ITALY"),
                                                                  N_("GERMANY"), N_("BRAZIL"), N_("FRANCE")};

// The lines of one roster (carriage returns and empty lines dropped); empty and
// logged when the file cannot be read.
std::vector<std::string> readRoster(std::string_view name);
// The same from a text.
std::vector<std::string> rosterLines(std::string_view text);

}  // namespace game::quiz
