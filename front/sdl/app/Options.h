// The command line of the game executable.
#pragma once

#include <optional>
#include <string>

namespace front {

struct Options {
  std::string dataDir;
  std::string assetsDir;
  std::optional<unsigned long long> seed;
  std::optional<int> scene;
  bool mute = false;
  std::optional<double> fixedDeltaTime;
  bool headless = false;
  std::optional<long> frames;
  std::string screenshot;
  std::string frameTimes;  // draw every frame headless and time it into this file
  std::string script;
  std::string boldFont;
  std::string bodyFont;
  std::string leaderboardUrl;
  std::string date;              // today's local date for this run (YYYY-MM-DD), for scripts; empty: the clock
  std::string palette;           // a palette's stored name, for this run only
  std::optional<int> textScale;  // per cent, for this run only
  std::string language;          // --lang: this run's language, over the setting
  std::string commandLine;       // the arguments as given, for the log's run header
};

// Parses the arguments. Returns an exit code when the program should stop now
// (help or version printed: 0; a bad option: 2, with the reason printed), else
// nothing.
std::optional<int> parseOptions(int argc, char** argv, Options& options);

}  // namespace front
