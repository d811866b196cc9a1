// The write path with group commit (see Database.h).
#include "server/Database.h"

#include "server/AnswerGroup.h"
#include "server/Log.h"
#include "server/Metrics.h"
#include "server/TokenHash.h"
#include "services/dbpath/DbPath.h"

#include <cassert>
#include <chrono>
#include <map>

namespace pq::server {

Database::Database(std::unique_ptr<Store> store, std::shared_ptr<const Rules> rules, Metrics& metrics)
    : store_(std::move(store)), metrics_(metrics), rules_(std::move(rules)) {}

Database::~Database() { stop(); }

void Database::start() {
  Store::Snapshot snapshot = store_->load();
  working_ = snapshot.tree;
  workingIndex_.forget();
  owners_ = snapshot.owners;
  ownersCommitted_ = std::move(snapshot.owners);
  live_.reset(std::move(snapshot.tree));
  store_->setWakeup([this] {
    std::lock_guard lock(queueMutex_);
    remoteWaiting_ = true;
    wake_.notify_one();
  });
  thread_ = std::thread([this] { run(); });
  if (store_->stagesWrites()) writer_ = std::thread([this] { writeLoop(); });
  if (store_->syncsLater()) syncer_ = std::thread([this] { syncLoop(); });
}

void Database::writeLoop() {
  for (;;) {
    std::vector<Staged> staged;
    {
      std::unique_lock lock(writeMutex_);
      writeWake_.wait(lock, [this] { return !writeQueue_.empty() || writeStop_; });
      if (writeQueue_.empty()) return;
      staged.swap(writeQueue_);
      writing_ = true;
    }
    writeStaged(staged);
    std::lock_guard lock(writeMutex_);
    writing_ = false;
    writeIdle_.notify_all();
  }
}

// Every batch queued meanwhile goes into one transaction: while a write runs,
// the commit thread checks the next batches, and they share the next write.
void Database::writeStaged(std::vector<Staged>& staged) {
  const auto refuse = [&staged] {
    AnswerGroup group;
    for (auto& s : staged) {
      for (auto& done : s.committed.answers) done(WriteOutcome{503, "the store could not save the write"});
    }
  };
  if (writeFailed_ || broken_) {
    refuse();
    return;
  }
  std::vector<Store::StagedBatch*> rows;
  rows.reserve(staged.size());
  for (auto& s : staged) rows.push_back(s.rows.get());
  const auto storeStarted = std::chrono::steady_clock::now();
  try {
    store_->commitStaged(rows);
  } catch (const std::exception& e) {
    store_->rollback();
    healthy_ = false;
    writeFailed_ = true;
    std::size_t writes = 0;
    for (const auto& s : staged) writes += s.committed.answers.size();
    logLine(std::string("store: batch of ") + std::to_string(writes) + " writes failed: " + e.what());
    refuse();
    return;
  }
  const auto storeTime = (std::chrono::steady_clock::now() - storeStarted) / static_cast<int>(staged.size());
  if (!broken_) healthy_ = true;
  std::lock_guard lock(syncMutex_);
  for (auto& s : staged) {
    for (const auto& change : s.committed.changes) applyOwners(ownersCommitted_, change);
    s.committed.storeTime += storeTime;
    syncQueue_.push_back(std::move(s.committed));
  }
  syncWake_.notify_one();
}

void Database::waitWritten() {
  std::unique_lock lock(writeMutex_);
  writeIdle_.wait(lock, [this] { return writeQueue_.empty() && !writing_; });
}

void Database::syncLoop() {
  for (;;) {
    std::vector<Committed> committed;
    {
      std::unique_lock lock(syncMutex_);
      syncWake_.wait(lock, [this] { return !syncQueue_.empty() || syncStop_; });
      if (syncQueue_.empty()) return;
      committed.swap(syncQueue_);
      syncing_ = true;
    }
    bool synced = false;
    try {
      store_->sync();
      synced = true;
    } catch (const std::exception& e) {
      // After a failed flush nothing written since is known to be durable:
      // refuse every write from now on rather than answer one wrongly.
      broken_ = true;
      healthy_ = false;
      logLine(std::string("store: ") + e.what() + "; refusing writes until restarted");
    }
    {
      AnswerGroup group;  // the network threads take the batches' answers in one go each
      if (synced) {
        finish(committed);
      } else {
        for (auto& c : committed) {
          for (auto& done : c.answers) done(WriteOutcome{503, "the store could not save the write"});
        }
      }
    }
    std::lock_guard lock(syncMutex_);
    syncing_ = false;
    syncIdle_.notify_all();
  }
}

void Database::waitSynced() {
  std::unique_lock lock(syncMutex_);
  syncIdle_.wait(lock, [this] { return syncQueue_.empty() && !syncing_; });
}

void Database::finish(std::vector<Committed>& committed) {
  for (auto& c : committed) {
    live_.publish(std::move(c.changes));
    metrics_.recordBatch(c.answers.size(), std::chrono::steady_clock::now() - c.started, c.storeTime);
    for (auto& done : c.answers) done(WriteOutcome{});
  }
}

void Database::stop() {
  {
    std::lock_guard lock(queueMutex_);
    stopping_ = true;
    wake_.notify_one();
  }
  if (thread_.joinable()) thread_.join();
  {
    std::lock_guard lock(writeMutex_);
    writeStop_ = true;
    writeWake_.notify_all();
  }
  if (writer_.joinable()) writer_.join();
  {
    std::lock_guard lock(syncMutex_);
    syncStop_ = true;
    syncWake_.notify_all();
  }
  if (syncer_.joinable()) syncer_.join();
  store_->setWakeup({});
  store_->close();
}

void Database::submit(WriteRequest request, Done done) {
  std::lock_guard lock(queueMutex_);
  if (stopping_) {
    done(WriteOutcome{503, "the server is shutting down"});
    return;
  }
  queue_.push_back({std::move(request), std::move(done)});
  // Wake the commit thread only when it waits for this: while it commits, or
  // gathers a batch that is not full yet, a wake-up per write costs a context
  // switch each and changes nothing.
  if (commitWaits_ == CommitWaits::ForWork ||
      (commitWaits_ == CommitWaits::ForBatch && queue_.size() >= lastBatch_)) {
    wake_.notify_one();
  }
}

std::size_t Database::queued() const {
  std::lock_guard lock(queueMutex_);
  return queue_.size();
}

std::shared_ptr<const Rules> Database::rules() const {
  std::lock_guard lock(rulesMutex_);
  return rules_;
}

void Database::setRules(std::shared_ptr<const Rules> rules) {
  {
    std::lock_guard lock(rulesMutex_);
    rules_ = rules;
  }
  live_.recheck(*rules);
}

void Database::run() {
  commitThread_ = std::this_thread::get_id();
  for (;;) {
    std::vector<Pending> batch;
    bool remote = false;
    {
      std::unique_lock lock(queueMutex_);
      commitWaits_ = CommitWaits::ForWork;
      wake_.wait(lock, [this] { return !queue_.empty() || remoteWaiting_ || stopping_; });
      if (queue_.empty() && !remoteWaiting_) return;  // stopping with nothing left
      // Under load, the writers answered by the last commit send their next
      // writes a moment later: wait briefly for them so that they share this
      // commit instead of trickling into two.
      if (!queue_.empty() && queue_.size() < lastBatch_ && !stopping_) {
        commitWaits_ = CommitWaits::ForBatch;
        wake_.wait_for(lock, std::chrono::microseconds(500),
                       [this] { return queue_.size() >= lastBatch_ || stopping_; });
      }
      commitWaits_ = CommitWaits::No;
      lastBatch_ = queue_.size();
      batch.swap(queue_);
      remote = std::exchange(remoteWaiting_, false);
    }
    if (!batch.empty()) {
      commitBatch(batch);
    } else if (remote) {
      try {
        catchUp(store_->poll());
        healthy_ = true;
      } catch (const std::exception& e) {
        healthy_ = false;
        logLine(std::string("store: ") + e.what());
      }
    }
  }
}

void Database::catchUp(std::vector<Change> remote) {
  assert(onCommitThread());
  if (remote.empty()) return;
  for (const auto& change : remote) {
    workingIndex_.apply(change);
    applyOwners(owners_, change);
    applyOwners(ownersCommitted_, change);
  }
  live_.publish(std::move(remote));
}

void Database::applyOwners(std::unordered_map<std::string, std::string>& owners, const Change& change) const {
  for (const auto& owner : change.owners) {
    if (owner.hash) {
      owners[owner.entry] = *owner.hash;
    } else {
      owners.erase(owner.entry);
    }
  }
}

void Database::resetWorking() {
  assert(onCommitThread());
  working_ = live_.copy();
  workingIndex_.forget();
  owners_ = ownersCommitted_;
}

WriteOutcome Database::check(WriteRequest& request, const Rules& rules, Change& change) {
  assert(onCommitThread());
  change.owners.clear();
  if (request.seed) {
    // Checked here, in the commit, so a node written meanwhile (by another
    // process sharing the store) is never overwritten.
    if (workingIndex_.find(request.path) != nullptr) return {kSeedSkipped, "the location already has data"};
    for (auto& entry : request.seedEntries) change.owners.push_back({std::move(entry), std::string(kServerOwner)});
    change.kind = request.kind;
    change.path = std::move(request.path);
    change.sets = std::move(request.sets);
    return {};
  }
  struct Edit {
    WriteTarget target;
    Json value;  // the entry's value after this request (only when the rule needs it)
  };
  std::map<std::string, Edit> edits;
  for (const auto& set : request.sets) {
    Keys keys = request.path;
    keys.insert(keys.end(), set.relative.begin(), set.relative.end());
    auto target = rules.writeTarget(keys);
    if (!target) return {401, "Permission denied"};
    const std::string entry = dbpath::joinPath(target->entry);
    auto it = edits.find(entry);
    const bool needsValue = target->rule->owned || target->rule->shape.has_value();
    if (it == edits.end()) {
      Json current;
      // A set of the whole entry replaces what was there: no copy needed.
      if (needsValue && keys.size() > target->entry.size()) {
        if (const Json* node = workingIndex_.find(target->entry)) current = *node;
      }
      it = edits.emplace(entry, Edit{std::move(*target), std::move(current)}).first;
    }
    if (needsValue) {
      Keys below(keys.begin() + static_cast<std::ptrdiff_t>(it->second.target.entry.size()), keys.end());
      setAt(it->second.value, below, set.value);
    }
  }
  for (const auto& [entry, edit] : edits) {
    if (!edit.value.is_null()) {
      if (auto problem = Rules::shapeProblem(edit.target, edit.value); !problem.empty()) {
        return {400, "value at /" + entry + " does not match the rules: " + problem};
      }
    }
    if (!edit.target.rule->owned) {
      // Seeded entries stay the server's even under rules without owners.
      if (!owners_.empty()) {
        const auto owner = owners_.find(entry);
        if (owner != owners_.end() && owner->second == kServerOwner) return {401, "Permission denied"};
      }
      continue;
    }
    if (!request.tokenHash) return {401, "Permission denied"};
    const auto owner = owners_.find(entry);
    if (owner != owners_.end() && !sameHash(owner->second, *request.tokenHash)) {
      return {401, "Permission denied"};
    }
    if (edit.value.is_null()) {
      if (owner != owners_.end()) change.owners.push_back({entry, std::nullopt});
    } else if (owner == owners_.end()) {
      change.owners.push_back({entry, *request.tokenHash});
    }
  }
  // Accepted: the request is not needed any more, so its values move.
  change.kind = request.kind;
  change.path = std::move(request.path);
  change.sets = std::move(request.sets);
  return {};
}

void Database::commitBatch(std::vector<Pending>& batch) {
  assert(onCommitThread());
  AnswerGroup group;  // refused writes are answered together, at the end of the batch's checks
  const auto started = std::chrono::steady_clock::now();
  if (broken_) {
    for (auto& pending : batch) pending.done(WriteOutcome{503, "the store could not save the write"});
    return;
  }
  const bool staging = store_->stagesWrites();
  if (staging && writeFailed_) {
    // A write failed: the batches staged after it were refused, and the
    // working tree holds them. Start again from what is durable.
    waitWritten();
    waitSynced();
    resetWorking();
    writeFailed_ = false;
  }
  const auto rules = this->rules();
  Committed committed;
  committed.started = started;
  std::unique_ptr<Store::StagedBatch> rows;
  try {
    std::vector<Change> remote = store_->begin();
    for (auto& change : remote) {
      workingIndex_.apply(change);
      applyOwners(owners_, change);
    }
    committed.changes = std::move(remote);
    committed.changes.reserve(committed.changes.size() + batch.size());
    committed.answers.reserve(batch.size());
    for (auto& pending : batch) {
      Change change;
      WriteOutcome outcome = check(pending.request, *rules, change);
      if (outcome.status != 200) {
        pending.done(outcome);
        pending.done = nullptr;
        continue;
      }
      applyWorking(change);
      applyOwners(owners_, change);
      committed.changes.push_back(std::move(change));
      committed.answers.push_back(std::move(pending.done));
      pending.done = nullptr;
    }
    if (staging) {
      rows = store_->stage([this](const Keys& keys) { return workingIndex_.find(keys); });
    } else {
      const auto storeStarted = std::chrono::steady_clock::now();
      store_->commit(working_);
      committed.storeTime = std::chrono::steady_clock::now() - storeStarted;
    }
  } catch (const std::exception& e) {
    if (!staging) store_->rollback();  // staging touches no transaction: the write thread's is its own
    healthy_ = false;
    logLine(std::string("store: batch of ") + std::to_string(batch.size()) + " writes failed: " + e.what());
    if (staging) waitWritten();
    waitSynced();  // the live tree must hold every earlier batch before we copy it
    resetWorking();
    writeFailed_ = false;
    for (auto& pending : batch) {
      if (pending.done) pending.done(WriteOutcome{503, "the store could not save the write"});
    }
    for (auto& done : committed.answers) done(WriteOutcome{503, "the store could not save the write"});
    return;
  }
  if (staging) {
    if (committed.changes.empty()) return;  // every write refused: nothing to write
    std::lock_guard lock(writeMutex_);
    writeQueue_.push_back({std::move(committed), std::move(rows)});
    writeWake_.notify_one();
    return;
  }
  if (!broken_) healthy_ = true;
  handOver(std::move(committed));
}

void Database::applyWorking(const Change& change) {
  locations_.resize(change.sets.size());
  beforeNodes_.clear();
  for (std::size_t i = 0; i < change.sets.size(); ++i) {
    Keys& keys = locations_[i];
    keys.assign(change.path.begin(), change.path.end());
    keys.insert(keys.end(), change.sets[i].relative.begin(), change.sets[i].relative.end());
    beforeNodes_.push_back(workingIndex_.find(keys));
  }
  store_->writeAt(change, beforeNodes_);
  for (std::size_t i = 0; i < change.sets.size(); ++i) workingIndex_.set(locations_[i], change.sets[i].value);
}

// Accepted by the store: here, on this thread, rather than once durable on
// the sync thread. Should the flush fail, the store is broken and no later
// write is checked against these owners.
void Database::handOver(Committed committed) {
  for (const auto& change : committed.changes) applyOwners(ownersCommitted_, change);
  if (store_->syncsLater()) {
    std::lock_guard lock(syncMutex_);
    syncQueue_.push_back(std::move(committed));
    syncWake_.notify_one();
    return;
  }
  std::vector<Committed> one;
  one.push_back(std::move(committed));
  AnswerGroup group;
  finish(one);
}

}  // namespace pq::server
