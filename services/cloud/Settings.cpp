// The database URL setting.
#include "services/cloud/Settings.h"

#include <cstdlib>
#include <mutex>

namespace cloud::settings {

namespace {
std::mutex mutex;
std::string override;
}  // namespace

void setDatabaseUrl(std::string url) {
  std::lock_guard lock(mutex);
  override = std::move(url);
}

std::string databaseUrl() {
  std::lock_guard lock(mutex);
  if (!override.empty()) return override;
  const char* env = std::getenv("PITCHQUIZ_LEADERBOARD_URL");
  return env ? std::string(env) : std::string();
}

}  // namespace cloud::settings
