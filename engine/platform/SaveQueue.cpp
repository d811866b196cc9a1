// The save queue: one writer thread, asleep until a snapshot is queued.
#include "engine/platform/SaveQueue.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

namespace engine {

SaveQueue::SaveQueue(Write write, Report report)
    : write_(std::move(write)), report_(std::move(report)), state_(std::make_unique<State>()) {
  assert(write_ && report_);
}

SaveQueue::~SaveQueue() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->wake.notify_all();
  if (state_->thread) state_->thread->join();
}

void SaveQueue::put(Save save) {
  State& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    assert(!s.stopping);
    const auto same = std::find_if(s.queued.begin(), s.queued.end(),
                                   [&](const Save& queued) { return queued.file == save.file; });
    if (same != s.queued.end()) {
      *same = std::move(save);
    } else {
      s.queued.push_back(std::move(save));
    }
    if (!s.thread) s.thread = std::make_unique<std::thread>([this, &s] { run(s); });
  }
  s.wake.notify_one();
}

void SaveQueue::flush() {
  State& s = *state_;
  std::unique_lock lock(s.mutex);
  s.idle.wait(lock, [&] { return s.queued.empty() && s.writing.empty(); });
}

bool SaveQueue::pending(const std::filesystem::path& file) const {
  const State& s = *state_;
  std::lock_guard lock(s.mutex);
  return s.writing == file ||
         std::any_of(s.queued.begin(), s.queued.end(), [&](const Save& queued) { return queued.file == file; });
}

void SaveQueue::run(State& s) {
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.wake.wait(lock, [&] { return s.stopping || !s.queued.empty(); });
    if (s.queued.empty()) return;  // stopping, and everything is written
    Save save = std::move(s.queued.front());
    s.queued.pop_front();
    s.writing = save.file;
    lock.unlock();
    try {
      write_(save);
      report_(save, nullptr);
    } catch (const std::exception& error) {
      report_(save, &error);
    }
    lock.lock();
    s.writing.clear();
    if (s.queued.empty()) s.idle.notify_all();
  }
}

void SaveQueue::beforeFork() { flush(); }

void SaveQueue::afterForkInChild() {
  // The old state's thread did not come along: the state is left as it is
  // (never freed, never touched) and the child starts afresh.
  static std::vector<State*>* const leftBehind = new std::vector<State*>;  // reachable, for leak checks
  leftBehind->push_back(state_.release());
  state_ = std::make_unique<State>();
}

}  // namespace engine
