// Mailboxes of the network threads and answer groups (see AnswerGroup.h).
#include "server/AnswerGroup.h"

#include <boost/asio/post.hpp>

#include <algorithm>

namespace pq::server {

namespace {

// Closures gather in a mailbox under its mutex and run later on its io_context. Each thread counts
// its open groups and lists the mailboxes they filled. put() adds to that list through defer() or
// else posts at once, and the end of the outermost group posts the list.
struct GroupState {
  int depth = 0;
  std::vector<AnswerMailbox*> touched;
};

thread_local GroupState t_group;

}  // namespace

void AnswerMailbox::put(std::function<void()> answer) {
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(answer));
  }
  // The lock is released by now, because post() takes the same non-recursive mutex.
  if (!AnswerGroup::defer(*this)) post();
}

void AnswerMailbox::post() {
  {
    std::lock_guard lock(mutex_);
    if (posted_ || waiting_.empty()) return;
    posted_ = true;
  }
  boost::asio::post(context_, [this] { run(); });
}

void AnswerMailbox::run() {
  std::vector<std::function<void()>> answers;
  {
    std::lock_guard lock(mutex_);
    // Swapping lets the answers run unlocked, so one may call put() again; with posted_ already
    // false, that can queue another run().
    answers.swap(waiting_);
    posted_ = false;
  }
  for (auto& answer : answers) answer();
}

void AnswerMailbox::clear() {
  std::vector<std::function<void()>> dropped;  // destroyed unlocked: a closure may own a connection
  std::lock_guard lock(mutex_);
  dropped.swap(waiting_);
  posted_ = false;
}

AnswerGroup::AnswerGroup() { ++t_group.depth; }

AnswerGroup::~AnswerGroup() {
  if (--t_group.depth > 0) return;
  for (AnswerMailbox* mailbox : t_group.touched) mailbox->post();
  t_group.touched.clear();
}

bool AnswerGroup::defer(AnswerMailbox& mailbox) {
  if (t_group.depth == 0) return false;
  auto& touched = t_group.touched;
  if (std::find(touched.begin(), touched.end(), &mailbox) == touched.end()) touched.push_back(&mailbox);
  return true;
}

}  // namespace pq::server
