// A few threads kept for work that is cut into parts (the player database read),
// so that a menu start does not pay for starting threads.
//
// Idle policy: a worker with no part to do sleeps on a condition variable at
// once, so a pool nobody uses costs no processor time. Only while a caller holds
// a Burst (several runs a few hundred microseconds apart) do workers that run out
// of parts watch for the next run, and then for kWatchTime at most before they
// sleep anyway: being woken from sleep takes tens of microseconds, more than a
// run's share on a loaded machine.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  // `threads` counts the calling thread: a pool of 1 has no worker and runs
  // everything on the caller.
  explicit WorkerPool(std::size_t threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The process's pool: one thread per core, at most kMaxSharedThreads, started
  // on first use.
  static WorkerPool& shared();
  static constexpr std::size_t kMaxSharedThreads = 8;
  static constexpr std::chrono::microseconds kWatchTime{1000};

  std::size_t threads() const { return workers_.size() + 1; }

  // Runs work(i) for every i in [0, count) and returns when all are done. The
  // calling thread takes parts too; parts go to whichever thread is free, so a
  // thread the system keeps waiting holds up only the part it has. One run at a
  // time: a second caller waits for the first.
  void run(std::size_t count, const std::function<void(std::size_t)>& work);

  // Keeps the workers awake between the runs made while it lives; its start
  // wakes them, so the first run finds them ready. Its end lets them sleep.
  class Burst {
   public:
    explicit Burst(WorkerPool& pool);
    ~Burst();
    Burst(const Burst&) = delete;
    Burst& operator=(const Burst&) = delete;

   private:
    WorkerPool& pool_;
  };

  // For tests: workers asleep now, and how many times a worker has watched
  // for work instead of sleeping.
  std::size_t sleepingWorkers() const;
  std::uint64_t watchPeriods() const { return watchPeriods_.load(std::memory_order_relaxed); }

 private:
  void serve();
  void openBurst();
  void closeBurst();

  std::mutex runMutex_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* work_ = nullptr;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  std::atomic<std::size_t> pending_ = 0;
  std::atomic<std::uint64_t> posted_ = 0;  // runs, bursts and the stop so far
  std::atomic<int> bursts_ = 0;            // Bursts alive
  std::atomic<std::uint64_t> watchPeriods_ = 0;
  std::size_t sleeping_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine
