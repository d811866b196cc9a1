// A couple of threads that paint sprites away from the main thread, in the order
// asked: a screen that asks for twenty icons and a backdrop at once gets them
// painted two at a time, not twenty threads fighting for the processor with the
// frame being drawn. Work not started when the queue goes is dropped (its future
// then holds a broken promise); work under way is finished first.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace front {

class PaintQueue {
 public:
  explicit PaintQueue(std::size_t threads = 2);
  ~PaintQueue();
  PaintQueue(const PaintQueue&) = delete;
  PaintQueue& operator=(const PaintQueue&) = delete;

  template <typename Work>
  auto submit(Work work) -> std::future<decltype(work())> {
    using Result = decltype(work());
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    push([task] { (*task)(); });
    return result;
  }

 private:
  void push(std::function<void()> job);
  void serve();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::size_t wanted_;
  std::vector<std::thread> threads_;  // started on first use
};

}  // namespace front
