// The HTTP front: accepts connections, holds the limits shared by all of them
// (connections, streams per address, write rates) and drains on shutdown.
#pragma once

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

namespace pq::server {

class HttpSession;

class HttpServer {
 public:
  HttpServer(boost::asio::io_context& ioc, const Options& options, Database& db, Metrics& metrics,
             AccessLog& accessLog);
  ~HttpServer();

  // Binds and starts accepting; returns the bound port.
  std::uint16_t start();
  // Stops accepting, ends streams and idle connections, lets requests finish;
  // stops the io_context when everything is closed or the drain time-out passes.
  void drain();
  // Releases the acceptor; call after the io_context has stopped running.
  void shutdown();

  bool draining() const { return draining_.load(); }
  const Options& options() const { return options_; }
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

 private:
  void accept();
  void checkDrained();

  boost::asio::io_context& ioc_;
  const Options& options_;
  Database& db_;
  Metrics& metrics_;
  AccessLog& accessLog_;
  PushKeyGenerator pushKeys_;
  RateLimiter addressWrites_;
  RateLimiter tokenWrites_;
  std::optional<boost::asio::ip::tcp::acceptor> acceptor_;
  std::optional<boost::asio::steady_timer> drainTimer_;
  std::chrono::steady_clock::time_point drainDeadline_;
  std::atomic<bool> draining_{false};
  std::atomic<std::size_t> connections_{0};

  std::mutex mutex_;
  std::unordered_map<HttpSession*, std::weak_ptr<HttpSession>> sessions_;
  std::unordered_map<std::string, std::size_t> streamsByAddress_;
};

}  // namespace pq::server
