// pitchquiz-sim: runs the game's own scenes headless and prints what they did.
//   pitchquiz-sim guess --rounds N [--seed S] [--assets DIR]
//   pitchquiz-sim packs --pack P --openings N [--advert] [--seed S] [--assets DIR]
//   pitchquiz-sim daily --date YYYY-MM-DD [--days N] [--seed S] [--assets DIR]
// One JSON object a line per round, opening or day on stdout; errors on stderr,
// exit 1; a bad argument (a bad date or day count too) exits 2.
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "tools/CommandLine.h"
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <system_error>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Version.h"
#include "game/scenes/GameScenes.h"
#include "tools/sim/DailySimulation.h"
#include "tools/sim/GuessSimulation.h"
#include "tools/sim/PackSimulation.h"

namespace fs = std::filesystem;

namespace {

// About 27 years of days: dates stay within four-digit years.
constexpr int kMaxDailyDays = 10000;

// The player's own save file and preferences stay untouched: the rounds run
// over a scratch data directory that is removed afterwards.
class ScratchDataDir {
 public:
  ScratchDataDir() {
    // Memory-backed when the system has it: the game saves after every card, and
    // flushing to a disk would make long runs slow.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    path_ = base / ("pitchquiz-sim-" + std::to_string(::getpid()));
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

// Prepares the assets, the seed, a scratch data directory and a quiet log, runs
// `body` in a world with the game's scenes, and tells its error.
int runInWorld(std::optional<std::uint64_t> seed, const std::optional<fs::path>& assets,
               const std::function<std::optional<std::string>(engine::World&)>& body) {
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
  std::optional<std::string> error = body(world);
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

int runGuess(int rounds, std::optional<std::uint64_t> seed, const std::optional<fs::path>& assets) {
  return runInWorld(seed, assets, [rounds](engine::World& world) {
    return pqsim::runGuessRounds(world, rounds, [](const pqsim::GuessRound& round) {
      std::cout << pqsim::toJson(round) << "\n";
    });
  });
}

int runPacks(int pack, int openings, bool advert, std::optional<std::uint64_t> seed,
             const std::optional<fs::path>& assets) {
  return runInWorld(seed, assets, [=](engine::World& world) {
    return pqsim::runPackOpenings(world, pack, openings, advert, [](const pqsim::PackOpening& opening) {
      std::cout << pqsim::toJson(opening) << "\n";
    });
  });
}

// The daily set-ups never draw from the process's sequence: --seed is taken
// like elsewhere and changes nothing.
int runDaily(const std::string& dateText, int days, std::optional<std::uint64_t> seed,
             const std::optional<fs::path>& assets) {
  const std::optional<game::daily::Date> first = game::daily::parseDate(dateText);
  if (!first) {
    std::cerr << "pitchquiz-sim: --date " << dateText << " is not a date written YYYY-MM-DD\n";
    return 2;
  }
  if (game::daily::dayNumber(*first) < 1) {
    std::cerr << "pitchquiz-sim: --date " << dateText << " is before the first daily day, "
              << game::daily::formatDate(game::daily::kFirstDay) << "\n";
    return 2;
  }
  if (days < 1 || days > kMaxDailyDays) {
    std::cerr << "pitchquiz-sim: --days " << days << " is outside 1 to " << kMaxDailyDays << "\n";
    return 2;
  }
  return runInWorld(seed, assets, [&](engine::World&) {
    return pqsim::runDailySetUps(*first, days, [](const game::daily::DailySetUp& setUp) {
      std::cout << pqsim::toJson(setUp) << "\n";
    });
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Runs the game's own scenes headless and prints what they did, one JSON object a line",
               "pitchquiz-sim"};
  app.require_subcommand(1);
  app.set_version_flag("--version", engine::version::line("pitchquiz-sim"),
                       "Print the version and build, then exit");
  app.footer("Exit status:\n"
             "  0  done\n"
             "  1  the rounds could not run: no player database, an unreadable --assets (the error on stderr)\n"
             "  2  a bad argument: no or an unknown command or option, a number out of range");
  CLI::App* guess = app.add_subcommand("guess", "Round set-ups of the guess-the-player game (scene 1)");
  int rounds = 1;
  std::optional<std::uint64_t> seed;
  std::optional<fs::path> assets;
  guess->add_option("--rounds", rounds, "Rounds to set up")->required()->check(CLI::Range(0, 1000000));
  guess->add_option("--seed", seed, "Seed of the random numbers (default: a fresh one)");
  guess->add_option("--assets", assets, "Packaged assets (player database, sprite manifests)");
  CLI::App* packs = app.add_subcommand("packs", "Openings of one pack in the pack opener (scene 0)");
  int pack = 0;
  int openings = 1;
  bool advert = false;
  packs->add_option("--pack", pack, "Pack to open, 0 to 11")->required()->check(CLI::Range(0, 11));
  packs->add_option("--openings", openings, "Openings, each from a fresh start")
      ->required()
      ->check(CLI::Range(0, 1000000));
  packs->add_flag("--advert", advert, "Open it as an advert pack");
  packs->add_option("--seed", seed, "Seed of the random numbers (default: a fresh one)");
  packs->add_option("--assets", assets, "Packaged assets (player database, sprite manifests)");
  CLI::App* daily = app.add_subcommand("daily", "The daily challenge's set-ups from a date on");
  std::string date;
  int days = 1;
  daily->add_option("--date", date, "The first date, YYYY-MM-DD")->required();
  daily->add_option("--days", days, "Dates in a row, 1 to " + std::to_string(kMaxDailyDays));
  daily->add_option("--seed", seed, "Taken like elsewhere; the daily set-ups never depend on it");
  daily->add_option("--assets", assets, "Packaged assets (player database, quiz rosters)");
  if (const auto status = pq::tools::parseArguments(app, argc, argv)) return *status;
  if (*daily) return runDaily(date, days, seed, assets);
  if (*packs) return runPacks(pack, openings, advert, seed, assets);
  return runGuess(rounds, seed, assets);
}
