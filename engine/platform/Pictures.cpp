// The picture requests between the game and the front end (main thread only).
#include "engine/platform/Pictures.h"

namespace engine::pictures {

namespace {

struct Requests {
  bool writer = false;
  std::optional<Request> pending;
  Status status;
};

Requests& state() {
  static Requests s;
  return s;
}

}  // namespace

bool request(const std::filesystem::path& file, const Area& area) {
  Requests& s = state();
  if (!s.writer) {
    s.status = {State::Failed, file, "this run draws no pictures"};
    return false;
  }
  s.pending = Request{file, area};
  s.status = {State::Pending, file, {}};
  return true;
}

Status status() { return state().status; }

void setWriter(bool available) { state().writer = available; }

std::optional<Request> take() {
  Requests& s = state();
  std::optional<Request> r = std::move(s.pending);
  // A moved-from optional still counts as holding a value, so without this reset the next take()
  // would return a request again.
  s.pending.reset();
  return r;
}

void finished(bool written, const std::string& error) {
  Status& st = state().status;
  // Only the state and error change here; the file stays the one request() put in the status.
  st.state = written ? State::Written : State::Failed;
  st.error = written ? std::string() : error;
}

// This also turns the writer flag off, so request() returns false until setWriter(true) is called
// again.
void reset() { state() = {}; }

}  // namespace engine::pictures
