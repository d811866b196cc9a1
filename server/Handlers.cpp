// Request handling: routes, reads, queries, writes (see HttpSession.h).
#include "server/HttpSession.h"

#include "server/RequestTarget.h"
#include "server/StaticFiles.h"
#include "server/TokenHash.h"
#include "services/dbpath/DbPath.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <set>

namespace pq::server {

namespace http = boost::beast::http;
namespace net = boost::asio;

namespace {

// These names are accepted on every .json request whatever its method; handleWrite then narrows
// them to auth and print. A new parameter has to be added here too, or handle() answers 400 before
// parseQuery can see it.
const std::set<std::string> kKnownParams = {"auth",        "print",   "shallow", "orderBy", "limitToFirst",
                                            "limitToLast", "startAt", "endAt",   "equalTo"};

bool wantsEventStream(const HttpSession* /*unused*/, std::string_view accept) {
  return accept.find("text/event-stream") != std::string_view::npos;
}

}  // namespace

// Each check that fails sends its own answer and returns, so a request gets exactly one response.
// The origin comes first, then the service pages, then the .json suffix, which separates database
// locations from page files. What is left goes by method to handleRead, which answers here or
// starts a stream, or to handleWrite, whose answer may come later, after the commit.
void HttpSession::handle() {
  const std::string_view rawTarget(request_.target().data(), request_.target().size());
  std::string error;
  const auto target = parseTarget(rawTarget, error);
  if (!target) {
    respondError(400, error);
    return;
  }
  const auto method = request_.method();
  crossOriginHeaders_.clear();
  // Runs before any routing, so an origin that is refused is refused for health checks and page
  // files as well as for data.
  if (answeredForOrigin(method == http::verb::options)) return;

  if (target->path == "/healthz" || target->path == "/metrics") {
    if (method != http::verb::get) {
      respondError(405, "method not allowed");
      return;
    }
    if (target->path == "/metrics") {
      // Draining is tested before the store's health, so a server that is shutting down reports
      // "draining" even when its store has also failed. Both answer 503, and only the body tells
      // them apart.
      respond(200, server_.metrics().render(server_.db().live().streamCount(), server_.connectionCount()), false,
              "text/plain; version=0.0.4");
    } else if (server_.draining()) {
      respond(503, R"({"status":"draining"})");
    } else if (!server_.db().healthy()) {
      respond(503, R"({"status":"store unavailable"})");
    } else {
      respond(200, R"({"status":"ok"})");
    }
    return;
  }

  static constexpr std::string_view kSuffix = ".json";
  // The shortest location is "/.json", six characters, which leaves "/" once the suffix is cut;
  // "/a/b.json" leaves "/a/b". A path that passes this test never reaches servePageFile, so a page
  // file whose name ends in .json cannot be fetched.
  if (target->path.size() < kSuffix.size() + 1 || target->path[0] != '/' || !target->path.ends_with(kSuffix)) {
    if (method == http::verb::get && servePageFile(target->path)) return;
    respondError(404, "not found: locations end in .json");
    return;
  }
  // No check for draining here: a request that reaches this point began
  // before the drain (no new one is read after it) and is answered, and its
  // write committed, like any other.
  const auto parsed =
      dbpath::parsePath(std::string_view(target->path).substr(0, target->path.size() - kSuffix.size()));
  if (!parsed.ok()) {
    respondError(400, parsed.error);
    return;
  }
  for (const auto& [name, value] : target->params) {
    (void)value;
    if (!kKnownParams.contains(name)) {
      respondError(400, "unknown query parameter " + name);
      return;
    }
  }
  bool pretty = false, silent = false;
  if (const auto it = target->params.find("print"); it != target->params.end()) {
    if (it->second == "pretty") {
      pretty = true;
    } else if (it->second == "silent") {
      silent = true;
    } else {
      respondError(400, "print must be pretty or silent");
      return;
    }
  }
  switch (method) {
    case http::verb::get:
      if (silent) {
        respond(204, "");
        return;
      }
      handleRead(parsed.keys, target->params, pretty);
      return;
    case http::verb::put:
    case http::verb::patch:
    case http::verb::post:
    case http::verb::delete_: handleWrite(parsed.keys, target->params, pretty, silent); return;
    // An OPTIONS request that is not a preflight, and HEAD, end here.
    default: respondError(405, "method not allowed"); return;
  }
}

// Returns true when a response has been sent and the caller must stop. On false nothing has been
// sent, and crossOriginHeaders_ holds what the eventual answer needs.
bool HttpSession::answeredForOrigin(bool isPreflight) {
  const auto originField = request_[http::field::origin];
  const auto hostField = request_[http::field::host];
  const std::string_view origin(originField.data(), originField.size());
  const std::string_view host(hostField.data(), hostField.size());
  const CrossOrigin& rules = server_.crossOrigin();
  const auto askedField = request_["Access-Control-Request-Method"];
  // An OPTIONS request is a preflight only with both an origin and a requested method. Without
  // either it falls through and is judged as a read below.
  if (isPreflight && !origin.empty() && !askedField.empty()) {
    const auto headersField = request_["Access-Control-Request-Headers"];
    std::string headers = rules.preflightHeaders(origin, host,
                                                 std::string_view(askedField.data(), askedField.size()),
                                                 std::string_view(headersField.data(), headersField.size()));
    // An empty string is how the rules say no; an allowed preflight always has headers to send.
    if (headers.empty()) {
      respondError(403, "this origin may not make that request");
      return true;
    }
    crossOriginHeaders_ = std::move(headers);
    respond(204, "");
    return true;
  }
  const auto method = request_.method();
  const bool write = method == http::verb::put || method == http::verb::patch || method == http::verb::post ||
                     method == http::verb::delete_;
  // A browser says where a page comes from; one the server does not allow is
  // refused here, also for a request the browser sends without asking first.
  if (!(write ? rules.mayWrite(origin, host) : rules.mayRead(origin, host))) {
    respondError(403, write ? "pages of this origin may not write" : "pages of this origin may not read");
    return true;
  }
  crossOriginHeaders_ = rules.answerHeaders(origin, host, write);
  return false;
}

// False means nothing was sent, and the caller answers 404. The headers are extended only after
// the last check that can fail, so a false return leaves them as they were.
bool HttpSession::servePageFile(const std::string& path) {
  if (server_.options().webDir.empty()) return false;
  std::optional<StaticFile> found = findStaticFile(server_.options().webDir, path);
  if (!found) return false;
  // A copy packed beside the file (NAME.gz) goes to a browser that takes gzip.
  const auto accepted = request_[http::field::accept_encoding];
  bool packed = false;
  if (std::string_view(accepted.data(), accepted.size()).find("gzip") != std::string_view::npos) {
    // A directory path needs its index page named before the suffix: "/docs/" looks for
    // "/docs/index.html.gz", and "/app.js" for "/app.js.gz". Only the file is swapped; the content
    // type stays that of the unpacked page, as the browser sees it after unpacking.
    if (auto gz =
            findStaticFile(server_.options().webDir, path + (path.ends_with('/') ? "index.html" : "") + ".gz")) {
      found->file = gz->file;
      packed = true;
    }
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(found->file, ec);
  // The limit applies to the bytes sent, so it is the packed copy's size that counts when one was
  // chosen.
  if (ec || size > kMaxStaticFileBytes) return false;
  std::ifstream in(found->file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in && !in.eof()) return false;
  // Appended, because answeredForOrigin has already stored its headers here. Vary goes out with
  // the plain form too: otherwise a shared cache could hand one form to a client that asked for
  // the other.
  crossOriginHeaders_ += packed ? "Content-Encoding: gzip\r\nVary: Accept-Encoding\r\n"
                                : "Vary: Accept-Encoding\r\n";
  respond(200, std::move(bytes).str(), false, found->contentType);
  return true;
}

void HttpSession::handleRead(const Keys& keys, const std::map<std::string, std::string>& params, bool pretty) {
  const QueryParse parsed = parseQuery(params);
  if (!parsed.error.empty()) {
    respondError(400, parsed.error);
    return;
  }
  const Query& query = parsed.query;
  // The rules see the query as well as the path, so parsing has to come first. The check also
  // precedes the stream branch, which therefore needs no check of its own here.
  if (!server_.db().rules()->canRead(keys, query)) {
    respondError(401, "Permission denied");
    return;
  }
  const auto accept = request_[http::field::accept];
  if (wantsEventStream(this, std::string_view(accept.data(), accept.size()))) {
    if (query.shallow) {
      respondError(400, "shallow=true cannot be used with an event stream");
      return;
    }
    startStream(keys, query);
    return;
  }
  const int indent = pretty ? 2 : -1;
  // The node points into the tree lent to this callback, so it is turned into text before the
  // callback returns and only the string leaves. A location with no data gives a null node, which
  // shallowOf and evaluate must accept.
  std::string body = server_.db().live().read([&](const Json& tree) {
    const Json* node = findAt(tree, keys);
    if (query.shallow) return shallowOf(node).dump(indent);
    if (query.filters()) return evaluate(node, query).dump(indent);
    return node ? node->dump(indent) : std::string("null");
  });
  respond(200, std::move(body));
}

// Turns a request into a WriteRequest: limits first, then the body's checks, then submit. The
// answer text is prepared before the write is queued, but is sent only if the outcome is 200.
void HttpSession::handleWrite(const Keys& keys, const std::map<std::string, std::string>& params, bool pretty,
                              bool silent) {
  for (const char* name : {"orderBy", "limitToFirst", "limitToLast", "startAt", "endAt", "equalTo", "shallow"}) {
    if (params.contains(name)) {
      respondError(400, std::string(name) + " is only for reads");
      return;
    }
  }
  WriteRequest write;
  if (const auto it = params.find("auth"); it != params.end()) {
    if (auto problem = tokenProblem(it->second); !problem.empty()) {
      respondError(400, problem);
      return;
    }
    // A client sends the same token with each write: hash it once a connection.
    if (!tokenHash_ || it->second != token_) {
      tokenHash_ = hashToken(it->second);
      token_ = it->second;
    }
    // Set only when this request carries a token: a hash remembered from an earlier request on the
    // connection is not applied to a write without auth.
    write.tokenHash = tokenHash_;
  }
  // Checked before the body is parsed, so a refused request costs no parsing. When the address is
  // refused, the token's limit is not consulted.
  if (!server_.addressWrites().allow(peer_) ||
      (write.tokenHash && !server_.tokenWrites().allow(*write.tokenHash))) {
    respondError(429, "too many requests");
    return;
  }

  const auto method = request_.method();
  // Stays null for DELETE, which then shares the PUT case as a write of null and answers "null".
  Json body;
  if (method != http::verb::delete_) {
    // The last argument turns exceptions off: bad input, an empty body included, comes back as a
    // discarded value.
    body = Json::parse(request_.body(), nullptr, false);
    if (body.is_discarded()) {
      respondError(400, "Invalid data; couldn't parse JSON object, array, or value.");
      return;
    }
  }
  write.path = keys;
  std::string answer;
  const int indent = pretty ? 2 : -1;
  switch (method) {
    case http::verb::put:
    case http::verb::delete_: {
      if (auto problem = valueProblem(body, keys.size()); !problem.empty()) {
        respondError(400, "Invalid data; " + problem);
        return;
      }
      // Taken before the body is moved away, so the client gets back the value it sent, not the
      // normalized one. The empty relative path below means the write lands on the location
      // itself.
      answer = body.dump(indent);
      write.kind = Change::Kind::Put;
      write.sets.push_back({{}, normalize(std::move(body))});
      break;
    }
    case http::verb::post: {
      // The generated name adds one level, so a location already at the maximum depth cannot take
      // a child. The value is checked from that deeper level too.
      if (keys.size() + 1 > dbpath::kMaxDepth) {
        respondError(400, "invalid path: a new child here would be too deep");
        return;
      }
      if (auto problem = valueProblem(body, keys.size() + 1); !problem.empty()) {
        respondError(400, "Invalid data; " + problem);
        return;
      }
      std::string name = server_.pushKeys().next();
      // Built before the name is moved into the path. From here on a POST is a Put at the new
      // child.
      answer = Json{{"name", name}}.dump(indent);
      write.kind = Change::Kind::Put;
      write.path.push_back(std::move(name));
      write.sets.push_back({{}, normalize(std::move(body))});
      break;
    }
    case http::verb::patch: {
      if (!body.is_object()) {
        respondError(400, "Invalid data; PATCH needs a JSON object of children to replace");
        return;
      }
      write.kind = Change::Kind::Patch;
      for (auto& [key, value] : body.items()) {
        ValueSet set;
        if (auto problem = splitChildKey(key, set.relative); !problem.empty()) {
          respondError(400, "Invalid data; " + problem);
          return;
        }
        // Depth counts from the root: with two keys in the path and an update key of two parts,
        // the value sits at level four.
        if (auto problem = valueProblem(value, keys.size() + set.relative.size()); !problem.empty()) {
          respondError(400, "Invalid data; " + problem);
          return;
        }
        if (keys.size() + set.relative.size() > dbpath::kMaxDepth) {
          respondError(400, "invalid path: update key " + key + " is too deep");
          return;
        }
        // A copy, not a move: body is still needed whole for the answer below.
        set.value = normalize(value);
        write.sets.push_back(std::move(set));
      }
      // An update may not name a location and one of its descendants.
      std::vector<const Keys*> sorted;
      for (const auto& set : write.sets) sorted.push_back(&set.relative);
      // Sorting puts a location directly before its descendants, so comparing neighbours is
      // enough: a, b, a/c becomes a, a/c, b, and the first pair is caught. The pointers stay valid
      // because write.sets no longer grows.
      std::sort(sorted.begin(), sorted.end(), [](const Keys* a, const Keys* b) { return *a < *b; });
      for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (isPrefix(*sorted[i - 1], *sorted[i])) {
          respondError(400, "Invalid data; update keys " + dbpath::joinPath(*sorted[i - 1]) + " and " +
                                dbpath::joinPath(*sorted[i]) + " overlap");
          return;
        }
      }
      answer = body.dump(indent);  // only now: a checked value has bounded depth
      // An empty object changes nothing, so it is answered at once without taking a place in the
      // commit queue.
      if (write.sets.empty()) {
        respond(silent ? 204 : 200, silent ? "" : answer);
        return;
      }
      break;
    }
    default: respondError(405, "method not allowed"); return;
  }

  // The callback runs on a database thread, so it only posts to the socket's executor, where the
  // session may be used. Holding self keeps the session alive until then, and the outcome is
  // copied because the reference need not outlive the callback.
  server_.db().submit(std::move(write), [self = shared_from_this(), answer = std::move(answer),
                                         silent](const WriteOutcome& outcome) mutable {
    net::post(self->socket_.get_executor(), [self, outcome, answer = std::move(answer), silent]() mutable {
      if (outcome.status != 200) {
        self->respondError(outcome.status, outcome.error);
      } else if (silent) {
        self->respond(204, "");
      } else {
        self->respond(200, std::move(answer));
      }
    });
  });
}

}  // namespace pq::server
