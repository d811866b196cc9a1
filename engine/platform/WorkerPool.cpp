// The worker pool: parts handed out under one mutex, workers asleep on a
// condition variable unless a Burst keeps them watching.
#include "engine/platform/WorkerPool.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Spins until done() or WorkerPool::kWatchTime has passed; returns done().
template <class Done>
bool watch(Done done) {
  const auto until = std::chrono::steady_clock::now() + WorkerPool::kWatchTime;
  for (;;) {
    for (int i = 0; i < 64; ++i) {
      if (done()) return true;
#if defined(__SSE2__)
      _mm_pause();
#endif
    }
    if (std::chrono::steady_clock::now() >= until) return done();
  }
}

}  // namespace

WorkerPool::WorkerPool(std::size_t threads) {
  for (std::size_t i = 1; i < threads; ++i) workers_.emplace_back([this] { serve(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    posted_.fetch_add(1, std::memory_order_release);
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

WorkerPool& WorkerPool::shared() {
#ifdef __EMSCRIPTEN__
  // A page without shared memory has one thread: every run is the caller's.
  static WorkerPool pool(1);
#else
  static WorkerPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxSharedThreads));
#endif
  return pool;
}

void WorkerPool::run(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::lock_guard oneRunAtATime(runMutex_);
  if (workers_.empty() || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) work(i);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    next_ = 0;
    end_ = count;
    pending_ = count;
    posted_.fetch_add(1, std::memory_order_release);
  }
  wake_.notify_all();
  std::unique_lock lock(mutex_);
  while (next_ < end_) {
    const std::size_t index = next_++;
    lock.unlock();
    work(index);
    lock.lock();
    --pending_;
  }
  // The caller waits for the result either way; the last parts end within
  // microseconds, and a sleep and a wake-up cost more.
  lock.unlock();
  watch([this] { return pending_.load(std::memory_order_acquire) == 0; });
  lock.lock();
  done_.wait(lock, [this] { return pending_ == 0; });
  work_ = nullptr;
}

WorkerPool::Burst::Burst(WorkerPool& pool) : pool_(pool) { pool_.openBurst(); }
WorkerPool::Burst::~Burst() { pool_.closeBurst(); }

void WorkerPool::openBurst() {
  if (workers_.empty()) return;
  {
    std::lock_guard lock(mutex_);
    bursts_.fetch_add(1, std::memory_order_release);
    posted_.fetch_add(1, std::memory_order_release);
  }
  wake_.notify_all();
}

void WorkerPool::closeBurst() {
  if (workers_.empty()) return;
  // Watching workers see it and go to sleep; sleeping ones stay asleep.
  bursts_.fetch_sub(1, std::memory_order_release);
}

std::size_t WorkerPool::sleepingWorkers() const {
  std::lock_guard lock(mutex_);
  return sleeping_;
}

void WorkerPool::serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (stopping_) return;
    if (next_ < end_) {
      const std::size_t index = next_++;
      const std::function<void(std::size_t)>* work = work_;
      lock.unlock();
      (*work)(index);
      lock.lock();
      if (--pending_ == 0) done_.notify_one();
      continue;
    }
    const std::uint64_t seen = posted_.load(std::memory_order_relaxed);
    if (bursts_.load(std::memory_order_acquire) > 0) {
      // Inside a burst the next run follows soon: watch for it a while.
      watchPeriods_.fetch_add(1, std::memory_order_relaxed);
      lock.unlock();
      watch([this, seen] {
        return posted_.load(std::memory_order_acquire) != seen || bursts_.load(std::memory_order_acquire) == 0;
      });
      lock.lock();
    }
    ++sleeping_;
    wake_.wait(lock, [this, seen] { return posted_.load(std::memory_order_relaxed) != seen; });
    --sleeping_;
  }
}

}  // namespace engine
