// Test harness for the leaderboard server (see Harness.h).
#include "tests/server/Harness.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// Runs the real server and curl as child processes and lets tests talk to them over loopback.
// Child is the base: it spawns a program, gathers its stdout through a pipe and reaps it.
// TestServer starts the server on port 0 and learns the chosen port from a file the server writes.
// curl() and EventStream read curl's output through Child, while RawConnection uses a socket
// directly. Waits and reads work against steady_clock deadlines. A TempDir has to outlive the
// servers using it, so tests declare it first.
extern char** environ;

namespace pqtest::server {

std::string serverBinary() { return PQ_LEADERBOARD_BINARY; }

TempDir::TempDir() {
  // mkdtemp replaces the six X's in this buffer in place, so pattern holds the real folder name
  // only after the call.
  std::string pattern = (std::filesystem::temp_directory_path() / "pq-server-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload reports a failed removal instead of throwing, which a destructor must
  // not do.
  std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  // A file that can't be opened yields an empty string, not an error, so a log may be asked for
  // before it exists.
  text << in.rdbuf();
  return text.str();
}

Child::Child(const std::vector<std::string>& argv, bool captureStdout, const std::string& stderrFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipeFds[2] = {-1, -1};
  if (captureStdout) {
    // O_CLOEXEC keeps both original pipe ends out of the child; the dup2 copy on its stdout does
    // not carry the flag and stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  // O_APPEND lets a second process started with the same file add to the log, so after a restart
  // the text still holds the earlier run's lines.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which outlive the spawn call.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const int rc = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (captureStdout) {
    // The parent must drop its copy of the write end, or reading would never see end of file after
    // the child exits.
    close(pipeFds[1]);
    out_ = pipeFds[0];
  }
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
}

Child::~Child() {
  // Once exited_ is set the process has been reaped and its pid may belong to another one, so it
  // must not be signalled again.
  if (!exited_) {
    ::kill(pid_, SIGKILL);
    // SIGKILL can't be caught, so this blocking wait ends, and it leaves no zombie.
    waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) close(out_);
}

void Child::signal(int sig) {
  if (!exited_) ::kill(pid_, sig);
}

// Polls every 5 ms. waitpid is tried before the deadline is checked, so a time-out of 0 still
// makes one attempt. A process can be reaped just once, so the status is kept and later calls
// return it at once.
std::optional<int> Child::wait(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!exited_) {
    int status = 0;
    const int r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      exited_ = true;
      // A signal death maps above 128: SIGKILL, number 9, gives 137.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status_;
}

// Does one read of at most 64 KiB. False means time-out, end of file or error; after the last two
// out_ is -1, so further calls return false immediately.
bool Child::readSome(std::chrono::steady_clock::time_point deadline) {
  if (out_ < 0) return false;
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  // A negative time-out would make poll wait forever. Less than 1 ms left rounds down to 0 and
  // counts as time up.
  if (left.count() <= 0) return false;
  pollfd fd{out_, POLLIN, 0};
  if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) return false;
  char buffer[65536];
  const ssize_t n = read(out_, buffer, sizeof buffer);
  if (n <= 0) {
    close(out_);
    out_ = -1;
    return false;
  }
  output_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

std::string Child::readAll(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (readSome(deadline)) {
  }
  return output_;
}

TestServer::TestServer(const TempDir& dir, std::vector<std::string> extraArgs, const std::string& name) {
  logPath_ = dir.file(name + ".log");
  accessLogPath_ = dir.file(name + ".access.log");
  const std::string portFile = dir.file(name + ".port");
  // A restart in the same folder under the same name would otherwise find the previous run's file
  // and take its old port.
  std::filesystem::remove(portFile);
  std::vector<std::string> argv = {serverBinary(), "--listen",     "127.0.0.1:0", "--port-file",
                                   portFile,       "--access-log", accessLogPath_};
  // The default database is named after the server inside dir, so a second TestServer with the
  // same dir and name opens the same data.
  if (std::find(extraArgs.begin(), extraArgs.end(), "--store") == extraArgs.end()) {
    argv.insert(argv.end(), {"--store", "sqlite:" + dir.file(name + ".db")});
  }
  argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
  child_.emplace(argv, false, logPath_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(portFile)) {
    // A zero wait just checks for an early exit, so a refused start fails at once with its log
    // rather than after 20 seconds.
    if (child_->wait(std::chrono::milliseconds(0))) {
      throw std::runtime_error("server exited at start: " + readFile(logPath_));
    }
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("server did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  port_ = std::stoi(readFile(portFile));
}

TestServer::~TestServer() {
  if (child_) {
    child_->signal(SIGTERM);
    // If SIGTERM has no effect within 10 seconds the process is killed; Child's destructor then
    // reaps it. After a successful stop() both steps do nothing.
    if (!child_->wait(std::chrono::seconds(10))) child_->signal(SIGKILL);
  }
}

std::string TestServer::url(const std::string& pathAndQuery) const {
  return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

int TestServer::stop() {
  child_->signal(SIGTERM);
  const auto status = child_->wait(std::chrono::seconds(15));
  // -1 marks a time-out and can't be mistaken for an exit status, as those are not negative.
  return status ? *status : -1;
}

void TestServer::kill9() {
  child_->signal(SIGKILL);
  child_->wait(std::chrono::seconds(10));
}

void TestServer::signal(int sig) { child_->signal(sig); }

// Has curl print the status code on a line of its own after the body. The output {"a":1}, newline,
// 200 splits at the last newline into that body and status 200, so newlines within the body
// survive. Without an HTTP answer curl prints 000, which becomes 0.
Reply curl(const std::string& url, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"curl", "-s", "-S", "--max-time", "20", "-w", "\n%{http_code}"};
  argv.insert(argv.end(), args.begin(), args.end());
  argv.push_back(url);
  Child child(argv, true);
  // Longer than curl's own limit of 20 seconds, so curl gives up first and its exit code can still
  // be collected.
  std::string out = child.readAll(std::chrono::seconds(25));
  Reply reply;
  reply.curlExit = child.wait(std::chrono::seconds(5)).value_or(-1);
  const auto nl = out.rfind('\n');
  if (nl != std::string::npos) {
    reply.status = std::atoi(out.c_str() + nl + 1);
    reply.body = out.substr(0, nl);
  }
  return reply;
}

Reply get(const std::string& url) { return curl(url); }

// The body is ignored for DELETE. For other methods curl treats a body starting with @ as a file
// name.
Reply send(const char* method, const std::string& url, const std::string& body) {
  std::vector<std::string> args = {"-X", method};
  if (std::string(method) != "DELETE") {
    args.push_back("--data-binary");
    args.push_back(body);
  }
  return curl(url, args);
}

EventStream::EventStream(const std::string& url)
    : child_({"curl", "-s", "-N", "-H", "Accept: text/event-stream", url}, true) {}

// Events end with a blank line, and consumed_ is the offset just past the last one returned. For
// "event: put", "data: 1" and a blank line, the block is 18 characters long and consumed_ advances
// by 20. A partial event stays in the child's output for the next call.
std::optional<Event> EventStream::next(std::chrono::milliseconds timeout) {
  const auto complete = [this](const std::string& text) {
    return text.find("\n\n", consumed_) != std::string::npos;
  };
  if (!child_.readUntil(complete, timeout)) return std::nullopt;
  const std::string& text = child_.output();
  const auto end = text.find("\n\n", consumed_);
  const std::string block = text.substr(consumed_, end - consumed_);
  consumed_ = end + 2;
  Event event;
  std::istringstream lines(block);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("event: ", 0) == 0) event.type = line.substr(7);
    if (line.rfind("data: ", 0) == 0) event.data = line.substr(6);
  }
  return event;
}

bool EventStream::ended(std::chrono::milliseconds timeout) { return child_.wait(timeout).has_value(); }

RawConnection::RawConnection(int port) {
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A failed connect leaves fd_ at -1, which connected() reports and the other methods check.
  if (fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd_);
    fd_ = -1;
  }
}

RawConnection::~RawConnection() {
  if (fd_ >= 0) close(fd_);
}

bool RawConnection::send(const std::string& bytes) {
  std::size_t sent = 0;
  while (fd_ >= 0 && sent < bytes.size()) {
    // The kernel may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
    // closed connection into an error, where SIGPIPE would end the test process.
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return fd_ >= 0;
}

bool RawConnection::readSome(std::chrono::steady_clock::time_point deadline) {
  if (fd_ < 0 || closed_) return false;
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0) return false;
  pollfd p{fd_, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
  char buffer[65536];
  const ssize_t n = read(fd_, buffer, sizeof buffer);
  if (n <= 0) {
    // Unlike Child, this keeps the descriptor open until destruction, so connected() stays true
    // and closed_ alone records the end. A read error counts as closed too.
    closed_ = true;
    return false;
  }
  received_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

bool RawConnection::readToClose(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (readSome(deadline)) {
  }
  return closed_;
}

// Starts with "?" unless there are no pairs, which gives an empty string. Values are
// percent-encoded, names are not.
std::string query(const std::vector<std::pair<std::string, std::string>>& params) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const auto& [name, value] : params) {
    out += out.empty() ? "?" : "&";
    out += name + "=";
    // unsigned char keeps bytes above 127 from going negative, which would be invalid for isalnum
    // and as a table index.
    for (const unsigned char c : value) {
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
        out += static_cast<char>(c);
      } else {
        out += '%';
        // High four bits first: a double quote is 0x22, giving %22.
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    }
  }
  return out;
}

}  // namespace pqtest::server
