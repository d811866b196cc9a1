// The HTTP front: accepts connections, holds the limits shared by all of them
// (connections, streams per address, write rates) and drains on shutdown.
// Each network thread runs an io_context of its own; a connection lives on one
// of them (picked in turn at accept) and needs no strand. Each context also
// sweeps its connections a few times a second for passed time-outs.
#pragma once

#include "server/CrossOrigin.h"
#include "server/Database.h"
#include "server/Log.h"
#include "server/Metrics.h"
#include "server/Options.h"
#include "server/PushKey.h"
#include "server/RateLimiter.h"

#include <boost/asio.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pq::server {

class HttpSession;

// The executor of one network thread's io_context: a plain pointer, cheaper to
// copy and dispatch through than a polymorphic executor.
using Executor = boost::asio::io_context::executor_type;
using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, Executor>;
using Timer = boost::asio::basic_waitable_timer<std::chrono::steady_clock,
                                                boost::asio::wait_traits<std::chrono::steady_clock>, Executor>;

class HttpServer {
 public:
  // Makes one io_context per network thread (options.threads).
  HttpServer(const Options& options, Database& db, Metrics& metrics, AccessLog& accessLog);
  ~HttpServer();

  // The io_context that accepts, drains and may carry signal handling.
  boost::asio::io_context& primary() { return *contexts_.front(); }

  // Binds and starts accepting; returns the bound port.
  std::uint16_t start();
  // Runs every io_context, one thread each (this thread runs the primary one),
  // until they are stopped.
  void run();
  // Stops accepting, ends streams and idle connections, lets requests finish;
  // stops the io_contexts when everything is closed or the drain time-out passes.
  void drain();
  // Releases the acceptor; call after run() has returned.
  void shutdown();
  // Destroys the io_contexts and what still waits in them (connections
  // included); call after the database has answered its last writes.
  void close();

  bool draining() const { return draining_.load(); }
  const Options& options() const { return options_; }
  const CrossOrigin& crossOrigin() const { return crossOrigin_; }
  Database& db() { return db_; }
  Metrics& metrics() { return metrics_; }
  AccessLog& accessLog() { return accessLog_; }
  PushKeyGenerator& pushKeys() { return pushKeys_; }
  RateLimiter& addressWrites() { return addressWrites_; }
  RateLimiter& tokenWrites() { return tokenWrites_; }
  std::size_t connectionCount() const { return connections_.load(); }

  bool acquireStream(const std::string& address);
  void releaseStream(const std::string& address);

  void add(HttpSession* session, std::weak_ptr<HttpSession> weak);
  void remove(HttpSession* session);
  // On context `context`'s own thread: its sweep checks the connection's deadline.
  void watch(std::size_t context, std::weak_ptr<HttpSession> session);

 private:
  void accept();
  void checkDrained();
  void stopAll();
  void sweep(std::size_t context);

  // A context's connections, checked for passed deadlines; its thread only.
  struct Sweep {
    explicit Sweep(const Executor& executor) : timer(executor) {}
    Timer timer;
    std::vector<std::weak_ptr<HttpSession>> sessions;
  };

  std::vector<std::unique_ptr<boost::asio::io_context>> contexts_;
  std::vector<boost::asio::executor_work_guard<Executor>> work_;
  std::vector<std::unique_ptr<Sweep>> sweeps_;
  std::chrono::steady_clock::duration sweepEvery_;
  std::size_t nextContext_ = 0;  // accepting thread only
  const Options& options_;
  CrossOrigin crossOrigin_;
  Database& db_;
  Metrics& metrics_;
  AccessLog& accessLog_;
  PushKeyGenerator pushKeys_;
  RateLimiter addressWrites_;
  RateLimiter tokenWrites_;
  std::optional<boost::asio::basic_socket_acceptor<boost::asio::ip::tcp, Executor>> acceptor_;
  std::optional<Timer> drainTimer_;
  std::chrono::steady_clock::time_point drainDeadline_;
  std::atomic<bool> draining_{false};
  std::atomic<std::size_t> connections_{0};

  std::mutex mutex_;
  std::unordered_map<HttpSession*, std::weak_ptr<HttpSession>> sessions_;
  std::unordered_map<std::string, std::size_t> streamsByAddress_;
};

}  // namespace pq::server
