// The database on the leaderboard server: REST requests and event streams
// over libcurl (opened at the first remote board: CurlLibrary.h), all on one worker thread. A subscription is one stream; a
// broken stream reconnects with a doubling back-off, and its snapshots are
// rebuilt from the cached location and ordered by the query itself (members
// of a JSON object are unordered on the wire). A subscription that has shown
// nothing yet reports a load error when its connection fails or when nothing
// arrives within the load time-out; once it has shown a snapshot, breaks are
// mended quietly. Writes carry the install's secret as `auth`; no URL with it
// is ever logged. What a server may send is bounded (StreamLimits); closing
// never waits on the network for longer than `closeWait`.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "services/cloud/Backend.h"
#include "services/cloud/Database.h"

namespace cloud {

struct CurlLibrary;

class RemoteBackend : public Backend {
 public:
  // Over the process's libcurl, opened now if it is not yet.
  explicit RemoteBackend(RemoteOptions options);
  // Over `http`; null: none could be loaded (`unavailable` says why), and every
  // subscription and request fails at once with that reason, on the caller's thread.
  RemoteBackend(RemoteOptions options, const CurlLibrary* http, std::string unavailable);
  ~RemoteBackend() override;
  RemoteBackend(const RemoteBackend&) = delete;
  RemoteBackend& operator=(const RemoteBackend&) = delete;

  std::uint64_t subscribe(const QuerySpec& querySpec, ValueSink sink) override;
  void unsubscribe(std::uint64_t id) override;
  void set(const std::vector<std::string>& path, Json value, WriteDone done) override;
  void setText(const std::vector<std::string>& path, Json value, std::string text, WriteDone done) override;
  void get(const std::vector<std::string>& path, ReadDone done) override;
  bool connected() const override;

  // The URL of a location and query ("/zan21.json?orderBy=%22score%22&limitToLast=25" after the base).
  static std::string locationUrl(const std::string& base, const QuerySpec& querySpec);

 private:
  struct Stream;
  struct Request;
  // What the worker thread uses: shared with it, so that a worker left behind
  // at close (stuck in the network) never touches a destroyed backend.
  struct Shared;
  friend struct RemoteBackendPage;  // the browser's callbacks (RemoteBackendWeb.cpp)
  static void run(const std::shared_ptr<Shared>& shared);
  void post(std::unique_ptr<Request> request);

  // The worker over `http`, or none (see the constructor).
  void start(const CurlLibrary* http, std::string unavailable);

  RemoteOptions options_;
  std::shared_ptr<Shared> shared_;
  std::thread worker_;       // none without an HTTP client
  std::string unavailable_;  // why there is none
};

}  // namespace cloud
