// Writing what a renderer shows to a PNG file.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace front {

// Reads `area` of the renderer's target (the whole target when null) and writes
// it as PNG. False, with `error` set, when reading or writing fails.
bool saveScreenshot(SDL_Renderer* renderer, const SDL_Rect* area, const std::filesystem::path& file,
                    std::string* error);

}  // namespace front
