// The remote backend in a browser: the same requests, streams, rules and
// bounds as the desktop's (RemoteBackend.cpp), over the browser's fetch on the
// page's one thread. A stream is a fetch of the event stream whose body is
// read chunk by chunk into the same parser (so a line, an event or the cached
// board has the same bounds); timers (deliveries, the load time-out,
// reconnecting) run on a browser timer while a stream lives. Writes carry the
// secret as `auth` in the query, never in a cookie (fetch sends none: the
// requests are made with credentials "omit").
#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/platform/Log.h"
#include "services/cloud/EventStream.h"
#include "services/cloud/FollowedBoard.h"
#include "services/cloud/RemoteBackend.h"
#include "services/dbpath/DbPath.h"

namespace cloud {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The page's side (front/web/shell/board.js defines Module.pqBoard).
EM_JS(void, pq_board_fetch, (int id, const char* method, const char* url, const char* body, int timeoutMs), {
  Module.pqBoard.request(id, UTF8ToString(method), UTF8ToString(url), body ? UTF8ToString(body) : null, timeoutMs);
});
EM_JS(void, pq_board_stream_open, (int id, const char* url, int connectTimeoutMs),
      { Module.pqBoard.openStream(id, UTF8ToString(url), connectTimeoutMs); });
EM_JS(void, pq_board_stream_close, (int id), { Module.pqBoard.closeStream(id); });
EM_JS(void, pq_board_tick_every, (int ms), { Module.pqBoard.tickEvery(ms); });

namespace {

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

std::string pathUrl(const std::string& base, const std::vector<std::string>& path) {
  std::string url = base;
  while (!url.empty() && url.back() == '/') url.pop_back();
  url += '/';
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i) url += '/';
    url += percentEncode(path[i]);
  }
  return url + ".json";
}

std::string errorText(long status, const std::string& body) {
  const Json parsed = Json::parse(body, nullptr, false);
  if (!parsed.is_discarded() && parsed.is_object() && parsed.contains("error") && parsed["error"].is_string()) {
    return parsed["error"].get<std::string>() + " (HTTP " + std::to_string(status) + ")";
  }
  return "HTTP " + std::to_string(status);
}

}  // namespace

struct RemoteBackend::Stream : FollowedBoard {
  std::uint64_t id = 0;
  std::string url;
  bool open = false;
  EventStreamParser parser;
  std::string errorBody;
  bool errorTooLong = false;
  int status = 0;  // 0 until the answer's head arrives
  Clock::time_point subscribedAt;
  Clock::time_point nextAttempt;
  milliseconds backoff{0};
};

struct RemoteBackend::Request {
  std::string where;
  std::string method;
  std::string body;
  std::function<void(std::optional<DatabaseError>, Json)> done;
};

// Everything the page's callbacks reach, by the ids they carry.
struct RemoteBackend::Shared {
  RemoteOptions options;
  std::map<std::uint64_t, std::shared_ptr<Stream>> streams;
  std::map<int, std::unique_ptr<Request>> requests;
  bool connected = false;

  void tick() {
    const auto now = Clock::now();
    bool anyConnected = false;
    for (auto& [id, s] : streams) {
      if (s->dropped) {
        close(*s);
        continue;
      }
      if (!s->open && now >= s->nextAttempt) open(*s);
      if (!s->delivered && !s->errorReported && now >= s->subscribedAt + options.loadTimeout) {
        s->reportError(DatabaseError{0, "no answer from the leaderboard server within " +
                                            std::to_string(options.loadTimeout.count()) + " ms"});
      }
      s->deliverIfDue(now);
      anyConnected = anyConnected || (s->open && s->connectedOnce);
    }
    connected = anyConnected;
  }

  void open(Stream& s) {
    s.parser.reset();
    s.cache = Json();
    s.cacheEstimate = 0;
    s.changed = false;
    s.malformedLogged = false;
    s.errorBody.clear();
    s.errorTooLong = false;
    s.status = 0;
    s.connectedOnce = false;
    s.open = true;
    pq_board_stream_open(static_cast<int>(s.id), s.url.c_str(), static_cast<int>(options.loadTimeout.count()));
  }

  void close(Stream& s) {
    if (!s.open) return;
    s.open = false;
    pq_board_stream_close(static_cast<int>(s.id));
  }
};

// What the page's callbacks (below) reach. The game may have more than one
// backend at a time (the settings try an address while the board is open):
// the ids given to the page are unique across them, each naming its owner.
struct RemoteBackendPage {
  using Shared = RemoteBackend::Shared;
  using Stream = RemoteBackend::Stream;
  using Request = RemoteBackend::Request;
  struct Registry {
    int nextId = 1;
    std::map<int, std::weak_ptr<Shared>> owners;  // stream and request ids
    std::vector<std::weak_ptr<Shared>> backends;  // alive, for the timer
  };
  static Registry& registry() {
    static Registry r;
    return r;
  }
  static int newId(const std::shared_ptr<Shared>& owner) {
    Registry& r = registry();
    const int id = r.nextId++;
    r.owners[id] = owner;
    return id;
  }
  static std::shared_ptr<Shared> owner(int id) {
    Registry& r = registry();
    auto it = r.owners.find(id);
    if (it == r.owners.end()) return nullptr;
    std::shared_ptr<Shared> shared = it->second.lock();
    if (!shared) r.owners.erase(it);
    return shared;
  }
  static void forget(int id) { registry().owners.erase(id); }
  static void tickAll() {
    std::vector<std::shared_ptr<Shared>> alive;
    for (const auto& weak : registry().backends)
      if (auto shared = weak.lock()) alive.push_back(std::move(shared));
    for (const auto& shared : alive) shared->tick();
  }
  static void requestDone(int id, int status, std::string text, const std::string& why);
  static void streamStatus(int id, int status);
  static int streamBytes(int id, std::string_view chunk);
  static void streamEnded(int id, const std::string& why);
};

RemoteBackend::RemoteBackend(RemoteOptions options)
    : options_(std::move(options)), shared_(std::make_shared<Shared>()) {
  shared_->options = options_;
  auto& backends = RemoteBackendPage::registry().backends;
  std::erase_if(backends, [](const std::weak_ptr<Shared>& b) { return b.expired(); });
  backends.push_back(shared_);
  // Deliveries go out at most once a delivery interval; the timer runs at that pace.
  if (backends.size() == 1)
    pq_board_tick_every(static_cast<int>(std::max<long long>(options_.limits.deliveryInterval.count(), 20)));
}

RemoteBackend::~RemoteBackend() {
  for (auto& [id, s] : shared_->streams) {
    shared_->close(*s);
    RemoteBackendPage::forget(static_cast<int>(id));
  }
  for (auto& [id, request] : shared_->requests) RemoteBackendPage::forget(id);
  shared_->streams.clear();
  shared_->requests.clear();
  auto& backends = RemoteBackendPage::registry().backends;
  std::erase_if(backends, [this](const std::weak_ptr<Shared>& b) { return b.expired() || b.lock() == shared_; });
  if (backends.empty()) pq_board_tick_every(0);
}

bool RemoteBackend::connected() const { return shared_->connected; }

void RemoteBackend::post(std::unique_ptr<Request>) {}

std::string RemoteBackend::locationUrl(const std::string& base, const QuerySpec& querySpec) {
  std::string url = pathUrl(base, querySpec.path);
  std::vector<std::string> params;
  switch (querySpec.order) {
    case QuerySpec::Order::None: break;
    case QuerySpec::Order::Child:
      params.push_back("orderBy=" + percentEncode(Json(querySpec.orderChild).dump()));
      break;
    case QuerySpec::Order::Key: params.push_back("orderBy=" + percentEncode("\"$key\"")); break;
    case QuerySpec::Order::Value: params.push_back("orderBy=" + percentEncode("\"$value\"")); break;
  }
  if (querySpec.limitToFirst) params.push_back("limitToFirst=" + std::to_string(*querySpec.limitToFirst));
  if (querySpec.limitToLast) params.push_back("limitToLast=" + std::to_string(*querySpec.limitToLast));
  for (std::size_t i = 0; i < params.size(); ++i) url += (i ? "&" : "?") + params[i];
  return url;
}

std::uint64_t RemoteBackend::subscribe(const QuerySpec& querySpec, ValueSink sink) {
  auto stream = std::make_shared<Stream>();
  stream->querySpec = querySpec;
  stream->sink = std::move(sink);
  stream->url = locationUrl(options_.url, querySpec);
  stream->subscribedAt = Clock::now();
  stream->nextAttempt = stream->subscribedAt;
  stream->limits = options_.limits;
  stream->parser = EventStreamParser(options_.limits);
  const std::uint64_t id = stream->id = static_cast<std::uint64_t>(RemoteBackendPage::newId(shared_));
  shared_->streams[id] = stream;
  shared_->open(*stream);
  return id;
}

void RemoteBackend::unsubscribe(std::uint64_t id) {
  if (auto it = shared_->streams.find(id); it != shared_->streams.end()) {
    shared_->close(*it->second);
    shared_->streams.erase(it);
    RemoteBackendPage::forget(static_cast<int>(id));
  }
}

void RemoteBackend::set(const std::vector<std::string>& path, Json value, WriteDone done) {
  setText(path, std::move(value), std::string(), std::move(done));
}

void RemoteBackend::setText(const std::vector<std::string>& path, Json value, std::string text, WriteDone done) {
  auto request = std::make_unique<Request>();
  request->where = pq::dbpath::joinPath(path);
  std::string url = pathUrl(options_.url, path) + "?print=silent";
  if (!options_.secret.empty()) url += "&auth=" + percentEncode(options_.secret);
  request->method = "PUT";
  request->body = text.empty() ? value.dump() : std::move(text);
  request->done = [done = std::move(done)](std::optional<DatabaseError> error, Json) {
    if (done) done(std::move(error));
  };
  const int id = RemoteBackendPage::newId(shared_);
  const std::string body = request->body;
  shared_->requests[id] = std::move(request);
  pq_board_fetch(id, "PUT", url.c_str(), body.c_str(), static_cast<int>(options_.requestTimeout.count()));
}

void RemoteBackend::get(const std::vector<std::string>& path, ReadDone done) {
  auto request = std::make_unique<Request>();
  request->where = pq::dbpath::joinPath(path);
  request->method = "GET";
  request->done = std::move(done);
  const int id = RemoteBackendPage::newId(shared_);
  shared_->requests[id] = std::move(request);
  pq_board_fetch(id, "GET", pathUrl(options_.url, path).c_str(), nullptr,
                 static_cast<int>(options_.requestTimeout.count()));
}

void RemoteBackendPage::requestDone(int id, int status, std::string text, const std::string& why) {
  auto shared = owner(id);
  forget(id);
  if (!shared) return;
  auto it = shared->requests.find(id);
  if (it == shared->requests.end()) return;
  std::unique_ptr<Request> request = std::move(it->second);
  shared->requests.erase(it);
  const RemoteOptions& options = shared->options;
  std::optional<DatabaseError> error;
  Json value;
  if (!why.empty()) {
    error = DatabaseError{0, why};
  } else if (text.size() > options.limits.maxAnswerBytes) {
    error = DatabaseError{0, "the server's answer is longer than " +
                                 std::to_string(options.limits.maxAnswerBytes) + " bytes"};
  } else if (!nestingWithin(text, options.limits.maxDepth)) {
    error = DatabaseError{0, "the server's answer is nested too deep"};
  } else if (status != 200 && status != 204) {
    error = DatabaseError{status, errorText(status, text)};
  } else if (request->method == "GET") {
    value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) error = DatabaseError{0, "the server's answer is not JSON"};
  }
  if (request->done) request->done(std::move(error), error ? Json() : std::move(value));
}

void RemoteBackendPage::streamStatus(int id, int status) {
  auto shared = owner(id);
  if (!shared) return;
  if (auto it = shared->streams.find(static_cast<std::uint64_t>(id)); it != shared->streams.end())
    it->second->status = status;
}

int RemoteBackendPage::streamBytes(int id, std::string_view chunk) {
  auto shared = owner(id);
  if (!shared) return 0;
  auto it = shared->streams.find(static_cast<std::uint64_t>(id));
  if (it == shared->streams.end()) return 0;
  Stream& s = *it->second;
  if (s.dropped || !s.open) return 0;
  if (s.status != 200) {
    if (s.errorBody.size() + chunk.size() > s.limits.maxAnswerBytes) {
      s.errorTooLong = true;
      return 0;
    }
    s.errorBody.append(chunk);
    return 1;
  }
  for (const StreamEvent& event : s.parser.feed(chunk)) {
    s.onEvent(event);
    if (s.dropped) {
      shared->close(s);
      return 0;
    }
  }
  if (s.changed) s.deliverIfDue(Clock::now());
  if (!s.parser.error().empty()) {
    s.drop("the server sent " + s.parser.error());
    shared->close(s);
    return 0;
  }
  return 1;
}

void RemoteBackendPage::streamEnded(int id, const std::string& why) {
  auto shared = owner(id);
  if (!shared) return;
  auto it = shared->streams.find(static_cast<std::uint64_t>(id));
  if (it == shared->streams.end()) return;
  Stream& s = *it->second;
  if (!s.open) return;
  s.open = false;
  if (s.dropped) return;
  const RemoteOptions& options = shared->options;
  DatabaseError error{0, why.empty() ? "the stream ended" : why};
  if (s.status != 0 && s.status != 200 && why.empty()) {
    const bool readable = !s.errorTooLong && nestingWithin(s.errorBody, options.limits.maxDepth);
    error = DatabaseError{s.status, errorText(s.status, readable ? s.errorBody : "")};
  }
  s.reportError(error);
  // Back off from failures; a stream that worked starts again from the shortest wait.
  s.backoff = s.connectedOnce ? options.minBackoff
                              : std::clamp(s.backoff * 2, options.minBackoff, options.maxBackoff);
  s.nextAttempt = Clock::now() + s.backoff;
}

}  // namespace cloud

// Called by the page (front/web/shell/board.js). Texts are the page's copies
// in the module's heap, freed here.
namespace {
std::string taken(char* text, int length = -1) {
  std::string s = text ? (length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length)))
                       : std::string();
  std::free(text);
  return s;
}
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void pq_board_tick() { cloud::RemoteBackendPage::tickAll(); }

// A read or write ended: `failure` set when it never got an answer (network,
// time-out), else `status` is the HTTP status and `body` the answer.
EMSCRIPTEN_KEEPALIVE void pq_board_request_done(int id, int status, char* body, int length, char* failure) {
  std::string text = taken(body, length);
  cloud::RemoteBackendPage::requestDone(id, status, std::move(text), taken(failure));
}

EMSCRIPTEN_KEEPALIVE void pq_board_stream_status(int id, int status) {
  cloud::RemoteBackendPage::streamStatus(id, status);
}

// A chunk of a stream's body. Returns 0 when the page should stop reading it.
EMSCRIPTEN_KEEPALIVE int pq_board_stream_bytes(int id, char* bytes, int length) {
  const std::string chunk = taken(bytes, length);
  return cloud::RemoteBackendPage::streamBytes(id, chunk);
}

// A stream ended (closed by the server, a network failure, no head within the
// connection time-out): it reconnects with the doubling back-off.
EMSCRIPTEN_KEEPALIVE void pq_board_stream_ended(int id, char* failure) {
  cloud::RemoteBackendPage::streamEnded(id, taken(failure));
}

}  // extern "C"
