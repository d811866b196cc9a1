// A sprite is a name: what it looks like is the front end's business (an asset
// pack image or a procedural drawing chosen by its kind). Sprites compare by name.
#pragma once

#include <string>

namespace engine {

struct Sprite {
  std::string name;
  std::string kind;   // "flag", "crest", "photo", "icon", "card", "card-mini", ... (free text)
  float width = 100;  // native size, canvas units
  float height = 100;
};

}  // namespace engine
