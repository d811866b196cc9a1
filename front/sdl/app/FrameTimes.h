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
  // Start-up work between a frame's update and its drawing (the renderer made
  // for the first frame, waiting for the fonts) is no part of the frame:
  // neither update nor draw counts the time from pause() to resume().
  void pause();
  void resume() { mark_ = Clock::now(); }
  // The update has ended and drawing starts.
  void beginDraw();
  // The frame is drawn: writes its line.
  void endDraw(int scriptLine);

 private:
  using Clock = std::chrono::steady_clock;
  std::FILE* out_ = nullptr;
  Clock::time_point mark_;
  double updateMs_ = 0;
  double pausedUpdateMs_ = 0;  // the update's time before a pause
  long index_ = 0;
};

}  // namespace front
