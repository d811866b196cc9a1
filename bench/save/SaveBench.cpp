// Save-file timings for a profile of 3,000 collection entries: encoding and
// writing it to a file (left to the OS cache) and reading it back, each beside
// the reference serializer doing the same in the same run (its own timings,
// taken in-process after a warm-up), and the durable save as the game does it
// (SaveSystem::SavePlayer: flush to disk and rename included).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "game/data/Player.h"
#include "game/data/SaveSystem.h"
#include "engine/platform/AtomicFile.h"
#include "services/save/ProfileCodec.h"
#include "tests/save/ReferenceSerializer.h"

using namespace game;

namespace {

namespace fs = std::filesystem;
// The reference table prints this count, and the collection is the part of the profile that grows
// with it.
constexpr int kEntries = 3000;
// Also passed to the reference process on its command line, so both sides are asked for the same
// number of runs.
constexpr int kReps = 300;

// Built without random values, so each run encodes the same profile and timings from separate runs
// can be compared.
save::Profile benchProfile() {
  save::Profile p;
  p.puntos = 48210;
  p.aciertosTotalesJugador = 1250;
  p.fallosTotalesJugador = 310;
  p.highScore = 9870;
  p.nomUsuario = "Benchmark_0123456789abcdef";
  p.numPackAbiertos = 420;
  p.exp = 5;
  for (int i = 0; i < kEntries; ++i) {
    // i = 12 gives "150732_1_**" (150000 + 732, 12 % 11, and a multiple of 6); i = 13 gives
    // "150793_2".
    p.lMyItems.push_back(std::to_string(150000 + i * 61) + "_" + std::to_string(i % 11) +
                         (i % 6 == 0 ? "_**" : ""));
  }
  for (int i = 0; i < 192; ++i) p.challengeCodes.push_back(i % 3 == 0 ? 0 : 1);
  return p;
}

// Makes 20 untimed calls first, then sorts the timed ones and takes the middle. With an even count
// this is the upper of the two middle values: index 150 of 300. reps must be at least 1, since the
// result is read from the vector unconditionally.
double medianMs(int reps, const std::function<void()>& op) {
  for (int i = 0; i < 20; ++i) op();
  std::vector<double> times;
  times.reserve(reps);
  for (int i = 0; i < reps; ++i) {
    const auto start = std::chrono::steady_clock::now();
    op();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The reference serializer's medians ("write_ms", "read_ms"), empty when it is
// not available.
std::map<std::string, double> referenceMedians(const fs::path& dir, const save::Profile& p) {
  std::map<std::string, double> out;
  if (std::string(PQ_SAVE_REFERENCE_EXE).empty()) return out;
  // The temporary stream closes at the end of this statement, so the whole text is in the file
  // before the child process opens it.
  std::ofstream(dir / "profile.txt") << pqtest::savecodec::describe(pqtest::savecodec::ReferenceProfile{p});
  // popen hands this to a shell; the single quotes keep a path with spaces as one argument.
  const std::string command = std::string("'") + PQ_MONO + "' '" + PQ_SAVE_REFERENCE_EXE + "' bench '" +
                              (dir / "profile.txt").string() + "' " + std::to_string(kReps) + " '" +
                              (dir / "reference.qdb").string() + "'";
  // The shell starts even if the program in the command cannot, so that case shows up as no output
  // and an empty map, not as a null pipe.
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  // Room for the 63 characters the scan below accepts, plus the terminator.
  char name[64];
  double value;
  while (std::fscanf(pipe, "%63s %lf", name, &value) == 2) out[name] = value;
  ::pclose(pipe);
  return out;
}

}  // namespace

int main() {
  engine::log::setEchoToStderr(false);
  // The process id keeps the folders of two simultaneous runs apart.
  const fs::path dir = fs::temp_directory_path() / ("pq-bench-save-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const save::Profile profile = benchProfile();
  const fs::path file = dir / "ours.qdb";
  const std::size_t bytes = save::encodeProfile(profile).size();

  // Encoding is inside the timed call. The last call leaves the file that the read timing below
  // needs, so the two must stay in this order.
  const double oursWrite = medianMs(kReps, [&] {
    engine::writeFileAtomically(file, save::encodeProfile(profile), engine::Durability::Cached);
  });
  // DoNotOptimize makes the decoded result count as used, so the compiler cannot drop the work.
  const double oursRead = medianMs(kReps, [&] {
    save::Decoded d = save::decodeProfile(engine::readWholeFile(file));
    benchmark::DoNotOptimize(d);
  });

  // Must come before the first save or load, so that these use the temporary folder.
  engine::paths::setDataDirOverride(dir / "game");
  Player player;
  player.puntos = profile.puntos;
  player.nomUsuario = profile.nomUsuario;
  player.lMyItems = profile.lMyItems;
  player.challengeCodes = profile.challengeCodes;
  const double durableSave = medianMs(100, [&] { SaveSystem::SavePlayer(player); });
  // Loads what the last SavePlayer call left. A new Player is constructed inside the timed call,
  // so its construction is part of the figure.
  const double gameLoad = medianMs(kReps, [&] {
    Player live;
    live.LoadPlayer();
    benchmark::DoNotOptimize(live);
  });

  const auto reference = referenceMedians(dir, profile);
  std::printf("Save file: a profile of %d collection entries (%zu bytes), medians of %d runs\n\n", kEntries, bytes,
              kReps);
  std::printf("%-40s %12s %18s %10s\n", "", "ours (ms)", "reference (ms)", "ratio");
  // The ratio is reference time over ours, so above 1 means ours is faster: 2.0 ms against 0.5 ms
  // prints 4.0x. A missing key prints n/a.
  auto row = [&](const char* what, double ours, const char* key) {
    auto it = reference.find(key);
    if (it == reference.end()) {
      std::printf("%-40s %12.4f %18s %10s\n", what, ours, "n/a", "");
    } else {
      std::printf("%-40s %12.4f %18.4f %9.1fx\n", what, ours, it->second, it->second / ours);
    }
  };
  row("encode + write file (no flush)", oursWrite, "write_ms");
  row("read file + decode", oursRead, "read_ms");
  if (reference.empty()) std::printf("(reference serializer not available: mono not installed)\n");
  std::printf("\n%-40s %12.4f   (flush to disk and rename; target under 1 ms)\n",
              "durable save, SaveSystem::SavePlayer", durableSave);
  std::printf("%-40s %12.4f\n", "load, Player::LoadPlayer", gameLoad);

  // With an error code, a failed cleanup does not throw, and the finished benchmark still exits
  // with 0.
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}
