// The tools' one way of reading their command line: --help and --version print
// and exit 0, a bad argument prints why and exits 2 (the exit statuses the
// README's tables give).
#pragma once

#include <CLI/CLI.hpp>

#include <optional>

namespace pq::tools {

inline constexpr int kBadArgument = 2;

// Empty when the tool goes on; otherwise the status to exit with.
inline std::optional<int> parseArguments(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {  // --help, --version
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    app.exit(error);  // prints the message
    return kBadArgument;
  }
  return std::nullopt;
}

}  // namespace pq::tools
