// The database URL setting.
#include "services/cloud/Settings.h"

#include <cstdlib>
#include <mutex>

#include "engine/platform/Preferences.h"

namespace cloud::settings {

namespace {
// Picks the server URL from a process-wide override, then the environment, then the stored
// preference; the mutex guards the override, which is copied out under the lock.
std::mutex mutex;
std::string override;
}  // namespace

void setDatabaseUrl(std::string url) {
  std::lock_guard lock(mutex);
  override = std::move(url);
}

std::string fixedDatabaseUrl() {
  std::lock_guard lock(mutex);
  if (!override.empty()) return override;
  const char* env = std::getenv("PITCHQUIZ_LEADERBOARD_URL");
  return env ? std::string(env) : std::string();
}

std::string databaseUrl() {
  std::string url = fixedDatabaseUrl();
  // A variable set to an empty text also falls through to the stored choice.
  return url.empty() ? engine::prefs::getString(kStoredUrlKey) : url;
}

}  // namespace cloud::settings
