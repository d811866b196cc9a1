// One client connection: reads requests with time-outs and size limits,
// answers them, and can turn into an event stream. Time-outs are a deadline
// that the connection's thread checks a few times a second (HttpServer), not
// a timer armed and cancelled around every read and write.
#pragma once

#include "server/HttpServer.h"
#include "server/LiveTree.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pq::server {

class HttpSession : public StreamSink, public std::enable_shared_from_this<HttpSession> {
 public:
  // `context` is the index of the network thread's io_context the socket is on.
  HttpSession(Socket socket, HttpServer& server, std::size_t context);
  ~HttpSession() override;

  void start();
  void drain();
  // On the connection's own thread: closes the connection when its deadline has passed.
  void checkDeadline(std::chrono::steady_clock::time_point now);

  void deliver(std::shared_ptr<const std::string> event) override;
  void cancel(const std::string& reason) override;

 private:
  using Request = boost::beast::http::request<boost::beast::http::string_body>;

  // Transport (HttpSession.cpp)
  void awaitRequest();
  void readRequest();
  void onHeader(boost::beast::error_code ec);
  void onRequest(boost::beast::error_code ec);
  void respond(int status, std::string body, bool close = false, const char* contentType = "application/json");
  void respondError(int status, const std::string& message, bool close = false);
  void startStream(const Keys& path, const Query& query);
  void enqueueEvent(std::shared_ptr<const std::string> event);
  void pumpStream();
  void watchStreamPeer();
  void armKeepAlive();
  // Ends the stream after what is queued; `why` goes to the server log.
  void endStream(const std::string& why);
  void logStreamEnd(const std::string& why) const;
  void closeConnection();
  void logRequest(int status, std::size_t bytes);

  // Request handling (Handlers.cpp)
  void handle();
  void handleRead(const Keys& keys, const std::map<std::string, std::string>& params, bool pretty);
  void handleWrite(const Keys& keys, const std::map<std::string, std::string>& params, bool pretty, bool silent);
  // Cross-origin checks and the preflight; true when the request was answered here.
  bool answeredForOrigin(bool isPreflight);
  // A file of the page (--web); true when one was sent.
  bool servePageFile(const std::string& path);

  void setDeadline(double seconds);
  void clearDeadline() { deadline_ = std::chrono::steady_clock::time_point::max(); }

  Socket socket_;
  boost::beast::flat_buffer buffer_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
  Request request_;
  HttpServer& server_;
  std::size_t context_;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
  std::string peer_;
  std::chrono::steady_clock::time_point started_;
  std::shared_ptr<void> reply_;  // keeps the message being written alive
  std::string token_;            // the last write's auth token, and its hash
  std::optional<std::string> tokenHash_;
  std::string crossOriginHeaders_;  // header lines every answer to this request carries (cross-origin, encoding)

  enum class State { Waiting, Reading, Busy, Streaming, Closed };
  State state_ = State::Waiting;
  bool drainRequested_ = false;

  // Event stream
  std::uint64_t streamId_ = 0;
  bool holdsStreamSlot_ = false;
  std::deque<std::shared_ptr<const std::string>> outbox_;
  // Events written together, and what their write's buffers point into.
  struct StreamBatch {
    std::vector<std::shared_ptr<const std::string>> events;
    std::vector<std::string> chunkHeads;
    std::vector<boost::asio::const_buffer> buffers;
    std::size_t eventBytes = 0;
  };
  // Three buffers an event: as many as fit in one gathered system call (64).
  static constexpr std::size_t kMaxEventsPerWrite = 21;
  std::size_t outboxBytes_ = 0;
  std::size_t streamBytes_ = 0;
  bool chunked_ = true;  // HTTP/1.0 streams are close-delimited
  bool writing_ = false;
  bool ending_ = false;
  bool streamLogged_ = false;
  boost::asio::basic_waitable_timer<std::chrono::steady_clock, boost::asio::wait_traits<std::chrono::steady_clock>,
                                    Executor>
      keepAlive_;
  std::shared_ptr<boost::beast::http::response<boost::beast::http::empty_body>> streamHead_;
  std::shared_ptr<boost::beast::http::response_serializer<boost::beast::http::empty_body>> streamSerializer_;
  char peerByte_[256];
};

}  // namespace pq::server
