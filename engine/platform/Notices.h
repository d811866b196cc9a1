// Notices for the player: short texts that something went wrong outside the
// game (a file that could not be saved, one set aside), posted by any layer and
// shown by the scene's notice strip, one after another, each once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::notices {

struct Notice {
  std::uint64_t serial = 0;  // from 1, in posting order
  std::string text;
};

// Queues a notice. Safe from any thread.
void post(std::string text);
// The oldest notice not yet taken, which is then taken; none when all were.
std::optional<Notice> take();
// Every notice posted so far (tests, the log's view).
std::vector<Notice> all();
// Forgets every notice (a test's fresh start).
void clear();

}  // namespace engine::notices
