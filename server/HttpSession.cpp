// Connection transport: request reading with time-outs and limits, answers,
// and event streams (see HttpSession.h; request handling is in Handlers.cpp).
#include "server/HttpSession.h"

#include <cstdio>

namespace pq::server {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

namespace {

std::chrono::steady_clock::duration seconds(double s) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(s));
}

std::string peerOf(const Socket& socket) {
  boost::system::error_code ec;
  const auto endpoint = socket.remote_endpoint(ec);
  return ec ? std::string("unknown") : endpoint.address().to_string();
}

// Why a request's framing is refused; empty when its body can be read safely.
// Only a single "chunked" transfer coding, without Content-Length, in
// HTTP/1.1: any other coding would leave the body to be read as the next
// request, which a proxy in front may have framed differently (smuggling).
std::string framingProblem(const http::request_parser<http::string_body>::value_type& header) {
  const auto codings = header.count(http::field::transfer_encoding);
  if (codings == 0) return {};
  if (codings > 1) return "Transfer-Encoding may be given once";
  if (header.version() < 11) return "Transfer-Encoding is not allowed in HTTP/1.0";
  if (header.count(http::field::content_length) != 0) return "Transfer-Encoding and Content-Length together";
  beast::string_view value = header[http::field::transfer_encoding];
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  if (!beast::iequals(value, "chunked")) return "Transfer-Encoding must be chunked (and nothing else)";
  return {};
}

const char* reasonFor(int status) { return http::obsolete_reason(static_cast<http::status>(status)).data(); }

}  // namespace

HttpSession::HttpSession(Socket socket, HttpServer& server, std::size_t context)
    : socket_(std::move(socket)), server_(server), context_(context), keepAlive_(socket_.get_executor()) {
  peer_ = peerOf(socket_);
}

HttpSession::~HttpSession() {
  if (streamId_ != 0) server_.db().live().unsubscribe(streamId_);
  if (holdsStreamSlot_) server_.releaseStream(peer_);
  server_.remove(this);
}

void HttpSession::start() {
  server_.add(this, weak_from_this());
  net::dispatch(socket_.get_executor(), [self = shared_from_this()] {
    self->server_.watch(self->context_, self->weak_from_this());
    self->awaitRequest();
  });
}

void HttpSession::setDeadline(double s) { deadline_ = std::chrono::steady_clock::now() + seconds(s); }

void HttpSession::checkDeadline(std::chrono::steady_clock::time_point now) {
  if (now < deadline_ || state_ == State::Closed) return;
  clearDeadline();
  if (state_ == State::Reading) {  // a request begun but not finished in time
    server_.metrics().recordRequest("-", 408, {});
    server_.accessLog().request(peer_, "-", "-", 408, 0, 0);
  }
  // Closing ends the pending read or write, whose handler then sees Closed.
  closeConnection();
}

void HttpSession::drain() {
  net::post(socket_.get_executor(), [self = shared_from_this()] {
    self->drainRequested_ = true;
    if (self->state_ == State::Waiting) {
      // A request whose first bytes have arrived is in flight: it is read,
      // answered and committed like one already being read.
      beast::error_code ec;
      if (self->socket_.available(ec) == 0 || ec) self->closeConnection();
    } else if (self->state_ == State::Streaming) {
      self->endStream("the server is shutting down");
    }
    // Reading or Busy: the request is finished and answered with
    // "Connection: close" (within the drain time-out).
  });
}

void HttpSession::awaitRequest() {
  state_ = State::Waiting;
  if (drainRequested_ || server_.draining()) {
    closeConnection();
    return;
  }
  if (buffer_.size() > 0) {  // a pipelined request is already here
    readRequest();
    return;
  }
  // Idle time-out until the first byte of the next request…
  setDeadline(server_.options().idleTimeoutSeconds);
  socket_.async_read_some(buffer_.prepare(4096), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
    if (ec || self->state_ == State::Closed) {
      self->closeConnection();
      return;
    }
    self->buffer_.commit(n);
    self->readRequest();
  });
}

void HttpSession::readRequest() {
  // …then the whole request must arrive within the header time-out.
  state_ = State::Reading;
  parser_.emplace();
  parser_->header_limit(16 * 1024);
  parser_->body_limit(server_.options().maxBodyBytes);
  setDeadline(server_.options().headerTimeoutSeconds);
  http::async_read_header(socket_, buffer_, *parser_,
                          [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
}

void HttpSession::onHeader(beast::error_code ec) {
  if (state_ == State::Closed) return;
  if (!ec) {
    if (auto problem = framingProblem(parser_->get()); !problem.empty()) {
      // The body's end is unknown: answer and close rather than guess.
      started_ = std::chrono::steady_clock::now();
      request_ = parser_->release();
      parser_.reset();
      respondError(400, "malformed HTTP request: " + problem, true);
      return;
    }
  }
  if (ec || parser_->is_done()) {
    onRequest(ec);
    return;
  }
  http::async_read(socket_, buffer_, *parser_,
                   [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onRequest(ec); });
}

void HttpSession::onRequest(beast::error_code ec) {
  if (state_ == State::Closed) return;  // timed out (or drained) while reading
  started_ = std::chrono::steady_clock::now();
  if (ec == http::error::body_limit) {
    request_ = {};
    request_.method_string("-");
    respondError(413, "request body is larger than " + std::to_string(server_.options().maxBodyBytes) + " bytes",
                 true);
    return;
  }
  if (ec == http::error::end_of_stream || ec == net::error::eof || ec == net::error::connection_reset ||
      ec == net::error::operation_aborted) {
    closeConnection();
    return;
  }
  if (ec) {
    request_ = {};
    request_.method_string("-");
    respondError(ec == http::error::header_limit ? 431 : 400,
                 ec == http::error::bad_transfer_encoding
                     ? std::string("malformed HTTP request: Transfer-Encoding must be chunked, given once, "
                                   "without Content-Length")
                     : "malformed HTTP request: " + ec.message(),
                 true);
    return;
  }
  request_ = parser_->release();
  parser_.reset();
  state_ = State::Busy;
  clearDeadline();
  handle();
}

void HttpSession::logRequest(int status, std::size_t bytes) {
  if (state_ == State::Streaming) {
    if (streamLogged_) return;  // a stream is logged once, when it ends
    streamLogged_ = true;
  }
  const auto took = std::chrono::steady_clock::now() - started_;
  const std::string method(request_.method_string());
  server_.metrics().recordRequest(method, status, took);
  server_.accessLog().request(peer_, method, std::string_view(request_.target().data(), request_.target().size()),
                              status, bytes, std::chrono::duration<double, std::milli>(took).count());
}

void HttpSession::respondError(int status, const std::string& message, bool close) {
  respond(status, Json{{"error", message}}.dump(), close);
}

void HttpSession::respond(int status, std::string body, bool close, const char* contentType) {
  // Answers are small and regular: the head is written directly, in one
  // buffer with the body.
  const unsigned version = request_.version() ? request_.version() : 11;
  const bool keep = !close && request_.keep_alive() && !drainRequested_ && !server_.draining();
  if (status == 204) body.clear();
  auto reply = std::make_shared<std::string>();
  reply->reserve(body.size() + 160);
  *reply += version == 10 ? "HTTP/1.0 " : "HTTP/1.1 ";
  *reply += std::to_string(status);
  *reply += ' ';
  *reply += reasonFor(status);
  *reply += "\r\nServer: pitchquiz-leaderboard\r\n";
  *reply += crossOriginHeaders_;
  if (status != 204) {
    *reply += "Content-Type: ";
    *reply += contentType;
    *reply += "\r\nContent-Length: ";
    *reply += std::to_string(body.size());
    *reply += "\r\n";
  }
  if (status == 429) *reply += "Retry-After: 1\r\n";
  if (!keep) {
    *reply += "Connection: close\r\n";
  } else if (version == 10) {
    *reply += "Connection: keep-alive\r\n";
  }
  *reply += "\r\n";
  *reply += body;
  logRequest(status, body.size());
  reply_ = reply;
  state_ = State::Busy;
  setDeadline(server_.options().idleTimeoutSeconds);  // a client that stops reading
  net::async_write(socket_, net::buffer(*reply),
                   [self = shared_from_this(), keep](beast::error_code ec, std::size_t) {
                     self->reply_.reset();
                     if (ec || !keep || self->state_ == State::Closed) {
                       self->closeConnection();
                       return;
                     }
                     self->awaitRequest();
                   });
}

void HttpSession::closeConnection() {
  if (state_ == State::Closed) return;
  state_ = State::Closed;
  keepAlive_.cancel();
  beast::error_code ignored;
  socket_.shutdown(Socket::shutdown_send, ignored);
  socket_.close(ignored);
}

// ---- Event streams ----

void HttpSession::startStream(const Keys& path, const Query& query) {
  if (drainRequested_ || server_.draining()) {  // it would only be ended at once
    respondError(503, "the server is shutting down", true);
    return;
  }
  if (!server_.acquireStream(peer_)) {
    respondError(429, "too many open streams from this address");
    return;
  }
  holdsStreamSlot_ = true;
  state_ = State::Streaming;
  // HTTP/1.0 has no chunked framing: its stream is the events themselves,
  // ended by closing the connection.
  chunked_ = request_.version() >= 11;
  clearDeadline();  // a stream's slow reader is bounded by its backlog instead
  streamHead_ = std::make_shared<http::response<http::empty_body>>(http::status::ok, request_.version());
  streamHead_->set(http::field::server, "pitchquiz-leaderboard");
  streamHead_->set(http::field::content_type, "text/event-stream");
  streamHead_->set(http::field::cache_control, "no-cache");
  // The cross-origin lines ("Name: value\r\n" each) as the stream head's fields.
  for (std::string_view rest = crossOriginHeaders_; !rest.empty();) {
    const auto end = rest.find("\r\n");
    const std::string_view line = rest.substr(0, end);
    if (const auto colon = line.find(": "); colon != std::string_view::npos)
      streamHead_->set(boost::beast::string_view(line.data(), colon),
                       boost::beast::string_view(line.data() + colon + 2, line.size() - colon - 2));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
  }
  streamHead_->keep_alive(false);
  streamHead_->chunked(chunked_);
  streamSerializer_ = std::make_shared<http::response_serializer<http::empty_body>>(*streamHead_);
  writing_ = true;
  http::async_write_header(socket_, *streamSerializer_,
                           [self = shared_from_this()](beast::error_code ec, std::size_t) {
                             self->writing_ = false;
                             if (ec) {
                               self->endStream("writing its head failed: " + ec.message());
                               return;
                             }
                             self->pumpStream();
                           });
  // Subscribing sends the first event; it waits in the outbox behind the header.
  streamId_ = server_.db().live().subscribe(path, query, weak_from_this());
  watchStreamPeer();
  armKeepAlive();
}

void HttpSession::deliver(std::shared_ptr<const std::string> event) {
  net::post(socket_.get_executor(), [self = shared_from_this(), event = std::move(event)]() mutable {
    self->enqueueEvent(std::move(event));
  });
}

void HttpSession::cancel(const std::string& reason) {
  net::post(socket_.get_executor(), [self = shared_from_this(), reason] {
    if (self->state_ != State::Streaming || self->ending_) return;
    self->enqueueEvent(
        std::make_shared<const std::string>("event: cancel\ndata: " + Json(reason).dump() + "\n\n"));
    self->endStream("the rules no longer allow it (" + reason + ")");
  });
}

void HttpSession::enqueueEvent(std::shared_ptr<const std::string> event) {
  if (state_ != State::Streaming || ending_) return;
  outboxBytes_ += event->size();
  // One event of any size may wait (a large first value); more than that
  // beyond the backlog limit means the reader is not keeping up.
  if (outboxBytes_ > server_.options().maxStreamBacklogBytes && !outbox_.empty()) {
    // The client does not keep up: drop it rather than buffer without bound.
    logStreamEnd("its reader fell more than " + std::to_string(server_.options().maxStreamBacklogBytes) +
                 " bytes behind");
    logRequest(200, streamBytes_);
    closeConnection();
    return;
  }
  outbox_.push_back(std::move(event));
  pumpStream();
}

void HttpSession::pumpStream() {
  if (writing_ || state_ != State::Streaming) return;
  if (outbox_.empty()) {
    if (ending_) {
      const auto done = [self = shared_from_this()](beast::error_code, std::size_t) {
        self->writing_ = false;
        if (self->state_ == State::Streaming) self->logRequest(200, self->streamBytes_);
        self->closeConnection();
      };
      writing_ = true;
      if (chunked_) {
        net::async_write(socket_, http::make_chunk_last(), done);
      } else {
        net::post(socket_.get_executor(), [done] { done({}, 0); });  // closing is the end
      }
    }
    return;
  }
  // Every waiting event leaves in one gathered write (each still its own
  // chunk): a reader that fell behind costs one system call, not one an event.
  writing_ = true;
  auto batch = std::make_shared<StreamBatch>();
  while (!outbox_.empty() && batch->events.size() < kMaxEventsPerWrite) {
    batch->events.push_back(std::move(outbox_.front()));
    outbox_.pop_front();
  }
  batch->chunkHeads.reserve(batch->events.size());
  batch->buffers.reserve(batch->events.size() * 3);
  for (const auto& event : batch->events) {
    outboxBytes_ -= event->size();
    batch->eventBytes += event->size();
    if (chunked_) {
      char hex[2 * sizeof(std::size_t) + 2];
      const int n = std::snprintf(hex, sizeof hex, "%zx", event->size());
      batch->chunkHeads.emplace_back(hex, static_cast<std::size_t>(n)).append("\r\n");
      batch->buffers.emplace_back(batch->chunkHeads.back().data(), batch->chunkHeads.back().size());
    }
    batch->buffers.emplace_back(event->data(), event->size());
    if (chunked_) batch->buffers.emplace_back("\r\n", 2);
  }
  net::async_write(socket_, batch->buffers, [self = shared_from_this(), batch](beast::error_code ec, std::size_t) {
    self->writing_ = false;
    if (ec) {
      if (self->state_ == State::Streaming) self->logRequest(200, self->streamBytes_);
      self->closeConnection();
      return;
    }
    self->streamBytes_ += batch->eventBytes;
    self->pumpStream();
  });
}

void HttpSession::watchStreamPeer() {
  // Clients send nothing on a stream; a finished read means they went away.
  socket_.async_read_some(net::buffer(peerByte_), [self = shared_from_this()](beast::error_code ec, std::size_t) {
    if (self->state_ != State::Streaming) return;
    if (ec) {
      self->logRequest(200, self->streamBytes_);
      self->closeConnection();
      return;
    }
    self->watchStreamPeer();
  });
}

void HttpSession::armKeepAlive() {
  keepAlive_.expires_after(seconds(server_.options().keepAliveSeconds));
  keepAlive_.async_wait([self = shared_from_this()](beast::error_code ec) {
    if (ec || self->state_ != State::Streaming || self->ending_) return;
    static const auto kKeepAlive = std::make_shared<const std::string>("event: keep-alive\ndata: null\n\n");
    self->enqueueEvent(kKeepAlive);
    self->armKeepAlive();
  });
}

void HttpSession::logStreamEnd(const std::string& why) const {
  logLine("stream " + peer_ + " \"" +
          escapeLogField(std::string_view(request_.method_string().data(), request_.method_string().size())) +
          " " +
          escapeLogField(redactTarget(std::string_view(request_.target().data(), request_.target().size()))) +
          "\" ended: " + why);
}

void HttpSession::endStream(const std::string& why) {
  if (state_ != State::Streaming || ending_) return;
  logStreamEnd(why);
  ending_ = true;
  keepAlive_.cancel();
  if (streamId_ != 0) {
    server_.db().live().unsubscribe(streamId_);
    streamId_ = 0;
  }
  pumpStream();
}

}  // namespace pq::server
