// The misbehaving server: one connection at a time, polled so that it stops
// promptly.
#include "tests/cloud/HostileServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pqtest {

// Serves scripted event-stream answers from a thread of its own. The constructor opens a loopback
// listener and starts serve(), which takes one client at a time, reads its request head and sends
// the pieces that chunk_ returns. Each wait is a 20 ms poll that looks at stop_ again, so the
// destructor can join the thread without a client's help.
std::string sseEvent(const std::string& type, const std::string& data) {
  return "event: " + type + "\ndata: " + data + "\n\n";
}

HostileServer::HostileServer(std::function<std::string(long n)> chunk) : chunk_(std::move(chunk)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  // The port was left at 0, so the system picked a free one. It has to be read back for url().
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  ::listen(listener_, 8);
  // Started last, because serve() uses the listener at once.
  thread_ = std::thread([this] { serve(); });
}

HostileServer::~HostileServer() {
  stop_ = true;
  // The thread still polls the listener, so it must end before the descriptor is closed.
  thread_.join();
  ::close(listener_);
}

void HostileServer::serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    const int fd = ::accept(listener_, nullptr, nullptr);
    if (fd < 0) continue;
    // The request head, whatever it asks.
    std::string request;
    char buffer[4096];
    while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
      pollfd r{fd, POLLIN, 0};
      if (::poll(&r, 1, 20) <= 0) continue;
      const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    // The header waits in `out` and leaves together with the first piece.
    std::string out = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-cache\r\n\r\n";
    bool open = true;
    for (long n = 0; open && !stop_; ++n) {
      std::string piece = chunk_(n);
      if (piece.empty()) break;
      out += piece;
      std::size_t done = 0;
      while (open && !stop_ && done < out.size()) {
        pollfd w{fd, POLLOUT, 0};
        if (::poll(&w, 1, 20) <= 0) continue;
        // A send may take just part of the data, and `done` marks where the next one goes on.
        // MSG_NOSIGNAL turns a vanished client into an error return; a SIGPIPE would end the test
        // process.
        const ssize_t put = ::send(fd, out.data() + done, out.size() - done, MSG_NOSIGNAL);
        if (put <= 0) open = false;
        else done += static_cast<std::size_t>(put), sent_ += put;
      }
      out.clear();
    }
    // Silent until the client goes or the server stops.
    while (open && !stop_) {
      pollfd r{fd, POLLIN, 0};
      if (::poll(&r, 1, 20) > 0 && ::recv(fd, buffer, sizeof buffer, 0) <= 0) open = false;
    }
    ::close(fd);
  }
}

}  // namespace pqtest
