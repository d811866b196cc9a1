// Accepting connections, shared limits and draining (see HttpServer.h).
#include "server/HttpServer.h"

#include "server/HttpSession.h"

#include <vector>

namespace pq::server {

namespace net = boost::asio;
using tcp = net::ip::tcp;

HttpServer::HttpServer(net::io_context& ioc, const Options& options, Database& db, Metrics& metrics,
                       AccessLog& accessLog)
    : ioc_(ioc),
      options_(options),
      db_(db),
      metrics_(metrics),
      accessLog_(accessLog),
      addressWrites_(options.writesPerSecondPerAddress),
      tokenWrites_(options.writesPerSecondPerToken) {}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::start() {
  const auto address = net::ip::make_address(options_.listenAddress);
  const tcp::endpoint endpoint(address, options_.listenPort);
  acceptor_.emplace(net::make_strand(ioc_));
  acceptor_->open(endpoint.protocol());
  acceptor_->set_option(net::socket_base::reuse_address(true));
  acceptor_->bind(endpoint);
  acceptor_->listen(net::socket_base::max_listen_connections);
  accept();
  return acceptor_->local_endpoint().port();
}

void HttpServer::accept() {
  acceptor_->async_accept(net::make_strand(ioc_), [this](boost::system::error_code ec, tcp::socket socket) {
    if (ec == net::error::operation_aborted || !acceptor_->is_open()) return;
    if (!ec) {
      if (draining_ || connections_.load() >= options_.maxConnections) {
        // Refuse at once with a short answer rather than let the client hang.
        static const std::string kBody = "{\"error\":\"too many connections\"}";
        static const std::string kBusy =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nConnection: close\r\n"
            "Content-Length: " + std::to_string(kBody.size()) + "\r\n\r\n" + kBody;
        boost::system::error_code ignored;
        socket.non_blocking(true, ignored);
        socket.send(net::buffer(kBusy), 0, ignored);
        socket.close(ignored);
        metrics_.recordRequest("-", 503, {});
      } else {
        auto session = std::make_shared<HttpSession>(std::move(socket), *this);
        session->start();
      }
    }
    accept();
  });
}

bool HttpServer::acquireStream(const std::string& address) {
  std::lock_guard lock(mutex_);
  auto& count = streamsByAddress_[address];
  if (count >= options_.maxStreamsPerAddress) return false;
  ++count;
  return true;
}

void HttpServer::releaseStream(const std::string& address) {
  std::lock_guard lock(mutex_);
  const auto it = streamsByAddress_.find(address);
  if (it == streamsByAddress_.end()) return;
  if (--it->second == 0) streamsByAddress_.erase(it);
}

void HttpServer::add(HttpSession* session, std::weak_ptr<HttpSession> weak) {
  ++connections_;
  std::lock_guard lock(mutex_);
  sessions_.emplace(session, std::move(weak));
}

void HttpServer::remove(HttpSession* session) {
  {
    std::lock_guard lock(mutex_);
    sessions_.erase(session);
  }
  --connections_;
}

void HttpServer::drain() {
  if (draining_.exchange(true)) return;
  logLine("draining: no new connections, finishing requests");
  net::post(acceptor_->get_executor(), [this] {
    boost::system::error_code ignored;
    acceptor_->close(ignored);
  });
  std::vector<std::shared_ptr<HttpSession>> open;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [raw, weak] : sessions_) {
      (void)raw;
      if (auto s = weak.lock()) open.push_back(std::move(s));
    }
  }
  for (const auto& s : open) s->drain();
  drainDeadline_ = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(options_.drainTimeoutSeconds));
  drainTimer_.emplace(ioc_);
  checkDrained();
}

void HttpServer::checkDrained() {
  if ((connections_.load() == 0 && db_.queued() == 0) || std::chrono::steady_clock::now() >= drainDeadline_) {
    if (connections_.load() != 0) {
      logLine("drain time-out: closing " + std::to_string(connections_.load()) + " connections");
    }
    ioc_.stop();
    return;
  }
  drainTimer_->expires_after(std::chrono::milliseconds(20));
  drainTimer_->async_wait([this](boost::system::error_code) { checkDrained(); });
}

void HttpServer::shutdown() {
  drainTimer_.reset();
  acceptor_.reset();
}

}  // namespace pq::server
