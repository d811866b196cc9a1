// One round of a kill test: a child process plays until it is killed at a
// chosen moment after it says it has started, as a player's game may be.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace pqtest {

// Forks; the child runs `play(readyFd)`, which writes one byte to readyFd once
// started and never returns. The parent kills it `after` that byte and reaps
// it. Use as ASSERT_NO_FATAL_FAILURE(runUntilKilled(...)).
template <class Play>
void runUntilKilled(Play&& play, std::chrono::microseconds after) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    play(ready[1]);
    ::_exit(1);  // not reached: play never returns
  }
  ::close(ready[1]);
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1) << "the game started";
  ::close(ready[0]);
  std::this_thread::sleep_for(after);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself, status " << status;
}

}  // namespace pqtest
