// pitchquiz-save: the support tool for save files.
//   pitchquiz-save dump FILE                 prints the profile as one JSON object
//   pitchquiz-save write JSON-FILE OUT-FILE  writes a save file from that JSON (refused
//                                            while a game runs on OUT-FILE's folder)
// Exit status 0 on success, 1 with the error on stderr, 2 a bad argument.
#include <CLI/CLI.hpp>

#include "tools/CommandLine.h"
#include <cstdio>
#include <iostream>

#include <filesystem>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Version.h"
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

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Prints a Pitch Quiz save file as JSON, or writes one from JSON.", "pitchquiz-save"};
  app.require_subcommand(1);
  app.set_version_flag("--version", engine::version::line("pitchquiz-save"),
                       "Print the version and build, then exit");
  app.footer("Exit status:\n"
             "  0  done\n"
             "  1  a file cannot be read or written, is not a save file or profile JSON, or a game runs on the\n"
             "     folder write would write into (the error on stderr)\n"
             "  2  a bad argument: no or an unknown command or option, a missing file name");
  std::string file, jsonFile, outFile;
  CLI::App* dumpCommand = app.add_subcommand("dump", "Print the profile in FILE as one JSON object");
  dumpCommand->add_option("FILE", file, "The save file")->required();
  CLI::App* writeCommand = app.add_subcommand("write", "Write OUT-FILE from the profile in JSON-FILE");
  writeCommand->add_option("JSON-FILE", jsonFile, "The profile as JSON, as dump prints it")->required();
  writeCommand->add_option("OUT-FILE", outFile, "The save file to write (replaced whole)")->required();
  if (const auto status = pq::tools::parseArguments(app, argc, argv)) return *status;

  try {
    if (*dumpCommand) return dump(file);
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
