// Accepting connections, shared limits and draining (see HttpServer.h).
#include "server/HttpServer.h"

#include "server/HttpSession.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace pq::server {

namespace net = boost::asio;
using tcp = net::ip::tcp;

// Spreads connections over single-threaded io_contexts, enforces shared limits and drains. start()
// binds and posts the first sweeps, but nothing is handled until run(). Accept handlers run on the
// primary context and hand sockets to contexts in turn; a session then stays on its own context.
// The server holds sessions weakly, so their pending handlers keep them alive. drain() polls until
// connections and queued writes are gone or time is up, then stops the contexts; shutdown() and
// close() follow.
HttpServer::HttpServer(const Options& options, Database& db, Metrics& metrics, AccessLog& accessLog)
    : options_(options),
      crossOrigin_(options.allowOrigins),
      db_(db),
      metrics_(metrics),
      accessLog_(accessLog),
      addressWrites_(options.writesPerSecondPerAddress),
      tokenWrites_(options.writesPerSecondPerToken) {
  // A hint of 1: each context is run by one thread (other threads still post to it).
  for (unsigned i = 0; i < std::max(1u, options.threads); ++i) {
    contexts_.push_back(std::make_unique<net::io_context>(1));
    // Without the guard, run() would return as soon as a context had nothing pending.
    work_.push_back(net::make_work_guard(contexts_.back()->get_executor()));
    sweeps_.push_back(std::make_unique<Sweep>(contexts_.back()->get_executor()));
  }
  // A time-out may pass up to one sweep late: a quarter of the shortest one,
  // at most 250 ms.
  const double shortest = std::min(options.headerTimeoutSeconds, options.idleTimeoutSeconds);
  // A shortest time-out of 0.4 s gives a sweep every 100 ms; 10 s would give 2.5 s and is cut to
  // 250 ms. The 10 ms floor keeps tiny time-outs from spinning the thread.
  sweepEvery_ = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(std::clamp(shortest / 4, 0.01, 0.25)));
}

HttpServer::~HttpServer() {
  shutdown();
  // Must happen before the members go: destroying a context can destroy sessions, whose
  // destructors call remove() and need mutex_ and sessions_, which are declared after contexts_
  // and so destroyed first.
  close();
}

void HttpServer::run() {
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < contexts_.size(); ++i) threads.emplace_back([this, i] { contexts_[i]->run(); });
  contexts_.front()->run();
  for (auto& t : threads) t.join();
}

void HttpServer::stopAll() {
  for (auto& w : work_) w.reset();
  for (auto& c : contexts_) c->stop();
}

void HttpServer::watch(std::size_t context, std::weak_ptr<HttpSession> session) {
  sweeps_[context]->sessions.push_back(std::move(session));
}

void HttpServer::sweep(std::size_t context) {
  Sweep& sweep = *sweeps_[context];
  const auto now = std::chrono::steady_clock::now();
  auto& sessions = sweep.sessions;
  for (std::size_t i = 0; i < sessions.size();) {
    if (auto session = sessions[i].lock()) {
      session->checkDeadline(now);
      ++i;
    } else {  // gone: swap the last one in
      // i stays put, so the entry moved here is examined next.
      sessions[i] = std::move(sessions.back());
      sessions.pop_back();
    }
  }
  sweep.timer.expires_after(sweepEvery_);
  sweep.timer.async_wait([this, context](boost::system::error_code ec) {
    if (!ec) this->sweep(context);
  });
}

void HttpServer::close() {
  // A connection's handlers wait only in its own context, so destroying the
  // contexts one after the other frees each connection with its own context.
  work_.clear();
  // The timers belong to the contexts and must go before them.
  sweeps_.clear();
  for (auto& c : contexts_) c.reset();
  contexts_.clear();
}

std::uint16_t HttpServer::start() {
  const auto address = net::ip::make_address(options_.listenAddress);
  const tcp::endpoint endpoint(address, options_.listenPort);
  acceptor_.emplace(primary().get_executor());
  acceptor_->open(endpoint.protocol());
  acceptor_->set_option(net::socket_base::reuse_address(true));
  acceptor_->bind(endpoint);
  acceptor_->listen(net::socket_base::max_listen_connections);
  // Posted so that a context's session list is touched on its own thread.
  for (std::size_t i = 0; i < contexts_.size(); ++i) net::post(*contexts_[i], [this, i] { sweep(i); });
  accept();
  // With a configured port of 0 the system picks one, so the bound port is read back.
  return acceptor_->local_endpoint().port();
}

void HttpServer::accept() {
  const std::size_t target = nextContext_;
  nextContext_ = (nextContext_ + 1) % contexts_.size();
  acceptor_->async_accept(*contexts_[target], [this, target](boost::system::error_code ec, Socket socket) {
    // Ends the accept chain once drain() has closed the acceptor; other errors fall through to the
    // next accept.
    if (ec == net::error::operation_aborted || !acceptor_->is_open()) return;
    if (!ec) {
      if (draining_ || connections_.load() >= options_.maxConnections) {
        // Refuse at once with a short answer rather than let the client hang.
        static const std::string kBody = "{\"error\":\"too many connections\"}";
        static const std::string kBusy =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nConnection: close\r\n"
            "Content-Length: " +
            std::to_string(kBody.size()) + "\r\n\r\n" + kBody;
        boost::system::error_code ignored;
        // A blocking send could stall the thread that accepts for everyone.
        socket.non_blocking(true, ignored);
        socket.send(net::buffer(kBusy), 0, ignored);
        socket.close(ignored);
        metrics_.recordRequest("-", 503, {});
      } else {
        auto session = std::make_shared<HttpSession>(std::move(socket), *this, target);
        session->start();
      }
    }
    accept();
  });
}

bool HttpServer::acquireStream(const std::string& address) {
  std::lock_guard lock(mutex_);
  auto& count = streamsByAddress_[address];
  // With a limit of 2, a third stream finds a count of 2 and is refused without being counted, so
  // it must not be released.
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
  // Lowered last, so a count of zero means the map entry is gone too.
  --connections_;
}

void HttpServer::drain() {
  // A repeated call returns here, leaving the deadline and timer alone.
  if (draining_.exchange(true)) return;
  logLine("draining: no new connections, finishing requests");
  // The acceptor is used on the primary thread, so it is closed there.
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
  // Called outside the lock: dropping a last reference runs remove(), which takes mutex_ again.
  for (const auto& s : open) s->drain();
  drainDeadline_ = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(options_.drainTimeoutSeconds));
  drainTimer_.emplace(primary().get_executor());
  checkDrained();
}

void HttpServer::checkDrained() {
  // Queued database writes hold the stop back too, but not beyond the deadline.
  if ((connections_.load() == 0 && db_.queued() == 0) || std::chrono::steady_clock::now() >= drainDeadline_) {
    if (connections_.load() != 0) {
      logLine("drain time-out: closing " + std::to_string(connections_.load()) + " connections");
    }
    stopAll();
    return;
  }
  drainTimer_->expires_after(std::chrono::milliseconds(20));
  drainTimer_->async_wait([this](boost::system::error_code) { checkDrained(); });
}

void HttpServer::shutdown() {
  // Timer and acceptor use the primary context, so they are released before close() destroys it.
  drainTimer_.reset();
  acceptor_.reset();
}

}  // namespace pq::server
