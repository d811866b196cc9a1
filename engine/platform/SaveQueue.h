// Whole-file saves written on a thread of their own, so that a frame never
// waits for a disk flush. Each save is a snapshot (the file's whole new bytes);
// a save of a file that is still queued replaces the queued one in its place, so
// the newest snapshot is always the one written last and a burst of saves costs
// one write. Files are written in the order they were first queued: a store
// saved before another (the profile, then the mark that says it holds the
// starting coins) still reaches the disk first.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class SaveQueue {
 public:
  struct Save {
    std::string what;  // the store's name, for the report ("the profile")
    std::filesystem::path file;
    std::string bytes;
  };
  // Writes one save whole or throws (the real one: writeFileAtomically, durable).
  using Write = std::function<void(const Save&)>;
  // How a written save went, told on the writer's thread before flush() returns:
  // `error` null when it worked.
  using Report = std::function<void(const Save&, const std::exception* error)>;

  SaveQueue(Write write, Report report);
  // Writes what is still queued, then stops the thread.
  ~SaveQueue();
  SaveQueue(const SaveQueue&) = delete;
  SaveQueue& operator=(const SaveQueue&) = delete;

  // Queues a snapshot and returns at once; the thread starts with the first one.
  void put(Save save);
  // Returns once every save queued before the call is written and reported.
  void flush();
  // True while a save of `file` is queued or being written: the file is older
  // than what its store holds.
  bool pending(const std::filesystem::path& file) const;

  // A forked child has no writer thread: these keep the queue usable there
  // (pthread_atfork's first and last steps). Before the fork everything queued
  // is written, so that parent and child never write one file (and its one
  // temporary file) at once; the child then starts with a queue of its own.
  void beforeFork();
  void afterForkInChild();

 private:
  struct State {
    mutable std::mutex mutex;
    std::condition_variable wake;  // the writer: a save was queued, or stop
    std::condition_variable idle;  // flush(): the queue emptied
    std::deque<Save> queued;
    std::filesystem::path writing;  // the file being written; empty when none
    bool stopping = false;
    std::unique_ptr<std::thread> thread;
  };
  void run(State& state);

  Write write_;
  Report report_;
  std::unique_ptr<State> state_;
};

}  // namespace engine
