// The database on the leaderboard server: REST requests and event streams
// over libcurl, all on one worker thread. A subscription is one stream; a
// broken stream reconnects with a doubling back-off, and its snapshots are
// rebuilt from the cached location and ordered by the query itself (members
// of a JSON object are unordered on the wire). A subscription that has shown
// nothing yet reports a load error when its connection fails or when nothing
// arrives within the load time-out; once it has shown a snapshot, breaks are
// mended quietly. Writes carry the install's secret as `auth`; no URL with it
// is ever logged.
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

class RemoteBackend : public Backend {
 public:
  explicit RemoteBackend(RemoteOptions options);
  ~RemoteBackend() override;
  RemoteBackend(const RemoteBackend&) = delete;
  RemoteBackend& operator=(const RemoteBackend&) = delete;

  std::uint64_t subscribe(const QuerySpec& querySpec, ValueSink sink) override;
  void unsubscribe(std::uint64_t id) override;
  void set(const std::vector<std::string>& path, Json value, WriteDone done) override;
  void setText(const std::vector<std::string>& path, Json value, std::string text, WriteDone done) override;
  void get(const std::vector<std::string>& path, ReadDone done) override;

  // The URL of a location and query ("/zan21.json?orderBy=%22score%22&limitToLast=25" after the base).
  static std::string locationUrl(const std::string& base, const QuerySpec& querySpec);

 private:
  struct Stream;
  struct Request;
  void run();
  void wake();

  RemoteOptions options_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Stream>> added_;
  std::vector<std::uint64_t> removed_;
  std::deque<std::unique_ptr<Request>> requests_;
  std::uint64_t nextId_ = 1;
  bool quit_ = false;
  void* multi_ = nullptr;  // CURLM*
  std::thread worker_;
};

}  // namespace cloud
