// Benchmark of the leaderboard server on loopback, bounded in time:
//  1. W writers PUT game entries as fast as they are answered while S streams
//     follow the top-25 query: acknowledged durable writes per second; beside it
//     redis-server taking the same writes as ZADDs (appendfsync always, then
//     everysec), measured in the same run on the same CPUs.
//  2. 1,000 streams on the top-25 query and 1,000 writes/s: the time from a
//     write's answer to its event on every stream (p50, p99).
//  3. 10,000 open streams: the server's resident memory.
// The servers are pinned to two CPUs (when the machine has four or more) and
// the load generator to the others.
#include <utility>  // before asio: its awaitable header needs std::exchange

#include <boost/asio.hpp>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace net = boost::asio;
using tcp = net::ip::tcp;
using net::awaitable;
using net::use_awaitable;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// ---- processes ----

struct Process {
  // Positive while a child is running or not yet reaped; -1 before spawn, after stop and when fork
  // failed.
  pid_t pid = -1;
  // Stops the child on every way out of a scope, early returns and continue included, so a server
  // does not live on to disturb the next measurement.
  ~Process() { stop(); }
  void stop() {
    // Needed because kill gives 0 and -1 special meanings: the caller's own process group, and
    // every process it may signal.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Waits up to 500 x 10 ms = 5 s for an orderly exit. waitpid also reaps the child, so no
    // zombie remains.
    for (int i = 0; i < 500; ++i) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) {
        pid = -1;
        return;
      }
      std::this_thread::sleep_for(10ms);
    }
    // SIGKILL cannot be caught or ignored, so the blocking wait that follows comes to an end.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
};

// Returns in the parent right after the fork, without knowing whether the program started; callers
// find out with waitForPort. p must not already hold a running child, because its pid is
// overwritten here.
void spawn(Process& p, const std::vector<std::string>& argv, const cpu_set_t* cpus, const std::string& logFile) {
  p.pid = fork();
  if (p.pid == 0) {
    // Set between fork and exec: the mask survives exec and is inherited by the threads the server
    // creates. Without it the child would keep the load generator's own mask.
    if (cpus != nullptr) sched_setaffinity(0, sizeof(cpu_set_t), cpus);
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    std::vector<char*> args;
    // The pointers borrow from argv, which stays alive until exec replaces the process. execvp
    // needs the null pointer added after them to find the end of the list.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when exec failed. _exit skips the stdio flush and exit handlers, so text still
    // buffered by the parent is not printed a second time by its copy.
    _exit(127);
  }
}

// The kernel reports VmRSS in kB, so 307200 becomes 300. Returns -1 when the process is gone or
// the line is missing.
double residentMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1;
}

// CPU seconds (user + system) the process has used.
double cpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The program name stands in parentheses and may itself contain spaces or parentheses, so fields
  // are counted from the last ')'. Skipping two characters lands on field 3, the state, which is
  // why the loop starts at 3.
  const auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    // Fields 14 and 15 are user and system time in clock ticks. At 100 ticks a second, 250 + 50
    // gives 3 seconds.
    if (i == 14) utime = std::stod(field);
    if (i == 15) {
      stime = std::stod(field);
      break;
    }
  }
  return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Busy CPU seconds (everything but idle and I/O wait) of the given CPUs, from /proc/stat.
double busySeconds(const cpu_set_t& cpus) {
  std::ifstream stat("/proc/stat");
  double busy = 0;
  for (std::string line; std::getline(stat, line);) {
    // Keeps "cpu0", "cpu1" and so on, and skips the "cpu " line that sums all CPUs and would count
    // the time twice.
    if (line.rfind("cpu", 0) != 0 || line.size() < 4 || line[3] < '0' || line[3] > '9') continue;
    std::istringstream fields(line.substr(3));
    int cpu = -1;
    fields >> cpu;
    // The range is checked first, because CPU_ISSET must not be asked about a number outside the
    // set.
    if (cpu < 0 || cpu >= CPU_SETSIZE || !CPU_ISSET(cpu, &cpus)) continue;
    double value = 0;
    for (int i = 0; fields >> value; ++i) {
      if (i != 3 && i != 4) busy += value;  // 3 idle, 4 iowait
    }
  }
  return busy / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Tries a new socket every 20 ms and drops the connection as soon as one succeeds. True means that
// something accepts connections on the port, not that a request has been answered.
bool waitForPort(int port, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    net::io_context ioc;
    tcp::socket s(ioc);
    boost::system::error_code ec;
    s.connect({net::ip::address_v4::loopback(), static_cast<unsigned short>(port)}, ec);
    if (!ec) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

// Binding to port 0 lets the kernel choose. The acceptor closes on return, which frees the port
// for the server that is started next.
int freePort() {
  net::io_context ioc;
  tcp::acceptor a(ioc, {net::ip::address_v4::loopback(), 0});
  return a.local_endpoint().port();
}

// A sample of the server's /metrics text, or -1.
double serverMetric(int port, const std::string& name) {
  net::io_context ioc;
  tcp::socket s(ioc);
  boost::system::error_code ec;
  s.connect({net::ip::address_v4::loopback(), static_cast<unsigned short>(port)}, ec);
  if (ec) return -1;
  // "Connection: close" makes the server end the connection after the answer, so the read below
  // can run to end of file. That end arrives as an error code, which is why ec is not checked
  // after it.
  const std::string req = "GET /metrics HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n\r\n";
  net::write(s, net::buffer(req), ec);
  std::string text;
  net::read(s, net::dynamic_buffer(text), ec);
  // The newline before and the space after the name make it match a whole sample name at the start
  // of a line, not a comment line or a longer name. Those two characters are the + 2 that leads to
  // the value.
  const auto at = text.find("\n" + name + " ");
  return at == std::string::npos ? -1 : std::stod(text.substr(at + name.size() + 2));
}

// ---- statistics ----

double percentile(std::vector<double> v, double p) {
  // Works on its own copy, so sorting leaves the caller's samples in order. An empty input gives
  // 0, which looks like a perfect latency; callers that judge the result must check the sample
  // count too.
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // With 10 samples, p = 0.99 gives 9.9, cut to index 9, the largest. The min keeps p = 1 inside
  // the vector.
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// Shared by all writers of a run. Each collects its own samples and calls add once at its end, so
// the lock is not touched between timed writes.
struct WriteStats {
  std::mutex mutex;
  std::vector<double> ackMillis;
  std::uint64_t acked = 0, refused = 0;
  void add(const std::vector<double>& mine, std::uint64_t ok, std::uint64_t bad) {
    std::lock_guard lock(mutex);
    ackMillis.insert(ackMillis.end(), mine.begin(), mine.end());
    acked += ok;
    refused += bad;
  }
};

// ---- HTTP client ----

struct HttpAnswer {
  int status = 0;
};

// Reads one response and leaves any bytes after it in buf. The same buf must therefore be passed
// for every answer on a connection, or the start of the next one would be lost.
awaitable<HttpAnswer> readAnswer(tcp::socket& s, std::string& buf) {
  std::size_t headerEnd = co_await net::async_read_until(s, net::dynamic_buffer(buf), "\r\n\r\n", use_awaitable);
  HttpAnswer answer;
  // Skips the nine characters of "HTTP/1.1 ", so "HTTP/1.1 200 OK" gives 200.
  answer.status = std::atoi(buf.c_str() + 9);
  std::size_t length = 0;
  const auto cl = buf.find("Content-Length: ");
  // The 16 characters skipped are the header name, colon and space. A match past headerEnd would
  // be body text and is ignored; without the header the body counts as empty.
  if (cl != std::string::npos && cl < headerEnd) length = std::strtoul(buf.c_str() + cl + 16, nullptr, 10);
  // The read up to the blank line may already have brought part of the body. With a 120-byte
  // header, a 50-byte body and 140 bytes in buf, 30 more are read.
  if (buf.size() < headerEnd + length) {
    co_await net::async_read(s, net::dynamic_buffer(buf), net::transfer_exactly(headerEnd + length - buf.size()),
                             use_awaitable);
  }
  buf.erase(0, headerEnd + length);
  co_return answer;
}

// The name goes into both the path and the JSON without escaping, so it must need none; callers
// use letters, digits and underscores. No Connection header is sent, so under HTTP/1.1 the
// connection stays open for the next write.
std::string putRequest(const std::string& name, long long score, const std::string& token) {
  const std::string body = "{\"id\":\"bench-device\",\"username\":\"" + name +
                           "\",\"score\":" + std::to_string(score) + "}";
  return "PUT /zan21/" + name + ".json?auth=" + token +
         " HTTP/1.1\r\nHost: bench\r\nContent-Type: application/json\r\n" +
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

awaitable<tcp::socket> connectTo(int port) {
  tcp::socket s(co_await net::this_coro::executor);
  co_await s.async_connect({net::ip::address_v4::loopback(), static_cast<unsigned short>(port)}, use_awaitable);
  // Turns off Nagle's algorithm, which could hold back a small request while earlier data is
  // unacknowledged and add that wait to the measured latency.
  s.set_option(tcp::no_delay(true));
  co_return s;
}

// A writer sending PUTs one after another until the deadline.
awaitable<void> httpWriter(int port, int id, Clock::time_point deadline, WriteStats& stats) {
  std::vector<double> mine;
  std::uint64_t ok = 0, bad = 0;
  try {
    tcp::socket s = co_await connectTo(port);
    std::string buf;
    // Seeded by the writer's id, as in redisWriter, so both servers receive the same sequence of
    // names and scores from a given writer.
    std::mt19937 rng(static_cast<unsigned>(id));
    const std::string token = "bench-writer-token-" + std::to_string(id);
    // The deadline is checked before a write starts; one already sent is still waited for and
    // counted. The run can therefore end a little late, and callers divide by the time that really
    // passed.
    for (int i = 0; Clock::now() < deadline; ++i) {
      // Names repeat after 200 writes, so 256 writers touch at most 51,200 entries and later
      // writes are updates. The request is built before t0 to keep this work out of the latency.
      const std::string req =
          putRequest("w" + std::to_string(id) + "_" + std::to_string(i % 200), rng() % 1000000, token);
      const auto t0 = Clock::now();
      co_await net::async_write(s, net::buffer(req), use_awaitable);
      const HttpAnswer a = co_await readAnswer(s, buf);
      mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      (a.status == 200 ? ok : bad)++;
    }
  } catch (const std::exception&) {
  }
  // Outside the try block, so a writer whose connection broke still reports what it did until
  // then.
  stats.add(mine, ok, bad);
}

// The same write as a sorted-set ZADD.
awaitable<void> redisWriter(int port, int id, Clock::time_point deadline, WriteStats& stats) {
  std::vector<double> mine;
  std::uint64_t ok = 0, bad = 0;
  try {
    tcp::socket s = co_await connectTo(port);
    std::string buf;
    std::mt19937 rng(static_cast<unsigned>(id));
    for (int i = 0; Clock::now() < deadline; ++i) {
      const std::string score = std::to_string(rng() % 1000000);
      const std::string name = "w" + std::to_string(id) + "_" + std::to_string(i % 200);
      // A RESP array of four bulk strings, each preceded by its length in bytes. Score 1234 for
      // w3_7 ends in "$4", "1234", "$4", "w3_7", each followed by CR LF.
      const std::string cmd = "*4\r\n$4\r\nZADD\r\n$5\r\nzan21\r\n$" + std::to_string(score.size()) + "\r\n" +
                              score + "\r\n$" + std::to_string(name.size()) + "\r\n" + name + "\r\n";
      const auto t0 = Clock::now();
      co_await net::async_write(s, net::buffer(cmd), use_awaitable);
      // ZADD answers with a single line: ":1" for a new member, ":0" for an updated one, or "-"
      // and an error text. The first character is therefore enough to tell success from refusal.
      const std::size_t n = co_await net::async_read_until(s, net::dynamic_buffer(buf), "\r\n", use_awaitable);
      (buf[0] == ':' ? ok : bad)++;
      buf.erase(0, n);
      mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
  } catch (const std::exception&) {
  }
  stats.add(mine, ok, bad);
}

// ---- streams ----

constexpr int kMaxMarkers = 20000;

// Shared between the stream readers, the marker writer and the main thread, hence the atomics and
// the mutex. It must outlive the io_context that runs the readers, because their suspended
// coroutines hold references to it; callers declare it first for that reason.
struct StreamBoard {
  std::atomic<int> ready{0};
  std::atomic<int> failed{0};
  std::atomic<bool> stop{false};
  std::atomic<long long> events{0};
  // Marker m's answer time (ns since the epoch of Clock), written by the marker writer.
  std::vector<std::atomic<long long>> answered = std::vector<std::atomic<long long>>(kMaxMarkers);
  // Marker m's send time, taken just before its request is written. As in answered, 0 means that
  // no time was recorded. Atomics cannot be moved, so both vectors get their full size at
  // construction.
  std::vector<std::atomic<long long>> sent = std::vector<std::atomic<long long>>(kMaxMarkers);
  std::mutex mutex;
  std::vector<std::pair<int, long long>> received;  // (marker, receive time) for every stream
};

// Reads the steady clock, so times taken on different threads of this process can be subtracted
// and clock adjustments do not show.
long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// %22 is an encoded double quote: the query orders by "score" and keeps the last 25, which are the
// highest.
const std::string kTopQuery = "/zan21.json?orderBy=%22score%22&limitToLast=25";

awaitable<void> streamReader(int port, StreamBoard& board, bool trackMarkers) {
  try {
    tcp::socket s = co_await connectTo(port);
    const std::string req = "GET " + kTopQuery + " HTTP/1.1\r\nHost: bench\r\nAccept: text/event-stream\r\n\r\n";
    co_await net::async_write(s, net::buffer(req), use_awaitable);
    std::string buf;
    const std::size_t headerEnd =
        co_await net::async_read_until(s, net::dynamic_buffer(buf), "\r\n\r\n", use_awaitable);
    // The status code is at offset 9 of the status line. The exception ends in the handler below,
    // which counts the stream as failed.
    if (buf.compare(9, 3, "200") != 0) throw std::runtime_error("stream refused");
    buf.erase(0, headerEnd);
    bool first = true;
    int lastMarker = -1;
    char chunk[16384];
    while (!board.stop.load()) {
      std::size_t end;
      // A blank line ends an event. One read may bring several events or part of one; the loop
      // takes out the complete ones and leaves the rest in buf for the next read.
      while ((end = buf.find("\n\n")) != std::string::npos) {
        // A stream counts as ready once its first event is complete, not when the headers arrive,
        // so waitReady also covers the delivery of the initial data.
        if (first) {
          first = false;
          ++board.ready;
        }
        ++board.events;
        if (trackMarkers) {
          // The newest marker has the highest score; all markers since the last event arrive now.
          int newest = -1;
          // The search includes the opening quote, and the five characters skipped are that quote
          // and "mark", leaving the digits for atoi. When nothing is found, npos is larger than
          // end and stops the loop.
          for (std::size_t at = buf.find("\"mark"); at < end; at = buf.find("\"mark", at + 5)) {
            newest = std::max(newest, std::atoi(buf.c_str() + at + 5));
          }
          // The server may fold several writes into one event. If marker 4 was the last seen and 7
          // is now the newest, 5, 6 and 7 are all recorded with this time. An event without a
          // newer marker adds nothing, so a stream records a marker at most once.
          if (newest > lastMarker) {
            // Taken before the lock, so waiting for other streams to record does not count as
            // delivery time.
            const long long t = nowNs();
            std::lock_guard lock(board.mutex);
            for (int m = lastMarker + 1; m <= newest; ++m) board.received.emplace_back(m, t);
            lastMarker = newest;
          }
        }
        buf.erase(0, end + 2);
      }
      // Waits here as long as the stream is silent, so a reader does not notice the stop flag
      // until data arrives. closeStreams therefore stops the io_context as well.
      const std::size_t n = co_await s.async_read_some(net::buffer(chunk), use_awaitable);
      buf.append(chunk, n);
    }
  } catch (const std::exception&) {
    // Errors after the stop are part of closing down and do not count as failed streams.
    if (!board.stop.load()) ++board.failed;
  }
}

// Paced writers: `perSecond` writes a second; markers enter the top 25.
awaitable<void> pacedWriter(int port, int id, double perSecond, bool markers, Clock::time_point until,
                            StreamBoard& board, std::atomic<int>& markerCount, WriteStats& stats) {
  std::vector<double> mine;
  std::uint64_t ok = 0, bad = 0;
  try {
    tcp::socket s = co_await connectTo(port);
    net::steady_timer timer(co_await net::this_coro::executor);
    std::string buf;
    std::mt19937 rng(static_cast<unsigned>(1000 + id));
    // At 23.75 writes a second, the default for a plain writer, the step is about 42.1 ms.
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / perSecond));
    auto next = Clock::now();
    for (int i = 0; Clock::now() < until; ++i) {
      timer.expires_at(next);
      co_await timer.async_wait(use_awaitable);
      // Advances from the planned time, not from now, so the rate recovers after a delay. With a
      // step of 20 ms and an answer that took 50 ms, the writes due at 20 and 40 ms follow at
      // once, since a timer in the past fires immediately.
      next += step;
      int marker = -1;
      std::string req;
      if (markers) {
        marker = markerCount++;
        // The marker number indexes the board's vectors, so the writer must end before it goes
        // past their size.
        if (marker >= kMaxMarkers) break;
        // Plain scores stay below 1,000,000, so a marker ranks above all of them, and above every
        // earlier marker because its own number is added. It therefore enters the top 25 and
        // changes the query's result.
        req = putRequest("mark" + std::to_string(marker), 100000000LL + marker,
                         "bench-marker-token-" + std::to_string(marker));
      } else {
        req = putRequest("p" + std::to_string(id) + "_" + std::to_string(i % 500), rng() % 1000000,
                         "bench-paced-token-" + std::to_string(id));
      }
      const auto t0 = Clock::now();
      // Must be stored before the write: a stream may receive the event before this coroutine
      // resumes.
      if (marker >= 0) board.sent[static_cast<std::size_t>(marker)] = nowNs();
      co_await net::async_write(s, net::buffer(req), use_awaitable);
      const HttpAnswer a = co_await readAnswer(s, buf);
      if (marker >= 0) board.answered[static_cast<std::size_t>(marker)] = nowNs();
      mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      (a.status == 200 ? ok : bad)++;
    }
  } catch (const std::exception&) {
  }
  stats.add(mine, ok, bad);
}

// Runs `body` on a fresh io_context with `threads` threads until it finishes.
template <typename Body>
void runClient(int threads, Body body) {
  // body must queue its coroutines before run is called, since run returns as soon as there is no
  // work. The calling thread is one of the workers, so the loop starts at 1. After the joins the
  // coroutines are finished and their statistics can be read without a lock.
  net::io_context ioc(threads);
  body(ioc);
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back([&] { ioc.run(); });
  ioc.run();
  for (auto& t : pool) t.join();
}

// Queues the readers and returns; nothing connects until a thread runs ioc. They can be detached
// because streamReader handles its own exceptions and reports through the board.
void openStreams(net::io_context& ioc, int port, int count, StreamBoard& board, bool track) {
  for (int i = 0; i < count; ++i) net::co_spawn(ioc, streamReader(port, board, track), net::detached);
}

// Failed streams count towards the end of the wait, so refusals do not use up the whole timeout.
// Callers go on after a timeout too, and print the number of ready streams instead of the number
// requested.
bool waitReady(StreamBoard& board, int count, std::chrono::seconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (board.ready.load() + board.failed.load() < count && Clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  return board.ready.load() >= count;
}

// Closes all streams of a board from outside the client threads.
void closeStreams(StreamBoard& board, net::io_context& ioc) {
  // The flag is set first, so an error seen from now on is not counted as a failure. stop() makes
  // run() return with the readers still suspended; callers then join their threads, and the
  // sockets close when the io_context is destroyed.
  board.stop = true;
  ioc.stop();
}

// The zeros are also the result for a server that did not start, which then shows as a ratio of 0
// and a missed target.
struct ThroughputResult {
  double perSecond = 0, p50 = 0, p99 = 0, cpuMicrosPerWrite = 0;
  std::uint64_t refused = 0;
};

// Reads stats without its lock, so the writers must be finished. The rate counts accepted writes,
// while the percentiles cover every answered one. seconds is the measured duration, not the
// requested one.
ThroughputResult summarize(WriteStats& stats, double seconds) {
  ThroughputResult r;
  r.perSecond = static_cast<double>(stats.acked) / seconds;
  r.p50 = percentile(stats.ackMillis, 0.5);
  r.p99 = percentile(stats.ackMillis, 0.99);
  r.refused = stats.refused;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  int writers = 256, throughputStreams = 100, latencyStreams = 1000, latencyRate = 1000, capacityStreams = 10000;
  double seconds = 3;
  int rounds = 1;
  bool writesOnly = false;
  // --compare BINARY: another build of the server (say, the one before a
  // change), measured in turn with this one in the same run.
  std::vector<std::string> binaries = {PQ_LEADERBOARD_BINARY};
  // Options are read in pairs, so a flag needs a value too ("--writes-only 1"), and a last
  // argument without one is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--compare") {
      // Added after this build's own server, which therefore stays at index 0; the final targets
      // rely on that.
      binaries.emplace_back(argv[i + 1]);
      continue;
    }
    const int v = std::atoi(argv[i + 1]);
    if (a == "--rounds") rounds = std::max(1, v);
    if (a == "--writes-only") writesOnly = v != 0;
    if (a == "--writers") writers = v;
    if (a == "--streams") throughputStreams = v;
    if (a == "--latency-streams") latencyStreams = v;
    if (a == "--latency-rate") latencyRate = v;
    if (a == "--capacity-streams") capacityStreams = v;
    if (a == "--seconds") seconds = v;
  }
  // Writing to a closed connection or pipe then returns an error instead of ending the process.
  signal(SIGPIPE, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  // Raises the soft limit as far as allowed, because thousands of streams need one descriptor each
  // here and one in the server. Children inherit the limit, so this must come before any spawn.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);

  // Two CPUs for the servers, the rest for this load generator.
  const unsigned cpus = std::thread::hardware_concurrency();
  cpu_set_t serverCpus, clientCpus;
  CPU_ZERO(&serverCpus);
  CPU_ZERO(&clientCpus);
  const bool pinned = cpus >= 4;
  if (pinned) {
    CPU_SET(0, &serverCpus);
    CPU_SET(1, &serverCpus);
    for (unsigned c = 2; c < cpus; ++c) CPU_SET(c, &clientCpus);
    // Applies to the calling thread and is inherited by threads created later, so it must come
    // before the first of them. spawn gives the servers their own mask.
    sched_setaffinity(0, sizeof clientCpus, &clientCpus);
  }
  // Eight CPUs give six client threads and four give two; without pinning it is two.
  const int clientThreads = pinned ? std::min(6, static_cast<int>(cpus) - 2) : 2;

  const auto dir = std::filesystem::temp_directory_path() / ("pq-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::printf("Leaderboard server benchmark (loopback; servers %s; SQLite WAL, log flushed before each answer)\n",
              pinned ? "pinned to CPUs 0-1, load on the others" : "and load sharing all CPUs");
  {
    std::ifstream load("/proc/loadavg");
    std::string avg;
    load >> avg;
    std::printf("machine load average %s on %u CPUs (figures drop when other work shares the CPUs)\n", avg.c_str(),
                cpus);
  }

  // 1. Throughput with streams following the top 25, for each binary in
  // turn, each on a store of its own.
  const auto measureWrites = [&](const std::string& binary, int round) {
    // The address difference is the binary's index, so round 0 of the second binary uses
    // "writes-0-1". This works only for a reference to an element of binaries, not to a copy.
    const auto storeDir = dir / ("writes-" + std::to_string(round) + "-" + std::to_string(&binary - &binaries[0]));
    std::filesystem::create_directories(storeDir);
    const int port = freePort();
    Process server;
    spawn(server,
          {binary, "--listen", "127.0.0.1:" + std::to_string(port), "--store",
           "sqlite:" + (storeDir / "bench.db").string(), "--threads", "2", "--access-log", "off",
           "--writes-per-second-per-address", "0", "--writes-per-second-per-token", "0",
           "--max-streams-per-address", "20000"},
          pinned ? &serverCpus : nullptr, (storeDir / "server.log").string());
    ThroughputResult ours;
    if (!waitForPort(port, 10s)) {
      std::fprintf(stderr, "the leaderboard server %s did not start\n", binary.c_str());
      return ours;
    }
    StreamBoard board;
    // The streams have an io_context and thread of their own: runClient waits until its context
    // has no work left, and open streams would keep it waiting.
    net::io_context streamsIoc(1);
    openStreams(streamsIoc, port, throughputStreams, board, false);
    std::thread streamsThread([&] { streamsIoc.run(); });
    // Opening the streams is finished or given up before the counters and the clock are read, so
    // its cost stays out of the write figures.
    waitReady(board, throughputStreams, 20s);
    WriteStats stats;
    const double cpuBefore = cpuSeconds(server.pid);
    const double busyBefore = pinned ? busySeconds(serverCpus) : 0;
    const auto start = Clock::now();
    const auto deadline = start +
                          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // Blocks until the last writer has its answer, so stats is complete on the next line.
    runClient(clientThreads, [&](net::io_context& ioc) {
      for (int w = 0; w < writers; ++w) net::co_spawn(ioc, httpWriter(port, w, deadline, stats), net::detached);
    });
    ours = summarize(stats, std::chrono::duration<double>(Clock::now() - start).count());
    const double runSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double serverCpu = cpuSeconds(server.pid) - cpuBefore;
    // 1.5 CPU seconds for 60,000 writes is 25 microseconds a write. The max avoids a division by
    // zero when nothing was accepted.
    ours.cpuMicrosPerWrite = serverCpu * 1e6 / std::max<double>(1, static_cast<double>(stats.acked));
    // Other processes on the server's CPUs lower the figure: say how much.
    const double otherShare =
        pinned ? std::max(0.0, busySeconds(serverCpus) - busyBefore - serverCpu) / (2 * runSeconds) : 0;
    // Lets the events of the last writes arrive, so they are in the count printed below.
    std::this_thread::sleep_for(200ms);
    closeStreams(board, streamsIoc);
    streamsThread.join();
    std::printf("1. %d writers, %d streams on the top-25 query, %.0f s%s%s\n", writers, board.ready.load(),
                seconds, binaries.size() > 1 ? ", server " : "", binaries.size() > 1 ? binary.c_str() : "");
    std::printf("   pitchquiz-leaderboard PUT (durable)          %9.0f writes/s   answer p50 %6.2f ms  p99 %6.2f "
                "ms  "
                "%5.1f CPU-us a write%s\n",
                ours.perSecond, ours.p50, ours.p99, ours.cpuMicrosPerWrite,
                ours.refused ? "  (some refused!)" : "");
    std::printf("   stream events delivered during the run     %9lld\n", board.events.load());
    if (pinned) {
      // The full capacity is two CPUs for the length of the run: in 3 seconds, 6 CPU seconds, of
      // which 4.5 used by the server show as 75%.
      std::printf("   server CPUs 0-1: %.0f%% used by the server, %.0f%% by other processes%s\n",
                  100 * serverCpu / (2 * runSeconds), 100 * otherShare,
                  otherShare > 0.05 ? " (the figure above is low: rerun on a quieter machine)" : "");
    }
    // Must be read while the server is still running; it stops when this lambda returns. The store
    // and process are new, so the totals belong to this run alone.
    const double commits = serverMetric(port, "pitchquiz_commits_total");
    const double written = serverMetric(port, "pitchquiz_writes_total");
    const double commitSeconds = serverMetric(port, "pitchquiz_commit_seconds_total");
    const double storeSeconds = serverMetric(port, "pitchquiz_store_seconds_total");
    // 60,000 writes in 1,500 commits is 40 writes a commit: one flush then serves many answers.
    std::printf("   commits %.0f, %.1f writes a commit, %.2f ms a commit (%.2f ms of it in the store)\n", commits,
                written / commits, commitSeconds * 1000 / commits, storeSeconds * 1000 / commits);
    return ours;
  };
  // Redis baselines: the same writes as ZADD on the same CPUs, after each
  // round of the leaderboard server's.
  ThroughputResult ours;
  for (int round = 0; round < rounds; ++round) {
    std::vector<ThroughputResult> results;
    for (const auto& binary : binaries) results.push_back(measureWrites(binary, round));
    // Overwritten in each round, so the target at the end is judged by this build's last round.
    ours = results.front();
    for (const char* fsync : {"always", "everysec"}) {
      const std::string redis = "/usr/bin/redis-server";
      if (!std::filesystem::exists(redis)) {
        std::printf("   redis-server not installed: no baseline\n");
        break;
      }
      const int rport = freePort();
      // A fresh folder each round: a log left by the last round would be
      // loaded at start, and writes sent meanwhile are refused (-LOADING).
      const auto rdir = dir / (std::string("redis-") + fsync + "-" + std::to_string(round));
      std::filesystem::create_directories(rdir);
      // Stopped at the end of each pass, also after continue, so the two Redis settings do not
      // compete for the CPUs.
      Process r;
      // An empty --save turns off snapshots, leaving the append-only file and its fsync policy as
      // the disk work being compared.
      spawn(r,
            {redis, "--port", std::to_string(rport), "--bind", "127.0.0.1", "--save", "", "--appendonly", "yes",
             "--appendfsync", fsync, "--dir", rdir.string(), "--protected-mode", "yes"},
            pinned ? &serverCpus : nullptr, (rdir / "redis.log").string());
      if (!waitForPort(rport, 10s)) {
        std::printf("   redis-server did not start\n");
        continue;
      }
      WriteStats stats;
      const double cpuBefore = cpuSeconds(r.pid);
      const auto start = Clock::now();
      const auto deadline = start +
                            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
      runClient(clientThreads, [&](net::io_context& ioc) {
        for (int w = 0; w < writers; ++w)
          net::co_spawn(ioc, redisWriter(rport, w, deadline, stats), net::detached);
      });
      auto res = summarize(stats, std::chrono::duration<double>(Clock::now() - start).count());
      res.cpuMicrosPerWrite = (cpuSeconds(r.pid) - cpuBefore) * 1e6 /
                              std::max<double>(1, static_cast<double>(stats.acked));
      std::printf("   redis-server ZADD, appendfsync %-9s     %9.0f writes/s   answer p50 %6.2f ms  p99 %6.2f ms  "
                  "%5.1f CPU-us a write%s\n",
                  fsync, res.perSecond, res.p50, res.p99, res.cpuMicrosPerWrite,
                  res.refused ? "  (some refused!)" : "");
      // With "always", Redis flushes before it answers, as the leaderboard server does. With
      // "everysec" an answered write can still be lost, so no ratio is printed for it.
      if (std::string(fsync) == "always") {
        for (std::size_t b = 0; b < binaries.size(); ++b) {
          std::printf("   ratio leaderboard / redis (both durable)    %9.2f%s%s\n",
                      results[b].perSecond / res.perSecond, binaries.size() > 1 ? "  " : "",
                      binaries.size() > 1 ? binaries[b].c_str() : "");
        }
      }
    }
    std::printf("\n");
  }
  if (writesOnly) {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return 0;
  }

  // ---- the leaderboard server for the stream latency and memory ----
  const int port = freePort();
  Process server;
  // All streams come from one address and stay open together, so the per-address and connection
  // limits must exceed the 10,000 streams of the third part. This one server and its store serve
  // both remaining parts.
  spawn(server,
        {PQ_LEADERBOARD_BINARY, "--listen", "127.0.0.1:" + std::to_string(port), "--store",
         "sqlite:" + (dir / "bench.db").string(), "--threads", "2", "--access-log", "off",
         "--writes-per-second-per-address", "0", "--writes-per-second-per-token", "0", "--max-streams-per-address",
         "20000", "--max-connections", "20000", "--max-stream-backlog", "16777216"},
        pinned ? &serverCpus : nullptr, (dir / "server.log").string());
  if (!waitForPort(port, 10s)) {
    std::fprintf(stderr, "the leaderboard server did not start\n");
    return 1;
  }

  // 2. Latency from a write's answer to its event on every stream.
  double p50 = 0, p99 = 0;
  std::size_t samples = 0;
  {
    StreamBoard board;
    net::io_context streamsIoc(1);
    openStreams(streamsIoc, port, latencyStreams, board, true);
    std::vector<std::thread> streamThreads;
    // Several threads read the streams, so that a single busy one does not delay the receive times
    // and inflate the latency.
    for (int i = 0; i < clientThreads; ++i) streamThreads.emplace_back([&] { streamsIoc.run(); });
    waitReady(board, latencyStreams, 30s);
    WriteStats stats;
    std::atomic<int> markerCount{0};
    const double markerRate = 50;
    const int plainWriters = 40;  // each waits for its answer: many, so the rate holds
    // With the defaults, (1000 - 50) / 40 = 23.75 writes a second for each plain writer.
    const double plainRate = (latencyRate - markerRate) / plainWriters;
    const double latencySeconds = 5;
    const auto until = Clock::now() +
                       std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(latencySeconds));
    runClient(2, [&](net::io_context& ioc) {
      // Writer 0 sends the markers and the others start at 1. A single marker writer waits for one
      // answer before the next marker, so markers reach the server in rising order, which
      // streamReader's catch-up relies on.
      net::co_spawn(ioc, pacedWriter(port, 0, markerRate, true, until, board, markerCount, stats), net::detached);
      for (int w = 1; w <= plainWriters; ++w) {
        net::co_spawn(ioc, pacedWriter(port, w, plainRate, false, until, board, markerCount, stats),
                      net::detached);
      }
    });
    std::this_thread::sleep_for(500ms);  // let the last events arrive
    closeStreams(board, streamsIoc);
    // After the joins no reader is running, so received can be read without the mutex.
    for (auto& t : streamThreads) t.join();
    std::vector<double> latencies, fromSend;
    for (const auto& [marker, t] : board.received) {
      const long long answeredAt = board.answered[static_cast<std::size_t>(marker)].load();
      // No answer time was recorded for this marker, for example because the connection broke
      // first, so there is nothing to measure from.
      if (answeredAt == 0) continue;
      // An event may overtake the answer to its write: that counts as 0.
      latencies.push_back(std::max(0.0, static_cast<double>(t - answeredAt) / 1e6));
      // Cannot be negative, because the send time is stored before the request leaves. This figure
      // includes the server's commit; the one above it starts after the answer.
      fromSend.push_back(static_cast<double>(t - board.sent[static_cast<std::size_t>(marker)].load()) / 1e6);
    }
    // One sample per marker and stream: 5 s at 50 markers a second on 1,000 streams gives about
    // 250,000.
    samples = latencies.size();
    p50 = percentile(latencies, 0.5);
    p99 = percentile(latencies, 0.99);
    std::printf("\n2. %d streams on the top-25 query, %.0f writes/s for %.0f s (%d markers entering the top 25)\n",
                board.ready.load(), static_cast<double>(stats.acked) / latencySeconds, latencySeconds,
                markerCount.load());
    std::printf("   answer -> event on each stream              p50 %6.2f ms  p99 %6.2f ms  (%zu samples, %d "
                "streams failed)\n",
                p50, p99, samples, board.failed.load());
    std::printf("   write sent -> event on each stream          p50 %6.2f ms  p99 %6.2f ms\n",
                percentile(fromSend, 0.5), percentile(fromSend, 0.99));
  }

  // 3. Open streams and resident memory.
  double rss = 0;
  int held = 0;
  {
    StreamBoard board;
    net::io_context streamsIoc(1);
    // The server has already done the latency part, so its memory before the new streams is
    // subtracted to get the cost of a stream. Growing from 60 to 260 MB for 10,000 streams gives
    // 20.5 KB each.
    const double before = residentMegabytes(server.pid);
    openStreams(streamsIoc, port, capacityStreams, board, false);
    std::thread streamsThread([&] { streamsIoc.run(); });
    waitReady(board, capacityStreams, 60s);
    std::this_thread::sleep_for(300ms);
    held = board.ready.load();
    // Must be read before closeStreams, while the streams are still open.
    rss = residentMegabytes(server.pid);
    closeStreams(board, streamsIoc);
    streamsThread.join();
    std::printf("\n3. %d streams open at once: server RSS %.1f MB (%.1f MB before, %.1f KB a stream)\n", held, rss,
                before, (rss - before) * 1024.0 / std::max(1, held));
  }
  // Stopped explicitly so that the server has exited before its store is deleted below; the
  // destructor would run only after that.
  server.stop();

  // The memory target also requires that 10,000 streams were really held, and the latency target
  // that there were samples, since an empty set has a p99 of 0.
  std::printf("\nTargets (2-core size): >= 20000 durable writes/s: %s; 10000 streams < 300 MB: %s; "
              "p99 < 50 ms at 1000 streams and 1000 writes/s: %s\n",
              ours.perSecond >= 20000 ? "met" : "NOT met", held >= 10000 && rss < 300 ? "met" : "NOT met",
              samples > 0 && p99 < 50 ? "met" : "NOT met");
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return 0;
}
