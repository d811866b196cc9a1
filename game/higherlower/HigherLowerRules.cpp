// The higher-or-lower game's plain rules.
#include "game/higherlower/HigherLowerRules.h"

#include <algorithm>
#include <cassert>

#include "engine/platform/Random.h"
#include "game/ui/Tr.h"

namespace game::higherlower {

namespace {

// As they read in the question ("… HAS HIGHER PACE THAN …"): a language may word
// them there otherwise than as the guess game's hint names (French: DE VITESSE).
constexpr std::array<std::string_view, 7> kWords = {
    NC_("higher or lower", "RATING"),  NC_("higher or lower", "PACE"),      NC_("higher or lower", "SHOOTING"),
    NC_("higher or lower", "PASSING"), NC_("higher or lower", "DRIBBLING"), NC_("higher or lower", "DEFENSE"),
    NC_("higher or lower", "PHYSICAL")};
// Slot i labels slot i of attributes(), so both tables keep the order pac, sho, pas, dri, def,
// phy. A goalkeeper's labels cover the same fields: " REF" stands beside dri.
constexpr std::array<std::string_view, 6> kOutfield = {N_(" PAC"), N_(" SHO"), N_(" PAS"),
                                                       N_(" DRI"), N_(" DEF"), N_(" PHY")};
constexpr std::array<std::string_view, 6> kGoalkeeper = {N_(" DIV"), N_(" HAN"), N_(" KIC"),
                                                         N_(" REF"), N_(" SPE"), N_(" POS")};

}  // namespace

bool isGoalkeeper(const JugadorZan& jugador) { return jugador.posicion == "GK"; }

// kWords[0] is the rating, so r indexes the table without a shift. With two outfield cards and an
// even draw of 0 to 9, the rating comes up four times in ten and each attribute once.
std::string_view attributeWord(int r, bool eitherIsGoalkeeper) {
  if (eitherIsGoalkeeper || r < 1 || r > 6) return kRating;
  return kWords[static_cast<std::size_t>(r)];
}

// Expects the untranslated word, not askedWord()'s result. Slot 0 of kWords is skipped, so slot i
// reads values[i - 1]: "PASSING" is slot 3 and gives values[2], pas.
std::int32_t attributeValue(const JugadorZan& jugador, std::string_view word) {
  const std::array<std::int32_t, 6> values = attributes(jugador);
  for (std::size_t i = 1; i < kWords.size(); ++i) {
    if (kWords[i] == word) return values[i - 1];
  }
  return jugador.media;
}

bool isRightAnswer(std::int32_t value1, std::int32_t value2, int selected) {
  return selected == kHigher ? value1 > value2 : value1 < value2;
}

std::string_view relationShown(int selected, bool right) {
  const bool higher = selected == kHigher;
  return higher == right ? N_("HIGHER") : N_("LOWER");
}

// The temporary string supplies the terminating null that a string_view does not promise. The
// context must match the one in kWords, or the translation is not found.
std::string askedWord(std::string_view word) { return trc("higher or lower", std::string(word).c_str()); }

int pointsFor(std::string_view word) { return word == kRating ? kPointsRating : kPointsAttribute; }

const std::array<std::string_view, 6>& abbreviations(bool goalkeeper) {
  return goalkeeper ? kGoalkeeper : kOutfield;
}

std::array<std::int32_t, 6> attributes(const JugadorZan& j) { return {j.pac, j.sho, j.pas, j.dri, j.def, j.phy}; }

// A listed code selects look code - 1, so 5 gives look 4 with yellow labels; an unlisted one such
// as 3 falls back to look 0.
CardLook cardLook(std::int32_t tipo) {
  const engine::Color yellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};
  switch (tipo) {
    case 1: return {1, std::nullopt};
    case 2: return {2, std::nullopt};
    case 5: return {4, yellow};
    case 7: return {6, yellow};
    case 8: return {7, engine::Color::white()};
    case 10: return {9, engine::htmlColor("#ff6481")};
    default: return {0, std::nullopt};
  }
}

bool canDeal(const std::vector<JugadorZan>& deck) {
  if (deck.empty()) return false;
  const std::string& first = deck.front().playerId;
  // Comparing with the first card is enough: if no id differs from it, the whole deck is one
  // player.
  return std::any_of(deck.begin(), deck.end(), [&](const JugadorZan& j) { return j.playerId != first; });
}

// The loop has no other exit, so canDeal() is what guarantees a card to find. A player with three
// cards in the deck is three times as likely to come up as one with a single card.
std::size_t drawOpponent(const std::vector<JugadorZan>& deck, const std::string& playerId) {
  assert(canDeal(deck) && "a deck of one player deals no round");
  const int count = static_cast<int>(deck.size());
  while (true) {
    const auto i = static_cast<std::size_t>(engine::random::range(0, count));
    if (deck[i].playerId != playerId) return i;
  }
}

std::string resultLine(std::int32_t score, std::int32_t best) {
  // The raw score picks the singular or plural form; the formatted numbers fill the two gaps.
  return ui::fill(trn("Pitch Quiz · Higher or lower · {} point (best {})",
                      "Pitch Quiz · Higher or lower · {} points (best {})", score),
                  ui::number(score), ui::number(best));
}

std::optional<std::size_t> findCarried(const std::vector<JugadorZan>& deck, const JugadorZan& carried) {
  // By the card's id (the player's id and the edition's type), not by the whole
  // record: the quiz's rosters respell names in the database while it lives.
  std::optional<std::size_t> sameCard;
  // An equal record wins even when it comes later: with the same id and type at index 2 and the
  // equal record at index 5, the result is 5.
  for (std::size_t i = 0; i < deck.size(); ++i) {
    if (deck[i] == carried) return i;
    if (!sameCard && deck[i].playerId == carried.playerId && deck[i].tipo == carried.tipo) sameCard = i;
  }
  return sameCard;
}

}  // namespace game::higherlower
