// Shared pieces of the cloud tests.
#include "tests/cloud/CloudTestSupport.h"

#include <thread>

namespace pqtest {

// Lets a test watch a subscription from outside. follow() registers the listener made by
// recorder(), which appends each callback to `deliveries`, and runUntil() runs the world's frames
// while the test waits.
std::vector<std::string> Delivery::keys() const {
  std::vector<std::string> out;
  for (const auto& child : snapshot.children()) out.push_back(child.key());
  return out;
}

cloud::ValueListener Probe::recorder() {
  // The listener holds the Probe by raw pointer, so the Probe must outlive every call to it.
  return [this](const cloud::DatabaseError* error, const cloud::DataSnapshot& snapshot) {
    deliveries.push_back({error != nullptr, error ? error->message : std::string(), snapshot});
  };
}

void Probe::follow(const cloud::Query& query) { subscription = query.onValueChanged(*this, recorder()); }

bool runUntil(engine::World& world, const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The condition is tested before the deadline, so one that already holds succeeds without
  // running a frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    world.frame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::string entry(const std::string& name, int score, const std::string& id) {
  return cloud::Json{{"id", id}, {"username", name}, {"score", score}}.dump();
}

}  // namespace pqtest
