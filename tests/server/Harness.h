// Test harness for the leaderboard server: temporary folders, the server as a
// child process on an ephemeral loopback port, and curl as the client (single
// requests and event streams read with curl -N).
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pqtest::server {

std::string serverBinary();

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);

// A child process with its stdout on a pipe (optional) and stderr to a file.
class Child {
 public:
  Child(const std::vector<std::string>& argv, bool captureStdout, const std::string& stderrFile = "/dev/null");
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  int pid() const { return pid_; }
  void signal(int sig);
  // Waits for the exit; returns the exit status (or 128 + signal), nullopt on time-out.
  std::optional<int> wait(std::chrono::milliseconds timeout);
  // Reads stdout until `done(text so far)` holds or the time-out passes.
  template <typename Pred>
  bool readUntil(Pred done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done(output_)) {
      if (!readSome(deadline)) return done(output_);
    }
    return true;
  }
  const std::string& output() const { return output_; }
  std::string readAll(std::chrono::milliseconds timeout);

 private:
  bool readSome(std::chrono::steady_clock::time_point deadline);
  int pid_ = -1;
  int out_ = -1;
  bool exited_ = false;
  int status_ = 0;
  std::string output_;
};

struct Reply {
  int status = 0;  // 0 when curl got no HTTP answer
  std::string body;
  int curlExit = 0;
};

// The server under test. Extra arguments come after the defaults.
class TestServer {
 public:
  TestServer(const TempDir& dir, std::vector<std::string> extraArgs = {}, const std::string& name = "server");
  ~TestServer();

  std::string url(const std::string& pathAndQuery) const;
  int port() const { return port_; }
  // SIGTERM and wait; returns the exit status.
  int stop();
  void kill9();
  void signal(int sig);
  std::string log() const { return readFile(logPath_); }
  std::string accessLog() const { return readFile(accessLogPath_); }

 private:
  std::string logPath_;
  std::string accessLogPath_;
  std::optional<Child> child_;
  int port_ = 0;
};

// Runs curl once; `args` are extra curl arguments before the URL.
Reply curl(const std::string& url, const std::vector<std::string>& args = {});
Reply get(const std::string& url);
Reply send(const char* method, const std::string& url, const std::string& body);

// An event stream read with curl -N.
struct Event {
  std::string type;
  std::string data;
};
class EventStream {
 public:
  explicit EventStream(const std::string& url);
  // The next event, or nullopt when none arrives in time.
  std::optional<Event> next(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Whether curl ended (the server closed the stream) within the time-out.
  bool ended(std::chrono::milliseconds timeout);

 private:
  Child child_;
  std::size_t consumed_ = 0;
};

// A raw TCP connection to the server on loopback, for clients curl cannot play
// (a body sent in parts, framing curl would not send, HTTP/1.0 streams).
class RawConnection {
 public:
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool connected() const { return fd_ >= 0; }
  bool send(const std::string& bytes);
  // Reads until `done(everything received so far)` holds, the server closes or
  // the time-out passes; returns whether `done` held.
  template <typename Pred>
  bool readUntil(Pred done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done(received_)) {
      if (!readSome(deadline)) return done(received_);
    }
    return true;
  }
  // Reads until the server closes; returns whether it did within the time-out.
  bool readToClose(std::chrono::milliseconds timeout);
  bool closedByServer() const { return closed_; }
  const std::string& received() const { return received_; }

 private:
  bool readSome(std::chrono::steady_clock::time_point deadline);
  int fd_ = -1;
  bool closed_ = false;
  std::string received_;
};

// Waits until `text()` contains `needle`; returns whether it did in time.
template <typename Text>
bool waitFor(Text text, const std::string& needle, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (text().find(needle) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// "orderBy=%22score%22&limitToLast=25" style query text from name/value pairs.
std::string query(const std::vector<std::pair<std::string, std::string>>& params);

}  // namespace pqtest::server
