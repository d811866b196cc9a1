// The guess game's plain rules: bands at their edges, every cell of the points
// table, the hint names of both kinds of player, the uncovering draw and its
// twins, the advert offer's thresholds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/Random.h"
#include "game/guess/GuessRules.h"

using namespace game;

namespace {

TEST(GuessBands, EdgesOfGoldSilverAndBronze) {
  // The pairs 75/74 and 65/64 sit on either side of the two edges, so an off-by-one in a
  // comparison fails here.
  struct Case {
    int media;
    Banda banda;
  } cases[] = {{99, Banda::Oro},    {75, Banda::Oro},   {74, Banda::Plata}, {65, Banda::Plata},
               {64, Banda::Bronce}, {1, Banda::Bronce}, {0, Banda::Bronce}};
  for (const Case& c : cases) EXPECT_EQ(bandaDeMedia(c.media), c.banda) << c.media;
}

TEST(GuessBands, DrawOfZeroToSevenIsGoldEightSilverNineBronze) {
  for (int d = 0; d <= 7; ++d) {
    EXPECT_EQ(rangoDeSorteo(d).minima, 75);
    EXPECT_EQ(rangoDeSorteo(d).maxima, 98);
  }
  EXPECT_EQ(rangoDeSorteo(8).minima, 65);
  EXPECT_EQ(rangoDeSorteo(8).maxima, 74);
  EXPECT_EQ(rangoDeSorteo(9).minima, 1);
  EXPECT_EQ(rangoDeSorteo(9).maxima, 64);
  // The drawable ranges are narrower than the bands: 99 still counts as gold and 0 as bronze, yet
  // neither rating can be reached through a draw.
  EXPECT_FALSE(rangoDeSorteo(0).contiene(99));
  EXPECT_FALSE(rangoDeSorteo(9).contiene(0));
}

TEST(GuessPoints, EveryCellOfTheTable) {
  // Uncovered 2 to 10; gold, silver (74 and 65), bronze (64).
  const int oro[] = {10, 8, 7, 6, 5, 4, 3, 2, 1};
  for (int n = 2; n <= 10; ++n) {
    const int gold = oro[n - 2];
    // Worked example for n = 4: the gold value is oro[2] = 7, so silver pays 14 and bronze 21.
    EXPECT_EQ(puntosAcierto(n, 75), gold) << n;
    EXPECT_EQ(puntosAcierto(n, 98), gold) << n;
    EXPECT_EQ(puntosAcierto(n, 74), gold * 2) << n;
    EXPECT_EQ(puntosAcierto(n, 65), gold * 2) << n;
    EXPECT_EQ(puntosAcierto(n, 64), gold * 3) << n;
  }
  EXPECT_EQ(puntosAcierto(2, 50), 30);
  EXPECT_EQ(puntosAcierto(10, 90), 1);
}

TEST(GuessHints, OutfieldAndGoalkeeperNamesInListOrder) {
  // The vectors are compared whole, so order counts. Both kinds share the first four names and
  // differ in the last six.
  EXPECT_EQ(nombresPistas(false),
            (std::vector<std::string>{"RATING", "POSITION", "NATION", "CLUB", "PACE", "SHOOTING", "PASSING",
                                      "DRIBBLING", "DEFENSE", "PHYSICAL"}));
  EXPECT_EQ(nombresPistas(true),
            (std::vector<std::string>{"RATING", "POSITION", "NATION", "CLUB", "DIVING", "HANDLING", "KICKING",
                                      "REFLEXES", "SPEED", "POSITIONING"}));
}

TEST(GuessHints, EachNameUncoversItsElement) {
  struct Case {
    const char* pista;
    int elemento;
  } cases[] = {{"RATING", kElementoMedia},   {"POSITION", kElementoPosicion}, {"NATION", kElementoBandera},
               {"CLUB", kElementoEscudo},    {"PACE", kElementoPac},          {"DIVING", kElementoPac},
               {"KICKING", kElementoPas},    {"SPEED", kElementoDef},         {"PHYSICAL", kElementoPhy},
               {"POSITIONING", kElementoPhy}};
  // PACE and DIVING map to one element because outfield players and goalkeepers share the six
  // value slots under different names.
  for (const Case& c : cases) EXPECT_EQ(elementoDePista(c.pista), c.elemento) << c.pista;
  // The lookup is case sensitive and answers an unknown name with an empty optional.
  EXPECT_FALSE(elementoDePista("rating").has_value());
}

TEST(GuessUncovering, TwinsNameTheSameElement) {
  for (int n = 1; n <= 4; ++n) {
    // Numbers 1 to 4 pair with 5 to 8: 2 and 6, for instance, give the same element and each names
    // the other as twin.
    const Descubrimiento a = descubrimientoDe(n, false), b = descubrimientoDe(n + 4, false);
    EXPECT_EQ(a.elemento, b.elemento);
    EXPECT_EQ(a.pista, b.pista);
    EXPECT_EQ(a.gemelo, n + 4);
    EXPECT_EQ(b.gemelo, n);
  }
  EXPECT_EQ(descubrimientoDe(9, false).pista, "PACE");
  EXPECT_EQ(descubrimientoDe(9, true).pista, "DIVING");
  EXPECT_EQ(descubrimientoDe(14, true).elemento, kElementoPhy);
  // Above 8 a number has no twin, which is reported as 0.
  EXPECT_EQ(descubrimientoDe(13, false).gemelo, 0);
}

TEST(GuessUncovering, DrawAvoidsBothValuesAndReachesBothEnds) {
  // A fixed seed makes the 2000 draws repeatable, so the set check below cannot pass on one run
  // and fail on the next.
  engine::random::seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int n = sortearDescubrimiento(1, 5);
    EXPECT_NE(n, 1);
    EXPECT_NE(n, 5);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 14);
    seen.insert(n);
  }
  // Fourteen numbers less the two excluded ones leave 12. Finding all of them shows that the
  // exclusion does not hide a neighbour.
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_TRUE(seen.count(14));
}

TEST(GuessAdvertOffer, ThresholdsOfTheDraw) {
  // A zero in either of the first two arguments refuses the offer even on draw 0, while 1 against
  // 1000 still gets the lower threshold and accepts 35.
  struct Case {
    int f, h, sorteo;
    bool muestra;
  } cases[] = {
      {69, 100, 0, true},  {69, 100, 35, true},  {69, 100, 36, false},  // r 69: draws 0 to 35
      {70, 100, 70, true}, {70, 100, 71, false}, {100, 100, 70, true},  // r 70 and more: 0 to 70
      {0, 100, 0, false},  {5, 0, 0, false},     {1, 1000, 35, true},   // r 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(muestraAnuncio(c.f, c.h, c.sorteo), c.muestra) << c.f << "/" << c.h << " draw " << c.sorteo;
  }
}

}  // namespace
