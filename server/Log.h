// Server log lines (stderr) and the access log: one line per request, with
// the auth token of the request target redacted and the client's bytes escaped.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace pq::server {

void logLine(const std::string& message);

// The request target with the value of every auth parameter replaced. A
// parameter is one by its decoded name in any case ("auth", "AUTH", "au%74h",
// and "access_token"), and so is one whose name cannot be decoded.
std::string redactTarget(std::string_view target);

// Client text made safe inside a quoted log field: `"` and `\` get a
// backslash, control bytes and bytes above 0x7E are written \xHH.
std::string escapeLogField(std::string_view text);

class AccessLog {
 public:
  // "-" is stderr, "off" disables, anything else is a file appended to.
  explicit AccessLog(const std::string& where);
  ~AccessLog();
  AccessLog(const AccessLog&) = delete;
  AccessLog& operator=(const AccessLog&) = delete;

  // Opens the file again by its name, so lines go to a new file once the old one
  // was renamed (log rotation). On failure the old file stays in use: false.
  bool reopen();

  void request(const std::string& peer, std::string_view method, std::string_view target, int status,
               std::size_t bytes, double millis);

 private:
  std::mutex mutex_;
  std::string where_;
  std::FILE* file_ = nullptr;
  bool owned_ = false;
};

}  // namespace pq::server
