// Every object path docs/scenes.md gives for scene 0 exists in the built scene,
// so scripts and bug reports that use them keep working.
#include "game/cards/Functions.h"
#include "tests/menu/MenuFixture.h"

namespace pqtest {
namespace {

// Adds nothing to the fixture; it gives the test a suite name of its own.
class MenuPaths : public MenuFixture {};

TEST_F(MenuPaths, EveryDocumentedPathIsThere) {
  // No screen is opened after this. The parts of the panels hidden at home must therefore exist
  // once the scene has started, not only when their panel is first shown.
  startMenuAtHome();
  // A deep path also proves the objects above it, so many parents are not listed on their own. For
  // numbered groups the first and last stand for the rest: Fila1 and Fila25, Contador1 and
  // Contador6. The paths are written out in full and not taken from the path constants, so editing
  // a constant does not change what is checked here. A new documented path has to be added by
  // hand.
  const char* paths[] = {
      "DataManager",
      "Menu",
      "Menu/Paneles",
      "Menu/Paneles/pPrincipal",
      "Menu/Paneles/pPrincipal/btnGuess",
      "Menu/Paneles/pPrincipal/btnGuess/btnComoJugar",
      "Menu/Paneles/pPrincipal/btnHigherLower",
      "Menu/Paneles/pPrincipal/btnQuiz",
      "Menu/Paneles/pPrincipal/btnPackOpener",
      "Menu/Paneles/pPrincipal/btnCollection",
      "Menu/Paneles/pPrincipal/btnOro/Muestra",
      "Menu/Paneles/pPrincipal/btnPlata/Marca",
      "Menu/Paneles/pPrincipal/btnBronce",
      "Menu/Paneles/pPrincipal/btnEspecial",
      "Menu/Paneles/pPrincipal/btnPrivacidad",
      "Menu/Paneles/pPrincipal/btnMenuRating",
      "Menu/Paneles/pPrincipal/btnMenuGames",
      "Menu/Paneles/pPrincipal/txtSinDatos",
      "Menu/Paneles/pPrincipal/btnDiario",
      "Menu/Paneles/pPackOpener",
      "Menu/Paneles/pPackOpener/pPackResultado",
      "Menu/Paneles/pItems",
      "Menu/Paneles/pScores",
      "Menu/Paneles/pScores/Tabla/btnTabProgreso",
      "Menu/Paneles/pScores/Tabla/btnTabAtributos",
      "Menu/Paneles/pScores/Tabla/pProgress/Aciertos/Valor",
      "Menu/Paneles/pScores/Tabla/pProgress/Fallos/Valor",
      "Menu/Paneles/pScores/Tabla/pProgress/Record/Valor",
      "Menu/Paneles/pScores/Tabla/pProgress/RecordHL/Valor",
      "Menu/Paneles/pScores/Tabla/pProgress/Sobres/Valor",
      "Menu/Paneles/pScores/Tabla/pProgress/MasAcertado/Valor",
      "Menu/Paneles/pScores/Tabla/pAttributes/pPace/Circulo/Numero",
      "Menu/Paneles/pScores/Tabla/pAttributes/pShooting/Titulo",
      "Menu/Paneles/pScores/Tabla/pAttributes/pPassing/Texto",
      "Menu/Paneles/pScores/Tabla/pAttributes/pDribbling/Progreso",
      "Menu/Paneles/pScores/Tabla/pAttributes/pDefense",
      "Menu/Paneles/pScores/Tabla/pAttributes/pPhysical",
      "Menu/Paneles/pScores/Tabla/pAttributes/Contadores/Contador1/Valor",
      "Menu/Paneles/pScores/Tabla/pAttributes/Contadores/Contador6/Valor",
      "Menu/Paneles/pRanking",
      "Menu/Paneles/pRanking/Tabla/Lista",
      "Menu/Paneles/pRanking/Tabla/Lista/Filas/Fila1/Usuario",
      "Menu/Paneles/pRanking/Tabla/Lista/Filas/Fila25/Puntos",
      "Menu/Paneles/pRanking/Tabla/sBar",
      "Menu/Paneles/pBottomRanking",
      "Menu/Paneles/pBottomRanking/txtScore",
      "Menu/Paneles/pBottomRanking/txtNomUsuario",
      "Menu/Paneles/pBottomRanking/txtArea",
      "Menu/Paneles/pBottomRanking/btnComprobar/imgCheck",
      "Menu/Paneles/pBottomRanking/btnComprobar/txtCross",
      "Menu/Paneles/pBottomRanking/btnRecord",
      "Menu/TopBar/Monedas/txtMonedas",
      "Menu/TopBar/txtNameUsuario",
      "Menu/TopBar/txtTopTitle",
      "Menu/TopBar/btnSonido",
      "Menu/menuBottom",
      "Menu/menuBottom/btnHome",
      "Menu/menuBottom/btnRanking",
      "Menu/menuBottom/btnPacks",
      "Menu/menuBottom/btnScores",
      "Menu/menuBottom/btnItems",
      "Menu/pQuiz",
      "Menu/panelCartas/Tarjeta/btnJugar",
      "Menu/panelCartas/Tarjeta/btnCerrar",
      "Menu/imageRate/Tarjeta/btnVotar",
      "Menu/imageRate/Tarjeta/btnMasTarde",
      "Menu/panelGDPR/Tarjeta/btnAceptar",
      "Menu/panelGDPR/Tarjeta/btnPrivacidad",
      "Menu/panelLoading/Spinner",
      "Menu/TopBar/btnAjustes",
      "Menu/panelAjustes/Tarjeta/btnCerrar",
      "Menu/panelAjustes/Tarjeta/swSonido/Bola",
      "Menu/panelAjustes/Tarjeta/swAnuncios/Bola",
      "Menu/panelAjustes/Tarjeta/swPantalla/Bola",
      "Menu/panelAjustes/Tarjeta/Volumen/btnMenos",
      "Menu/panelAjustes/Tarjeta/Volumen/sldVolumen",
      "Menu/panelAjustes/Tarjeta/Volumen/btnMas",
      "Menu/panelAjustes/Tarjeta/Volumen/txtVolumen",
      "Menu/panelAjustes/Tarjeta/txtEnUso",
      "Menu/panelAjustes/Tarjeta/txtUrl",
      "Menu/panelAjustes/Tarjeta/btnProbar",
      "Menu/panelAjustes/Tarjeta/btnGuardar",
      "Menu/panelAjustes/Tarjeta/txtResultado",
      "Menu/panelAjustes/Tarjeta/btnReset",
      "Menu/panelAjustes/panelConfirmar/Tarjeta/btnCancelar",
      "Menu/panelAjustes/panelConfirmar/Tarjeta/btnConfirmar",
      "Menu/panelAjustes/panelConfirmar/Tarjeta/txtError",
  };
  // A missing path does not stop the loop, so one run names all of them.
  for (const char* p : paths) EXPECT_NE(harness.world().find(p), nullptr) << p;

  // The navigation and the hub hold the parts they move and show.
  game::MenuManager& m = menu();
  // Comparing addresses catches a field wired to the wrong object, which a plain test for being
  // set would let through. Two nulls would compare equal, but the seven paths used here are also
  // in the list above, so a missing object has already been reported.
  EXPECT_EQ(m.pPrincipal.get(), harness.world().find(path::kHome));
  EXPECT_EQ(m.pRanking.get(), harness.world().find(path::kRanking));
  EXPECT_EQ(m.pScores.get(), harness.world().find(path::kScores));
  EXPECT_EQ(m.pItems.get(), harness.world().find(path::kItems));
  EXPECT_EQ(m.pPackOpener.get(), harness.world().find(path::kPackOpener));
  EXPECT_EQ(m.pPackResultado.get(), harness.world().find(path::kPackResult));
  EXPECT_EQ(m.pBottomRanking.get(), harness.world().find(path::kBottomRanking));
  // Indexes run from 0 to 4. The navigation depends on their order as well as their number: home
  // is 0, the leaderboard 1 and the scores 3.
  EXPECT_EQ(m.menuButtons.size(), 5u);
  EXPECT_TRUE(m.sBar);
  EXPECT_FALSE(m.pFinInsider) << "a game scene's field";
  game::PersistentManager& h = hub();
  // A count only; which objects the list holds is not checked here.
  EXPECT_EQ(h.btnCartas.size(), 4u);
  EXPECT_EQ(h.btnsJugar.size(), 6u);  // the five tiles and DAILY
  // The loop goes over addresses, so the handles are not copied. A braced list needs one common
  // type, so a field of another type cannot join it and belongs in a check of its own, like the
  // one after the loop.
  for (const auto* handle : {&h.panelLoading, &h.btnRanking, &h.imageRate, &h.panelCartas, &h.panelGDPR,
                             &h.btnMenuRating, &h.btnMenuGames}) {
    EXPECT_TRUE(*handle);
  }
  // These are tested for being set, not for which object they hold. The same goes for the scores
  // screen's fields below.
  EXPECT_TRUE(h.txtMonedas && h.txtNameUsuario && h.click && h.d && h.f);
  game::ScoresAttributesManager& s = scores();
  EXPECT_TRUE(s.pProgress && s.pAttributes && s.txtGuessedPlayers && s.txtWrongPlayers && s.txtHighScoreProgress &&
              s.txtMostGuessedPlayer && s.txtOpenPacksProgress && s.txtHigherLower);
  // One field for each attribute panel named under pAttributes in the list above. An attribute
  // added to the screen needs both its path there and its field here.
  EXPECT_TRUE(s.pPace && s.pShooting && s.pPassing && s.pDribbling && s.pDefense && s.pPhysical);
}

}  // namespace
}  // namespace pqtest
