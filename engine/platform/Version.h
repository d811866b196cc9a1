// The version and build of this program, as --version prints them and the log's
// run header carries them.
#pragma once

#include <string>
#include <string_view>

namespace engine::version {

std::string_view number();  // "0.1"
std::string_view build();   // the commit and build type, or a packager's build id
// "PROGRAM 0.1 (build BUILD)"
std::string line(std::string_view program);

}  // namespace engine::version
