// The quiz screens built headless over a small database and driven frame by
// frame: the leagues' bars and locks, the level grid, spelling a name by taps
// and by typing, wrong and right answers, the hints, and the two mends around a
// solve (no hints after it, recorded for the player solved).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Audio.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/quiz/QuizChallengeManager.h"
#include "game/scenes/quiz/QuizScreen.h"
#include "game/ui/View.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;

// Drives the quiz screen through a test harness that taps objects by path, types and lets time
// pass, then reads labels, scales, the static player and the manager's fields. Solved codes and
// coins go into DataManager::jugador first; build then sets the rosters and runs the first frame,
// and openLeague and openCard lead on to a puzzle. Roster lines are matched by id to the records
// made in SetUp. Much of the screen is animated, so the helpers wait after a tap, and several
// panels and marks are shown or hidden by scale 1 or 0 rather than by activeSelf.
JugadorZan record(const std::string& id, const std::string& nombre, int tipo = 3) {
  JugadorZan j;
  j.playerId = id;
  j.nombre = nombre;
  j.media = 80;
  j.posicion = "ST";
  j.tipo = tipo;
  return j;
}

// Rosters of `n` entries "NAME<i>.<1000+i>", each with an ordinary record.
std::vector<std::string> roster(int first, int n) {
  // first shifts the name and the id together: roster(32, 2) gives P32.1032 and P33.1033.
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i)
    lines.push_back("P" + std::to_string(first + i) + "." + std::to_string(1000 + first + i));
  return lines;
}

// GoogleTest makes a new fixture object for each test, so the harness and its world start afresh.
// m and data point to components in that world and do not own them; m is null until build has run.
class Quiz : public ::testing::Test {
 protected:
  pqtest::Harness h;
  QuizChallengeManager* m = nullptr;
  DataManager* data = nullptr;

  // The player is static and outlives the fixture, so it is reset here, or one test's solves and
  // coins would reach the next. The 192 records have ids 1000 to 1191, enough for six leagues of
  // 32, and names that differ from the roster spellings.
  void SetUp() override {
    DataManager::jugador = Player{};
    GameObject& holder = h.world().createObject("Datos");
    data = &holder.addComponent<DataManager>();
    holder.addComponent<Functions>().dm = data;
    for (int i = 0; i < 192; ++i)
      data->lJugadores.push_back(record(std::to_string(1000 + i), "Real " + std::to_string(i)));
  }
  // Builds the screen with these rosters and runs its start.
  void build(std::vector<std::vector<std::string>> rosters = {}) {
    m = &buildQuizScreen(h.world(), nullptr);
    // By default each league has 32 players of its own; league 1 gets ids 1032 to 1063. A list
    // passed in must hold six rosters, as six places are read below without a check.
    if (rosters.empty()) {
      for (int k = 0; k < 6; ++k) rosters.push_back(roster(32 * k, 32));
    }
    // Set after the screen is built and before its first frame, because the start that uses the
    // rosters runs in that frame.
    m->premierLeague = rosters[0];
    m->LaLiga = rosters[1];
    m->SerieA = rosters[2];
    m->Bundesliga = rosters[3];
    m->Brazil = rosters[4];
    m->France = rosters[5];
    h.frames(1);
  }
  void solved(int count, int first = 0) {
    // Appends without clearing, so calls can be combined: solved(32) and solved(31, 33) give 1000
    // to 1031 and 1033 to 1063.
    for (int i = 0; i < count; ++i) DataManager::jugador.challengeCodes.push_back(1000 + first + i);
  }
  int loggedStartingWith(const std::string& prefix) {
    int n = 0;
    for (const std::string& line : h.log().texts()) n += line.rfind(prefix, 0) == 0;
    return n;
  }
  std::string text(const std::string& path) {
    return h.object("pQuiz/" + path)->getComponent<engine::Text>()->text;
  }
  bool locked(int league) {
    GameObject* lock = h.world().find("pQuiz/Ligas/Liga" + std::to_string(league) + "/Candado");
    // No padlock counts as open.
    return lock && lock->activeSelf();
  }
  void openLeague(int k) {
    // A failed ASSERT leaves this helper alone and the calling test goes on. The wait lets the
    // change of panel finish before anything on it is tapped or measured.
    ASSERT_TRUE(h.tap("pQuiz/Ligas/Liga" + std::to_string(k) + "/Abrir"));
    h.wait(1.6);
  }
  void openCard(int i) {
    ASSERT_TRUE(h.tap("pQuiz/Nivel/Vista/Grid/Carta" + std::to_string(i)));
    h.wait(1.1);
  }
  std::vector<std::string> keyLabels() {
    // A place in this list is the number in the button's path. A button whose letter has been
    // placed stays in the list with an empty label, so the numbers do not shift.
    std::vector<std::string> out;
    for (engine::Text* t : h.object("pQuiz/Puzzle/Letras")->getComponentsInChildren<engine::Text>())
      out.push_back(t->text);
    return out;
  }
  // Taps the letter buttons spelling `word`, one character at a time.
  void spell(const std::string& word) {
    for (char c : word) {
      // Read afresh for each character because a used button is now empty; the second A of ABAB is
      // found on another button. It goes byte by byte, so word has to be plain ASCII.
      std::vector<std::string> keys = keyLabels();
      auto at = std::find(keys.begin(), keys.end(), std::string(1, c));
      ASSERT_NE(at, keys.end()) << c;
      ASSERT_TRUE(h.tap("pQuiz/Puzzle/Letras/Letra" + std::to_string(at - keys.begin())));
      h.wait(0.35);
    }
  }
  std::string row(int n) {
    // Empty slots add nothing, so a gap in the row does not show in the result.
    std::string out;
    for (engine::Text* t :
         h.object("pQuiz/Puzzle/Fila" + std::to_string(n))->getComponentsInChildren<engine::Text>())
      out += t->text;
    return out;
  }
};

// The contract: every part of the view is set and sits at its documented path
// (docs/scenes.md, under Menu/pQuiz), and so is every other documented path; an
// open puzzle's slot lists name the slots its answer uses.
TEST_F(Quiz, TheViewNamesEveryPartAtItsDocumentedPath) {
  std::vector<std::vector<std::string>> rosters(6, roster(0, 4));
  rosters[0][0] = "VAN_DEBEEK.1000";
  build(rosters);
  QuizView& v = m->view;
  EXPECT_TRUE(ui::complete(v));
  // A view handle points to an object or to a component on one. if constexpr leaves the branch
  // that does not fit uncompiled, so both kinds pass through one lambda and come out as the object
  // to compare with find.
  auto of = [](const auto& handle) -> const GameObject* {
    if constexpr (std::is_same_v<std::decay_t<decltype(*handle)>, GameObject>) return handle.get();
    else return handle ? &handle->gameObject() : nullptr;
  };
  const std::pair<const char*, const GameObject*> parts[] = {
      {"Ligas", of(v.panelPrincipalLevels)},
      {"Puzzle", of(v.panelQuizGame)},
      {"Puzzle/Completado", of(v.panelCompleted)},
      {"Puzzle/Rechazado", of(v.panelRefused)},
      {"SonidoAcierto", of(v.sonidoAcierto)},
      {"SonidoFallo", of(v.sonidoFallo)},
      {"SonidoClick", of(v.sonidoClick)},
      {"Nivel/Vista/Grid", of(v.gridLevelCartasMini)},
      {"Puzzle/Fila1", of(v.gridLetrasRespuesta1)},
      {"Puzzle/Fila2", of(v.gridLetrasRespuesta2)},
      {"Puzzle/Letras", of(v.gridLetrasRandom)},
      {"Puzzle/CartaQuiz", of(v.cartaQuizGame)},
      {"Cabecera/Back", of(v.btnBack)},
      {"Cabecera/Home", of(v.btnHome)},
      {"Cabecera/Progreso", of(v.txtPuntosChallenge)},
      {"Cabecera/Monedas", of(v.txtPuntosPlayer)},
      {"Puzzle/PistaResultado", of(v.btnPistaResultado)},
      {"Puzzle/PistaDelete", of(v.btnPistaDelete)},
      {"Puzzle/PistaLetra", of(v.btnPistaLetra)},
      {"Puzzle/Borrar", of(v.btnRestart)},
  };
  for (const auto& [path, part] : parts) EXPECT_EQ(h.world().find(std::string("pQuiz/") + path), part) << path;

  std::vector<std::string> documented = {"Nivel"};
  for (int k = 0; k < 6; ++k) {
    const std::string league = "Ligas/Liga" + std::to_string(k) + "/";
    for (const char* part : {"Nombre", "Barra", "Barra/Cuenta", "Barra/Completo", "Abrir"})
      documented.push_back(league + part);
    if (k >= 2) documented.push_back(league + "Candado");
  }
  for (int i = 0; i < 32; ++i)
    documented.push_back("Nivel/Vista/Grid/Carta" + std::to_string(i) + "/Mini/Resuelto");
  for (int j = 0; j < 12; ++j) {
    for (const char* row : {"Fila1", "Fila2"})
      documented.push_back(std::string("Puzzle/") + row + "/Hueco" + std::to_string(j) + "/Letra");
  }
  for (int j = 0; j < 24; ++j) documented.push_back("Puzzle/Letras/Letra" + std::to_string(j) + "/Letra");
  for (const std::string& path : documented) EXPECT_NE(h.world().find("pQuiz/" + path), nullptr) << path;

  // An open puzzle: both rows' slots, in order.
  openLeague(0);
  openCard(0);
  EXPECT_TRUE(ui::complete(v));
  // The lists hold all twelve slots of a row, although VAN needs three and DEBEEK six.
  ASSERT_EQ(v.botonesGrid1.size(), 12u);
  ASSERT_EQ(v.botonesGrid2.size(), 12u);
  for (std::size_t j = 0; j < 12; ++j) {
    EXPECT_EQ(&v.botonesGrid1[j]->gameObject(), h.world().find("pQuiz/Puzzle/Fila1/Hueco" + std::to_string(j)));
    EXPECT_EQ(&v.botonesGrid2[j]->gameObject(), h.world().find("pQuiz/Puzzle/Fila2/Hueco" + std::to_string(j)));
  }
}

TEST_F(Quiz, WithNothingSolvedTheBarsAndLocksKeepTheirDesign) {
  build();
  EXPECT_EQ(text("Cabecera/Progreso"), "0/192");
  EXPECT_EQ(text("Ligas/Liga0/Barra/Cuenta"), "0/32");
  for (int k = 2; k < 6; ++k) EXPECT_TRUE(locked(k)) << k;
  EXPECT_FALSE(locked(0));
  EXPECT_FALSE(locked(1));
}

TEST_F(Quiz, LeaguesUnlockAtTheTotalOfSolvedNames) {
  struct Case {
    int solved;
    int lastOpen;
  };
  // Most cases stand in pairs around a threshold: 12 solved names leave league 2 shut and 13 open
  // it, as 38 and 39 do for league 3 and 89 and 90 for league 5.
  for (Case c : {Case{12, 1}, Case{13, 2}, Case{38, 2}, Case{39, 3}, Case{89, 4}, Case{90, 5}}) {
    SCOPED_TRACE(c.solved);
    DataManager::jugador.challengeCodes.clear();
    solved(c.solved);
    build();
    for (int k = 2; k < 6; ++k) EXPECT_EQ(locked(k), k > c.lastOpen) << k;
    // The old screen goes, and a frame passes, before the loop builds another under the same name.
    h.world().find("pQuiz")->destroy();
    h.frames(1);
  }
}

TEST_F(Quiz, AFullLeagueShowsItsMarkAndAnIdInTwoRostersCountsInBoth) {
  solved(32);
  std::vector<std::vector<std::string>> rosters;
  for (int k = 0; k < 6; ++k) rosters.push_back(roster(32 * k, 32));
  rosters[1][0] = "TWIN.1005";  // also in league 0
  solved(31, 32 + 1);           // league 1: its 31 other players
  build(rosters);
  EXPECT_EQ(text("Ligas/Liga0/Barra/Cuenta"), "32/32");
  EXPECT_FLOAT_EQ(h.object("pQuiz/Ligas/Liga0/Barra/Completo")->transform().localScale.x, 1);
  EXPECT_EQ(text("Ligas/Liga1/Barra/Cuenta"), "32/32");
  // The last code added is 1063, so league 1 loses one of its own players, while the shared 1005
  // still counts there.
  DataManager::jugador.challengeCodes.pop_back();
  h.world().find("pQuiz")->destroy();
  h.frames(1);
  build(rosters);
  EXPECT_EQ(text("Ligas/Liga1/Barra/Cuenta"), "31/32");
  EXPECT_FLOAT_EQ(h.object("pQuiz/Ligas/Liga1/Barra/Completo")->transform().localScale.x, 0);
}

TEST_F(Quiz, ALevelTakesTheFirstOrdinaryRecordOfEachIdWithTheRosterSpelling) {
  data->lJugadores.insert(data->lJugadores.begin(), record("7777", "Special Only", 9));
  data->lJugadores.push_back(record("8888", "First"));
  data->lJugadores.push_back(record("8888", "Second"));
  std::vector<std::vector<std::string>> rosters(6, roster(0, 4));
  // Three of the five lines fall out: 7777 has just a record of tipo 9, NOT_A_LINE has no dot and
  // id, and TOOLONGFORAROW is 14 letters for a row of 12 slots. DUPE_NAME and P2 remain.
  rosters[0] = {"SPECIAL.7777", "NOT_A_LINE", "DUPE_NAME.8888", "TOOLONGFORAROW_X.1001", "P2.1002"};
  build(rosters);
  openLeague(0);
  ASSERT_EQ(m->lJugadoresCargar.size(), 2u);
  EXPECT_EQ(m->lJugadoresCargar[0]->nombre, "DUPE_NAME");  // the shared record takes the roster spelling
  // Compares addresses, not contents: the level refers to the record inside lJugadores, so taking
  // the roster spelling changes the database record itself. The two 8888 records were added last,
  // which puts the first of them at size - 2.
  EXPECT_EQ(&*m->lJugadoresCargar[0], &data->lJugadores[data->lJugadores.size() - 2]);
  EXPECT_EQ(loggedStartingWith("quiz: left out of league 0"), 3);
  // Spare card buttons are hidden; the shown ones grow in.
  EXPECT_TRUE(h.object("pQuiz/Nivel/Vista/Grid/Carta1")->activeSelf());
  EXPECT_FALSE(h.world().find("pQuiz/Nivel/Vista/Grid/Carta2")->activeSelf());
  EXPECT_FLOAT_EQ(h.object("pQuiz/Nivel/Vista/Grid/Carta0")->transform().localScale.x, 1);
  EXPECT_FLOAT_EQ(h.object("pQuiz/Ligas")->transform().localScale.x, 0);
  openLeague(0);  // a second opening logs nothing more
  EXPECT_EQ(loggedStartingWith("quiz: left out of league 0"), 3);
}

TEST_F(Quiz, ATwoRowNameIsDealtOntoTheLetterButtonsWithCapitalDecoys) {
  std::vector<std::vector<std::string>> rosters(6, roster(0, 4));
  rosters[0][0] = "VAN_DEBEEK.1000";
  build(rosters);
  openLeague(0);
  openCard(0);
  EXPECT_EQ(m->respuestaJugador, "VANDEBEEK");
  EXPECT_EQ(m->filaUno, 3);
  EXPECT_EQ(m->filaDos, 6);
  // Each row has twelve slots, but this search passes over inactive ones and so counts the slots
  // in use.
  EXPECT_EQ(h.object("pQuiz/Puzzle/Fila1")->getComponentsInChildren<engine::Button>().size(), 3u);
  EXPECT_EQ(h.object("pQuiz/Puzzle/Fila2")->getComponentsInChildren<engine::Button>().size(), 6u);
  std::vector<std::string> keys = keyLabels();
  ASSERT_EQ(keys.size(), 24u);
  std::string answer = "VANDEBEEK";
  for (const std::string& k : keys) {
    ASSERT_EQ(k.size(), 1u);
    EXPECT_TRUE(k[0] >= 'A' && k[0] <= 'Z');
    // Each button strikes out one matching letter, so the three Es of VANDEBEEK need three
    // buttons. Nine of the 24 carry the answer and 15 are decoys; a decoy that repeats an answer
    // letter does no harm.
    if (auto at = answer.find(k[0]); at != std::string::npos) answer.erase(at, 1);
  }
  EXPECT_TRUE(answer.empty()) << "every letter of the answer is on a button";
}

TEST_F(Quiz, AOneRowNameHidesRow2AndAWrongNameShakesTheRowAndSaysSo) {
  std::vector<std::vector<std::string>> rosters(6, roster(0, 4));
  rosters[0][0] = "ABBA.1000";
  build(rosters);
  openLeague(0);
  openCard(0);
  EXPECT_FALSE(h.object("pQuiz/Puzzle/Fila2")->activeSelf());
  EXPECT_FALSE(h.object("pQuiz/Puzzle/Borrar")->activeSelf());
  // Spell "ABAB": all letters placed, wrong.
  spell("ABAB");
  // ABAB has the same letters as ABBA, so they are sure to be on the buttons, and the fourth one
  // fills the row and sets off the check.
  EXPECT_EQ(row(1), "ABAB");
  EXPECT_EQ(h.log().count("Incorrecto"), 1);
  EXPECT_EQ(h.world().audio().history().back(), "wrong");
  EXPECT_TRUE(h.object("pQuiz/Puzzle/Borrar")->activeSelf());
  // Refused in a word too, not by the shake and the sound alone, and only for a moment.
  EXPECT_FLOAT_EQ(h.object("pQuiz/Puzzle/Rechazado")->transform().localScale.x, 1);
  EXPECT_EQ(h.object("pQuiz/Puzzle/Rechazado/Texto")->getComponent<engine::Text>()->text, "NOT THE NAME");
  h.wait(1.3);
  EXPECT_FLOAT_EQ(h.object("pQuiz/Puzzle/Rechazado")->transform().localScale.x, 0);
  // Return the third letter: it lands on the first empty letter button in grid order.
  std::vector<std::string> before = keyLabels();
  // A returned letter need not go back to the button it came from, so its place is worked out
  // before the tap. Hueco2 is the third slot and holds an A.
  const std::size_t firstEmpty = std::find(before.begin(), before.end(), "") - before.begin();
  ASSERT_TRUE(h.tap("pQuiz/Puzzle/Fila1/Hueco2"));
  h.wait(0.35);
  EXPECT_EQ(keyLabels()[firstEmpty], "A");
  EXPECT_EQ(m->botonesCompletos, 3);
  // Clear returns every placed letter and hides itself.
  ASSERT_TRUE(h.tap("pQuiz/Puzzle/Borrar"));
  h.wait(0.35);
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(m->botonesCompletos, 0);
  EXPECT_FALSE(h.object("pQuiz/Puzzle/Borrar")->activeSelf());
}

// CLEAR right after the last letter, while the letter buttons just tapped are
// still in their press animation: every placed letter still goes back.
TEST_F(Quiz, ClearReturnsEveryLetterWhileTheTappedKeysStillAnimate) {
  std::vector<std::vector<std::string>> rosters(6, roster(0, 4));
  rosters[0][0] = "ABBA.1000";
  build(rosters);
  openLeague(0);
  openCard(0);
  const std::vector<std::string> dealt = keyLabels();
  for (const double after : {0.0, 0.1, 0.2, 0.3}) {
    SCOPED_TRACE("CLEAR " + std::to_string(after) + " s after the last letter");
    // Two of the four letters leave the row unfinished, so no right or wrong answer gets in the
    // way. No wait stands between the taps, which leaves the press animations running when CLEAR
    // comes.
    for (char c : std::string("AB")) {
      std::vector<std::string> keys = keyLabels();
      auto at = std::find(keys.begin(), keys.end(), std::string(1, c));
      ASSERT_NE(at, keys.end());
      ASSERT_TRUE(h.tap("pQuiz/Puzzle/Letras/Letra" + std::to_string(at - keys.begin())));
    }
    h.wait(after);
    ASSERT_EQ(row(1), "AB");
    ASSERT_TRUE(h.tap("pQuiz/Puzzle/Borrar"));
    // Nothing waits before these two checks, so the row and the count have to be cleared by the
    // tap itself and not at the end of an animation.
    EXPECT_EQ(row(1), "");
    EXPECT_EQ(m->botonesCompletos, 0);
    h.wait(0.35);
    std::vector<std::string> keys = keyLabels();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), ""), 0) << "every letter is back on a button";
    // Counts are compared, not places, since a returned letter may land on another button.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "A"), std::count(dealt.begin(), dealt.end(), "A"));
  }
}

TEST_F(Quiz, ARightNameRevealsAtOnceAndPaysAfterTheDelayByTapsAndByTyping) {
  std::vector<std::vector<std::string>> rosters(6, roster(0, 4));
  rosters[0][0] = "GIL.1000";
  rosters[0][1] = "ZOE.1001";
  DataManager::jugador.puntos = 10;
  build(rosters);
  openLeague(0);
  openCard(0);
  spell("GI");
  m->TeclaLetra("X");  // a letter no button shows does nothing
  m->TeclaLetra("L");
  h.frames(1);
  EXPECT_EQ(h.log().count("Correcto"), 1);
  h.wait(0.16);
  EXPECT_FLOAT_EQ(h.object("pQuiz/Puzzle/Completado")->transform().localScale.x, 1);
  EXPECT_FLOAT_EQ(h.object("pQuiz/Puzzle/CartaQuiz/Nombre")->transform().localScale.x, 1);
  EXPECT_EQ(DataManager::jugador.puntos, 10);  // paid only after 1.25 s
  // With the 0.16 s before it this passes the 1.25 s delay, which runs from the last letter. A
  // solve pays 20.
  h.wait(1.2);
  EXPECT_EQ(DataManager::jugador.puntos, 30);
  EXPECT_EQ(DataManager::jugador.challengeCodes, (std::vector<std::int32_t>{1000}));
  EXPECT_FALSE(h.object("pQuiz/Puzzle")->activeSelf());
  // Six rosters of four lines make 24. Player 1000 stands in all six, yet one solve counts once in
  // this total.
  EXPECT_EQ(text("Cabecera/Progreso"), "1/24");
  EXPECT_FLOAT_EQ(h.object("pQuiz/Nivel/Vista/Grid/Carta0/Mini/Resuelto")->transform().localScale.x, 1);
  // The saved profile holds the solve.
  Player reloaded;
  // LoadPlayer reads the saved profile into a separate object, so this checks what was stored
  // rather than the player in memory.
  reloaded.LoadPlayer();
  EXPECT_EQ(reloaded.challengeCodes, (std::vector<std::int32_t>{1000}));

  // Typing, and Backspace returning the letter typed last.
  openCard(1);
  h.type("z");  // typed on the keyboard, in either case
  h.type("E");
  h.wait(0.35);  // the letter buttons' press animations end
  EXPECT_EQ(row(1), "ZE");
  h.world().events().backspace();
  h.wait(0.35);
  EXPECT_EQ(row(1), "Z");
}

TEST_F(Quiz, HintsCostTheirPriceSaveAtOnceAndTheSolveHintFixesAWrongAnswer) {
  std::vector<std::vector<std::string>> rosters(6, roster(0, 4));
  rosters[0][0] = "ABC.1000";
  // Exactly the three prices together, 25 + 55 + 100. The balance goes 155, 100, 0, so the last
  // hint is bought with just its price left.
  DataManager::jugador.puntos = 180;
  build(rosters);
  openLeague(0);
  openCard(0);
  EXPECT_TRUE(m->view.btnPistaResultado->interactable);
  ASSERT_TRUE(h.tap("pQuiz/Puzzle/PistaLetra"));
  h.wait(0.35);
  EXPECT_EQ(DataManager::jugador.puntos, 155);
  EXPECT_EQ(m->botonesCompletos, 1);
  Player saved;
  saved.LoadPlayer();
  EXPECT_EQ(saved.puntos, 155);
  ASSERT_TRUE(h.tap("pQuiz/Puzzle/PistaDelete"));
  h.wait(0.35);
  EXPECT_EQ(DataManager::jugador.puntos, 100);
  int shown = 0;
  for (engine::Button* key : h.object("pQuiz/Puzzle/Letras")->getComponentsInChildren<engine::Button>()) {
    // Removed buttons are shrunk to scale 0, not deactivated, so they are told apart by scale. The
    // test for exactly 1 needs the animation to be over, hence the wait above.
    if (key->gameObject().transform().localScale.x == 1) ++shown;
  }
  EXPECT_EQ(shown, 3);                                 // the answer's letters, nothing else
  EXPECT_FALSE(m->view.btnPistaDelete->interactable);  // once a puzzle
  ASSERT_TRUE(h.tap("pQuiz/Puzzle/PistaResultado"));
  h.frames(1);
  EXPECT_EQ(DataManager::jugador.puntos, 0);
  EXPECT_EQ(row(1), "ABC");
  EXPECT_EQ(h.log().count("Correcto"), 1);
  h.wait(1.4);
  EXPECT_EQ(DataManager::jugador.puntos, 20);
}

TEST_F(Quiz, ASolvedPuzzleTakesNoMoreHintsAndIsRecordedForThePlayerSolved) {
  std::vector<std::vector<std::string>> rosters(6, roster(0, 4));
  rosters[0][0] = "AB.1000";
  DataManager::jugador.puntos = 500;
  build(rosters);
  openLeague(0);
  openCard(0);
  spell("AB");
  // spell has waited 0.35 s since the last letter, well inside the 1.25 s delay, so the solve is
  // shown but not yet paid. The steps down to Back depend on that.
  EXPECT_TRUE(m->solvePending());
  for (engine::Button* hint :
       {m->view.btnPistaResultado.get(), m->view.btnPistaDelete.get(), m->view.btnPistaLetra.get()}) {
    EXPECT_FALSE(hint->interactable);
  }
  m->Resolver();  // refused even when called directly
  EXPECT_EQ(DataManager::jugador.puntos, 500);
  // A card tap waits for the solve; back records it at once, for player 1000.
  m->CargarPanelQuizGame(1);
  // The call must change nothing while the solve is pending: the current code is what the solve is
  // recorded under, and opening card 1 would make it 1001.
  EXPECT_EQ(m->codeJugadorActual, 1000);
  ASSERT_TRUE(h.tap("pQuiz/Cabecera/Back"));
  h.frames(1);
  EXPECT_EQ(DataManager::jugador.puntos, 520);
  EXPECT_EQ(DataManager::jugador.challengeCodes, (std::vector<std::int32_t>{1000}));
  // Longer than the delay, so a payment still running after Back would show up as a second 20.
  h.wait(2);
  EXPECT_EQ(DataManager::jugador.puntos, 520) << "paid once";
}

TEST_F(Quiz, ASolvedPlayersCardShowsTheWholeAnswerAndNoHints) {
  std::vector<std::vector<std::string>> rosters(6, roster(0, 4));
  rosters[0][0] = "VAN_DEBEEK.1000";
  solved(1);
  DataManager::jugador.puntos = 500;
  build(rosters);
  openLeague(0);
  openCard(0);
  EXPECT_EQ(row(1), "VAN");
  EXPECT_EQ(row(2), "DEBEEK");
  EXPECT_FLOAT_EQ(h.object("pQuiz/Puzzle/Completado")->transform().localScale.x, 1);
  // 500 coins would pay for any hint, so it is the solved state that turns this one off.
  EXPECT_FALSE(m->view.btnPistaLetra->interactable);
  // The V button can still be found and tapped, but the finished row must not change.
  spell("V");
  EXPECT_EQ(row(1), "VAN");
}

TEST_F(Quiz, ALockedLeagueStaysClosedAndBackWithoutASolveRecomputesNothing) {
  build();
  // Nothing is solved, so league 2 is short of the 13 it needs. The padlock answers the tap with a
  // sound, and the level panel stays at scale 0.
  ASSERT_TRUE(h.tap("pQuiz/Ligas/Liga2/Candado"));
  h.wait(0.35);
  EXPECT_EQ(h.world().audio().history().back(), "wrong");
  EXPECT_FLOAT_EQ(h.object("pQuiz/Nivel")->transform().localScale.x, 0);
  openLeague(0);
  EXPECT_TRUE(h.object("pQuiz/Cabecera/Back")->activeSelf());
  EXPECT_FALSE(h.object("pQuiz/Cabecera/Home")->activeSelf());
  ASSERT_TRUE(h.tap("pQuiz/Cabecera/Back"));
  h.wait(0.6);
  EXPECT_FLOAT_EQ(h.object("pQuiz/Ligas")->transform().localScale.x, 1);
  EXPECT_TRUE(h.object("pQuiz/Cabecera/Home")->activeSelf());
}

}  // namespace
