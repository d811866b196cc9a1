// Running pack openings headless through the pack opener's own components.
#include "tools/sim/PackSimulation.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/drive/SceneDriver.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "game/data/DataManager.h"
#include "game/packs/PackOpenerManager.h"
#include "game/packs/PackRules.h"
#include "game/scenes/menu/MenuScene.h"

namespace pqsim {

namespace {

// Opens one pack repeatedly in the headless menu scene and reports what each opening drew, showed
// or refused. runPackOpenings loads the scene once and steps frames until the pack opener and a
// filled card list exist. Each opening then resets the player, chooses the pack, opens it, reads
// the result and closes the view. The openings share one world and one pack opener, hence the
// reset before and the clean-up after each.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// 600 frames of 1/60 second make 10 simulated seconds.
constexpr int kStartFramesLimit = 600;  // the menu's database read, with room to spare

}  // namespace

std::string toJson(const PackOpening& opening) {
  nlohmann::ordered_json line;
  line["cards"] = opening.cards;
  line["shown"] = opening.shown;
  // Both branches are wrapped in the same JSON type because the conditional operator needs a
  // common one.
  line["featured"] = opening.featured ? nlohmann::ordered_json(*opening.featured)
                                      : nlohmann::ordered_json(nullptr);
  line["reveal"] = opening.reveal;
  line["refused"] = opening.refused;
  return line.dump();
}

std::optional<std::string> runPackOpenings(engine::World& world, int pack, int openings, bool advert,
                                           const std::function<void(const PackOpening&)>& report) {
  if (pack < 0 || pack >= game::packs::kPackCount) return "no pack " + std::to_string(pack) + " (0 to 11)";
  engine::SceneDriver driver(world, kFrameSeconds);
  world.scenes().loadScene(game::kMenuScene);
  game::PackOpenerManager* m = nullptr;
  game::DataManager* data = nullptr;
  // Stops early once both objects exist and a card is loaded; otherwise the checks below tell
  // which was absent.
  for (int f = 0; f < kStartFramesLimit; ++f) {
    driver.frames(1);
    m = world.findObjectOfType<game::PackOpenerManager>();
    data = world.findObjectOfType<game::DataManager>();
    if (m && data && !data->lJugadores.empty()) break;
  }
  if (!m) return "the menu scene has no pack opener";
  if (!data || data->lJugadores.empty()) return "the player database holds no card";

  const std::int32_t price = game::packs::pack(pack).price;
  for (int i = 0; i < openings; ++i) {
    // The same fresh start each time.
    game::DataManager::jugador = game::Player{};
    // Set after the reset, which would otherwise wipe the coins.
    game::DataManager::jugador.puntos = price;
    // The key lives in the preferences, so the new Player does not clear it.
    engine::prefs::deleteKey(game::PackOpenerManager::kDayKey);
    m->NumPackElegido(pack);
    PackOpening opening;
    if (!m->chosen() || m->ultimoPackAbierto != pack)
      return "the pack opener refused to choose pack " + std::to_string(pack);
    if (advert) {
      game::PackOpenerManager::adPack = 1;
      driver.frames(1);  // the advert pack opens in the frame update
    } else if (m->view.btnAbrir) {
      m->view.btnAbrir->click();  // what a tap on the open control runs
    } else {
      m->AbrirPack();
    }
    // A refusal leaves the lists empty and featured unset, and the run continues.
    opening.refused = m->lastOpeningRefused();
    if (!opening.refused) {
      opening.cards = m->drawOrder();
      opening.shown = m->gridOrder();
      if (!opening.shown.empty()) opening.featured = opening.shown.front();
      opening.reveal = m->revealStarted();
    }
    report(opening);
    // Back to the pack opener: the result view closed, the animation dropped.
    m->PackElegido(false);
    m->CerrarPanelAnuncio();
    world.tweens().cancelAll();
    if (m->view.pEspecialPlayer) m->view.pEspecialPlayer->setActive(false);
    driver.frames(1);
  }
  return std::nullopt;
}

}  // namespace pqsim
