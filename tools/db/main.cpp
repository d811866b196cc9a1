// pitchquiz-db: makes, imports and checks the player database the game ships with.
//   pitchquiz-db generate --out DIR [--seed N] [--players N]
//   pitchquiz-db import --from FILE --out DIR
//   pitchquiz-db check FILE [--crests FILE]
// Exit status: 0 done; 1 a file cannot be read or written; 2 a bad argument;
// 3 the data has problems (import: records left out; check: an error).
#include <CLI/CLI.hpp>

#include "tools/CommandLine.h"

#include "engine/platform/Version.h"
#include <charconv>
#include <iostream>

#include "engine/platform/AtomicFile.h"
#include "tools/db/Check.h"
#include "tools/db/Generator.h"
#include "tools/db/Importer.h"

namespace {

constexpr int kBadArgument = pq::tools::kBadArgument;
constexpr int kBadData = 3;

// A seed is a whole number from 0 to 2^64 - 1, digits only.
std::optional<std::uint64_t> parseSeed(std::string_view text) {
  // Takes only plain digits: "+5", " 5" and "12x" are refused before any conversion, while "007"
  // passes and gives 7.
  std::uint64_t seed = 0;
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // Digits alone can still be too large: 18446744073709551615 is accepted, but
  // 18446744073709551616 makes from_chars report out of range, so the result is empty rather than
  // a wrapped seed.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

// Shared by generate and import, which call it only after the files are written. The summary goes
// to stdout and the warnings to stderr, so redirected output holds just the counts.
void summarise(const pqdb::Database& database, const std::filesystem::path& out) {
  std::cout << "wrote " << database.rows.size() << " cards to " << (out / "players_21.csv").string() << "\n";
  for (std::size_t l = 0; l < database.rosters.size(); ++l) {
    // The same index reads both lists, so rosters must follow the order of kQuizLeagues and be no
    // longer than it.
    const auto& roster = database.rosters[l];
    std::cout << "  quiz/" << pqdb::kQuizLeagues[l].rosterField << ".txt: " << roster.size() << " entries\n";
    // A short roster is only a warning: it changes neither the written files nor the exit status.
    if (roster.size() < pqdb::kRosterSize) {
      std::cerr << "warning: the " << pqdb::kQuizLeagues[l].country << " roster has only " << roster.size()
                << " of " << pqdb::kRosterSize << " entries\n";
    }
  }
}

int generate(const std::filesystem::path& out, std::uint64_t seed, int players) {
  const pqdb::Database database = pqdb::generateDatabase({seed, players});
  // writeDatabase gives back an error text on failure and nothing on success, so entering this
  // branch means the write failed.
  if (auto error = pqdb::writeDatabase(database, out)) {
    std::cerr << "pitchquiz-db: " << *error << "\n";
    return 1;
  }
  summarise(database, out);
  return 0;
}

// The whole file, or nothing after saying why on stderr ("cannot read FILE:
// why", also for a directory or a file over the whole-file read limit).
std::optional<std::string> readInput(const std::filesystem::path& file) {
  std::string why;
  std::optional<std::string> text = engine::readFileIfPresent(file, &why);
  if (!text) std::cerr << "pitchquiz-db: " << why << "\n";
  return text;
}

// Bad records do not stop an import: they are listed and the rest is written. Only an unreadable
// file, a dataset refused as a whole or a failed write ends it early with 1.
int import(const std::filesystem::path& from, const std::filesystem::path& out) {
  const std::optional<std::string> text = readInput(from);
  if (!text) return 1;
  auto imported = pqdb::importPublicDataset(*text);
  // The importer returns either an error text for the whole dataset or a result. The text has to
  // be ruled out first, since std::get below would throw on it.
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
  // Decided last, so status 3 still means that the files were written. A failed write has already
  // returned 1, even if records were left out too.
  if (!result.problems.empty()) {
    std::cerr << result.problems.size() << " of " << result.records << " records left out\n";
    return kBadData;
  }
  return 0;
}

int check(const std::filesystem::path& file, std::optional<std::filesystem::path> crestsFile) {
  const std::optional<std::string> text = readInput(file);
  if (!text) return 1;
  // For a bare file name parent_path() is empty, so the default becomes sprites/crests.txt in the
  // current folder; for data/players_21.csv it is data/sprites/crests.txt.
  const std::filesystem::path manifest = crestsFile ? *crestsFile : file.parent_path() / "sprites" / "crests.txt";
  std::string why;
  std::optional<std::vector<std::string>> crests = pqdb::readManifest(manifest, &why);
  if (!crests) {
    // Only a default manifest that is not there at all is passed over; a
    // directory, an unreadable or too large file is refused like --crests.
    std::error_code ignored;
    // symlink_status does not follow links, so a default manifest that is a dangling link counts
    // as present and is refused. If the status itself cannot be read, the type is not not_found
    // either, and that is refused as well.
    if (crestsFile ||
        std::filesystem::symlink_status(manifest, ignored).type() != std::filesystem::file_type::not_found) {
      std::cerr << "pitchquiz-db: " << why << "\n";
      return 1;
    }
    std::cerr << "pitchquiz-db: no crest manifest at " << manifest.string()
              << "; every club counts as missing its crest\n";
    // Puts an empty list in place, because the optional is dereferenced below whether or not a
    // manifest was read.
    crests.emplace();
  }
  const pqdb::CheckReport report = pqdb::checkDatabase(*text, *crests);
  // The report is printed before the status is chosen, so a caller gets the JSON on stdout even
  // when the result is 3.
  std::cout << pqdb::toJson(report) << "\n";
  return report.error ? kBadData : 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Makes, imports and checks the Pitch Quiz player database", "pitchquiz-db"};
  // Exactly one subcommand must be given; the dispatch at the end relies on this.
  app.require_subcommand(1);
  app.set_version_flag("--version", engine::version::line("pitchquiz-db"),
                       "Print the version and build, then exit");
  app.footer("Exit status:\n"
             "  0  done: the files written, or the file checked without an error\n"
             "  1  a file cannot be read or written\n"
             "  2  a bad argument (nothing is written)\n"
             "  3  the data has problems: import left records out, check found an error");

  // One variable serves --out of both generate and import, which works because a run has a single
  // subcommand.
  std::filesystem::path out;
  // The seed stays text until parseSeed has judged it, so its digits-only rule applies. The
  // defaults are set before the options are declared because capture_default_str copies the
  // current value into the help.
  std::string seedText = std::to_string(pqdb::GeneratorOptions{}.seed);
  int players = pqdb::GeneratorOptions{}.players;
  CLI::App* generateCommand = app.add_subcommand("generate", "Write the generated database files");
  generateCommand->add_option("--out", out, "Folder to write into (created if missing)")->required();
  generateCommand->add_option("--seed", seedText, "Seed of the generator, 0 to 18446744073709551615")
      ->capture_default_str();
  // Both ends of the range are allowed: 1000 and 200000 pass, 999 is rejected while the arguments
  // are parsed.
  generateCommand->add_option("--players", players, "Number of players (ordinary cards)")
      ->capture_default_str()
      ->check(CLI::Range(1000, 200000));

  std::filesystem::path from;
  CLI::App* importCommand =
      app.add_subcommand("import", "Convert a public player dataset into the database files");
  importCommand->add_option("--from", from, "The dataset (CSV with a header)")->required();
  importCommand->add_option("--out", out, "Folder to write into (created if missing)")->required();

  std::filesystem::path file;
  // Stays empty without --crests, which is how check tells a named manifest, which must be
  // readable, from the default one, which may be absent.
  std::optional<std::filesystem::path> crests;
  CLI::App* checkCommand =
      app.add_subcommand("check", "Read a database file with the game's reader and sum it up");
  checkCommand->add_option("FILE", file, "The players_21.csv to read")->required();
  checkCommand->add_option("--crests", crests, "Crest manifest (default: sprites/crests.txt beside FILE)");

  // A returned status ends the run here, before any command has touched a file.
  if (const auto status = pq::tools::parseArguments(app, argc, argv)) return *status;
  if (generateCommand->parsed()) {
    // The seed is checked only when generate was chosen, and before generate is called, so a bad
    // one leaves the output folder untouched.
    const std::optional<std::uint64_t> seed = parseSeed(seedText);
    if (!seed) {
      std::cerr << "--seed: \"" << seedText << "\" is not a whole number from 0 to 18446744073709551615\n";
      return kBadArgument;
    }
    return generate(out, *seed, players);
  }
  if (importCommand->parsed()) return import(from, out);
  // No test is needed here: one subcommand is required and the other two have returned.
  return check(file, crests);
}
