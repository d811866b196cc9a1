// Writing frame times.
#include "front/sdl/app/FrameTimes.h"

namespace front {

// Splits each frame's wall time at one moving mark: the update runs from the mark to beginDraw(),
// the drawing from there to endDraw(), which writes the line and sets the mark for the next frame.
FrameTimes::FrameTimes(const std::string& file) : out_(std::fopen(file.c_str(), "w")), mark_(Clock::now()) {
  if (out_) std::fputs("# frame update_ms draw_ms script_line (720 x 1280, software renderer)\n", out_);
}

FrameTimes::~FrameTimes() {
  if (out_) std::fclose(out_);
}

void FrameTimes::pause() {
  // Added up, so several pauses in one update all count. Without resume() afterwards, beginDraw()
  // would count this stretch twice.
  pausedUpdateMs_ += std::chrono::duration<double, std::milli>(Clock::now() - mark_).count();
}

void FrameTimes::beginDraw() {
  const Clock::time_point now = Clock::now();
  updateMs_ = pausedUpdateMs_ + std::chrono::duration<double, std::milli>(now - mark_).count();
  pausedUpdateMs_ = 0;
  mark_ = now;
}

void FrameTimes::endDraw(int scriptLine) {
  const Clock::time_point now = Clock::now();
  const double drawMs = std::chrono::duration<double, std::milli>(now - mark_).count();
  if (out_) std::fprintf(out_, "%ld %.4f %.4f %d\n", index_, updateMs_, drawMs, scriptLine);
  ++index_;
  mark_ = now;  // the next frame's update starts here
}

}  // namespace front
