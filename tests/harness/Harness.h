// The headless test harness: a world with a fixed frame time, a seed and a fake
// calendar day, persistent data in a fresh temporary directory, log capture, and
// the scene driver's tap/drag/type by object path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/drive/SceneDriver.h"
#include "engine/platform/Log.h"

namespace pqtest {

struct HarnessOptions {
  float fixedDeltaTime = 1.0f / 60.0f;
  std::uint64_t seed = 1;
  int dayOfMonth = 15;
  int month = 1;  // of `year`: the fake calendar day's date
  int year = 2021;
};

// The copies of `file` set aside as unusable ("<name>.corrupt-<stamp>..."), by name.
std::vector<std::filesystem::path> setAsideCopiesOf(const std::filesystem::path& file);

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  engine::World& world() { return *world_; }
  engine::SceneDriver& driver() { return *driver_; }
  engine::log::Capture& log() { return log_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // Loads a registered scene and runs the frame that builds it.
  void loadScene(int buildIndex);
  void frames(int count) { driver_->frames(count); }
  void wait(double seconds) { driver_->wait(seconds); }

  // Fails the current test (and returns null) when the path is unknown.
  engine::GameObject* object(std::string_view path);
  bool tap(std::string_view path);
  bool drag(std::string_view path, engine::Vec2 delta, double seconds);
  void type(std::string_view text) { driver_->type(text); }

  // Pretends the process restarted: preferences are read again from disk.
  void restartPreferences();

 private:
  HarnessOptions options_;
  std::filesystem::path dataDir_;
  engine::log::Capture log_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::SceneDriver> driver_;
};

}  // namespace pqtest
