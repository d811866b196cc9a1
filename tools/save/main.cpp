// pitchquiz-save: the support tool for save files.
//   pitchquiz-save dump FILE                 prints the profile as one JSON object
//   pitchquiz-save write JSON-FILE OUT-FILE  writes a save file from that JSON (refused
//                                            while a game runs on OUT-FILE's folder)
//   pitchquiz-save daily FILE [--date D]     prints the daily history (daily.json) with
//                                            its streak on D (default today) and totals
// Exit status 0 on success, 1 with the error on stderr, 2 a bad argument.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "tools/CommandLine.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Version.h"
#include "game/daily/DailyStore.h"
#include "game/daily/DailyStreak.h"
#include "services/save/FormatError.h"
#include "services/save/ProfileCodec.h"
#include "tools/save/ProfileJson.h"

namespace {

int dump(const std::string& file) {
  const save::Decoded decoded = save::decodeProfile(engine::readWholeFile(file));
  if (!decoded.isProfile) {
    std::cerr << "pitchquiz-save: " << file << ": the root object is not a profile\n";
    return 1;
  }
  std::cout << save::profileToJson(decoded.profile) << "\n";
  return 0;
}

int write(const std::string& jsonFile, const std::string& outFile) {
  const save::Profile profile = save::profileFromJson(engine::readWholeFile(jsonFile));
  // A game running on that folder would overwrite the file at its next save (and
  // both write the same temporary file): wait for it to close. The folder is held
  // for the write, so no game starts on it meanwhile.
  std::filesystem::path folder = std::filesystem::path(outFile).parent_path();
  if (folder.empty()) folder = ".";
  const engine::FolderLock lock = engine::FolderLock::acquire(folder);
  if (lock.state() == engine::FolderLock::State::TakenByOther) {
    std::cerr << "pitchquiz-save: the game is running with the data folder " << folder.string()
              << (lock.detail().empty() ? "" : " (process " + lock.detail() + ")") << "; close it before writing "
              << outFile << "\n";
    return 1;
  }
  engine::writeFileAtomically(outFile, save::encodeProfile(profile));
  return 0;
}

// The history as the game keeps it, with what the game shows of it.
int dumpDaily(const std::string& file, const std::string& dateText) {
  namespace d = game::daily;
  const std::optional<d::Date> today = dateText.empty() ? engine::clock::today() : d::parseDate(dateText);
  if (!today) {
    std::cerr << "pitchquiz-save: not a date YYYY-MM-DD: " << dateText << "\n";
    return 2;
  }
  std::string error;
  const std::optional<d::StoredDaily> stored = d::storedFromJson(engine::readWholeFile(file), error);
  if (!stored) {
    std::cerr << "pitchquiz-save: " << file << ": " << error << "\n";
    return 1;
  }
  nlohmann::ordered_json out = nlohmann::ordered_json::parse(stored->history.toJson());
  out.erase("version");
  const d::Streak streak = d::streakOn(stored->history.played(), *today);
  out["streak"] = {{"on", d::formatDate(*today)},
                   {"current", streak.current},
                   {"best", streak.best},
                   {"freezes", streak.freezes}};
  nlohmann::ordered_json games = nlohmann::ordered_json::object();
  for (int m = 0; m < d::kModes; ++m) {
    const auto mode = static_cast<d::Mode>(m);
    games[std::string(d::modeKey(mode))] = {{"played", stored->history.gamesPlayed(mode)},
                                            {"won", stored->history.gamesWon(mode)}};
  }
  out["games"] = std::move(games);
  std::cout << out.dump() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Prints a Pitch Quiz save file as JSON, or writes one from JSON.", "pitchquiz-save"};
  app.require_subcommand(1);
  app.set_version_flag("--version", engine::version::line("pitchquiz-save"),
                       "Print the version and build, then exit");
  app.footer(
      "Exit status:\n"
      "  0  done\n"
      "  1  a file cannot be read or written, is not a save file, profile JSON or daily history, or a game\n"
      "     runs on the folder write would write into (the error on stderr)\n"
      "  2  a bad argument: no or an unknown command or option, a missing file name, a daily --date that\n"
      "     is not a real YYYY-MM-DD");
  std::string file, jsonFile, outFile;
  CLI::App* dumpCommand = app.add_subcommand("dump", "Print the profile in FILE as one JSON object");
  dumpCommand->add_option("FILE", file, "The save file")->required();
  CLI::App* writeCommand = app.add_subcommand("write", "Write OUT-FILE from the profile in JSON-FILE");
  writeCommand->add_option("JSON-FILE", jsonFile, "The profile as JSON, as dump prints it")->required();
  writeCommand->add_option("OUT-FILE", outFile, "The save file to write (replaced whole)")->required();
  std::string dailyFile, date;
  CLI::App* dailyCommand =
      app.add_subcommand("daily", "Print the daily history in FILE (daily.json) with its streak and totals");
  dailyCommand->add_option("FILE", dailyFile, "The daily history file")->required();
  dailyCommand->add_option("--date", date, "The day the streak is worked out on (default: today)")
      ->type_name("YYYY-MM-DD");
  if (const auto status = pq::tools::parseArguments(app, argc, argv)) return *status;

  try {
    if (*dumpCommand) return dump(file);
    if (*dailyCommand) return dumpDaily(dailyFile, date);
    return write(jsonFile, outFile);
  } catch (const save::FormatError& e) {
    std::cerr << "pitchquiz-save: " << file << ": not a readable save file: " << e.what() << "\n";
  } catch (const std::invalid_argument& e) {
    std::cerr << "pitchquiz-save: " << jsonFile << ": " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "pitchquiz-save: " << e.what() << "\n";
  }
  return 1;
}
