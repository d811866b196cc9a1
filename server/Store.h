// Durable storage of the tree. The tree is kept as one row per scalar leaf
// (path, JSON text) plus the owner hashes of entries; a batch of changes is one
// transaction. A store shared by several server processes also hands back the
// changes the others committed, in commit order.
#pragma once

#include "server/Change.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace pq::server {

// Finds a location of the tree being committed (nullptr when absent).
using FindNode = std::function<const Json*(const Keys&)>;

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Store {
 public:
  struct Snapshot {
    Json tree;
    std::unordered_map<std::string, std::string> owners;  // entry -> token hash
  };

  virtual ~Store() = default;
  virtual Snapshot load() = 0;
  // Opens a write transaction; returns changes committed elsewhere since the
  // last batch, to be applied before this batch's own.
  virtual std::vector<Change> begin() = 0;
  // `before[i]` is the value at the location of `change.sets[i]` just before
  // this change (the batch's earlier changes applied; nullptr when absent).
  virtual void writeAt(const Change& change, std::span<const Json* const> before) = 0;
  // The same, with `before` the whole tree just before this change.
  void write(const Change& change, const Json& before);
  // Makes the batch durable; throws StoreError (then call rollback()).
  // `tree` is the working tree with the whole batch applied.
  virtual void commit(const Json& tree) = 0;
  virtual void rollback() noexcept = 0;
  // A store whose commit() only orders the batch and whose sync() then makes
  // everything committed so far durable; the next batch's work overlaps the
  // sync, and one sync covers every batch committed before it began.
  virtual bool syncsLater() const { return false; }
  virtual void sync() {}
  // A store that splits commit() in two: stage() takes from the tree what the
  // batch writes (on the commit thread, which then goes on to check the next
  // batch), and commitStaged() writes staged batches, in order, as one
  // transaction (on a thread of its own; throws StoreError, then rollback()).
  struct StagedBatch {
    virtual ~StagedBatch() = default;
  };
  virtual bool stagesWrites() const { return false; }
  virtual std::unique_ptr<StagedBatch> stage(const FindNode& tree) {
    (void)tree;
    return nullptr;
  }
  virtual void commitStaged(const std::vector<StagedBatch*>& batches) { (void)batches; }
  // Changes committed elsewhere, outside a batch (after a wake-up).
  virtual std::vector<Change> poll() { return {}; }
  // Called (from any thread) when another process has committed.
  virtual void setWakeup(std::function<void()> wake) { (void)wake; }
  virtual void close() noexcept {}
};

// The rows that bring a store up to `tree` after a batch touched `roots`:
// exact leaf rows to delete (scalars that were ancestors), subtrees to delete,
// and the leaf rows now under each root.
struct LeafRows {
  std::vector<std::string> deleteExact;
  std::vector<std::string> deleteSubtree;  // "" is the whole tree
  std::vector<std::pair<std::string, std::string>> insert;
};
// A touched location, and whether rows below it may have to go (some earlier
// leaf there is no longer a leaf); otherwise its rows are only overwritten.
struct TouchedRoot {
  Keys keys;
  bool clears = true;
  // The value there when the batch began, when known (and clears is false):
  // leaves it already holds with the same value keep their rows, so an entry
  // whose score alone changed rewrites one row, not all of them.
  std::optional<Json> before;
};
LeafRows leafRowsFor(std::vector<TouchedRoot> roots, const FindNode& tree);
// Whether every leaf path of `before` is still a leaf path of `after`.
bool leavesKept(const Json* before, const Json* after);

// Rebuilds a tree from leaf rows.
void addLeaf(Json& tree, const std::string& path, const std::string& valueText);

// "sqlite:PATH" or "postgres:CONNINFO".
std::unique_ptr<Store> openStore(const std::string& location);

}  // namespace pq::server
