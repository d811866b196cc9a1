// Log lines and the access log (see Log.h).
#include "server/Log.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace pq::server {
namespace {

std::string timestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

std::mutex& stderrMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

void logLine(const std::string& message) {
  std::lock_guard lock(stderrMutex());
  std::fprintf(stderr, "%s pitchquiz-leaderboard: %s\n", timestamp().c_str(), message.c_str());
  std::fflush(stderr);
}

std::string redactTarget(std::string_view target) {
  const auto q = target.find('?');
  if (q == std::string_view::npos) return std::string(target);
  std::string out(target.substr(0, q + 1));
  std::string_view query = target.substr(q + 1);
  bool first = true;
  while (true) {
    const auto amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    if (!first) out += '&';
    first = false;
    const auto eq = part.find('=');
    const std::string_view name = part.substr(0, eq);
    if (name == "auth" || name == "access_token") {
      out += name;
      out += "=REDACTED";
    } else {
      out += part;
    }
    if (amp == std::string_view::npos) break;
    query = query.substr(amp + 1);
  }
  return out;
}

AccessLog::AccessLog(const std::string& where) {
  if (where == "off") return;
  if (where == "-") {
    file_ = stderr;
    return;
  }
  file_ = std::fopen(where.c_str(), "a");
  if (file_ == nullptr) throw std::runtime_error("cannot open the access log " + where);
  owned_ = true;
}

AccessLog::~AccessLog() {
  if (owned_) std::fclose(file_);
}

void AccessLog::request(const std::string& peer, std::string_view method, std::string_view target, int status,
                        std::size_t bytes, double millis) {
  if (file_ == nullptr) return;
  const std::string line = timestamp() + " " + peer + " \"" + std::string(method) + " " + redactTarget(target) +
                           "\" " + std::to_string(status) + " " + std::to_string(bytes) + " " +
                           std::to_string(millis) + "ms\n";
  std::lock_guard lock(mutex_);
  std::fputs(line.c_str(), file_);
  std::fflush(file_);
}

}  // namespace pq::server
