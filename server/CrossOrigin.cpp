// Cross-origin answers (see CrossOrigin.h).
#include "server/CrossOrigin.h"

#include <algorithm>
#include <cctype>

namespace pq::server {

namespace {

// Decides from the Origin and Host headers whether a browser page may read or write, and builds
// the matching CORS header lines. The list given to the constructor settles what other origins may
// do: mayRead() and mayWrite() consult it, and the two header builders rely on them. An empty
// Origin passes both checks but gets no headers. Origins are compared in lower case on both sides.
std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool isWriteMethod(std::string_view method) {
  return method == "PUT" || method == "PATCH" || method == "POST" || method == "DELETE";
}

// The request headers a page of the game sends: JSON bodies and event streams.
bool headerAllowed(std::string_view name) {
  static constexpr std::string_view kAllowed[] = {"content-type", "accept", "cache-control", "last-event-id"};
  const std::string n = lower(name);
  return std::find(std::begin(kAllowed), std::end(kAllowed), n) != std::end(kAllowed);
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

CrossOrigin::CrossOrigin(std::vector<std::string> allowed) {
  for (std::string& origin : allowed) {
    // The star becomes a flag and is not stored, so allowed_ can be empty while every origin is
    // permitted; mayRead() has to test both.
    if (origin == "*") anyOrigin_ = true;
    else allowed_.push_back(lower(origin));
  }
}

std::string CrossOrigin::problemWith(std::string_view origin) {
  if (origin == "*") return {};
  const auto scheme = origin.find("://");
  if (scheme == std::string_view::npos ||
      (origin.substr(0, scheme) != "http" && origin.substr(0, scheme) != "https"))
    return "an origin starts with http:// or https://";
  const std::string_view rest = origin.substr(scheme + 3);
  if (rest.empty()) return "an origin names a host";
  for (char c : rest) {
    // isalnum() is undefined for negative char values, hence the cast.
    const auto u = static_cast<unsigned char>(c);
    // A host such as localhost:8080 passes, while localhost/ fails on the slash; brackets and
    // colons let IPv6 literals through.
    if (!(std::isalnum(u) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']'))
      return "an origin is scheme://host[:port], with no path, query or trailing slash";
  }
  return {};
}

bool sameOrigin(std::string_view origin, std::string_view host) {
  if (host.empty()) return false;
  const std::string o = lower(origin), h = lower(host);
  // The Host header carries no scheme, so either one matches; a port must match as written.
  return o == "http://" + h || o == "https://" + h;
}

bool CrossOrigin::listed(std::string_view origin) const {
  if (anyOrigin_) return true;
  const std::string o = lower(origin);
  return std::find(allowed_.begin(), allowed_.end(), o) != allowed_.end();
}

bool CrossOrigin::mayRead(std::string_view origin, std::string_view host) const {
  if (origin.empty() || sameOrigin(origin, host)) return true;
  // With nothing configured everyone reads; naming one origin without a star is enough to shut out
  // the others.
  return (allowed_.empty() && !anyOrigin_) || listed(origin);
}

bool CrossOrigin::mayWrite(std::string_view origin, std::string_view host) const {
  if (origin.empty() || sameOrigin(origin, host)) return true;
  return listed(origin);
}

std::string CrossOrigin::answerHeaders(std::string_view origin, std::string_view host, bool write) const {
  if (origin.empty() || sameOrigin(origin, host)) return {};
  if (!(write ? mayWrite(origin, host) : mayRead(origin, host))) return {};
  // Any origin reads: "*" (no credentials can go with it). Otherwise the
  // origin itself, and caches keep answers apart by it.
  const bool everyone = anyOrigin_ || (!write && allowed_.empty());
  if (everyone) return "Access-Control-Allow-Origin: *\r\n";
  return "Access-Control-Allow-Origin: " + std::string(origin) + "\r\nVary: Origin\r\n";
}

std::string CrossOrigin::preflightHeaders(std::string_view origin, std::string_view host, std::string_view method,
                                          std::string_view requestHeaders) const {
  const bool write = isWriteMethod(method);
  if (!write && method != "GET") return {};
  if (origin.empty() || !(write ? mayWrite(origin, host) : mayRead(origin, host))) return {};
  std::string_view rest = requestHeaders;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    // Without a comma, npos makes substr() take all that is left. For "Accept, X-Foo" the first
    // name passes and the second refuses the whole preflight.
    const std::string_view name = trim(rest.substr(0, comma));
    if (!name.empty() && !headerAllowed(name)) return {};
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  // answerHeaders() gives nothing for the server's own origin, but a preflight that got this far
  // still needs an answer, so the next line names the origin.
  std::string headers = sameOrigin(origin, host) ? std::string() : answerHeaders(origin, host, write);
  if (headers.empty()) headers = "Access-Control-Allow-Origin: " + std::string(origin) + "\r\nVary: Origin\r\n";
  // The header list repeats kAllowed; a name added there must be added here too, or browsers may
  // still refuse to send it.
  headers += "Access-Control-Allow-Methods: GET, PUT, PATCH, POST, DELETE\r\n"
             "Access-Control-Allow-Headers: Content-Type, Accept, Cache-Control, Last-Event-ID\r\n"
             "Access-Control-Max-Age: 600\r\n";
  return headers;
}

}  // namespace pq::server
