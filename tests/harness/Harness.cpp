// The headless test harness.
#include "Harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "engine/platform/Clock.h"
#include "engine/platform/Notices.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/StoredFiles.h"

namespace pqtest {

namespace fs = std::filesystem;

// Gives one test a headless world and puts process-wide engine settings back afterwards. The
// constructor redirects the paths, preferences, random seed and calendar before it creates the
// world, and the driver comes last because it is built on that world. The calls by object path go
// through the driver, and a failed one is added to the running test as a failure while the caller
// still gets null or false.
Harness::Harness(HarnessOptions options) : options_(options) {
  static std::atomic<int> counter{0};
  dataDir_ = fs::temp_directory_path() /
             ("pq-harness-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dataDir_);
  fs::create_directories(dataDir_);
  engine::paths::setDataDirOverride(dataDir_);
  engine::prefs::setFile(dataDir_ / "prefs.json");
  engine::random::seed(options.seed);
  const engine::clock::Date date{options.year, options.month, options.dayOfMonth};
  engine::clock::setTodaySource([date] { return date; });
  engine::log::setEchoToStderr(false);
  // A fresh start: no notice or failed save left by an earlier test.
  engine::notices::clear();
  engine::stored::reset();
  world_ = std::make_unique<engine::World>();
  driver_ = std::make_unique<engine::SceneDriver>(*world_, options.fixedDeltaTime);
}

Harness::~Harness() {
  // The driver was built on the world, so it goes first, and both go while the temporary paths are
  // still in force.
  driver_.reset();
  world_.reset();
  engine::clock::setTodaySource({});
  engine::prefs::setFile({});
  engine::notices::clear();
  engine::stored::reset();
  engine::paths::clearOverrides();
  engine::log::setEchoToStderr(true);
  std::error_code ec;
  // The error_code form keeps a failed delete from throwing out of the destructor, which would end
  // the test process.
  fs::remove_all(dataDir_, ec);
}

void Harness::loadScene(int buildIndex) {
  world_->scenes().loadScene(buildIndex);
  driver_->frames(1);
}

engine::GameObject* Harness::object(std::string_view path) {
  engine::GameObject* found = driver_->find(path);
  if (!found) ADD_FAILURE() << "no object at path \"" << path << "\"";
  return found;
}

bool Harness::tap(std::string_view path) {
  std::string error;
  const bool ok = driver_->tap(path, &error);
  if (!ok) ADD_FAILURE() << error;
  return ok;
}

bool Harness::drag(std::string_view path, engine::Vec2 delta, double seconds) {
  std::string error;
  const bool ok = driver_->drag(path, delta, seconds, &error);
  if (!ok) ADD_FAILURE() << error;
  return ok;
}

std::vector<fs::path> setAsideCopiesOf(const fs::path& file) {
  std::vector<fs::path> out;
  std::error_code ec;
  const std::string prefix = file.filename().string() + ".corrupt-";
  // With ec, a folder that cannot be opened gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
    if (entry.path().filename().string().starts_with(prefix)) out.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

void Harness::restartPreferences() { engine::prefs::reload(); }

}  // namespace pqtest
