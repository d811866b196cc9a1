// The cloud layer's application object: its options (the database URL) and
// the asynchronous check of what the database needs before it can be used.
// The check's continuation runs on the main thread in the frame's first step,
// and only while the component that asked for it is alive.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/cloud/Subscription.h"

namespace engine {
class Component;
}

namespace cloud {

enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,  // the HTTP client could not be loaded or started
  UnavailableInvalid = 2,   // the database URL is not an http(s) URL
  UnavailableOther = 3,     // the data directory cannot hold the embedded database
};

struct AppOptions {
  std::string databaseUrl;  // empty: the embedded database
};

// A result that arrives later, delivered to an owner on the main thread.
class DependencyCheck {
 public:
  explicit DependencyCheck(DependencyStatus status) : status_(status) {}
  // Queues `continuation` for the owner's next frame; it does nothing once the
  // owner is gone.
  void continueWith(engine::Component& owner, std::function<void(DependencyStatus)> continuation) const;

 private:
  DependencyStatus status_;
};

class App {
 public:
  // The default application object, created on the first call with the
  // database URL setting; later calls return the same object.
  static std::shared_ptr<App> create();
  // The default application object, or null before create().
  static std::shared_ptr<App> defaultInstance();
  // Forgets the default application object (tests).
  static void resetDefaultInstance();

  AppOptions& options() { return options_; }
  const AppOptions& options() const { return options_; }
  void setDatabaseUrl(std::string url) { options_.databaseUrl = std::move(url); }

  // Checks that the database can be used with the current options.
  static DependencyCheck checkAndFixDependenciesAsync();

 private:
  AppOptions options_;
};

}  // namespace cloud
