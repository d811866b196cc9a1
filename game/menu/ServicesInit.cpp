// The cloud start-up.
#include "game/menu/ServicesInit.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "services/cloud/App.h"
#include "services/cloud/Settings.h"

namespace game {

// Puts a cloud application on the scene's data manager, starts the dependency check beside it and
// sets the database URL at once; a passed check swaps in the default instance, a failed one is
// only logged.
void ServicesInit::start() {
  if (!dm) dm = world().findObjectOfType<DataManager>();
  if (!dm) return;
  // An app already held means an earlier start did this.
  if (dm->app) return;
  const std::shared_ptr<cloud::App> app = cloud::App::create();
  dm->app = app;
  cloud::App::checkAndFixDependenciesAsync().continueWith(*this, [this](cloud::DependencyStatus status) {
    if (status != cloud::DependencyStatus::Available) {
      engine::log::error("Could not resolve all cloud dependencies: " + std::to_string(static_cast<int>(status)));
    } else if (dm) {
      dm->app = cloud::App::defaultInstance();
    }
  });
  app->setDatabaseUrl(cloud::settings::databaseUrl());
}

}  // namespace game
