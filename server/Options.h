// Command-line options of the server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pq::server {

struct Options {
  std::string listenAddress = "127.0.0.1";
  std::uint16_t listenPort = 8080;
  std::string store = "sqlite:leaderboard.db";
  std::string rulesFile;  // empty: the built-in rules
  std::string accessLog = "-";
  std::string portFile;  // written once listening (for tests and scripts)
  std::string initFile;  // nodes to seed where the store has none (empty: none)
  unsigned threads = 2;
  std::size_t maxBodyBytes = 64 * 1024;
  std::size_t maxConnections = 16384;
  std::size_t maxStreamsPerAddress = 64;
  double writesPerSecondPerAddress = 50;
  double writesPerSecondPerToken = 5;
  double headerTimeoutSeconds = 10;
  double idleTimeoutSeconds = 60;
  double keepAliveSeconds = 30;
  double drainTimeoutSeconds = 10;
  std::size_t maxStreamBacklogBytes = 1024 * 1024;
  // Origins whose pages may use the board from a browser (see CrossOrigin.h);
  // empty: any page reads, none of another origin writes.
  std::vector<std::string> allowOrigins;
  std::string webDir;  // a web page's files, served beside the board (empty: none)
};

// "pitchquiz-leaderboard VERSION (build BUILD)", as --version prints it and the
// log's first line of a run carries it.
std::string versionLine();

// Parses argv; on --help or an error prints and returns the exit code to use.
std::optional<int> parseOptions(int argc, char** argv, Options& options);

}  // namespace pq::server
