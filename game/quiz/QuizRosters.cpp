// Reading the packaged quiz rosters.
#include "game/quiz/QuizRosters.h"

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace game::quiz {

// Turns a packaged roster file into a list of its lines, accepting both line ending styles and a
// last line without a newline; readRoster loads the text and hands it to rosterLines.
std::vector<std::string> rosterLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.emplace_back(line);
    // Without a newline, end is npos, and npos + 1 would wrap to 0 and loop forever.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> readRoster(std::string_view name) {
  const std::string file = "quiz/" + std::string(name) + ".txt";
  std::optional<std::string> text = engine::paths::readPackagedFile(file);
  if (!text) {
    engine::log::warning("quiz: cannot read the roster " + file);
    return {};
  }
  return rosterLines(*text);
}

}  // namespace game::quiz
