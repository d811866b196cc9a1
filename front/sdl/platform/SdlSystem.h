// Start and end of the SDL libraries the front end uses (SDL, SDL_ttf,
// SDL_image), once per process. Video and audio are opened separately, only
// when a window or a sound device is wanted.
#pragma once

#include <string>

namespace front {

class SdlSystem {
 public:
  SdlSystem();
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  std::string error_;
};

}  // namespace front
