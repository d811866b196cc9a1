// Which pages on other origins may use the board from a browser. Reads
// (GET, event streams) are open to every origin unless --allow-origin names
// some; writes from a page of another origin only when --allow-origin names
// its origin (or "*"). A page of the server's own origin (served with --web)
// is never cross-origin. Answers never allow credentials: nothing here is
// kept in cookies, and a write's token travels in its query.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pq::server {

class CrossOrigin {
 public:
  // `allowed`: origins as "scheme://host[:port]", or "*"; empty: any origin
  // reads, none writes.
  explicit CrossOrigin(std::vector<std::string> allowed = {});

  // Why an --allow-origin value is not an origin; empty when it is one.
  static std::string problemWith(std::string_view origin);

  // Whether a request with this Origin header (empty: none, not a browser's
  // cross-origin request) to a server reached as `host` (the Host header) may
  // read or write.
  bool mayRead(std::string_view origin, std::string_view host) const;
  bool mayWrite(std::string_view origin, std::string_view host) const;

  // The answer's headers for an allowed cross-origin request ("" for none):
  // Access-Control-Allow-Origin, with Vary: Origin when it names the origin.
  std::string answerHeaders(std::string_view origin, std::string_view host, bool write) const;

  // The answer's headers for a preflight (OPTIONS with Access-Control-Request-Method);
  // empty when the origin may not make that request.
  std::string preflightHeaders(std::string_view origin, std::string_view host, std::string_view method,
                               std::string_view requestHeaders) const;

 private:
  bool listed(std::string_view origin) const;
  bool anyOrigin_ = false;
  std::vector<std::string> allowed_;
};

// Whether `origin` is the server's own ("http://HOST" or "https://HOST" with
// the Host header's name and port).
bool sameOrigin(std::string_view origin, std::string_view host);

}  // namespace pq::server
