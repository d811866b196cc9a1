// The frame timing file of `--frame-times FILE`: one line per drawn frame, "INDEX
// UPDATE_MS DRAW_MS SCRIPT_LINE" (the script line running, 0 outside a script),
// after a "#" header. Read by bench/front's screen benchmark.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace front {

class FrameTimes {
 public:
  // Opens (truncates) `file`; ok() says whether that worked.
  explicit FrameTimes(const std::string& file);
  ~FrameTimes();
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;

  bool ok() const { return out_ != nullptr; }

  // The update of a frame starts now (the world's frame, the script's step).
  void beginUpdate() { mark_ = Clock::now(); }
  // The update has ended and drawing starts.
  void beginDraw();
  // The frame is drawn: writes its line.
  void endDraw(int scriptLine);

 private:
  using Clock = std::chrono::steady_clock;
  std::FILE* out_ = nullptr;
  Clock::time_point mark_;
  double updateMs_ = 0;
  long index_ = 0;
};

}  // namespace front
