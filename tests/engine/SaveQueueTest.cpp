// The save queue: while the writer is held on its first write, later saves
// queue up; a newer save of a queued file replaces it in its place, files keep
// the order they were first queued in, a failed write is reported and the rest
// go on, and flush() returns only once everything queued is written. Then the
// stored files' own queue: a failing store says so once, and its next working
// save clears it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <semaphore>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Notices.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/StoredFiles.h"

namespace {

namespace fs = std::filesystem;

struct Put {
  std::string file, bytes;
};

struct Case {
  const char* name;
  std::vector<Put> puts;             // the first is being written while the others are queued
  std::set<std::string> failing;     // files whose writes fail
  std::vector<std::string> writes;   // "file=bytes", in the order written
  std::vector<std::string> reports;  // "file=bytes ok" or "file=bytes failed"
};

const Case kCases[] = {
    {"a burst of saves of one file writes the newest",
     {{"a", "1"}, {"a", "2"}, {"a", "3"}, {"a", "4"}},
     {},
     {"a=1", "a=4"},
     {"a=1 ok", "a=4 ok"}},
    {"each file is written newest, in the order first queued",
     {{"a", "1"}, {"b", "1"}, {"a", "2"}, {"c", "1"}, {"b", "2"}},
     {},
     {"a=1", "b=2", "a=2", "c=1"},
     {"a=1 ok", "b=2 ok", "a=2 ok", "c=1 ok"}},
    {"every write is reported once, a failed one too, and the others go on",
     {{"bad", "1"}, {"good", "1"}, {"bad", "2"}, {"bad", "3"}},
     {"bad"},
     {"bad=1", "good=1", "bad=3"},
     {"bad=1 failed", "good=1 ok", "bad=3 failed"}},
    {"a lone save is written as it is", {{"a", "only"}}, {}, {"a=only"}, {"a=only ok"}},
};

class Recorder {
 public:
  explicit Recorder(const Case& c) : case_(c) {}

  void write(const engine::SaveQueue::Save& s) {
    if (first_) {
      first_ = false;
      started_.release();
      release_.acquire();  // held until every later save is queued
    }
    {
      std::lock_guard lock(mutex_);
      writes_.push_back(s.file.string() + "=" + s.bytes);
    }
    if (case_.failing.contains(s.file.string())) {
      throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "cannot write");
    }
  }
  void report(const engine::SaveQueue::Save& s, const std::exception* error) {
    std::lock_guard lock(mutex_);
    reports_.push_back(s.file.string() + "=" + s.bytes + (error ? " failed" : " ok"));
  }

  std::binary_semaphore started_{0}, release_{0};
  std::mutex mutex_;
  std::vector<std::string> writes_, reports_;

 private:
  const Case& case_;
  bool first_ = true;  // the writer's thread only
};

TEST(SaveQueue, QueuedSavesAreCoalescedKeptInOrderReportedAndFlushed) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Recorder r(c);
    engine::SaveQueue queue([&](const engine::SaveQueue::Save& s) { r.write(s); },
                            [&](const engine::SaveQueue::Save& s, const std::exception* e) { r.report(s, e); });
    queue.put({"store", c.puts[0].file, c.puts[0].bytes});
    r.started_.acquire();  // the first save is being written
    for (std::size_t i = 1; i < c.puts.size(); ++i) queue.put({"store", c.puts[i].file, c.puts[i].bytes});
    EXPECT_TRUE(queue.pending(c.puts[0].file));
    EXPECT_FALSE(queue.pending("never-saved"));
    r.release_.release();
    queue.flush();
    // No further wait: flush() returned, so every write and report is in.
    std::lock_guard lock(r.mutex_);
    EXPECT_EQ(r.writes_, c.writes);
    EXPECT_EQ(r.reports_, c.reports);
    EXPECT_FALSE(queue.pending(c.puts[0].file));
  }
}

TEST(SaveQueue, WhatIsQueuedIsWrittenBeforeTheQueueGoes) {
  std::vector<std::string> writes;
  {
    std::binary_semaphore started{0}, release{0};
    bool first = true;
    engine::SaveQueue queue(
        [&](const engine::SaveQueue::Save& s) {
          if (std::exchange(first, false)) {
            started.release();
            release.acquire();
          }
          writes.push_back(s.file.string() + "=" + s.bytes);
        },
        [](const engine::SaveQueue::Save&, const std::exception*) {});
    queue.put({"store", "a", "1"});
    started.acquire();
    queue.put({"store", "b", "1"});
    queue.put({"store", "a", "2"});
    release.release();
  }
  EXPECT_EQ(writes, (std::vector<std::string>{"a=1", "b=1", "a=2"}));
}

class StoredSaveSoon : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/pq-save-queue-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir_ = name;
    engine::stored::reset();
    engine::notices::clear();
  }
  void TearDown() override {
    engine::stored::reset();
    engine::notices::clear();
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(StoredSaveSoon, AFailingStoreIsNoticedOnceAndItsNextWorkingSaveWritesTheNewest) {
  // A folder that is a file: no save can make its temporary file there.
  const fs::path blocked = dir_ / "blocked";
  engine::writeFileAtomically(blocked, "a file, not a folder", engine::Durability::Cached);
  const fs::path file = blocked / "store.json";
  for (int i = 1; i <= 3; ++i) engine::stored::saveSoon("the store", file, "v" + std::to_string(i));
  engine::stored::flush();
  EXPECT_TRUE(engine::stored::unsaved("the store"));
  const auto notices = engine::notices::all();
  ASSERT_EQ(notices.size(), 1u) << "one notice while the trouble lasts";
  EXPECT_NE(notices[0].text.find("Could not save the store in " + blocked.string()), std::string::npos)
      << notices[0].text;

  engine::stored::saveSoon("the store", file, "v4");
  engine::stored::flush();
  EXPECT_EQ(engine::notices::all().size(), 1u) << "still failing: no second notice";

  fs::remove(blocked);
  fs::create_directory(blocked);
  engine::stored::saveSoon("the store", file, "v5");
  engine::stored::saveSoon("the store", file, "v6");
  engine::stored::flush();
  EXPECT_FALSE(engine::stored::unsaved("the store"));
  EXPECT_EQ(engine::readWholeFile(file), "v6");
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
  EXPECT_EQ(engine::notices::all().size(), 1u);
}

TEST_F(StoredSaveSoon, ASynchronousSaveIsNotOverwrittenByAnOlderQueuedOne) {
  const fs::path file = dir_ / "store.json";
  for (int i = 1; i <= 20; ++i) engine::stored::saveSoon("the store", file, "queued " + std::to_string(i));
  ASSERT_TRUE(engine::stored::save("the store", file, "written at once"));
  engine::stored::flush();
  EXPECT_EQ(engine::readWholeFile(file), "written at once");
}

}  // namespace
