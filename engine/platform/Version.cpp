// The version texts come from the build (cmake/Version.cmake).
#include "engine/platform/Version.h"

namespace engine::version {

std::string_view number() { return PQ_VERSION; }
std::string_view build() { return PQ_BUILD; }

std::string line(std::string_view program) {
  return std::string(program) + " " + std::string(number()) + " (build " + std::string(build()) + ")";
}

}  // namespace engine::version
