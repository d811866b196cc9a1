// The menu's contract: built headless, every view of its components is
// complete and each part is the object at its documented path (docs/scenes.md),
// so the components, the scripts and the bug reports address the same parts.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/menu/LeaderboardDaily.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/Record.h"
#include "game/menu/SettingsPanel.h"
#include "tests/menu/MenuFixture.h"

namespace pqtest {
namespace {

// The path of `object` from its scene root, names joined by "/".
std::string pathOf(const engine::GameObject& object) {
  // Built from the object upwards, each parent's name going in front: panelCartas becomes
  // "Menu/panelCartas". The root's own name is included, so the result has the same form as the
  // paths given to World::find.
  std::string path = object.name();
  for (const engine::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

template <class T>
const engine::GameObject* objectOf(const engine::Handle<T>& handle) {
  // A view mixes handles to objects with handles to components. An object handle is its own
  // answer, while a component has to be asked for its owner. The choice is made at compile time,
  // so the component branch is never compiled for GameObject.
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return handle.get();
  } else {
    // An unset handle gives nullptr instead of being followed, which lets the callers record the
    // gap.
    return handle ? &handle->gameObject() : nullptr;
  }
}

// Every part's path, in the view's order (a list's elements one after another).
template <class View>
std::vector<std::string> partPaths(View& view) {
  std::vector<std::string> paths;
  auto record = [&paths](const auto& handle) {
    const engine::GameObject* o = objectOf(handle);
    // A missing part still takes its place in the list as "(null)". Leaving it out would shift the
    // later paths by one and make each of them look wrong.
    paths.push_back(o ? pathOf(*o) : "(null)");
  };
  view.each(record);
  return paths;
}

// Gives the 25 row paths for one column, counted from 1: rows("Puntos") runs from Fila1/Puntos to
// Fila25/Puntos. The order matters, because the view's list is compared with it element by
// element.
std::vector<std::string> rows(const std::string& part) {
  std::vector<std::string> list;
  for (int i = 1; i <= 25; ++i)
    list.push_back(path::kRanking + "/Tabla/Lista/Filas/Fila" + std::to_string(i) + "/" + part);
  return list;
}

// For each part name, the documented paths of its objects, in order.
const std::map<std::string, std::vector<std::string>>& documented() {
  // Built once, on first use, by a lambda that is called on the spot, so returning a reference is
  // sound. The part name is the only key, shared by all the views, and a map keeps one entry per
  // key: two views may use the same name only for the same object. Different names may share a
  // path, as tmpNameText and txtArea do.
  static const std::map<std::string, std::vector<std::string>> paths = [] {
    const std::string home = path::kHome + "/";
    const std::string bottom = path::kBottomMenu + "/";
    const std::string tabla = path::kScores + "/Tabla/";
    const std::string settings = "Menu/panelAjustes/Tarjeta/";
    // The display settings form a panel inside the settings panel, with a card of their own, so
    // both prefixes contain Tarjeta but lead to different objects.
    const std::string display = "Menu/panelAjustes/panelPantalla/Tarjeta/";
    const std::string entry = path::kBottomRanking + "/";
    // The order of the entries has no effect, but the order of paths within one entry does,
    // because it must match the view's list. Under switches, for example, each switch is followed
    // directly by its own Bola, giving eight paths for four switches.
    std::map<std::string, std::vector<std::string>> m = {
        // The hub.
        {"click", {"Menu"}},
        {"btnCartas", {home + "btnOro", home + "btnPlata", home + "btnBronce", home + "btnEspecial"}},
        {"panelLoading", {path::kLoading}},
        {"btnRanking", {path::kBottomRankingButton}},
        {"imageRate", {path::kRating}},
        {"txtMonedas", {path::kCoins}},
        {"txtNameUsuario", {path::kUserName}},
        {"panelCartas", {"Menu/panelCartas"}},
        {"panelGDPR", {path::kConsent}},
        {"btnMenuRating", {path::kMenuRating}},
        {"btnMenuGames", {path::kMenuGames}},
        {"btnsJugar",
         {home + "btnGuess", home + "btnHigherLower", home + "btnQuiz", home + "btnPackOpener",
          home + "btnCollection", home + "btnDiario"}},
        {"txtSinDatos", {path::kNoData}},
        // The navigation.
        {"pRanking", {path::kRanking}},
        {"sBar", {path::kRanking + "/Tabla/sBar"}},
        {"pBottomRanking", {path::kBottomRanking}},
        {"pPrincipal", {path::kHome}},
        {"pPackOpener", {path::kPackOpener}},
        {"pPackResultado", {path::kPackResult}},
        {"panelAjustes", {"Menu/panelAjustes"}},
        {"pScores", {path::kScores}},
        {"pItems", {path::kItems}},
        {"txtTopTitle", {path::kTitle}},
        {"menuButtons",
         {bottom + "btnHome", bottom + "btnRanking", bottom + "btnPacks", bottom + "btnScores",
          bottom + "btnItems"}},
        {"menuBottom", {path::kBottomMenu}},
        // The scores.
        {"pProgress", {tabla + "pProgress"}},
        {"pAttributes", {tabla + "pAttributes"}},
        {"txtGuessedPlayers", {tabla + "pProgress/Aciertos/Valor"}},
        {"txtWrongPlayers", {tabla + "pProgress/Fallos/Valor"}},
        {"txtHighScoreProgress", {tabla + "pProgress/Record/Valor"}},
        {"txtHigherLower", {tabla + "pProgress/RecordHL/Valor"}},
        {"txtOpenPacksProgress", {tabla + "pProgress/Sobres/Valor"}},
        {"txtMostGuessedPlayer", {tabla + "pProgress/MasAcertado/Valor"}},
        {"btnTabProgress", {tabla + "btnTabProgreso"}},
        {"btnTabAttributes", {tabla + "btnTabAtributos"}},
        {"pPace", {tabla + "pAttributes/pPace"}},
        {"pShooting", {tabla + "pAttributes/pShooting"}},
        {"pPassing", {tabla + "pAttributes/pPassing"}},
        {"pDribbling", {tabla + "pAttributes/pDribbling"}},
        {"pDefense", {tabla + "pAttributes/pDefense"}},
        {"pPhysical", {tabla + "pAttributes/pPhysical"}},
        // The leaderboard and its name entry.
        {"txtScore", {entry + "txtScore"}},
        {"tmpNameText", {entry + "txtArea"}},
        {"leaderUsuarios", rows("Usuario")},
        {"leaderScores", rows("Puntos")},
        {"txtEstado", {path::kRanking + "/Tabla/Estado"}},
        {"txtAviso", {entry + "Ayuda"}},
        // The switch between the top 25 and today's daily boards.
        {"btnAllTime", {path::kRanking + "/Tabla/btnTodos"}},
        {"btnDaily", {path::kRanking + "/Tabla/btnDiario"}},
        {"pGames", {path::kRanking + "/Tabla/pJuegos"}},
        {"btnGames",
         {path::kRanking + "/Tabla/pJuegos/btnGuess", path::kRanking + "/Tabla/pJuegos/btnHigherLower",
          path::kRanking + "/Tabla/pJuegos/btnQuiz"}},
        {"txtTitle", {path::kRanking + "/Tabla/Titulo"}},
        {"txtSubtitle", {path::kRanking + "/Tabla/Subtitulo"}},
        {"txtEmpty", {path::kRanking + "/Tabla/txtVacio"}},
        {"pRows", {path::kRanking + "/Tabla/Lista/Filas"}},
        {"txtNomUsuario", {entry + "txtNomUsuario"}},
        {"txtArea", {entry + "txtArea"}},
        {"btnRecord", {entry + "btnRecord"}},
        {"imgCheck", {entry + "btnComprobar/imgCheck"}},
        {"txtCross", {entry + "btnComprobar/txtCross"}},
        {"txtLongitud", {entry + "txtArea/Longitud"}},
        // The settings panel.
        {"panel", {"Menu/panelAjustes"}},
        {"confirm", {"Menu/panelAjustes/panelConfirmar"}},
        {"switches",
         {settings + "swSonido", settings + "swSonido/Bola", settings + "swAnuncios", settings + "swAnuncios/Bola",
          settings + "swPantalla", settings + "swPantalla/Bola", display + "swMovimiento",
          display + "swMovimiento/Bola"}},
        {"volume", {settings + "Volumen/sldVolumen"}},
        {"txtVolume", {settings + "Volumen/txtVolumen"}},
        {"url", {settings + "txtUrl"}},
        {"txtResult", {settings + "txtResultado"}},
        {"txtInUse", {settings + "txtEnUso"}},
        {"txtResetError", {"Menu/panelAjustes/panelConfirmar/Tarjeta/txtError"}},
        {"soundIcon", {"Menu/TopBar/btnSonido/Icono"}},
        {"display", {"Menu/panelAjustes/panelPantalla"}},
        {"txtPalette", {display + "btnPaleta/Texto"}},
        {"txtTextScale", {display + "btnTamano/Texto"}},
        {"txtLanguage", {display + "btnIdioma/Texto"}},
    };
    // The six counters are numbered from 1, so their paths are generated and added after the
    // literal entries instead of being written out.
    std::vector<std::string> counters;
    for (int i = 1; i <= 6; ++i)
      counters.push_back(tabla + "pAttributes/Contadores/Contador" + std::to_string(i) + "/Valor");
    m["txtContadores"] = counters;
    return m;
  }();
  return paths;
}

// Each view's parts by name, in the order its each() lists them.
const std::map<std::string, std::vector<std::string>>& viewParts() {
  // The order here is what expectDocumented relies on: adding, removing or moving a part in a
  // view's each() needs the same change in this table. In the scores, txtMostGuessedPlayer comes
  // before txtOpenPacksProgress although the path table lists them the other way round, and this
  // order is the one that counts. The outer keys are the exact strings the test passes in, and an
  // unknown one throws from at().
  static const std::map<std::string, std::vector<std::string>> parts = {
      {"hub",
       {"click", "btnCartas", "panelLoading", "btnRanking", "imageRate", "txtMonedas", "txtNameUsuario",
        "panelCartas", "panelGDPR", "btnMenuRating", "btnMenuGames", "btnsJugar", "txtSinDatos"}},
      {"navigation",
       {"pRanking", "sBar", "pBottomRanking", "pPrincipal", "pPackOpener", "pPackResultado", "panelAjustes",
        "pScores", "pItems", "txtTopTitle", "menuButtons", "menuBottom"}},
      {"scores",
       {"pProgress", "pAttributes", "txtGuessedPlayers", "txtWrongPlayers", "txtHighScoreProgress",
        "txtMostGuessedPlayer", "txtOpenPacksProgress", "txtHigherLower", "btnTabProgress", "btnTabAttributes",
        "pPace", "pShooting", "pPassing", "pDribbling", "pDefense", "pPhysical", "txtContadores"}},
      {"leaderboard", {"txtScore", "tmpNameText", "leaderUsuarios", "leaderScores", "txtEstado", "txtAviso"}},
      {"daily board",
       {"btnAllTime", "btnDaily", "pGames", "btnGames", "txtTitle", "txtSubtitle", "txtEmpty", "pRows"}},
      {"name entry", {"txtNomUsuario", "txtArea", "btnRecord", "imgCheck", "txtCross", "txtLongitud"}},
      {"settings",
       {"panel", "confirm", "switches", "volume", "txtVolume", "url", "txtResult", "txtInUse", "txtResetError",
        "soundIcon", "display", "txtPalette", "txtTextScale", "txtLanguage"}},
  };
  return parts;
}

// Adds one helper to the menu fixture. It is a template because each view is a separate type, and
// it needs from them only what complete() and each() use.
class MenuView : public MenuFixture {
 protected:
  // Each part of `view` is where the documentation puts it: the view's paths,
  // in its order, are its parts' documented paths one after the other.
  template <class View>
  void expectDocumented(View& view, const char* which) {
    EXPECT_TRUE(game::ui::complete(view)) << which;
    std::vector<std::string> expected;
    // Runs parallel to expected, so that a mismatch can be reported by part. In the hub, index 0
    // is click, indices 1 to 4 all say btnCartas for its four buttons, and index 5 is
    // panelLoading.
    std::vector<std::string> names;  // the part each expected path belongs to
    for (const std::string& name : viewParts().at(which)) {
      auto it = documented().find(name);
      // A fatal assertion leaves only this helper. The test goes on with the next view, so one
      // missing entry does not hide problems elsewhere.
      ASSERT_NE(it, documented().end()) << which << "." << name << " has no documented path";
      for (const std::string& p : it->second) {
        expected.push_back(p);
        names.push_back(name);
      }
    }
    const std::vector<std::string> paths = partPaths(view);
    // Not fatal on purpose of the loop below: when the counts differ, the common part is still
    // compared, and the first mismatch shows where a part was added or dropped. The smaller size
    // bounds the loop so that neither list is read past its end.
    EXPECT_EQ(paths.size(), expected.size()) << which << ": the view lists another number of parts";
    for (std::size_t i = 0; i < std::min(paths.size(), expected.size()); ++i) {
      EXPECT_EQ(paths[i], expected[i]) << which << "." << names[i];
      // This looks the object up in the other direction. The path built from the handle may be
      // right, but scripts address parts by path, so the world has to find something there too.
      EXPECT_NE(harness.world().find(expected[i]), nullptr) << expected[i];
    }
  }
};

TEST_F(MenuView, EveryPartOfEveryViewIsAtItsDocumentedPath) {
  startMenuAtHome();
  engine::World& w = harness.world();
  // The components derive from their views. Casting to the view makes the helper work on that
  // type's own each(), whatever else the component declares.
  expectDocumented(static_cast<game::HubView&>(hub()), "hub");
  expectDocumented(static_cast<game::NavigationView&>(menu()), "navigation");
  expectDocumented(static_cast<game::ScoresView&>(scores()), "scores");
  auto* board = w.findObjectOfType<game::PlayerScore>();
  auto* entry = w.findObjectOfType<game::Record>();
  auto* settings = w.findObjectOfType<game::SettingsPanel>();
  // The three pointers are dereferenced below, so a missing component has to stop the test here
  // instead of crashing it.
  ASSERT_TRUE(board && entry && settings);
  expectDocumented(static_cast<game::LeaderboardView&>(*board), "leaderboard");
  auto* daily = w.findObjectOfType<game::DailyBoard>();
  ASSERT_TRUE(daily);
  expectDocumented(static_cast<game::DailyBoardView&>(*daily), "daily board");
  expectDocumented(static_cast<game::RecordView&>(*entry), "name entry");
  expectDocumented(static_cast<game::SettingsView&>(*settings), "settings");
}

// The parts only some scenes have: in the menu the end panel's inner part is
// absent, and the pack choices are the pack opener's packs.
TEST_F(MenuView, TheNavigationsOptionalPartsAreWalkedButNotRequired) {
  startMenuAtHome();
  // Binding to the base type reaches the optional list of the navigation view, which is walked
  // separately from the required parts checked in the test above.
  game::NavigationView& nav = menu();
  std::vector<std::string> paths;
  auto record = [&paths](const auto& handle) {
    const engine::GameObject* o = objectOf(handle);
    paths.push_back(o ? pathOf(*o) : "(null)");
  };
  nav.eachOptional(record);
  // Must be fatal, because the next line reads the first element.
  ASSERT_FALSE(paths.empty());
  EXPECT_EQ(paths[0], "(null)") << "pFinInsider";
  // Starts at 1 because index 0 is the absent end panel part. "(null)" does not begin with the
  // pack opener's path, so an unset pack handle fails here as well as a pack in the wrong place.
  for (std::size_t i = 1; i < paths.size(); ++i)
    EXPECT_EQ(paths[i].rfind(path::kPackOpener + "/", 0), 0u) << "packs: " << paths[i];
}

}  // namespace
}  // namespace pqtest
