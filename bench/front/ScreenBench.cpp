// Frame times of every screen, as a player meets them, against floors measured
// in the same run (the machines are shared and noisy, so only ratios compare):
//   floor      one opaque full-canvas copy (720 x 1280, software renderer);
//   minimal    the start of a minimal SDL program that opens the same canvas
//              and draws one frame (bench_minimal_sdl), spawn to exit.
// Each script of bench/front/screens is played by the game executable with
// --frame-times; its "# screen NAME" comments say which screen the frames of
// the lines below belong to ("# seed N" and "# scene N" choose the start).
// Per screen: the median frame (update + draw) over all runs, and the worst
// frame: for each script, the lowest of its runs' worst frames, so a stall that
// happens every time counts and a one-off hiccup of the machine does not; the
// highest of those over the scripts that reach the screen. Also the cold start
// (spawn to exit after the first interactive menu frame, drawn) and the peak
// memory (the largest resident set of any run). With --baseline OLDER the older
// build plays the same scripts in the same run, interleaved with this one, and
// the table shows both (the goals are judged on this build alone).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "front/sdl/platform/Offscreen.h"
#include "front/sdl/platform/SdlSystem.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The goals, in floors and minimal starts.
constexpr double kMedianGoal = 15, kWorstGoal = 120, kColdGoal = 6, kMemoryGoalMb = 64;

struct Settings {
  std::string game = PQ_PITCHQUIZ;
  std::string baseline;  // an older build played in the same run, for a before/after table
  std::string minimal = PQ_MINIMAL_SDL;
  fs::path screens = PQ_SCREEN_SCRIPTS;
  fs::path coldScript = PQ_COLD_SCRIPT;
  fs::path shots;  // where the scripts' screenshots are kept (none: thrown away)
  std::string only;
  int runs = 3;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Spawned {
  int status = -1;
  double wallMs = 0;
  double peakMb = 0;
};

// Runs `argv` in `dir` with its output in files there; the wall time from spawn
// to exit and the child's peak resident set.
Spawned spawn(const std::vector<std::string>& argv, const fs::path& dir) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string out = (dir / "out.txt").string(), err = (dir / "err.txt").string();
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  Spawned result;
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return result;
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  result.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return result;
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// One opaque full-canvas copy, the median of many.
double floorMs() {
  front::Offscreen target(720, 1280);
  SDL_Renderer* r = target.renderer();
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(image, nullptr, 0xFF0B3D2E);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(r, image);
  SDL_FreeSurface(image);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  std::vector<double> times;
  for (int i = 0; i < 240; ++i) {
    const Clock::time_point start = Clock::now();
    SDL_RenderCopy(r, texture, nullptr, nullptr);
    SDL_RenderPresent(r);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  SDL_DestroyTexture(texture);
  return median(times);
}

struct ScriptInfo {
  std::string name;
  fs::path file;
  std::string seed = "1";
  std::string scene;
  std::map<int, std::string> screenFrom;  // line -> the screen from there on
  std::string screenAt(int line) const {
    if (screenFrom.empty()) return name;
    auto it = screenFrom.upper_bound(line);
    if (it == screenFrom.begin()) return it->second;  // before the script: its first screen
    return std::prev(it)->second;
  }
};

ScriptInfo readScript(const fs::path& file) {
  ScriptInfo info;
  info.name = file.stem().string();
  info.file = file;
  std::istringstream in(readAll(file));
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    auto value = [&](const std::string& key) -> std::optional<std::string> {
      const std::string prefix = "# " + key + " ";
      if (line.rfind(prefix, 0) != 0) return std::nullopt;
      return line.substr(prefix.size());
    };
    if (auto v = value("screen")) info.screenFrom[n] = *v;
    else if (auto s = value("seed")) info.seed = *s;
    else if (auto c = value("scene")) info.scene = *c;
  }
  return info;
}

struct Frame {
  double ms = 0;
  int line = 0;
};

std::vector<Frame> readFrameTimes(const fs::path& file) {
  std::vector<Frame> frames;
  std::istringstream in(readAll(file));
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    long index = 0;
    double update = 0, draw = 0;
    int line = 0;
    if (fields >> index >> update >> draw >> line) frames.push_back({update + draw, line});
  }
  return frames;
}

// A fresh data folder per run: every run is a first start.
fs::path freshDir(const fs::path& root, const std::string& name) {
  const fs::path dir = root / name;
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  return dir;
}

struct PlayResult {
  bool ok = false;
  std::vector<Frame> frames;
  double peakMb = 0;
  std::string error;
};

PlayResult play(const std::string& game, const ScriptInfo& script, const fs::path& dir) {
  std::vector<std::string> argv = {game,
                                   "--headless",
                                   "--mute",
                                   "--data-dir",
                                   (dir / "data").string(),
                                   "--seed",
                                   script.seed,
                                   "--script",
                                   fs::absolute(script.file).string(),
                                   "--frame-times",
                                   (dir / "frames.txt").string()};
  if (!script.scene.empty()) argv.insert(argv.end(), {"--scene", script.scene});
  const Spawned run = spawn(argv, dir);
  PlayResult result;
  result.peakMb = run.peakMb;
  result.ok = run.status == 0;
  if (!result.ok) result.error = readAll(dir / "err.txt");
  result.frames = readFrameTimes(dir / "frames.txt");
  return result;
}

struct ScreenStats {
  std::vector<double> all;  // every frame of every run
  // The worst frame of each run, by script (a screen several scripts reach, the
  // home, is met in a different way in each: after a cold start, after a scene switch).
  std::map<std::string, std::vector<std::pair<double, int>>> worstPerRun;  // ms, line
};

int parseArguments(int argc, char** argv, Settings& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "bench_screens: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--runs") s.runs = std::max(1, std::atoi(next().c_str()));
    else if (a == "--shots") s.shots = next();
    else if (a == "--only") s.only = next();
    // (Absolute: the games run in folders of their own.)
    else if (a == "--game") s.game = fs::absolute(next()).string();
    else if (a == "--baseline") s.baseline = fs::absolute(next()).string();
    else if (a == "--screens") s.screens = next();
    else {
      std::printf("usage: bench_screens [--runs N] [--only SCRIPT] [--shots DIR] [--game PITCHQUIZ] "
                  "[--screens DIR] [--baseline OLDER_PITCHQUIZ]\n");
      return a == "--help" ? 0 : 2;
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (const int code = parseArguments(argc, argv, settings); code >= 0) return code;
  engine::log::setEchoToStderr(false);
  front::SdlSystem sdl;
  const fs::path root = fs::temp_directory_path() / ("pq-bench-screens-" + std::to_string(::getpid()));
  fs::create_directories(root);

  std::vector<ScriptInfo> scripts;
  for (const auto& entry : fs::directory_iterator(settings.screens)) {
    if (entry.path().extension() == ".txt" && (settings.only.empty() || entry.path().stem() == settings.only))
      scripts.push_back(readScript(entry.path()));
  }
  std::sort(scripts.begin(), scripts.end(), [](const auto& a, const auto& b) { return a.name < b.name; });

  std::vector<double> floors = {floorMs()};

  // What one build measures: its screens, starts and peak memory.
  struct Measured {
    std::map<std::string, ScreenStats> screens;
    std::vector<double> coldStarts;
    double peakMb = 0;
  };
  // The builds played, interleaved run by run so both see the same machine: the
  // baseline (when given) first, then this one.
  std::vector<std::string> games;
  if (!settings.baseline.empty()) games.push_back(settings.baseline);
  games.push_back(settings.game);
  std::vector<Measured> measured(games.size());

  // Starts: the minimal program, then each game's cold start, interleaved.
  std::vector<double> minimalStarts;
  const ScriptInfo cold = readScript(settings.coldScript);
  for (int i = 0; i < std::max(3, settings.runs); ++i) {
    const fs::path dir = freshDir(root, "start");
    const Spawned minimal = spawn({settings.minimal}, dir);
    if (minimal.status == 0) minimalStarts.push_back(minimal.wallMs);
    for (std::size_t g = 0; g < games.size(); ++g) {
      const fs::path gameDir = freshDir(root, "start");
      std::vector<std::string> args = {
          games[g],  "--headless", "--mute",           "--data-dir",    (gameDir / "data").string(),      "--seed",
          cold.seed, "--script",   cold.file.string(), "--frame-times", (gameDir / "frames.txt").string()};
      const Spawned game = spawn(args, gameDir);
      if (game.status != 0) {
        std::fprintf(stderr, "bench_screens: the cold start of %s failed: %s\n", games[g].c_str(),
                     readAll(gameDir / "err.txt").c_str());
        return 1;
      }
      measured[g].coldStarts.push_back(game.wallMs);
      measured[g].peakMb = std::max(measured[g].peakMb, game.peakMb);
    }
  }

  std::vector<std::string> order;
  bool failed = false;
  for (int run = 0; run < settings.runs; ++run) {
    for (const ScriptInfo& script : scripts) {
      for (std::size_t g = 0; g < games.size(); ++g) {
        const bool current = g + 1 == games.size();
        const fs::path dir = freshDir(root, script.name);
        const PlayResult result = play(games[g], script, dir);
        if (!result.ok) {
          std::fprintf(stderr, "bench_screens: %s failed with %s: %s\n", script.name.c_str(), games[g].c_str(),
                       result.error.c_str());
          failed = failed || current;
          continue;
        }
        Measured& m = measured[g];
        m.peakMb = std::max(m.peakMb, result.peakMb);
        std::map<std::string, std::pair<double, int>> worst;  // by screen: ms, line
        for (const Frame& f : result.frames) {
          const std::string name = script.screenAt(f.line);
          if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
          m.screens[name].all.push_back(f.ms);
          auto& w = worst[name];
          if (f.ms >= w.first) w = {f.ms, f.line};
        }
        for (const auto& [name, w] : worst) m.screens[name].worstPerRun[script.name].push_back(w);
        if (current && run == 0 && !settings.shots.empty()) {
          fs::create_directories(settings.shots);
          for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() == ".png")
              fs::copy_file(entry.path(), settings.shots / entry.path().filename(),
                            fs::copy_options::overwrite_existing);
          }
        }
      }
    }
    floors.push_back(floorMs());
  }
  fs::remove_all(root);

  const double floor = median(floors);
  const double minimal = median(minimalStarts);
  std::printf("floor: one opaque full-canvas copy %.3f ms (median of %zu measurements)\n", floor, floors.size());
  std::printf("minimal SDL program start: %.1f ms\n", minimal);
  if (!settings.baseline.empty()) std::printf("before: %s\nafter:  %s\n", games[0].c_str(), games[1].c_str());
  std::printf("\n");
  // For each script the lowest of its runs' worst frames (a stall every run
  // has counts, a one-off hiccup does not); of those, the highest.
  auto worstOf = [](const ScreenStats& s, std::string* where) {
    double worst = 0;
    for (const auto& [script, runs] : s.worstPerRun) {
      const auto lowest = std::min_element(runs.begin(), runs.end());
      if (lowest == runs.end() || lowest->first < worst) continue;
      worst = lowest->first;
      if (where) *where = script + ":" + std::to_string(lowest->second);
    }
    return worst;
  };
  const Measured& now = measured.back();
  if (settings.baseline.empty()) {
    std::printf("%-32s %7s %10s %8s %10s %8s  %s\n", "screen", "frames", "median ms", "floors", "worst ms",
                "floors", "worst at");
  } else {
    std::printf("%-32s %17s %17s %17s %17s  %s\n", "screen (floors)", "median before", "median after",
                "worst before", "worst after", "worst at (after)");
  }
  bool met = !failed;
  for (const std::string& name : order) {
    if (!now.screens.count(name)) continue;
    const ScreenStats& s = now.screens.at(name);
    const double med = median(s.all);
    std::string where;
    const double worst = worstOf(s, &where);
    const bool ok = med / floor <= kMedianGoal && worst / floor <= kWorstGoal;
    met = met && ok;
    if (settings.baseline.empty()) {
      std::printf("%-32s %7zu %10.2f %8.1f %10.2f %8.1f  %s%s\n", name.c_str(), s.all.size(), med, med / floor,
                  worst, worst / floor, where.c_str(), ok ? "" : "  (over the goal)");
      continue;
    }
    const auto before = measured[0].screens.find(name);
    const double bMed = before == measured[0].screens.end() ? 0 : median(before->second.all);
    const double bWorst = before == measured[0].screens.end() ? 0 : worstOf(before->second, nullptr);
    std::printf("%-32s %8.2f (%6.1f) %8.2f (%6.1f) %8.2f (%6.1f) %8.2f (%6.1f)  %s%s\n", name.c_str(), bMed,
                bMed / floor, med, med / floor, bWorst, bWorst / floor, worst, worst / floor, where.c_str(),
                ok ? "" : "  (over the goal)");
  }
  const double coldMs = median(now.coldStarts);
  const bool coldOk = coldMs / minimal <= kColdGoal, memoryOk = now.peakMb <= kMemoryGoalMb;
  met = met && coldOk && memoryOk;
  std::printf("\n");
  if (!settings.baseline.empty()) {
    const double before = median(measured[0].coldStarts);
    std::printf("before: cold start %.1f ms = %.2f x the minimal program; peak memory %.1f MB\n", before,
                before / minimal, measured[0].peakMb);
  }
  std::printf("cold start to the first interactive menu frame: %.1f ms = %.2f x the minimal program%s\n", coldMs,
              coldMs / minimal, coldOk ? "" : "  (over the goal)");
  std::printf("peak memory: %.1f MB%s\n", now.peakMb, memoryOk ? "" : "  (over the goal)");
  std::printf("goals (median <= %.0f floors, worst <= %.0f floors, cold start <= %.0f x, memory <= %.0f MB): %s\n",
              kMedianGoal, kWorstGoal, kColdGoal, kMemoryGoalMb, met ? "met" : "NOT met");
  return failed ? 1 : 0;
}
