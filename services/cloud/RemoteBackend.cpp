// The remote backend's worker: one curl multi handle running every stream and
// request, woken by new commands.
#include "services/cloud/RemoteBackend.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/platform/Log.h"
#include "services/cloud/CurlLibrary.h"
#include "services/cloud/EventStream.h"
#include "services/cloud/FollowedBoard.h"
#include "services/dbpath/DbPath.h"

namespace cloud {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// Works on bytes, taken as unsigned so that c >> 4 stays within kHex for bytes above 127: 0xC3
// becomes "%C3". A '/' is encoded too, so a key cannot split into two path segments.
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

// Slashes at the end of `base` are dropped before one is added. The path {"a", "b c"} ends the URL
// with "/a/b%20c.json", and an empty path ends it with "/.json".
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

// The text of a server's error answer ({"error": "..."}), else the status.
std::string errorText(long status, const std::string& body) {
  // Parsing without exceptions: a body that is not JSON falls through to the bare status. The
  // parser recurses, so callers check the nesting first.
  const Json parsed = Json::parse(body, nullptr, false);
  if (!parsed.is_discarded() && parsed.is_object() && parsed.contains("error") && parsed["error"].is_string()) {
    return parsed["error"].get<std::string>() + " (HTTP " + std::to_string(status) + ")";
  }
  return "HTTP " + std::to_string(status);
}

// A bounded answer: past its cap the transfer is aborted (the caller sees
// CURLE_WRITE_ERROR), never read on for ever.
struct Answer {
  std::string text;
  std::size_t cap = std::size_t{1} << 20;
  bool tooLong = false;
};

// The curl write callback, with `user` pointing at an Answer. A chunk that would pass the cap is
// not stored even in part, and tooLong lets the worker tell this abort from other write errors.
std::size_t appendAnswer(char* data, std::size_t size, std::size_t count, void* user) {
  auto* answer = static_cast<Answer*>(user);
  if (answer->text.size() + size * count > answer->cap) {
    answer->tooLong = true;
    return 0;
  }
  answer->text.append(data, size * count);
  return size * count;
}

}  // namespace

// What the backend and its worker have in common, owned by both so that a detached worker can
// outlive the backend. The mutex guards the three queues, nextId, finished and the clearing of
// multi. Options and curl are set before the thread starts and are not changed afterwards.
struct RemoteBackend::Shared {
  RemoteOptions options;
  std::mutex mutex;
  std::condition_variable finishedChanged;
  std::vector<std::shared_ptr<Stream>> added;
  std::vector<std::uint64_t> removed;
  std::deque<std::unique_ptr<Request>> requests;
  std::uint64_t nextId = 1;
  std::atomic<bool> quit{false};
  std::atomic<bool> connected{false};  // a stream is open and has heard the server
  bool finished = false;
  const CurlLibrary* curl = nullptr;
  CURLM* multi = nullptr;  // null once the worker has cleaned it up

  void wake() {
    // The worker clears multi under this same mutex, so the handle cannot be freed between the
    // test and the wakeup. The mutex is not recursive: callers must have released it.
    std::lock_guard lock(mutex);
    if (multi) curl->multi_wakeup(multi);
  }
};

// Once handed over in `added`, a stream belongs to the worker thread. Its open curl handle points
// back at it, so closeStream has to run before the stream is freed.
struct RemoteBackend::Stream : FollowedBoard {
  std::uint64_t id = 0;
  const std::atomic<bool>* quit = nullptr;
  const CurlLibrary* curl = nullptr;
  std::string url;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  EventStreamParser parser;
  Answer errorBody;
  bool statusChecked = false;
  bool statusOk = false;
  Clock::time_point subscribedAt;
  Clock::time_point nextAttempt;
  milliseconds backoff{0};

  // Runs inside multi_perform on the worker thread. Returning anything but the byte count makes
  // curl end the transfer, which the worker then finds among its finished messages.
  static std::size_t onBytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto* self = static_cast<Stream*>(user);
    const std::size_t bytes = size * count;
    if (self->quit->load() || self->dropped) return 0;  // ends the transfer now
    // The status is known by the first body byte and is read once per connection. A body that came
    // with a status other than 200 is kept as error text, not parsed as events.
    if (!self->statusChecked) {
      long status = 0;
      self->curl->easy_getinfo(self->easy, CURLINFO_RESPONSE_CODE, &status);
      self->statusChecked = true;
      self->statusOk = status == 200;
    }
    if (!self->statusOk) return appendAnswer(data, size, count, &self->errorBody);
    for (const StreamEvent& event : self->parser.feed(std::string_view(data, bytes))) {
      self->onEvent(event);
      if (self->dropped) return 0;
    }
    // Due deliveries go out between reads too: a server that never pauses
    // still reaches the game at the delivery rate.
    if (self->changed) self->deliverIfDue(Clock::now());
    // Looked at after the loop, so events completed ahead of the oversized one still reach the
    // cache before the board is dropped.
    if (!self->parser.error().empty()) {
      self->drop("the server sent " + self->parser.error());
      return 0;
    }
    return bytes;
  }
};

struct RemoteBackend::Request {
  std::string where;  // the location, for log lines (never the URL: it may carry the secret)
  std::string url;
  std::string method;
  // curl reads the body from here while sending and keeps no copy, so the request must live until
  // its handle is cleaned up.
  std::string body;
  Answer answer;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::function<void(std::optional<DatabaseError>, Json)> done;
};

RemoteBackend::RemoteBackend(RemoteOptions options)
    : options_(std::move(options)), shared_(std::make_shared<Shared>()) {
  std::string why;
  const CurlLibrary* http = curlLibrary(&why);
  start(http, std::move(why));
}

RemoteBackend::RemoteBackend(RemoteOptions options, const CurlLibrary* http, std::string unavailable)
    : options_(std::move(options)), shared_(std::make_shared<Shared>()) {
  start(http, std::move(unavailable));
}

// Either starts the worker or fills unavailable_, which is then never empty. post() and
// subscribe() test that string to know that no worker will take their commands.
void RemoteBackend::start(const CurlLibrary* http, std::string unavailable) {
  shared_->options = options_;
  shared_->curl = http;
  if (http) shared_->multi = http->multi_init();
  if (!shared_->multi) {
    unavailable_ = "the HTTP client is not available: " +
                   (unavailable.empty() ? std::string("curl_multi_init failed") : std::move(unavailable));
    engine::log::error("leaderboard: " + unavailable_);
    return;  // no worker: every subscription and request fails at once with this reason
  }
  // The thread captures the shared state and not `this`, since it may still be running after the
  // backend is gone.
  worker_ = std::thread([shared = shared_] { run(shared); });
}

RemoteBackend::~RemoteBackend() {
  if (!worker_.joinable()) return;
  // Set before the wakeup, so that the woken worker finds it at its next check. The wait below is
  // bounded by closeWait, and `finished` tells whether join() would return promptly.
  shared_->quit = true;
  shared_->wake();
  std::unique_lock lock(shared_->mutex);
  const bool finished =
      shared_->finishedChanged.wait_for(lock, options_.closeWait, [this] { return shared_->finished; });
  lock.unlock();
  if (finished) {
    worker_.join();
  } else {
    // Stuck in the network (a name lookup that does not end): the game does
    // not wait for it; the worker ends on its own and frees what it shares.
    engine::log::warning("leaderboard: closing without waiting for the network");
    worker_.detach();
  }
}

bool RemoteBackend::connected() const { return shared_->connected; }

// Without a worker, `done` runs right here on the caller's thread; otherwise it runs later on the
// worker thread. The lock is released before wake(), which takes the same mutex.
void RemoteBackend::post(std::unique_ptr<Request> request) {
  if (!unavailable_.empty()) {
    if (request->done) request->done(DatabaseError{0, unavailable_}, Json());
    return;
  }
  {
    std::lock_guard lock(shared_->mutex);
    shared_->requests.push_back(std::move(request));
  }
  shared_->wake();
}

// Builds the query string. The server expects orderBy as a JSON string, so the quotes are part of
// the value: ordering by the child "score" with limitToLast 10 gives
// "?orderBy=%22score%22&limitToLast=10".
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

// Returns an id even when there is no worker; the sink then gets its error before this call
// returns. Otherwise the sink is called on the worker thread, possibly before the caller has
// stored the id.
std::uint64_t RemoteBackend::subscribe(const QuerySpec& querySpec, ValueSink sink) {
  if (!unavailable_.empty()) {
    std::uint64_t id;
    {
      std::lock_guard lock(shared_->mutex);
      id = shared_->nextId++;
    }
    if (sink) sink(ValueEvent{DatabaseError{0, unavailable_}, DataSnapshot()});
    return id;
  }
  auto stream = std::make_shared<Stream>();
  stream->querySpec = querySpec;
  stream->sink = std::move(sink);
  stream->url = locationUrl(options_.url, querySpec);
  stream->subscribedAt = Clock::now();
  // Due at once, so the worker opens the stream on its next round.
  stream->nextAttempt = stream->subscribedAt;
  stream->limits = options_.limits;
  stream->parser = EventStreamParser(options_.limits);
  stream->errorBody.cap = options_.limits.maxAnswerBytes;
  stream->quit = &shared_->quit;
  stream->curl = shared_->curl;
  std::uint64_t id;
  {
    std::lock_guard lock(shared_->mutex);
    // The id goes into the stream before the move into the queue; afterwards the stream belongs to
    // the worker and is not touched here.
    id = stream->id = shared_->nextId++;
    shared_->added.push_back(std::move(stream));
  }
  shared_->wake();
  return id;
}

// Queues the removal and returns. Until the worker takes it up, the sink may still be called, so
// what the sink refers to has to stay valid that long. An id the worker does not know is ignored.
void RemoteBackend::unsubscribe(std::uint64_t id) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->removed.push_back(id);
  }
  shared_->wake();
}

void RemoteBackend::set(const std::vector<std::string>& path, Json value, WriteDone done) {
  setText(path, std::move(value), std::string(), std::move(done));
}

// A non-empty `text` is sent as it is in place of the serialized value, which lets the caller fix
// the exact bytes of the body.
void RemoteBackend::setText(const std::vector<std::string>& path, Json value, std::string text, WriteDone done) {
  auto request = std::make_unique<Request>();
  request->where = pq::dbpath::joinPath(path);
  request->url = pathUrl(options_.url, path) + "?print=silent";
  if (!options_.secret.empty()) request->url += "&auth=" + percentEncode(options_.secret);
  request->method = "PUT";
  request->body = text.empty() ? value.dump() : std::move(text);
  // Requests share one callback shape; a write drops the JSON part, which is null for it.
  request->done = [done = std::move(done)](std::optional<DatabaseError> error, Json) {
    if (done) done(std::move(error));
  };
  post(std::move(request));
}

void RemoteBackend::get(const std::vector<std::string>& path, ReadDone done) {
  auto request = std::make_unique<Request>();
  request->where = pq::dbpath::joinPath(path);
  request->url = pathUrl(options_.url, path);
  request->method = "GET";
  request->done = std::move(done);
  post(std::move(request));
}

// The worker's loop. Each round takes the queued commands, starts requests, opens streams that are
// due, lets curl move data, settles finished transfers, delivers snapshots and sleeps until
// something is due. `streams` and `running` are local to this thread and need no lock; callbacks
// run without the mutex held, so they may call the backend again.
void RemoteBackend::run(const std::shared_ptr<Shared>& shared) {
  const CurlLibrary& curl = *shared->curl;
  CURLM* multi = shared->multi;
  const RemoteOptions& options_ = shared->options;
  std::map<std::uint64_t, std::shared_ptr<Stream>> streams;
  std::map<CURL*, std::unique_ptr<Request>> running;

  // curl wants a handle out of the multi before it is cleaned up, and the header list freed after
  // the handle that uses it. The null `easy` marks the stream as closed and makes a second call do
  // nothing.
  auto closeStream = [&](Stream& s) {
    if (!s.easy) return;
    curl.multi_remove_handle(multi, s.easy);
    curl.easy_cleanup(s.easy);
    curl.slist_free_all(s.headers);
    s.easy = nullptr;
    s.headers = nullptr;
  };
  // Clears what belongs to one connection. `last`, `delivered`, `errorReported` and `backoff`
  // belong to the subscription and survive a reconnect.
  auto openStream = [&](Stream& s) {
    s.parser.reset();
    s.cache = Json();
    s.cacheEstimate = 0;
    s.changed = false;
    s.malformedLogged = false;
    s.errorBody.text.clear();
    s.errorBody.tooLong = false;
    s.statusChecked = s.statusOk = s.connectedOnce = false;
    s.easy = curl.easy_init();
    s.headers = curl.slist_append(nullptr, "Accept: text/event-stream");
    curl.easy_setopt(s.easy, CURLOPT_URL, s.url.c_str());
    curl.easy_setopt(s.easy, CURLOPT_HTTPHEADER, s.headers);
    curl.easy_setopt(s.easy, CURLOPT_WRITEFUNCTION, &Stream::onBytes);
    curl.easy_setopt(s.easy, CURLOPT_WRITEDATA, &s);
    // Lets the loop over finished transfers get from the handle back to its stream.
    curl.easy_setopt(s.easy, CURLOPT_PRIVATE, &s);
    // Keeps curl from using signals for its timeouts, which does not suit a program with several
    // threads.
    curl.easy_setopt(s.easy, CURLOPT_NOSIGNAL, 1L);
    // Bounds connecting alone. A stream is meant to stay open, so it gets no total time limit as
    // requests do.
    curl.easy_setopt(s.easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.loadTimeout.count()));
    // The server sends a keep-alive event every 30 s: silence much longer is a dead link.
    curl.easy_setopt(s.easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Under 1 byte per second for 75 s ends the transfer: room for two keep-alives at 30 s and 15
    // s of delay.
    curl.easy_setopt(s.easy, CURLOPT_LOW_SPEED_TIME, 75L);
    curl.easy_setopt(s.easy, CURLOPT_TCP_KEEPALIVE, 1L);
    curl.multi_add_handle(multi, s.easy);
  };

  while (true) {
    std::deque<std::unique_ptr<Request>> newRequests;
    if (shared->quit) break;
    {
      // Held just long enough to empty the queues, so callers do not wait on network work.
      std::lock_guard lock(shared->mutex);
      for (auto& s : shared->added) streams[s->id] = std::move(s);
      shared->added.clear();
      // Removals come after additions, so a subscription made and cancelled between two rounds
      // leaves no stream behind.
      for (std::uint64_t id : shared->removed) {
        if (auto it = streams.find(id); it != streams.end()) {
          closeStream(*it->second);
          streams.erase(it);
        }
      }
      shared->removed.clear();
      newRequests.swap(shared->requests);
    }
    for (auto& request : newRequests) {
      CURL* easy = curl.easy_init();
      request->easy = easy;
      curl.easy_setopt(easy, CURLOPT_URL, request->url.c_str());
      curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      // Covers the whole request, from connecting to the last byte.
      curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.requestTimeout.count()));
      request->answer.cap = options_.limits.maxAnswerBytes;
      curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &appendAnswer);
      curl.easy_setopt(easy, CURLOPT_WRITEDATA, &request->answer);
      if (request->method == "PUT") {
        request->headers = curl.slist_append(nullptr, "Content-Type: application/json");
        curl.easy_setopt(easy, CURLOPT_HTTPHEADER, request->headers);
        curl.easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        // Setting POSTFIELDS makes curl send a body, and CUSTOMREQUEST above replaces the verb.
        // The size is given explicitly so that curl does not look for a terminating zero.
        curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request->body.c_str());
        curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request->body.size()));
      }
      curl.multi_add_handle(multi, easy);
      // Keyed by handle, which is how a finished transfer is told to be a request and not a
      // stream. Moving the pointer leaves the request in place, so the addresses given to curl
      // stay valid.
      running[easy] = std::move(request);
    }

    const auto now = Clock::now();
    // The longest sleep; each deadline below can shorten it.
    auto wait = milliseconds(1000);
    for (auto& [id, s] : streams) {
      // A dropped stream stays in the map, closed, until it is unsubscribed, and is not opened
      // again.
      if (s->dropped) {
        closeStream(*s);
        continue;
      }
      if (!s->easy && now >= s->nextAttempt) openStream(*s);
      if (!s->easy) {
        // The cast cuts off fractions, so 1 ms is added: with 0.4 ms left the wait is 1 ms and not
        // 0.
        wait = std::min(wait, std::chrono::duration_cast<milliseconds>(s->nextAttempt - now) + milliseconds(1));
      }
      if (!s->delivered && !s->errorReported) {
        // Counted from the subscription and not from the latest attempt, so repeated failed
        // connections do not push it back. Attempts go on after the error is reported.
        const auto deadline = s->subscribedAt + options_.loadTimeout;
        if (now >= deadline) {
          s->reportError(DatabaseError{0, "no answer from the leaderboard server within " +
                                              std::to_string(options_.loadTimeout.count()) + " ms"});
        } else {
          wait = std::min(wait, std::chrono::duration_cast<milliseconds>(deadline - now) + milliseconds(1));
        }
      }
    }

    int active = 0;
    curl.multi_perform(multi, &active);
    int queued = 0;
    while (CURLMsg* message = curl.multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      // Copied now, because the message is no longer valid once its handle leaves the multi.
      const CURLcode result = message->data.result;
      long status = 0;
      curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      if (auto it = running.find(easy); it != running.end()) {
        std::unique_ptr<Request> request = std::move(it->second);
        running.erase(it);
        std::optional<DatabaseError> error;
        Json value;
        // The order matters. An answer past its cap also shows up as a curl write error, so it is
        // named first. The nesting test comes before both branches that parse the body, the error
        // text and the GET value. A 204 is a success without a body.
        if (request->answer.tooLong) {
          error = DatabaseError{0, "the server's answer is longer than " + std::to_string(request->answer.cap) +
                                       " bytes"};
        } else if (result != CURLE_OK) {
          error = DatabaseError{0, curl.easy_strerror(result)};
        } else if (!nestingWithin(request->answer.text, options_.limits.maxDepth)) {
          error = DatabaseError{0, "the server's answer is nested too deep"};
        } else if (status != 200 && status != 204) {
          error = DatabaseError{static_cast<int>(status), errorText(status, request->answer.text)};
        } else if (request->method == "GET") {
          value = Json::parse(request->answer.text, nullptr, false);
          if (value.is_discarded()) error = DatabaseError{0, "the server's answer is not JSON"};
        }
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
        curl.slist_free_all(request->headers);
        // The handle is already freed when the callback runs. Moving from an optional leaves it
        // engaged, so testing `error` in the second argument works whichever argument is evaluated
        // first.
        if (request->done) request->done(std::move(error), error ? Json() : std::move(value));
        continue;
      }
      Stream* stream = nullptr;
      curl.easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&stream));
      if (!stream) continue;
      // The transfer ended because onBytes returned 0: a drop has already told the subscriber, and
      // closing needs no error.
      if (stream->dropped || shared->quit) {
        closeStream(*stream);
        continue;
      }
      DatabaseError error{0, result != CURLE_OK ? curl.easy_strerror(result) : "the stream ended"};
      // When the server refused the stream, its status and message say more than curl's result,
      // also when the cap cut the body short. Other failures keep curl's text.
      if (!stream->statusOk && (result == CURLE_OK || stream->errorBody.tooLong)) {
        // A body nested too deep is not parsed; the empty text then yields the bare "HTTP" status.
        const bool readable = nestingWithin(stream->errorBody.text, options_.limits.maxDepth);
        error = DatabaseError{static_cast<int>(status), errorText(status, readable ? stream->errorBody.text : "")};
      }
      const bool hadEvents = stream->connectedOnce;
      closeStream(*stream);
      // Stays silent if a board was already delivered, so a short break in the connection does not
      // reach the subscriber as an error.
      stream->reportError(error);
      // Back off from failures; a stream that worked starts again from the shortest wait.
      stream->backoff = hadEvents ? options_.minBackoff
                                  : std::clamp(stream->backoff * 2, options_.minBackoff, options_.maxBackoff);
      // With a minBackoff of 1 s and a maxBackoff of 30 s, failures in a row wait 1, 2, 4, 8, 16,
      // then 30 s; the clamp lifts the initial 0 to the minimum.
      stream->nextAttempt = Clock::now() + stream->backoff;
      wait = std::min(wait, stream->backoff);
    }
    const auto afterWork = Clock::now();
    bool anyConnected = false;
    for (auto& [id, s] : streams) {
      // Also sends changes held back by the delivery interval, and shortens the sleep to the
      // moment the next snapshot may go.
      wait = std::min(wait, s->deliverIfDue(afterWork));
      anyConnected = anyConnected || (s->easy && s->connectedOnce);
    }
    shared->connected = anyConnected;
    if (shared->quit) break;
    // Ends early on network activity or a wakeup. curl remembers a wakeup sent before the poll
    // starts, so a command queued during this round is not left waiting. At least 1 ms keeps the
    // loop from spinning.
    curl.multi_poll(multi, nullptr, 0, static_cast<int>(std::max<long long>(wait.count(), 1)), nullptr);
  }

  // Handles have to leave the multi before it is cleaned up. Requests still running are freed here
  // without a call to `done`.
  for (auto& [id, s] : streams) closeStream(*s);
  for (auto& [easy, request] : running) {
    curl.multi_remove_handle(multi, easy);
    curl.easy_cleanup(easy);
    curl.slist_free_all(request->headers);
  }
  {
    // Under the mutex, so wake() sees either a live handle or null, and the destructor sees
    // `finished` once curl is no longer in use by this thread.
    std::lock_guard lock(shared->mutex);
    curl.multi_cleanup(multi);
    shared->multi = nullptr;
    shared->finished = true;
  }
  shared->finishedChanged.notify_all();
}

}  // namespace cloud
