// Log lines and the access log (see Log.h).
#include "server/Log.h"

#include "server/RequestTarget.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace pq::server {
namespace {

// Writes server messages to stderr and one access-log line per request. A request line starts with
// this UTC time; its target goes through redactTarget and then escapeLogField, so token values are
// gone before the client's bytes are quoted. Messages share one process-wide mutex, while each
// AccessLog guards its own stream with mutex_. reopen swaps that stream under the same mutex, so a
// request writes wholly to the old file or wholly to the new one.
std::string timestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

// Whether a query parameter, by its name as sent, carries a token.
bool isSecretName(std::string_view raw) {
  const auto decoded = percentDecode(raw);
  if (!decoded) return true;  // cannot tell what the server would take it for
  std::string name = *decoded;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name == "auth" || name == "access_token";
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

// Walks the query one '&' part at a time and copies parts that hold no token unchanged, so
// "/b?auth=xy&x=1" becomes "/b?auth=REDACTED&x=1". A bare "auth" without '=' also comes out as
// "auth=REDACTED".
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
    if (isSecretName(name)) {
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

std::string escapeLogField(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // The unsigned value keeps the range test and the kHex index right for bytes above 0x7F: a
    // newline gives \x0A, and the byte 0xC3 gives \xC3.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte > 0x7E) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

// Leaves one of three states: "off" has a null file_, "-" borrows stderr, and a path sets owned_,
// which alone permits closing or reopening.
AccessLog::AccessLog(const std::string& where) : where_(where) {
  if (where == "off") return;
  if (where == "-") {
    file_ = stderr;
    return;
  }
  file_ = std::fopen(where.c_str(), "a");
  if (file_ == nullptr) throw std::runtime_error("cannot open the access log " + where);
  owned_ = true;
}

bool AccessLog::reopen() {
  if (!owned_) return true;
  // The new file is opened before the lock is taken and the old one closed, so a failed open
  // leaves file_ usable and requests do not wait for the open.
  std::FILE* fresh = std::fopen(where_.c_str(), "a");
  if (fresh == nullptr) return false;
  std::lock_guard lock(mutex_);
  std::fclose(file_);
  file_ = fresh;
  return true;
}

AccessLog::~AccessLog() {
  if (owned_) std::fclose(file_);
}

void AccessLog::request(const std::string& peer, std::string_view method, std::string_view target, int status,
                        std::size_t bytes, double millis) {
  if (!owned_ && file_ == nullptr) return;  // "off" (an owned file_ may change under the lock: not read here)
  // The quoted field holds the client's bytes, escaped so a line keeps its shape.
  const std::string line = timestamp() + " " + peer + " \"" + escapeLogField(method) + " " +
                           (target.empty() ? std::string("-") : escapeLogField(redactTarget(target))) + "\" " +
                           std::to_string(status) + " " + std::to_string(bytes) + " " + std::to_string(millis) +
                           "ms\n";
  // Held through the flush, so reopen cannot close file_ between the write and the flush.
  std::lock_guard lock(mutex_);
  std::fputs(line.c_str(), file_);
  std::fflush(file_);
}

}  // namespace pq::server
