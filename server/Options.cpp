// Command-line parsing with CLI11 (see Options.h).
#include "server/Options.h"

#include "server/CrossOrigin.h"
#include "server/Rules.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

namespace pq::server {

// Turns the command line and an optional configuration file into Options, and supplies the version
// text that --version prints. CLI11 writes most values straight into the caller's Options, whose
// initial values serve as the defaults; the listen address is split and checked afterwards, along
// with limits that CLI11 was not told about. An empty result means the server may start, and a
// number is the exit status to end with. Options may already be partly changed when a number is
// returned.
std::string versionLine() {
  return std::string("pitchquiz-leaderboard ") + PQ_VERSION + " (build " + PQ_BUILD + ")";
}

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
  CLI::App app{"pitchquiz-leaderboard: the leaderboard's realtime JSON database server", "pitchquiz-leaderboard"};
  app.set_version_flag("--version", versionLine(), "print the version and build, then exit");
  app.set_config("--config", "",
                 "read options from FILE: one KEY = VALUE line per long option (listen, store, ...)")
      ->type_name("FILE");
  app.allow_config_extras(CLI::config_extras_mode::error);  // a misspelt key is a bad option, not ignored
  app.footer(
      "SIGHUP re-reads the rules file and reopens the access log; SIGTERM and SIGINT stop after the requests in "
      "hand.\n\n"
      "Exit status:\n"
      "  0  stopped by SIGTERM or SIGINT, or --help, --version, --print-default-rules\n"
      "  1  cannot start: the address is taken, the store, rules, seed file or access log cannot be opened\n"
      "  2  a bad option or configuration file");
  // Address and port are joined into one string so that --listen can show its default and be
  // parsed as a single value. Without the option, this default goes through the same splitting and
  // checks below.
  std::string listen = o.listenAddress + ":" + std::to_string(o.listenPort);
  bool printRules = false;
  app.add_option("--listen", listen, "ADDR:PORT to listen on (port 0 picks a free one)")->capture_default_str();
  app.add_option("--store", o.store, "sqlite:PATH or postgres:CONNINFO")->capture_default_str();
  app.add_option("--rules", o.rulesFile, "access rules file (JSON); default: the built-in rules");
  app.add_flag("--print-default-rules", printRules, "print the built-in rules and exit");
  app.add_option("--access-log", o.accessLog, "access log file, - for stderr, off to disable")
      ->capture_default_str();
  app.add_option("--port-file", o.portFile, "write the listening port to this file");
  app.add_option("--init", o.initFile,
                 "JSON object of nodes: each one empty or absent in the store is written at start, "
                 "its entries owned by the server");
  // The range check runs inside app.parse, so --threads 0 or 257 ends in the ParseError branch
  // with status 2.
  app.add_option("--threads", o.threads, "network threads")->capture_default_str()->check(CLI::Range(1u, 256u));
  app.add_option("--max-body", o.maxBodyBytes, "largest request body in bytes")->capture_default_str();
  app.add_option("--max-connections", o.maxConnections, "open connections at most")->capture_default_str();
  app.add_option("--max-streams-per-address", o.maxStreamsPerAddress, "open event streams per client address")
      ->capture_default_str();
  app.add_option("--writes-per-second-per-address", o.writesPerSecondPerAddress,
                 "writes a second per client address (0: no limit)")
      ->capture_default_str();
  app.add_option("--writes-per-second-per-token", o.writesPerSecondPerToken,
                 "writes a second per auth token (0: no limit)")
      ->capture_default_str();
  app.add_option("--header-timeout", o.headerTimeoutSeconds, "seconds to receive a whole request once begun")
      ->capture_default_str();
  app.add_option("--idle-timeout", o.idleTimeoutSeconds, "seconds a connection may wait for its next request")
      ->capture_default_str();
  app.add_option("--keep-alive", o.keepAliveSeconds, "seconds between keep-alive events on streams")
      ->capture_default_str();
  app.add_option("--drain-timeout", o.drainTimeoutSeconds, "seconds to finish requests on SIGTERM")
      ->capture_default_str();
  app.add_option("--max-stream-backlog", o.maxStreamBacklogBytes,
                 "bytes of unsent events before a slow stream is closed")
      ->capture_default_str();
  app.add_option("--allow-origin", o.allowOrigins,
                 "an origin (scheme://host[:port]) whose pages may read and write from a browser; repeat for "
                 "more, * for any; without it any page may read and only the server's own pages write")
      ->type_name("ORIGIN");
  app.add_option("--web", o.webDir, "serve the web page in DIR (index.html, the game's files) beside the board")
      ->type_name("DIR");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 also throws for --help and --version, and exit returns 0 for those. Its various
    // nonzero codes are folded into 2, the status the footer documents for a bad option or
    // configuration file.
    const int code = app.exit(e);  // prints the help, the version or the reason
    return code == 0 ? 0 : 2;
  }
  // Handled before the checks below, so the rules can be printed even if, say, --listen is
  // malformed.
  if (printRules) {
    std::cout << Rules::defaultText();
    return 0;
  }
  // The last colon separates the port, because an IPv6 address has colons of its own: "[::1]:8080"
  // splits into "[::1]" and 8080.
  const auto colon = listen.rfind(':');
  // Stays -1 when there is no colon or std::stoi throws, as it does for an empty or non-numeric
  // port or one too big for an int. The range test below then rejects these cases together with
  // 65536 and above.
  int port = -1;
  try {
    if (colon != std::string::npos) port = std::stoi(listen.substr(colon + 1));
  } catch (const std::exception&) {
    port = -1;
  }
  if (colon == std::string::npos || colon == 0 || port < 0 || port > 65535) {
    std::cerr << "--listen must be ADDR:PORT, like 127.0.0.1:8080\n";
    return 2;
  }
  o.listenAddress = listen.substr(0, colon);
  // Brackets only set the address apart from the port, so "[::1]" is stored as "::1". The size
  // test keeps an empty "[]" as it is.
  if (o.listenAddress.size() > 2 && o.listenAddress.front() == '[' && o.listenAddress.back() == ']') {
    o.listenAddress = o.listenAddress.substr(1, o.listenAddress.size() - 2);
  }
  o.listenPort = static_cast<std::uint16_t>(port);
  for (double t : {o.headerTimeoutSeconds, o.idleTimeoutSeconds, o.keepAliveSeconds, o.drainTimeoutSeconds}) {
    // Written as a negation so that NaN is refused too: every comparison with NaN is false, and t
    // <= 0 would let it through.
    if (!(t > 0)) {
      std::cerr << "time-outs and intervals must be positive seconds\n";
      return 2;
    }
  }
  for (const std::string& origin : o.allowOrigins) {
    if (const std::string problem = CrossOrigin::problemWith(origin); !problem.empty()) {
      std::cerr << "--allow-origin " << origin << ": " << problem << "\n";
      return 2;
    }
  }
  // Passing an error_code selects the overload that does not throw, so a missing or unreadable
  // path counts as not a folder and ends with status 2.
  if (std::error_code ec; !o.webDir.empty() && !std::filesystem::is_directory(o.webDir, ec)) {
    std::cerr << "--web " << o.webDir << ": not a folder\n";
    return 2;
  }
  if (o.maxBodyBytes == 0 || o.maxConnections == 0) {
    std::cerr << "--max-body and --max-connections must be positive\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace pq::server
