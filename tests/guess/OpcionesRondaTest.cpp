// The four options of a guess round over small databases that force each
// candidate list: club-mates refined by nationality, compatriots, equal
// ratings, equal positions, only face attributes, and the thresholds at which a
// random fill switches to the whole database.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "game/guess/OpcionesRonda.h"

using namespace game;

namespace {

JugadorZan carta(std::string nombre, std::string equipo, std::string nacionalidad, int media = 80,
                 std::string posicion = "ST") {
  JugadorZan j;
  j.nombre = std::move(nombre);
  j.equipo = std::move(equipo);
  j.nacionalidad = std::move(nacionalidad);
  j.media = media;
  j.posicion = std::move(posicion);
  return j;
}

// A database: the target first, then `extra`, then `others` unrelated cards
// (club "Elsewhere", nation "Nowhere", rating 50, position "GK").
std::vector<JugadorZan> base(const std::vector<JugadorZan>& extra, int others = 2000) {
  std::vector<JugadorZan> cartas{carta("Target", "Club A", "Nation X", 80, "ST")};
  cartas.insert(cartas.end(), extra.begin(), extra.end());
  for (int i = 0; i < others; ++i)
    cartas.push_back(carta("Other " + std::to_string(i), "Elsewhere", "Nowhere", 50, "GK"));
  return cartas;
}

DescubiertoEnRonda descubierto(bool media, bool posicion, bool bandera, bool equipo) {
  return {media, posicion, bandera, equipo, "80", "ST"};
}

std::vector<std::string> equivocadas(const OpcionesRonda& o) {
  std::vector<std::string> out;
  for (int i = 0; i < 4; ++i) {
    if (i != o.respuesta()) out.push_back(o.textos()[static_cast<std::size_t>(i)]);
  }
  return out;
}

int cuantasEmpiezanPor(const std::vector<std::string>& nombres, const std::string& prefijo) {
  return static_cast<int>(std::count_if(nombres.begin(), nombres.end(),
                                        [&](const std::string& n) { return n.rfind(prefijo, 0) == 0; }));
}

TEST(GuessOptions, AnswerSlotHoldsTheTargetAndEverySlotIsDrawn) {
  const auto cartas = base({});
  std::set<int> slots;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    engine::random::seed(seed);
    OpcionesRonda o(cartas, cartas[0], descubierto(false, false, false, false));
    o.CargarOpciones();
    EXPECT_EQ(o.textos()[static_cast<std::size_t>(o.respuesta())], "Target");
    EXPECT_EQ(o.opcOcupadas(), 4);
    slots.insert(o.respuesta());
  }
  EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3}));
}

TEST(GuessOptions, ClubMatesOfTheSameNationTakeTheWrongOptionsFirst) {
  // Crest and flag uncovered: one compatriot club-mate and five others at the club.
  std::vector<JugadorZan> extra{carta("Mate X", "Club A", "Nation X")};
  for (int i = 0; i < 5; ++i) extra.push_back(carta("Mate " + std::to_string(i), "Club A", "Nation Y"));
  const auto cartas = base(extra);
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    engine::random::seed(seed);
    OpcionesRonda o(cartas, cartas[0], descubierto(false, false, true, true));
    o.CargarOpciones();
    const auto wrong = equivocadas(o);
    EXPECT_EQ(std::count(wrong.begin(), wrong.end(), "Mate X"), 1);
    // Five club-mates remain: more than the thresholds, so the rest are club-mates.
    EXPECT_EQ(cuantasEmpiezanPor(wrong, "Mate"), 3) << "seed " << seed;
    EXPECT_EQ(o.candidatosIniciales().size(), 6u);
  }
}

TEST(GuessOptions, RandomFillSwitchesToTheWholeDatabaseAtItsThresholds) {
  // Crest and an attribute uncovered: k club-mates, no refinement. A first pick
  // takes the list as it is; the second needs more than 2 left, the third more than 3.
  struct Case {
    int mates;
    int fromClub;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {9, 3}};
  for (const Case& c : cases) {
    std::vector<JugadorZan> extra;
    for (int i = 0; i < c.mates; ++i) extra.push_back(carta("Mate " + std::to_string(i), "Club A", "Nation Y"));
    const auto cartas = base(extra);
    engine::random::seed(3);
    OpcionesRonda o(cartas, cartas[0], descubierto(false, false, false, true));
    o.CargarOpciones();
    EXPECT_EQ(cuantasEmpiezanPor(equivocadas(o), "Mate"), c.fromClub) << c.mates << " club-mates";
    EXPECT_EQ(o.opcOcupadas(), 4);
  }
}

TEST(GuessOptions, EachUncoveredAttributeChoosesItsCandidates) {
  const std::vector<JugadorZan> extra{carta("Same Club", "Club A", "Nation Y", 60, "CB"),
                                      carta("Same Nation", "Club B", "Nation X", 60, "CB"),
                                      carta("Same Rating", "Club C", "Nation Z", 80, "CB"),
                                      carta("Same Position", "Club D", "Nation Z", 60, "ST"),
                                      carta("Rating And Position", "Club E", "Nation Z", 80, "ST")};
  const auto cartas = base(extra);
  struct Case {
    DescubiertoEnRonda d;
    std::vector<std::string> candidatos;
  } cases[] = {
      {descubierto(true, true, true, true), {"Same Club"}},
      {descubierto(true, false, true, false), {"Same Nation"}},
      {descubierto(true, true, false, false), {"Same Rating", "Rating And Position"}},
      {descubierto(false, true, false, false), {"Same Position", "Rating And Position"}},
      {descubierto(false, false, false, false), {}},
  };
  for (const Case& c : cases) {
    engine::random::seed(5);
    OpcionesRonda o(cartas, cartas[0], c.d);
    o.CargarOpciones();
    std::vector<std::string> got;
    for (const JugadorZan* j : o.candidatosIniciales()) got.push_back(j->nombre);
    EXPECT_EQ(got, c.candidatos);
  }
}

TEST(GuessOptions, RatingRefinedByPositionFillsTheMatchFirst) {
  // Rating and position uncovered: of the equal ratings, the one of the same
  // position goes into an option by the refinement.
  const auto cartas = base({carta("Same Rating", "Club C", "Nation Z", 80, "CB"),
                            carta("Rating And Position", "Club E", "Nation Z", 80, "ST")});
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    engine::random::seed(seed);
    OpcionesRonda o(cartas, cartas[0], descubierto(true, true, false, false));
    o.CargarOpciones();
    const auto wrong = equivocadas(o);
    EXPECT_EQ(std::count(wrong.begin(), wrong.end(), "Rating And Position"), 1);
  }
}

TEST(GuessOptions, OnlyFaceAttributesDrawAllThreeFromTheWholeDatabase) {
  const auto cartas = base({}, 3);
  engine::random::seed(11);
  OpcionesRonda o(cartas, cartas[0], descubierto(false, false, false, false));
  o.CargarOpciones();
  auto wrong = equivocadas(o);
  std::sort(wrong.begin(), wrong.end());
  EXPECT_EQ(wrong, (std::vector<std::string>{"Other 0", "Other 1", "Other 2"}));
}

TEST(GuessOptions, NoNameIsOfferedTwiceNorTheTargetsOtherVersion) {
  // Two editions of the target and two of a club-mate at the same club, a
  // small rest: the whole-database fills must pass over names already shown.
  const auto cartas = base({carta("Target", "Club A", "Nation X", 90), carta("Mate", "Club A", "Nation X"),
                            carta("Mate", "Club A", "Nation X", 91), carta("Mate 2", "Club A", "Nation Y")},
                           3);
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    engine::random::seed(seed);
    const bool equipo = seed % 2 == 0, bandera = seed % 3 == 0;
    OpcionesRonda o(cartas, cartas[0], descubierto(seed % 5 == 0, false, bandera, equipo));
    o.CargarOpciones();
    const std::set<std::string> distinct(o.textos().begin(), o.textos().end());
    EXPECT_EQ(distinct.size(), 4u) << "seed " << seed;
    EXPECT_EQ(std::count(o.textos().begin(), o.textos().end(), "Target"), 1);
  }
}

TEST(GuessOptions, TooFewNamesLeaveAnOptionEmptyInsteadOfDrawingForever) {
  const std::vector<JugadorZan> cartas{carta("Target", "Club A", "Nation X"), carta("One", "Club A", "Nation X"),
                                       carta("One", "Club B", "Nation X")};
  engine::random::seed(2);
  OpcionesRonda o(cartas, cartas[0], descubierto(false, false, false, true));
  o.CargarOpciones();
  auto textos = std::vector<std::string>(o.textos().begin(), o.textos().end());
  std::sort(textos.begin(), textos.end());
  EXPECT_EQ(textos, (std::vector<std::string>{"", "", "One", "Target"}));
}

}  // namespace
