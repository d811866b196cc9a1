// pitchquiz-sim: runs the game's own scenes headless and prints what they did.
//   pitchquiz-sim guess --rounds N [--seed S] [--assets DIR]
// One JSON object a line per round on stdout; errors on stderr, exit 1.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "game/scenes/GameScenes.h"
#include "tools/sim/GuessSimulation.h"

namespace fs = std::filesystem;

namespace {

// The player's own save file and preferences stay untouched: the rounds run
// over a scratch data directory that is removed afterwards.
class ScratchDataDir {
 public:
  ScratchDataDir() {
    path_ = fs::temp_directory_path() / ("pitchquiz-sim-" + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
    engine::paths::setDataDirOverride(path_);
    engine::prefs::setFile(path_ / "prefs.json");
  }
  ~ScratchDataDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;

 private:
  fs::path path_;
};

int runGuess(int rounds, std::optional<std::uint64_t> seed, const std::optional<fs::path>& assets) {
  if (assets) {
    if (!fs::is_directory(*assets)) {
      std::cerr << "pitchquiz-sim: no assets directory " << assets->string() << "\n";
      return 1;
    }
    engine::paths::setAssetsDirOverride(*assets);
  }
  if (seed) engine::random::seed(*seed);
  ScratchDataDir scratch;
  // The game's diagnostic lines would mix with the output; errors are told below.
  engine::log::setEchoToStderr(false);
  engine::log::Capture log;
  engine::World world;
  game::registerGameScenes(world);
  std::optional<std::string> error = pqsim::runGuessRounds(world, rounds, [](const pqsim::GuessRound& round) {
    std::cout << pqsim::toJson(round) << "\n";
  });
  std::cout.flush();
  if (error) {
    for (const engine::log::Line& line : log.lines()) {
      if (line.level != engine::log::Level::Info) std::cerr << line.text << "\n";
    }
    std::cerr << "pitchquiz-sim: " << *error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Runs the game's own scenes headless and prints what they did, one JSON object a line"};
  app.require_subcommand(1);
  CLI::App* guess = app.add_subcommand("guess", "Round set-ups of the guess-the-player game (scene 1)");
  int rounds = 1;
  std::optional<std::uint64_t> seed;
  std::optional<fs::path> assets;
  guess->add_option("--rounds", rounds, "Rounds to set up")->required()->check(CLI::Range(0, 1000000));
  guess->add_option("--seed", seed, "Seed of the random numbers (default: a fresh one)");
  guess->add_option("--assets", assets, "Packaged assets (player database, sprite manifests)");
  CLI11_PARSE(app, argc, argv);
  return runGuess(rounds, seed, assets);
}
