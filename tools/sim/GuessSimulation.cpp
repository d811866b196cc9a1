// Running guess rounds headless through the scene's own components.
#include "tools/sim/GuessSimulation.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/drive/SceneDriver.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/guess/GameManager.h"
#include "game/guess/GuessRules.h"

namespace pqsim {

namespace {

// Frames of a quarter second: a pause between hints is 22 of them.
constexpr float kFrameSeconds = 0.25f;
// More than a countdown and a pause take.
constexpr int kFramesPerHintLimit = 200;
constexpr int kHintsToCome = 8;

}  // namespace

std::string toJson(const GuessRound& round) {
  nlohmann::ordered_json line;
  line["target"] = round.target;
  line["uncovered"] = round.uncovered;
  line["options"] = round.options;
  line["answer"] = round.answer;
  line["hints"] = round.hints;
  // Names come from a data file: bytes that are not UTF-8 are replaced, not fatal.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> runGuessRounds(engine::World& world, int rounds,
                                          const std::function<void(const GuessRound&)>& report) {
  engine::SceneDriver driver(world, kFrameSeconds);
  for (int r = 0; r < rounds; ++r) {
    world.scenes().loadScene(1);
    driver.frames(2);  // the frame that builds the scene, then the one that sets the round up
    game::GameManager* manager = world.findObjectOfType<game::GameManager>();
    if (!manager) return "scene 1 has no guess game";
    if (!manager->preparada()) return "the guess game set up no round: the player database holds no card";

    GuessRound round;
    round.target = *manager->indiceObjetivo();
    for (int element : manager->descubiertasAlInicio())
      round.uncovered.emplace_back(game::nombreElemento(element));
    for (const auto& label : manager->view.opcJugadores)
      round.options.push_back(label ? label->text : std::string());
    round.answer = manager->respuesta();

    // The first hint is announced at set-up; each press of the hint button
    // uncovers the running one, and the next is announced after the pause.
    round.hints.push_back(manager->view.txtPista->text);
    while (static_cast<int>(round.hints.size()) < kHintsToCome) {
      const std::size_t waiting = manager->listaPistas.size();
      if (!manager->view.btnPista) return "scene 1 has no hint button";
      manager->view.btnPista->click();  // what a tap on it runs
      int frames = 0;
      while (manager->listaPistas.size() == waiting && frames++ < kFramesPerHintLimit) driver.frames(1);
      if (manager->listaPistas.size() == waiting) return "no further hint was announced";
      round.hints.push_back(manager->view.txtPista->text);
    }
    report(round);
  }
  return std::nullopt;
}

}  // namespace pqsim
