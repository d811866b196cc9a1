// The guess game reached from the real menu scene and left for it again: the
// round draws from the database the menu read, a lost game credits its coins,
// and the menu's next start resets the running score.
#include <gtest/gtest.h>

#include <string>

#include "game/guess/GameManager.h"
#include "game/scenes/guess/GuessScene.h"
#include "tests/menu/MenuFixture.h"

namespace {

class GuessFromMenu : public pqtest::MenuFixture {
 protected:
  GuessFromMenu() {
    std::string rows;
    for (int i = 1; i <= 12; ++i) {
      const std::string id = std::to_string(i);
      rows += id + "," + id + ",Player " + id + ",Player " + id + ",Spain,Club " + std::to_string(i % 3) +
              ",L,25," + std::to_string(60 + 3 * i) + ",ST,1,60,61,62,63,64,65,,,,,,,Rare\n";
    }
    writeDatabase(rows);
    game::registerGuessScene(harness.world());
  }
  game::GameManager* manager() { return harness.world().findObjectOfType<game::GameManager>(); }
};

TEST_F(GuessFromMenu, PlayLoseAndReturn) {
  startMenuAtHome();
  ASSERT_TRUE(harness.tap(pqtest::path::kGuess));
  for (int i = 0; i < 120 && harness.world().scenes().activeSceneIndex() != 1; ++i) harness.frames(1);
  harness.frames(2);
  ASSERT_EQ(harness.world().scenes().activeSceneIndex(), 1);
  game::GameManager* m = manager();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->preparada());
  EXPECT_EQ(m->cartas.size(), 12u);  // the menu's holder, kept across the load
  EXPECT_EQ(m->cartas.data(), data().lJugadores.data());

  engine::prefs::setInt("score", 15);  // as if two rounds had been won
  m->AsignarPuntos();
  const int coins = game::DataManager::jugador.puntos;
  for (int i = 0; i < 4; ++i) {
    if (m->view.opcJugadores[static_cast<std::size_t>(i)]->text != m->cartaJugador.nombre) {
      ASSERT_TRUE(harness.tap("Guess/Opciones/opcJugador" + std::to_string(i)));
      break;
    }
  }
  harness.wait(1);
  EXPECT_EQ(game::DataManager::jugador.puntos, coins + 15);
  ASSERT_TRUE(harness.tap("Guess/panelBottom/btnMenu"));
  harness.frames(10);
  EXPECT_EQ(harness.world().scenes().activeSceneIndex(), 0);
  EXPECT_EQ(engine::prefs::getInt("score", -1), 0);
  EXPECT_EQ(game::SaveSystem::LoadPlayer().value().puntos, coins + 15);
}

}  // namespace
