// Scene 1's contract: every object path docs/scenes.md lists is there, the
// game's component has every part of its view, and the card's twelve elements
// are the card's own parts in the game's order.
#include <gtest/gtest.h>

#include <string>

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
#include "game/scenes/guess/GuessScene.h"
#include "services/cloud/Database.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

TEST(GuessContract, EveryDocumentedPathAndEveryPartOfTheView) {
  pqtest::Harness h;
  DataManager::jugador = Player{};
  cloud::Database::setDefaultInstance(cloud::Database::embedded(h.dataDir() / "leaderboard.json"));
  registerGuessScene(h.world());
  DataManager& data = h.world().createObject("DataManager").addComponent<DataManager>();
  data.lTipoDeCartas = cardsprites::cardBackgrounds();
  for (int i = 0; i < 8; ++i) {
    JugadorZan j;
    j.nombre = "Player " + std::to_string(i);
    j.media = 80;
    j.posicion = "ST";
    data.lJugadores.push_back(j);
  }
  h.frames(1);
  h.loadScene(1);
  h.frames(1);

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
  for (const char* path : paths) EXPECT_NE(h.world().find(path), nullptr) << path;

  GameManager* m = h.world().findObjectOfType<GameManager>();
  ASSERT_NE(m, nullptr);
  const char* elements[kElementosCarta] = {"Foto",          "Media",         "Posicion",      "Bandera",
                                           "Escudo",        "Atributos/PAC", "Atributos/SHO", "Atributos/PAS",
                                           "Atributos/DRI", "Atributos/DEF", "Atributos/PHY", "Nombre"};
  for (int i = 0; i < kElementosCarta; ++i) {
    EXPECT_EQ(m->DatosJugador[static_cast<std::size_t>(i)].get(), m->cartaGuess->find(elements[i])) << elements[i];
  }
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(
        m->opcJugadores[i].get(),
        h.world().find("Guess/Opciones/opcJugador" + std::to_string(i) + "/Texto")->getComponent<engine::Text>());
  }
  EXPECT_TRUE(m->cartaOro && m->txtPista && m->cargarPista && m->panelResultado && m->panelRecord && m->panelFin &&
              m->panelBottom && m->txtScore && m->txtHighScore && m->txtScoreFin && m->txtRecord &&
              m->txtScoreRecord && m->txtPuntosGanados && m->btnContinuar && m->btnPista && m->btnAdBonificado &&
              m->btnLeaderBoard && m->sonidoAcierto && m->sonidoFallo && m->data && m->f);
  EXPECT_EQ(&m->btnAdBonificado->gameObject(), h.world().find("Guess/panelFin/pFinInsider/btnRewardGame"));
  EXPECT_EQ(m->cargarPista.get(), h.world().find("Guess/pPista/Contador")->getComponent<CargarPista>());
  // The leaderboard fills the overlay's rows and sends the offer's score.
  auto* scorer = h.world().find("Guess/panelFin/pRanking")->getComponent<PlayerScore>();
  ASSERT_NE(scorer, nullptr);
  EXPECT_EQ(scorer->txtScore.get(), m->txtScoreRecord.get());
  EXPECT_EQ(scorer->leaderUsuarios[0].get(),
            h.world().find("Guess/panelFin/pRanking/Lista/content/Fila1/Usuario")->getComponent<engine::Text>());
  cloud::Database::setDefaultInstance(nullptr);
  PlayerScore::resetLoadState();
}

}  // namespace
