// A page of 30 mini cards drawn from the packaged player database, as the
// collection and the pack opener draw them: CargarCartaMini thirty times, each
// with its photo, flag and crest look-ups. Successive iterations draw
// successive pages, so the look-ups cover the whole database.
//
// Baseline, measured in the same run: the same page drawn with look-ups that
// scan the sprite tables from the start for every card.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardPrefabs.h"
#include "game/cards/CardSprites.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"

using namespace game;

namespace {

constexpr int kPage = 30;

struct Scene {
  engine::World world;
  DataManager* data = nullptr;
  Functions* functions = nullptr;
  std::vector<engine::GameObject*> cards;
  std::size_t next = 0;  // first record of the next page

  bool build(benchmark::State& state) {
    engine::log::setEchoToStderr(false);
    engine::GameObject& hub = world.createObject("hub");
    data = &hub.addComponent<DataManager>();
    functions = &hub.addComponent<Functions>();
    functions->dm = data;
    cardsprites::loadCardSprites(*data);
    std::optional<std::string> csv =
        engine::paths::readPackagedFile(std::string(PersistentManager::kDatabaseFile));
    if (!csv || PersistentManager::ParseCSVText(*csv, data->lJugadores) || data->lJugadores.size() < kPage) {
      state.SkipWithError("the packaged player database could not be read");
      return false;
    }
    engine::GameObject& prefab = buildMiniCard(world, nullptr, "prefab");
    engine::GameObject& page = world.createObject("page");
    for (int i = 0; i < kPage; ++i) cards.push_back(&world.instantiate(prefab, &page));
    world.frame(1.0f / 60);
    return true;
  }

  const JugadorZan& record(int i) const {
    return data->lJugadores[(next + static_cast<std::size_t>(i)) % data->lJugadores.size()];
  }
  void turnPage() { next = (next + kPage) % data->lJugadores.size(); }
};

void BM_MiniCardPage(benchmark::State& state) {
  Scene scene;
  if (!scene.build(state)) return;
  for (auto _ : state) {
    for (int i = 0; i < kPage; ++i)
      scene.functions->CargarCartaMini(*scene.cards[static_cast<std::size_t>(i)], scene.record(i));
    benchmark::ClobberMemory();
    scene.turnPage();
  }
  state.counters["sprites"] = static_cast<double>(scene.data->imgJugadores.size() + scene.data->banderas.size() +
                                                  scene.data->escudos.size());
}

// The straight scan: the first sprite of that name, from index 0.
std::optional<engine::Sprite> scan(const std::vector<engine::Sprite>& table, const std::string& name) {
  for (const engine::Sprite& sprite : table) {
    if (sprite.name == name) return sprite;
  }
  return std::nullopt;
}

void BM_MiniCardPage_ScanBaseline(benchmark::State& state) {
  Scene scene;
  if (!scene.build(state)) return;
  std::vector<engine::Image*> images;
  std::vector<engine::Text*> texts;
  const DataManager& data = *scene.data;
  for (auto _ : state) {
    for (int i = 0; i < kPage; ++i) {
      engine::GameObject& card = *scene.cards[static_cast<std::size_t>(i)];
      const JugadorZan& j = scene.record(i);
      images = card.getComponentsInChildren<engine::Image>();
      texts = card.getComponentsInChildren<engine::Text>();
      images[1]->sprite = scan(data.imgJugadores, j.urlFoto);
      texts[1]->text = std::to_string(j.media);
      texts[2]->text = j.posicion;
      images[2]->sprite = scan(data.banderas, j.nacionalidad);
      images[3]->sprite = scan(data.escudos, j.equipo);
      texts[0]->text = j.nombre;
      if (j.tipo >= 0 && static_cast<std::size_t>(j.tipo) < data.lTipoDeCartasMini.size()) {
        images[0]->sprite = data.lTipoDeCartasMini[static_cast<std::size_t>(j.tipo)];
        Functions::ComprobarColorTipoCarta(j.tipo, texts[1], texts[2], texts[0], nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr);
      }
    }
    benchmark::ClobberMemory();
    scene.turnPage();
  }
}

BENCHMARK(BM_MiniCardPage)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_MiniCardPage_ScanBaseline)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
