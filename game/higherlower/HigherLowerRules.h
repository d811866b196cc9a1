// The higher-or-lower game's rules that need no scene: which attribute a round
// asks, the value it compares, whether an answer is right, the points it earns,
// the card look a card type code gives, and the labels' abbreviations.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Colour.h"
#include "game/data/JugadorZan.h"

namespace game::higherlower {

inline constexpr std::string_view kRating = "RATING";
inline constexpr int kHigher = 1;  // any other answer value means LOWER
inline constexpr int kPointsRating = 10;
inline constexpr int kPointsAttribute = 15;
inline constexpr int kLeaderboardOfferFrom = 75;
inline constexpr float kCardRestY = 318;  // where card 1 sits, and where card 2 moves to

bool isGoalkeeper(const JugadorZan& jugador);

// The attribute word for a draw r in [0, 10): "RATING" whenever either card is a
// goalkeeper; otherwise 1..6 name the six attributes and 0, 7, 8, 9 the rating.
std::string_view attributeWord(int r, bool eitherIsGoalkeeper);
// An attribute word as the question shows it, in the current language.
std::string askedWord(std::string_view word);

// The value a word compares; any text other than the six attribute words
// compares the overall rating.
std::int32_t attributeValue(const JugadorZan& jugador, std::string_view word);

// HIGHER is right when value 1 > value 2, LOWER when value 1 < value 2; equal
// values are wrong whichever button was pressed.
bool isRightAnswer(std::int32_t value1, std::int32_t value2, int selected);

// The relation the end panel states: for a right answer the button pressed, for
// a wrong one the other button.
std::string_view relationShown(int selected, bool right);

int pointsFor(std::string_view word);

// The abbreviations behind the six attribute values, each beginning with a space.
const std::array<std::string_view, 6>& abbreviations(bool goalkeeper);
// The six attribute values of a card, in label order.
std::array<std::int32_t, 6> attributes(const JugadorZan& jugador);

// The background a card type code selects, and the colour its labels take (none:
// the labels keep their colour).
struct CardLook {
  int lookIndex = 0;
  std::optional<engine::Color> labelColour;
};
CardLook cardLook(std::int32_t tipo);

// A deck can deal a round only when it holds two players with different ids.
bool canDeal(const std::vector<JugadorZan>& deck);

// The card dealt against a card of player `playerId`: uniform draws from the
// process's random generator over the whole deck until one holds another player.
// The deck must pass canDeal().
std::size_t drawOpponent(const std::vector<JugadorZan>& deck, const std::string& playerId);

// The line a player copies to share a finished game.
std::string resultLine(std::int32_t score, std::int32_t best);

// The index in `deck` of the carried card, if it is still there: the record
// equal to `carried`, else the first with its player id and card type (the same
// card under another spelling of the name).
std::optional<std::size_t> findCarried(const std::vector<JugadorZan>& deck, const JugadorZan& carried);

}  // namespace game::higherlower
