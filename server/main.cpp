// pitchquiz-leaderboard: the leaderboard's realtime JSON database server.
#include "server/Database.h"
#include "server/HttpServer.h"
#include "server/Log.h"
#include "server/Metrics.h"
#include "server/Options.h"
#include "server/Rules.h"
#include "server/Seed.h"
#include "server/Store.h"

#include <boost/asio.hpp>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <fstream>

namespace net = boost::asio;
using namespace pq::server;

namespace {

// Idle streams cost a descriptor each: use all the descriptors we may.
void raiseDescriptorLimit() {
  // Raises the soft limit to the hard one, for example from 1024 to 4096, which needs no
  // privilege. If reading or setting it fails, the server carries on with the limit it has.
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// Throws what the rules file's reader throws: at the start that ends the program through main's
// catch, on SIGHUP the handler catches it and keeps the rules in force.
std::shared_ptr<const Rules> loadRules(const Options& options) {
  if (options.rulesFile.empty()) return std::make_shared<const Rules>(Rules::defaults());
  return std::make_shared<const Rules>(Rules::fromFile(options.rulesFile));
}

void writePortFile(const std::string& path, std::uint16_t port) {
  // Written under another name and then renamed, so that a script waiting for the file finds the
  // whole port number or no new file.
  const std::string temp = path + ".tmp";
  {
    // The inner scope closes the stream, and so flushes it, before the rename.
    std::ofstream out(temp);
    out << port << "\n";
  }
  std::rename(temp.c_str(), path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto code = parseOptions(argc, argv, options)) return *code;
  // Writing to a connection the peer has closed then returns an error instead of killing the
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  raiseDescriptorLimit();
  logLine(versionLine() + " starting");

  try {
    // Metrics and the log are declared before the database and the server that use them, so they
    // are destroyed after them.
    Metrics metrics;
    AccessLog accessLog(options.accessLog);
    auto rules = loadRules(options);
    // A bad seed file stops the start before the store is touched.
    std::vector<SeedNode> seeds;
    if (!options.initFile.empty()) seeds = readSeedFile(options.initFile, *rules);
    // The rules pointer is moved away here, so the seed file has to be checked against it before
    // this line.
    Database db(openStore(options.store), std::move(rules), metrics);
    db.start();
    if (!options.initFile.empty()) seedNodes(db, std::move(seeds), options.initFile);

    HttpServer server(options, db, metrics, accessLog);
    const std::uint16_t port = server.start();
    // Logs just the store's text before its first colon; without a colon, find gives npos and
    // substr keeps it all.
    logLine("listening on " + options.listenAddress + ":" + std::to_string(port) + ", store " +
            options.store.substr(0, options.store.find(':')));
    if (!options.portFile.empty()) writePortFile(options.portFile, port);

    auto signals = std::make_unique<net::signal_set>(server.primary(), SIGTERM, SIGINT, SIGHUP);
    // A named std::function, because an async_wait delivers one signal and the SIGHUP branch has
    // to pass the handler in again.
    std::function<void(const boost::system::error_code&, int)> onSignal = [&](const boost::system::error_code& ec,
                                                                              int signal) {
      // A cancelled wait arrives with an error and no signal to act on.
      if (ec) return;
      if (signal == SIGHUP) {
        if (!accessLog.reopen())
          logLine("access log not reopened, writing on to the old file: " + options.accessLog);
        try {
          // loadRules throws before setRules is reached, so a bad file leaves the database's rules
          // untouched.
          db.setRules(loadRules(options));
          logLine("rules reloaded");
        } catch (const std::exception& e) {
          logLine(std::string("rules not reloaded, keeping the old ones: ") + e.what());
        }
        signals->async_wait(onSignal);
        return;
      }
      server.drain();
    };
    signals->async_wait(onSignal);

    server.run();

    signals.reset();  // before the io_context it belongs to
    server.shutdown();
    db.stop();  // answers what is still queued; their connections are gone with the io_contexts
    server.close();
    logLine("stopped");
    return 0;
  } catch (const std::exception& e) {
    logLine(std::string("fatal: ") + e.what());
    return 1;
  }
}
