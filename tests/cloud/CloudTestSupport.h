// Shared pieces of the cloud tests: a component that records what a
// subscription delivers, frames run until something holds, and leaderboard
// entries as the game writes them.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "services/cloud/Database.h"

namespace pqtest {

struct Delivery {
  bool error = false;
  std::string message;
  cloud::DataSnapshot snapshot;
  // Keys of the children, in delivered order.
  std::vector<std::string> keys() const;
};

// Subscribes on request and keeps every delivery.
class Probe : public engine::Component {
 public:
  std::vector<Delivery> deliveries;
  cloud::Subscription subscription;

  void follow(const cloud::Query& query);
  cloud::ValueListener recorder();
};

// Runs frames (sleeping a little between them, for work on other threads)
// until `done` holds or `timeout` of real time passes; returns `done()`.
bool runUntil(engine::World& world, const std::function<bool()>& done,
              std::chrono::milliseconds timeout = std::chrono::seconds(5));

std::string entry(const std::string& name, int score, const std::string& id = "dev");

}  // namespace pqtest
