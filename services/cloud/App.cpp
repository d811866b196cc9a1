// The application object and its dependency check.
#include "services/cloud/App.h"

#ifndef __EMSCRIPTEN__
#include "services/cloud/CurlLibrary.h"
#endif

#include <mutex>

#include "engine/core/Component.h"
#include "engine/platform/Paths.h"
#include "services/cloud/Settings.h"

namespace cloud {

namespace {
std::mutex appMutex;
std::shared_ptr<App> defaultApp;
}  // namespace

std::shared_ptr<App> App::create() {
  std::lock_guard lock(appMutex);
  if (!defaultApp) {
    defaultApp = std::make_shared<App>();
    defaultApp->options_.databaseUrl = settings::databaseUrl();
  }
  return defaultApp;
}

std::shared_ptr<App> App::defaultInstance() {
  std::lock_guard lock(appMutex);
  return defaultApp;
}

void App::resetDefaultInstance() {
  std::lock_guard lock(appMutex);
  defaultApp.reset();
}

DependencyCheck App::checkAndFixDependenciesAsync() {
  const std::shared_ptr<App> app = defaultInstance();
  const std::string url = app ? app->options().databaseUrl : settings::databaseUrl();
  if (!url.empty()) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
      return DependencyCheck(DependencyStatus::UnavailableInvalid);
    }
#ifdef __EMSCRIPTEN__
    return DependencyCheck(DependencyStatus::Available);  // the browser's fetch is always there
#else
    // The HTTP client is opened here, at the first remote board, not at the game's start.
    return DependencyCheck(curlLibrary() ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled);
#endif
  }
  std::error_code ec;
  const auto dir = engine::paths::persistentDataDir();
  const bool usable = std::filesystem::is_directory(dir, ec);
  return DependencyCheck(usable ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
}

void DependencyCheck::continueWith(engine::Component& owner,
                                   std::function<void(DependencyStatus)> continuation) const {
  // Posted now, on the caller's thread, while the owner's world surely lives.
  auto mailbox = std::make_shared<Mailbox>(owner);
  mailbox->post([status = status_, continuation = std::move(continuation)] { continuation(status); });
}

}  // namespace cloud
