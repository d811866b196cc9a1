// pitchquiz-db: makes, imports and checks the player database the game ships with.
//   pitchquiz-db generate --out DIR [--seed N] [--players N]
//   pitchquiz-db import --from FILE --out DIR
//   pitchquiz-db check FILE [--crests FILE]
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/platform/AtomicFile.h"
#include "tools/db/Check.h"
#include "tools/db/Generator.h"
#include "tools/db/Importer.h"

namespace {

void summarise(const pqdb::Database& database, const std::filesystem::path& out) {
  std::cout << "wrote " << database.rows.size() << " cards to " << (out / "players_21.csv").string()
            << "\n";
  for (std::size_t l = 0; l < database.rosters.size(); ++l) {
    const auto& roster = database.rosters[l];
    std::cout << "  quiz/" << pqdb::kQuizLeagues[l].rosterField << ".txt: " << roster.size()
              << " entries\n";
    if (roster.size() < pqdb::kRosterSize) {
      std::cerr << "warning: the " << pqdb::kQuizLeagues[l].country << " roster has only "
                << roster.size() << " of " << pqdb::kRosterSize << " entries\n";
    }
  }
}

int generate(const std::filesystem::path& out, std::uint64_t seed, int players) {
  const pqdb::Database database = pqdb::generateDatabase({seed, players});
  if (auto error = pqdb::writeDatabase(database, out)) {
    std::cerr << "pitchquiz-db: " << *error << "\n";
    return 1;
  }
  summarise(database, out);
  return 0;
}

int import(const std::filesystem::path& from, const std::filesystem::path& out) {
  const std::optional<std::string> text = engine::readFileIfPresent(from);
  if (!text) {
    std::cerr << "pitchquiz-db: cannot read " << from.string() << "\n";
    return 1;
  }
  auto imported = pqdb::importPublicDataset(*text);
  if (auto* error = std::get_if<std::string>(&imported)) {
    std::cerr << "pitchquiz-db: " << from.string() << " " << *error << "\n";
    return 1;
  }
  const pqdb::ImportResult& result = std::get<pqdb::ImportResult>(imported);
  for (const std::string& problem : result.problems) {
    std::cerr << from.string() << " " << problem << " (left out)\n";
  }
  if (auto error = pqdb::writeDatabase(result.database, out)) {
    std::cerr << "pitchquiz-db: " << *error << "\n";
    return 1;
  }
  summarise(result.database, out);
  if (!result.problems.empty()) {
    std::cerr << result.problems.size() << " of " << result.records << " records left out\n";
    return 3;
  }
  return 0;
}

int check(const std::filesystem::path& file, std::optional<std::filesystem::path> crestsFile) {
  const std::optional<std::string> text = engine::readFileIfPresent(file);
  if (!text) {
    std::cerr << "pitchquiz-db: cannot read " << file.string() << "\n";
    return 1;
  }
  const std::filesystem::path manifest =
      crestsFile ? *crestsFile : file.parent_path() / "sprites" / "crests.txt";
  std::optional<std::vector<std::string>> crests = pqdb::readManifest(manifest);
  if (!crests) {
    if (crestsFile) {
      std::cerr << "pitchquiz-db: cannot read " << manifest.string() << "\n";
      return 1;
    }
    std::cerr << "pitchquiz-db: no crest manifest at " << manifest.string()
              << "; every club counts as missing its crest\n";
    crests.emplace();
  }
  const pqdb::CheckReport report = pqdb::checkDatabase(*text, *crests);
  std::cout << pqdb::toJson(report) << "\n";
  return report.error ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Makes, imports and checks the Pitch Quiz player database"};
  app.require_subcommand(1);

  std::filesystem::path out;
  std::uint64_t seed = pqdb::GeneratorOptions{}.seed;
  int players = pqdb::GeneratorOptions{}.players;
  CLI::App* generateCommand = app.add_subcommand("generate", "Write the generated database files");
  generateCommand->add_option("--out", out, "Folder to write into (created if missing)")->required();
  generateCommand->add_option("--seed", seed, "Seed of the generator")->capture_default_str();
  generateCommand->add_option("--players", players, "Number of players (ordinary cards)")
      ->capture_default_str()
      ->check(CLI::Range(1000, 200000));

  std::filesystem::path from;
  CLI::App* importCommand =
      app.add_subcommand("import", "Convert a public player dataset into the database files");
  importCommand->add_option("--from", from, "The dataset (CSV with a header)")->required();
  importCommand->add_option("--out", out, "Folder to write into (created if missing)")->required();

  std::filesystem::path file;
  std::optional<std::filesystem::path> crests;
  CLI::App* checkCommand =
      app.add_subcommand("check", "Read a database file with the game's reader and sum it up");
  checkCommand->add_option("FILE", file, "The players_21.csv to read")->required();
  checkCommand->add_option("--crests", crests,
                           "Crest manifest (default: sprites/crests.txt beside FILE)");

  CLI11_PARSE(app, argc, argv);
  if (generateCommand->parsed()) return generate(out, seed, players);
  if (importCommand->parsed()) return import(from, out);
  return check(file, crests);
}
