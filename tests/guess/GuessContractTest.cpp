// Scene 1's contract: every object path docs/scenes.md lists is there, the
// game's component has every part of its view, and the card's twelve elements
// are the card's own parts in the game's order.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/CardSprites.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/guess/CargarPista.h"
#include "game/guess/GameManager.h"
#include "game/guess/GuessRules.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/ScoresAttributesManager.h"
#include "game/scenes/guess/GuessScene.h"
#include "services/cloud/Database.h"
#include "game/ui/View.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

TEST(GuessContract, EveryDocumentedPathAndEveryPartOfTheView) {
  pqtest::Harness h;
  // The player is static and shared by the whole process, so it is reset in case an earlier test
  // left something in it.
  DataManager::jugador = Player{};
  // The default database is also process-wide. It is set before the scene loads and keeps its file
  // in this test's own data directory, and the end of the test clears it again.
  cloud::Database::setDefaultInstance(cloud::Database::embedded(h.dataDir() / "leaderboard.json"));
  registerGuessScene(h.world());
  // The scene is not built alone: the manager's data handle, checked further down, needs a
  // DataManager in the world, so one is made and filled before scene 1 loads.
  DataManager& data = h.world().createObject("DataManager").addComponent<DataManager>();
  data.lTipoDeCartas = cardsprites::cardBackgrounds();
  // Eight players with different names are twice as many as the four options on screen. The rating
  // and position are the same for all, as this test looks at the wiring and not at which player is
  // chosen.
  for (int i = 0; i < 8; ++i) {
    JugadorZan j;
    j.nombre = "Player " + std::to_string(i);
    j.media = 80;
    j.posicion = "ST";
    data.lJugadores.push_back(j);
  }
  // One frame runs with the DataManager before the scene is loaded and another after it, so
  // nothing is looked up in the same step that created it.
  h.frames(1);
  h.loadScene(1);
  h.frames(1);

  // Long runs of alike objects are sampled at their ends: options 0 and 3, ranking rows 1 and 25,
  // the attributes PAC and PHY. The loops further down cover the four options and all the card's
  // elements one by one.
  const char* paths[] = {"Guess/TopBar/txtScore",
                         "Guess/TopBar/txtHighScore",
                         "Guess/TopBar/Titulo",
                         "Guess/TopBar/btnAtras",
                         "Guess/panelSalir",
                         "Guess/panelSalir/Tarjeta/btnSeguir",
                         "Guess/panelSalir/Tarjeta/btnSalir",
                         "Guess/cartaOro",
                         "Guess/cartaOro/cartaGuess",
                         "Guess/cartaOro/cartaGuess/Foto",
                         "Guess/cartaOro/cartaGuess/Media",
                         "Guess/cartaOro/cartaGuess/Posicion",
                         "Guess/cartaOro/cartaGuess/Bandera",
                         "Guess/cartaOro/cartaGuess/Escudo",
                         "Guess/cartaOro/cartaGuess/Atributos/PAC",
                         "Guess/cartaOro/cartaGuess/Atributos/PHY",
                         "Guess/cartaOro/cartaGuess/Nombre",
                         "Guess/pPista",
                         "Guess/pPista/txtPista",
                         "Guess/pPista/Contador",
                         "Guess/pPista/Contador/Barra",
                         "Guess/pPista/Contador/loadingBar",
                         "Guess/pPista/Contador/textIndicator",
                         "Guess/btnPista",
                         "Guess/Opciones/opcJugador0",
                         "Guess/Opciones/opcJugador3/Texto",
                         "Guess/panelResultado",
                         "Guess/panelResultado/txtPuntosGanados",
                         "Guess/panelResultado/txtAcierto",
                         "Guess/panelResultado/btnContinuar",
                         "Guess/sonidoAcierto",
                         "Guess/sonidoFallo",
                         "Guess/panelFin",
                         "Guess/panelFin/pFinInsider",
                         "Guess/panelFin/pFinInsider/Titulo",
                         "Guess/panelFin/pFinInsider/txtScoreFin",
                         "Guess/panelFin/pFinInsider/txtRecord",
                         "Guess/panelFin/pFinInsider/btnRewardGame",
                         "Guess/panelFin/pFinInsider/btnRewardGame/Texto",
                         "Guess/panelFin/pFinInsider/btnRewardGame/Estado",
                         "Guess/panelFin/pFinInsider/panelRecord",
                         "Guess/panelFin/pFinInsider/panelRecord/Titulo",
                         "Guess/panelFin/pFinInsider/panelRecord/txtScoreRecord",
                         "Guess/panelFin/pFinInsider/panelRecord/txtArea",
                         "Guess/panelFin/pFinInsider/panelRecord/txtNomUsuario",
                         "Guess/panelFin/pFinInsider/panelRecord/btnComprobar",
                         "Guess/panelFin/pFinInsider/panelRecord/btnComprobar/Check",
                         "Guess/panelFin/pFinInsider/panelRecord/btnComprobar/Cross",
                         "Guess/panelFin/pFinInsider/panelRecord/btnEnviar",
                         "Guess/panelFin/pFinInsider/panelRecord/btnCerrar",
                         "Guess/panelFin/pRanking",
                         "Guess/panelFin/pRanking/Titulo",
                         "Guess/panelFin/pRanking/Lista/content/Fila1/Usuario",
                         "Guess/panelFin/pRanking/Lista/content/Fila25/Puntos",
                         "Guess/panelFin/pRanking/Lista/content/Fila25/Puesto",
                         "Guess/panelFin/pRanking/sBar",
                         "Guess/panelFin/pScores",
                         "Guess/panelFin/pBottomRanking",
                         "Guess/panelBottom",
                         "Guess/panelBottom/btnReiniciar",
                         "Guess/panelBottom/btnMenu",
                         "Guess/panelBottom/btnLeaderBoard",
                         "Guess/panelBottom/btnScores"};
  // Expected, not asserted, so one run lists every missing path. The comparison of parts below
  // also relies on this check: there, a missing object and an unset handle are both null and would
  // compare equal.
  for (const char* path : paths) EXPECT_NE(h.world().find(path), nullptr) << path;

  GameManager* m = h.world().findObjectOfType<GameManager>();
  // Everything after this reads through the pointer, so the test stops here if the component is
  // absent.
  ASSERT_NE(m, nullptr);
  // The order is the contract, because the game reaches the card's elements by index: 0 is Foto, 5
  // is Atributos/PAC, 11 is Nombre. The paths are relative to cartaGuess. Insert or swap an entry
  // in the view and each later index points at the wrong part of the card.
  const char* elements[kElementosCarta] = {"Foto",          "Media",         "Posicion",      "Bandera",
                                           "Escudo",        "Atributos/PAC", "Atributos/SHO", "Atributos/PAS",
                                           "Atributos/DRI", "Atributos/DEF", "Atributos/PHY", "Nombre"};
  for (int i = 0; i < kElementosCarta; ++i) {
    // Compares identity, not names: the handle must be the very object found under this card, so
    // an element with the same name elsewhere in the scene would not pass.
    EXPECT_EQ(m->view.DatosJugador[static_cast<std::size_t>(i)].get(), m->view.cartaGuess->find(elements[i]))
        << elements[i];
  }
  // The view holds the Text component on each option's child Texto, not the option object, which
  // is why the path has one more step and the comparison is between components.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(
        m->view.opcJugadores[i].get(),
        h.world().find("Guess/Opciones/opcJugador" + std::to_string(i) + "/Texto")->getComponent<engine::Text>());
  }
  // These two ask about the views as a whole; the table below then checks which object each handle
  // leads to, since a handle can be set and still point at the wrong part.
  EXPECT_TRUE(ui::complete(m->view));
  EXPECT_TRUE(ui::complete(m->view.cargarPista->view));
  EXPECT_TRUE(m->data && m->f);
  // Turns any handle of the view into the object it belongs to, so that handles to objects and to
  // components can share one table. The choice is made at compile time, because the two branches
  // return different things and only the one that fits the handle's type has to compile. An unset
  // component handle gives null, so it shows up as a mismatch with its path and not as a crash.
  auto of = [](const auto& handle) -> const engine::GameObject* {
    if constexpr (std::is_same_v<std::decay_t<decltype(*handle)>, engine::GameObject>) return handle.get();
    else return handle ? &handle->gameObject() : nullptr;
  };
  const GuessView& v = m->view;
  // The path Guess/pPista/txtPista appears twice on purpose: the game's view and the view of its
  // cargarPista each hold a handle to it, and both must lead to the same text.
  const std::pair<const char*, const engine::GameObject*> parts[] = {
      {"Guess/cartaOro", of(v.cartaOro)},
      {"Guess/cartaOro/cartaGuess", of(v.cartaGuess)},
      {"Guess/pPista/txtPista", of(v.txtPista)},
      {"Guess/panelResultado", of(v.panelResultado)},
      {"Guess/panelFin/pFinInsider/panelRecord", of(v.panelRecord)},
      {"Guess/panelFin", of(v.panelFin)},
      {"Guess/panelBottom", of(v.panelBottom)},
      {"Guess/TopBar/txtScore", of(v.txtScore)},
      {"Guess/TopBar/txtHighScore", of(v.txtHighScore)},
      {"Guess/panelFin/pFinInsider/txtScoreFin", of(v.txtScoreFin)},
      {"Guess/panelFin/pFinInsider/txtRecord", of(v.txtRecord)},
      {"Guess/panelFin/pFinInsider/panelRecord/txtScoreRecord", of(v.txtScoreRecord)},
      {"Guess/panelResultado/txtPuntosGanados", of(v.txtPuntosGanados)},
      {"Guess/panelResultado/txtAcierto", of(v.txtAcierto)},
      {"Guess/panelResultado/btnContinuar", of(v.btnContinuar)},
      {"Guess/btnPista", of(v.btnPista)},
      {"Guess/panelBottom/btnLeaderBoard", of(v.btnLeaderBoard)},
      {"Guess/panelBottom/btnReiniciar", of(v.btnReiniciar)},
      {"Guess/sonidoAcierto", of(v.sonidoAcierto)},
      {"Guess/sonidoFallo", of(v.sonidoFallo)},
      {"Guess/panelFin/pScores", of(v.scoresAttributes)},
      {"Guess/pPista/Contador/loadingBar", of(v.cargarPista->view.loadingBar)},
      {"Guess/pPista/Contador/textIndicator", of(v.cargarPista->view.textIndicator)},
      {"Guess/pPista/txtPista", of(v.cargarPista->view.txtPista)},
  };
  for (const auto& [path, part] : parts) EXPECT_EQ(h.world().find(path), part) << path;
  // Six rows with two labels each give twelve paths, built here from their parts, for example
  // Guess/panelFin/pScores/pProgress/HighScore/Valor.
  for (const char* row :
       {"GuessedPlayers", "WrongPlayers", "HighScore", "MostGuessedPlayer", "OpenPacks", "HigherLower"}) {
    for (const char* label : {"Titulo", "Valor"}) {
      const std::string path = std::string("Guess/panelFin/pScores/pProgress/") + row + "/" + label;
      EXPECT_NE(h.world().find(path), nullptr) << path;
    }
  }
  // The field and the object have different names, so this line is what ties btnAdBonificado to
  // the object btnRewardGame.
  EXPECT_EQ(&m->view.btnAdBonificado->gameObject(), h.world().find("Guess/panelFin/pFinInsider/btnRewardGame"));
  // Checks that the view uses the component that sits on Contador and not a second instance
  // somewhere else.
  EXPECT_EQ(m->view.cargarPista.get(), h.world().find("Guess/pPista/Contador")->getComponent<CargarPista>());
  // The leaderboard fills the overlay's rows and sends the offer's score.
  auto* scorer = h.world().find("Guess/panelFin/pRanking")->getComponent<PlayerScore>();
  ASSERT_NE(scorer, nullptr);
  // The leaderboard component is on pRanking, but the score it reads is the text in the record
  // panel. Both sides must hold the same Text, or the score sent could differ from the one shown.
  EXPECT_EQ(scorer->txtScore.get(), m->view.txtScoreRecord.get());
  // The array counts from 0 and the rows from 1, so index 0 belongs to Fila1.
  EXPECT_EQ(scorer->leaderUsuarios[0].get(),
            h.world().find("Guess/panelFin/pRanking/Lista/content/Fila1/Usuario")->getComponent<engine::Text>());
  // Both the default database and the leaderboard's load state outlive the harness. They are reset
  // so that a later test in the same process does not start with this one's database or take its
  // loading as already done.
  cloud::Database::setDefaultInstance(nullptr);
  PlayerScore::resetLoadState();
}

}  // namespace
