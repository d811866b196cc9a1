// Reading the player database into a DataManager, the whole of
// PersistentManager::ReadCSVFiles (file read, parse, crest check), as the menu does
// at every start, against Python's csv module reading the same file in the same run.
//
// Files: the packaged assets/players_21.csv, and the public dataset
// ($PQ_SHARED_DATA/public-players-2021/players_21.csv) converted by the importer,
// when it is present. Prints the median of each and the ratio.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "tools/db/Check.h"
#include "tools/db/DatabaseFiles.h"
#include "tools/db/Importer.h"

using namespace game;

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 201;
constexpr int kPythonRuns = 21;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Median milliseconds of the engine's packaged-file read alone, the first step of
// ReadCSVFiles, to tell its share from the reader's.
double timePackagedRead(const fs::path& assetsDir) {
  engine::paths::setAssetsDirOverride(assetsDir);
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<engine::MappedFile> file = engine::paths::mapPackagedFile(PersistentManager::kDatabaseFile);
    benchmark::DoNotOptimize(file);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  engine::paths::clearOverrides();
  return median(times);
}

// Median milliseconds of ReadCSVFiles with `assetsDir` as the packaged assets.
double timeReadCsvFiles(const fs::path& assetsDir, std::size_t& records) {
  engine::paths::setAssetsDirOverride(assetsDir);
  pqdb::MenuReader reader(
      pqdb::readManifest(assetsDir / "sprites" / "crests.txt").value_or(std::vector<std::string>{}));
  DataManager& data = reader.data();
  PersistentManager& manager = reader.hub();
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    data.lJugadores = {};  // each menu start brings an empty holder
    const auto start = std::chrono::steady_clock::now();
    manager.ReadCSVFiles();
    benchmark::DoNotOptimize(data.lJugadores.data());
    benchmark::ClobberMemory();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  records = data.lJugadores.size();
  engine::paths::clearOverrides();
  return median(times);
}

// Milliseconds of processor time (user and system, all threads) the process has used.
double processCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// Processor milliseconds the process uses over one second of 60 frames in which
// nothing happens but the frame loop's sleep.
double idleSecondCpuMs() {
  const double before = processCpuMs();
  for (int frame = 0; frame < 60; ++frame) std::this_thread::sleep_for(std::chrono::microseconds(16667));
  return processCpuMs() - before;
}

// The worker threads' cost around a read, as the game sees it: the processor time
// one ReadCSVFiles takes across all threads (against its wall time), and what the
// process uses over an idle second that starts a frame after a read, against the
// same second before any read (the frame loop alone). The two should be equal:
// idle workers sleep.
void reportThreadCost(const fs::path& assetsDir) {
  const double frameLoopAlone = idleSecondCpuMs();
  engine::paths::setAssetsDirOverride(assetsDir);
  pqdb::MenuReader reader(
      pqdb::readManifest(assetsDir / "sprites" / "crests.txt").value_or(std::vector<std::string>{}));
  constexpr int kReads = 50;
  double cpu = 0;
  double wall = 0;
  for (int run = 0; run < kReads; ++run) {
    reader.data().lJugadores = {};
    const double cpuBefore = processCpuMs();
    const auto start = std::chrono::steady_clock::now();
    reader.hub().ReadCSVFiles();
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    cpu += processCpuMs() - cpuBefore;
    // A frame apart, as menu starts are at the closest.
    std::this_thread::sleep_for(std::chrono::microseconds(16667));
  }
  const double afterReads = idleSecondCpuMs();
  engine::paths::clearOverrides();
  std::printf("threads: one read takes %.3f ms of processor time for %.3f ms of wall time; "
              "an idle second of 60 frames after the reads %.2f ms (before any read %.2f ms)\n",
              cpu / kReads, wall / kReads, afterReads, frameLoopAlone);
}

// Median milliseconds of Python's csv module reading the file into a list of rows.
double timePythonCsv(const fs::path& file) {
  const std::string script = "import csv, statistics, sys, time\n"
                             "times = []\n"
                             "for _ in range(int(sys.argv[2])):\n"
                             "    start = time.perf_counter()\n"
                             "    with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                             "        rows = list(csv.reader(f))\n"
                             "    times.append((time.perf_counter() - start) * 1000)\n"
                             "print(statistics.median(times))\n";
  const fs::path scriptFile = fs::temp_directory_path() / "pq_bench_python_csv.py";
  std::ofstream(scriptFile) << script;
  const std::string command = "python3 '" + scriptFile.string() + "' '" + file.string() + "' " +
                              std::to_string(kPythonRuns);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[64] = {};
  const bool read = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
  const int status = pclose(pipe);
  fs::remove(scriptFile);
  return read && status == 0 ? std::atof(buffer) : -1;
}

void report(const std::string& label, const fs::path& assetsDir) {
  std::size_t records = 0;
  const double ours = timeReadCsvFiles(assetsDir, records);
  const double fileRead = timePackagedRead(assetsDir);
  const double python = timePythonCsv(assetsDir / "players_21.csv");
  std::printf("%-32s %6zu records  ReadCSVFiles %6.3f ms (engine file read alone %6.3f ms)  "
              "python csv %8.3f ms  ratio %5.1fx\n",
              label.c_str(), records, ours, fileRead, python, python > 0 ? python / ours : 0.0);
}

}  // namespace

int main() {
  engine::log::setEchoToStderr(false);
  std::printf("median of %d runs (python: %d runs), both reading the same file\n", kRuns, kPythonRuns);
  report("packaged assets/players_21.csv", PQ_BENCH_ASSETS_DIR);
  reportThreadCost(PQ_BENCH_ASSETS_DIR);

  const char* shared = std::getenv("PQ_SHARED_DATA");
  const fs::path publicFile = fs::path(shared && *shared ? shared : PQ_BENCH_SHARED_DATA) / "public-players-2021" /
                              "players_21.csv";
  std::ifstream in(publicFile, std::ios::binary);
  if (!in) {
    std::printf("public dataset not found at %s: skipped\n", publicFile.string().c_str());
    return 0;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto imported = pqdb::importPublicDataset(text.str());
  if (auto* error = std::get_if<std::string>(&imported)) {
    std::printf("the public dataset could not be imported: %s\n", error->c_str());
    return 1;
  }
  const fs::path importedDir = fs::temp_directory_path() / "pq_bench_imported_players";
  if (auto error = pqdb::writeDatabase(std::get<pqdb::ImportResult>(imported).database, importedDir)) {
    std::printf("%s\n", error->c_str());
    return 1;
  }
  report("imported public dataset", importedDir);
  std::printf("target: at most 2 ms for the imported public dataset, at least 20x python\n");
  fs::remove_all(importedDir);
  return 0;
}
