// Pictures of a part of the canvas written as PNG files, for a player to keep
// or share (a result card). The game asks; the front end, which draws, writes
// the picture after the next frame it draws and says how it went. Without a
// front end that draws (tests), asking returns false and nothing is written.
//
//   if (engine::pictures::request(file, area)) { /* later: status().state */ }
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::pictures {

// A rectangle of the 720 x 1280 canvas, origin at its centre, y up; x, y the bottom-left corner.
struct Area {
  float x = 0, y = 0, width = 0, height = 0;
};

struct Request {
  std::filesystem::path file;
  Area area;
};

enum class State { None, Pending, Written, Failed };
struct Status {
  State state = State::None;
  std::filesystem::path file;
  std::string error;  // why it failed
};

// Asks for `area` as a PNG at `file` (replacing an earlier request not yet
// taken). False when no front end writes pictures.
bool request(const std::filesystem::path& file, const Area& area);
// The last request's state.
Status status();

// The front end's side: it writes pictures, takes a request after drawing a
// frame, and reports the result.
void setWriter(bool available);
std::optional<Request> take();
void finished(bool written, const std::string& error);
// Forgets everything (tests).
void reset();

}  // namespace engine::pictures
