// A leaderboard server that misbehaves, on loopback: it answers each stream
// request with an event-stream header and then whatever its script gives, one
// chunk after another, for as long as the client reads (or until stopped).
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace pqtest {

class HostileServer {
 public:
  // `chunk(n)` is the n-th piece sent after the header (n from 0); an empty
  // piece ends the answer but keeps the connection open and silent.
  explicit HostileServer(std::function<std::string(long n)> chunk);
  ~HostileServer();
  HostileServer(const HostileServer&) = delete;
  HostileServer& operator=(const HostileServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Bytes the client has taken so far.
  long long sent() const { return sent_; }

 private:
  void serve();
  std::function<std::string(long)> chunk_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<long long> sent_{0};
  std::thread thread_;
};

// One stream event as the server writes it.
std::string sseEvent(const std::string& type, const std::string& data);

}  // namespace pqtest
