// Answers handed from a database thread to the network threads. Each network
// thread has a mailbox; a closure put in it runs on that thread. Inside an
// AnswerGroup (a batch answered together) the mailboxes are only filled, and
// each one touched is posted once when the group ends: one wake-up of a
// sleeping network thread per batch, not one per request. Outside a group a
// closure is posted at once.
#pragma once

#include <boost/asio/io_context.hpp>

#include <functional>
#include <mutex>
#include <vector>

namespace pq::server {

class AnswerMailbox {
 public:
  explicit AnswerMailbox(boost::asio::io_context& context) : context_(context) {}

  // Any thread: runs `answer` on the mailbox's network thread.
  void put(std::function<void()> answer);
  // Drops what waits (its context is about to go away).
  void clear();

 private:
  friend class AnswerGroup;
  void post();
  void run();

  boost::asio::io_context& context_;
  std::mutex mutex_;
  std::vector<std::function<void()>> waiting_;
  bool posted_ = false;  // a run() is queued on the context and will take what waits
};

// Holds back the posts of the mailboxes filled on this thread until it ends.
// Groups may nest: the outermost one posts.
class AnswerGroup {
 public:
  AnswerGroup();
  ~AnswerGroup();
  AnswerGroup(const AnswerGroup&) = delete;
  AnswerGroup& operator=(const AnswerGroup&) = delete;

  // Whether this thread is inside a group; if so, `mailbox` is posted at its end.
  static bool defer(AnswerMailbox& mailbox);
};

}  // namespace pq::server
