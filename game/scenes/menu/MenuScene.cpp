// Building the menu scene: the shared data, the root with the menu's
// components, the panels, the bars and the overlays; then the hosted screens'
// builders.
#include "game/scenes/menu/MenuScene.h"
#include "game/ui/Accessibility.h"

#include <cassert>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/data/SharedDataSetup.h"
#include "game/menu/Banner.h"
#include "game/menu/MenuManager.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/Record.h"
#include "game/menu/ServicesInit.h"
#include "game/menu/ScoresAttributesManager.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/ui/Kit.h"
#include "game/ui/NoticeStrip.h"
#include "game/ui/Tr.h"

namespace game {

namespace {

std::vector<std::pair<std::string, MenuFiller>>& fillers() {
  static std::vector<std::pair<std::string, MenuFiller>> list;
  return list;
}

// The best score the leaderboard's bar offers to send, once the profile is in.
class EtiquetaRecord : public engine::Component {
 public:
  engine::Handle<engine::Text> txtScore;
  void update(float) override {
    const std::int32_t best = DataManager::jugador.highScore;
    if (best == shown_) return;
    if (engine::Text* t = txtScore.get()) t->text = ui::fill(tr("SCORE: {}"), ui::number(best));
    shown_ = best;
  }
  void remapReferences(const engine::ObjectRemap& remap) override { remap.apply(txtScore); }

 private:
  std::int32_t shown_ = -1;
};

void buildMenu(engine::World& world) {
  using namespace menulayout;
  DataManager& data = createSharedData(world);
  // Every change of the sound settings is stored: the stored ones are the state.
  engine::loadSoundSettings(world.audio());
  // So are the palette, the text scale and reduced motion.
  ui::applyAppearance(world);

  engine::GameObject& root = world.createObject(kRoot);
  root.addComponent<engine::RectTransform>().setStretch();
  auto& backdrop = root.addComponent<engine::Image>();
  backdrop.sprite = engine::Sprite{"pitch", "backdrop", engine::kCanvasWidth, engine::kCanvasHeight};
  backdrop.raycastTarget = false;
  PersistentManager& hub = root.addComponent<PersistentManager>();
  MenuManager& menu = root.addComponent<MenuManager>();
  Functions& functions = root.addComponent<Functions>();
  ScoresAttributesManager& scores = root.addComponent<ScoresAttributesManager>();
  root.addComponent<ServicesInit>().dm = &data;
  auto& click = root.addComponent<engine::AudioSource>();
  click.clip = "click";
  hub.d = &data;
  hub.f = &functions;
  hub.click = &click;
  functions.dm = &data;

  menubuild::Context c{world, root, hub, menu, scores, functions, data, {}};
  c.places.world = &world;
  c.places.root = &root;
  c.places.hub = &hub;
  c.places.menu = &menu;
  c.places.scores = &scores;
  c.places.functions = &functions;
  c.places.data = &data;

  engine::GameObject& panels = ui::node(root, bars::kPanels);
  c.places.panels = &panels;
  menubuild::buildHome(c, panels);
  menubuild::buildHostedPlaces(c, panels);
  menubuild::buildScores(c, panels);
  menubuild::buildLeaderboard(c, panels);
  menu.pPrincipal = c.places.home;
  if (engine::GameObject* best = panels.find(std::string(kBottomRanking) + "/txtScore")) {
    root.addComponent<EtiquetaRecord>().txtScore = best->getComponent<engine::Text>();
  }
  menubuild::buildTopBar(c);
  menubuild::buildBottomMenu(c);
  // The banner strip at the screen's foot, with the bottom menu on it.
  root.addComponent<Banner>().barAbove = c.places.menuBottom->getComponent<engine::RectTransform>();
  menubuild::buildOverlays(c);

  for (const auto& [key, filler] : fillers()) filler(c.places);
  menubuild::buildSettings(c);

  // Every part the menu's components read is built (a missing one is a builder's mistake).
  assert(ui::complete(static_cast<HubView&>(hub)) && "the hub's parts are built");
  assert(ui::complete(static_cast<NavigationView&>(menu)) && "the navigation's parts are built");
  assert(ui::complete(static_cast<ScoresView&>(scores)) && "the scores' parts are built");
  assert(ui::complete(static_cast<LeaderboardView&>(*c.leaderboard)) && "the leaderboard's parts");
  assert(ui::complete(static_cast<RecordView&>(*c.nameEntry)) && "the name entry's parts");

  // The quiz tile shows the quiz once a builder has filled its place.
  if (c.places.quiz->childCount() > 0 && c.places.btnQuiz) {
    // The quiz acts: it shows itself.
    ui::onClick(*c.places.btnQuiz, *c.places.quiz,
                [](engine::GameObject& quiz) { PersistentManager::AbrirPanel(quiz); });
  }
  // Over everything: what went wrong with the stored files.
  ui::noticeStrip(root);
}

}  // namespace

void addMenuFiller(const std::string& key, MenuFiller filler) {
  for (auto& entry : fillers()) {
    if (entry.first == key) {
      entry.second = std::move(filler);
      return;
    }
  }
  fillers().emplace_back(key, std::move(filler));
}

void registerMenuScene(engine::World& world) { world.scenes().registerScene(kMenuScene, buildMenu); }

}  // namespace game
