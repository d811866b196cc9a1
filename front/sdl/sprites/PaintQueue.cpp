// The painting threads.
#include "front/sdl/sprites/PaintQueue.h"

#include <algorithm>

namespace front {

PaintQueue::PaintQueue(std::size_t threads) : wanted_(std::max<std::size_t>(1, threads)) {}

PaintQueue::~PaintQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void PaintQueue::push(std::function<void()> job) {
#ifdef __EMSCRIPTEN__
  // A page has one thread: the job is done at once, its future ready.
  job();
  return;
#endif
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // Threads only once there is something to paint: most runs never ask.
    if (threads_.size() < wanted_ && threads_.size() < jobs_.size()) threads_.emplace_back([this] { serve(); });
  }
  wake_.notify_one();
}

void PaintQueue::serve() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace front
