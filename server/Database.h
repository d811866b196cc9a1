// The write path. Requests queue up while a batch commits; the commit thread
// then checks each against the rules and the owners, applies it to its own
// working tree, writes the whole batch to the store in one transaction and,
// once that is durable, publishes it to the live tree and answers every
// request (group commit). Reads never see a change that is not durable.
// With an SQLite store the work is a pipeline of three threads: the commit
// thread checks batch N+2 while the write thread writes batch N+1 to the
// store and the sync thread flushes batch N's log and answers it.
#pragma once

#include "server/Change.h"
#include "server/LiveTree.h"
#include "server/LocationIndex.h"
#include "server/Rules.h"
#include "server/Store.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace pq::server {

struct Metrics;

class Database {
 public:
  using Done = std::function<void(const WriteOutcome&)>;

  Database(std::unique_ptr<Store> store, std::shared_ptr<const Rules> rules, Metrics& metrics);
  ~Database();

  // Loads the store and starts the commit thread.
  void start();
  // Answers every queued write, then stops the commit thread and closes the store.
  void stop();

  void submit(WriteRequest request, Done done);
  std::size_t queued() const;
  bool healthy() const { return healthy_.load(); }

  std::shared_ptr<const Rules> rules() const;
  void setRules(std::shared_ptr<const Rules> rules);

  LiveTree& live() { return live_; }

 private:
  struct Pending {
    WriteRequest request;
    Done done;
  };

  // A batch written to the store, waiting to be made durable and answered.
  struct Committed {
    std::vector<Change> changes;
    std::vector<Done> answers;
    std::chrono::steady_clock::time_point started;
    std::chrono::steady_clock::duration storeTime{};
  };

  // A batch checked and staged, waiting for the write thread.
  struct Staged {
    Committed committed;
    std::unique_ptr<Store::StagedBatch> rows;
  };

  void run();
  void writeLoop();
  void writeStaged(std::vector<Staged>& staged);
  void waitWritten();
  void syncLoop();
  void waitSynced();
  void finish(std::vector<Committed>& committed);
  void commitBatch(std::vector<Pending>& batch);
  void handOver(Committed committed);
  void catchUp(std::vector<Change> remote);
  // Moves the request's path and values into `change` when it passes.
  WriteOutcome check(WriteRequest& request, const Rules& rules, Change& change);
  // Writes an accepted change to the store and to the working tree, finding
  // each of its locations there once.
  void applyWorking(const Change& change);
  void applyOwners(std::unordered_map<std::string, std::string>& owners, const Change& change) const;
  void resetWorking();

  std::unique_ptr<Store> store_;
  Metrics& metrics_;
  LiveTree live_;

  mutable std::mutex rulesMutex_;
  std::shared_ptr<const Rules> rules_;

  // Whether the caller is the commit thread (asserted where its state is used).
  bool onCommitThread() const { return std::this_thread::get_id() == commitThread_.load(); }

  // Commit thread only, asserted in debug builds (the sync thread, which
  // answers batches once durable, touches none of these).
  Json working_;
  LocationIndex workingIndex_{working_};
  std::vector<Keys> locations_;  // applyWorking's, kept for their capacity
  std::vector<const Json*> beforeNodes_;
  std::unordered_map<std::string, std::string> owners_;  // with the working tree
  // As of the last batch the store accepted: what a failed batch falls back
  // to, with the live tree (every batch accepted before it is durable and
  // published by then, or the store is broken and refuses every write).
  // (Written by the write thread when there is one: the commit thread reads
  // it only once that thread is idle with nothing queued.)
  std::unordered_map<std::string, std::string> ownersCommitted_;
  std::atomic<std::thread::id> commitThread_{};

  mutable std::mutex queueMutex_;
  std::condition_variable wake_;
  std::vector<Pending> queue_;
  bool remoteWaiting_ = false;
  std::size_t lastBatch_ = 0;
  enum class CommitWaits { No, ForWork, ForBatch };
  CommitWaits commitWaits_ = CommitWaits::No;
  bool stopping_ = false;
  std::atomic<bool> healthy_{true};
  std::atomic<bool> broken_{false};  // a sync failed: durability of later writes is unknown
  std::thread thread_;

  // The write thread (stores that stage their writes). A failed write leaves
  // the commit thread's working tree ahead of the store: every batch staged
  // on it is refused until the commit thread has started again from the live
  // tree (writeFailed_ set until then).
  std::mutex writeMutex_;
  std::condition_variable writeWake_, writeIdle_;
  std::vector<Staged> writeQueue_;
  bool writing_ = false;
  bool writeStop_ = false;
  std::atomic<bool> writeFailed_{false};
  std::thread writer_;

  std::mutex syncMutex_;
  std::condition_variable syncWake_, syncIdle_;
  std::vector<Committed> syncQueue_;
  bool syncing_ = false;
  bool syncStop_ = false;
  std::thread syncer_;
};

}  // namespace pq::server
