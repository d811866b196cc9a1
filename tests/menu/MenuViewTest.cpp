// The menu's contract: built headless, every view of its components is
// complete and each part is the object at its documented path (docs/scenes.md),
// so the components, the scripts and the bug reports address the same parts.
#include <map>
#include <string>
#include <vector>

#include "game/menu/PlayerScore.h"
#include "game/menu/Record.h"
#include "game/menu/SettingsPanel.h"
#include "tests/menu/MenuFixture.h"

namespace pqtest {
namespace {

// The path of `object` from its scene root, names joined by "/".
std::string pathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

template <class T>
const engine::GameObject* objectOf(const engine::Handle<T>& handle) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return handle.get();
  } else {
    return handle ? &handle->gameObject() : nullptr;
  }
}

// Every part's path, in the view's order (a list's elements one after another).
template <class View>
std::vector<std::pair<std::string, std::string>> partPaths(const View& view) {
  std::vector<std::pair<std::string, std::string>> paths;
  view.each([&paths](std::string_view name, const auto& handle, game::ui::Part) {
    const engine::GameObject* o = objectOf(handle);
    paths.emplace_back(std::string(name), o ? pathOf(*o) : "(null)");
  });
  return paths;
}

std::vector<std::string> rows(const std::string& part) {
  std::vector<std::string> list;
  for (int i = 1; i <= 25; ++i)
    list.push_back(path::kRanking + "/Tabla/Lista/Filas/Fila" + std::to_string(i) + "/" + part);
  return list;
}

// For each part name, the documented paths of its objects, in order.
const std::map<std::string, std::vector<std::string>>& documented() {
  static const std::map<std::string, std::vector<std::string>> paths = [] {
    const std::string home = path::kHome + "/";
    const std::string bottom = path::kBottomMenu + "/";
    const std::string tabla = path::kScores + "/Tabla/";
    const std::string settings = "Menu/panelAjustes/Tarjeta/";
    const std::string entry = path::kBottomRanking + "/";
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
          home + "btnCollection"}},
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
        {"pFinInsider", {"(null)"}},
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
        {"txtNomUsuario", {entry + "txtNomUsuario"}},
        {"txtArea", {entry + "txtArea"}},
        {"btnRecord", {entry + "btnRecord"}},
        {"imgCheck", {entry + "btnComprobar/imgCheck"}},
        {"txtCross", {entry + "btnComprobar/txtCross"}},
        // The settings panel.
        {"panel", {"Menu/panelAjustes"}},
        {"confirm", {"Menu/panelAjustes/panelConfirmar"}},
        {"switches.track", {settings + "swSonido", settings + "swAnuncios", settings + "swPantalla"}},
        {"switches.knob",
         {settings + "swSonido/Bola", settings + "swAnuncios/Bola", settings + "swPantalla/Bola"}},
        {"volume", {settings + "Volumen/sldVolumen"}},
        {"txtVolume", {settings + "Volumen/txtVolumen"}},
        {"url", {settings + "txtUrl"}},
        {"txtResult", {settings + "txtResultado"}},
        {"txtInUse", {settings + "txtEnUso"}},
        {"txtResetError", {"Menu/panelAjustes/panelConfirmar/Tarjeta/txtError"}},
        {"soundIcon", {"Menu/TopBar/btnSonido/Icono"}},
    };
    std::vector<std::string> counters;
    for (int i = 1; i <= 6; ++i)
      counters.push_back(tabla + "pAttributes/Contadores/Contador" + std::to_string(i) + "/Valor");
    m["txtContadores"] = counters;
    return m;
  }();
  return paths;
}

class MenuView : public MenuFixture {
 protected:
  // Each part of `view` is where the documentation puts it.
  template <class View>
  void expectDocumented(const View& view, const char* which) {
    EXPECT_TRUE(game::ui::complete(view)) << which;
    for (const std::string& missing : game::ui::missingParts(view)) ADD_FAILURE() << which << ": no " << missing;
    std::map<std::string, std::vector<std::string>> seen;
    for (const auto& [name, path] : partPaths(view)) seen[name].push_back(path);
    for (const auto& [name, paths] : seen) {
      auto it = documented().find(name);
      if (it == documented().end()) {
        ADD_FAILURE() << which << "." << name << " has no documented path";
        continue;
      }
      EXPECT_EQ(paths, it->second) << which << "." << name;
      for (const std::string& p : paths) {
        if (p != "(null)") {
          EXPECT_NE(harness.world().find(p), nullptr) << p;
        }
      }
    }
  }
};

TEST_F(MenuView, EveryPartOfEveryViewIsAtItsDocumentedPath) {
  startMenuAtHome();
  engine::World& w = harness.world();
  expectDocumented(static_cast<const game::HubView&>(hub()), "hub");
  expectDocumented(static_cast<const game::NavigationView&>(menu()), "navigation");
  expectDocumented(static_cast<const game::ScoresView&>(scores()), "scores");
  auto* board = w.findObjectOfType<game::PlayerScore>();
  auto* entry = w.findObjectOfType<game::Record>();
  auto* settings = w.findObjectOfType<game::SettingsPanel>();
  ASSERT_TRUE(board && entry && settings);
  expectDocumented(static_cast<const game::LeaderboardView&>(*board), "leaderboard");
  expectDocumented(static_cast<const game::RecordView&>(*entry), "name entry");
  expectDocumented(static_cast<const game::SettingsView&>(*settings), "settings");
}

}  // namespace
}  // namespace pqtest
