// Background sprite lists and the sprite tables from the packaged manifests.
#include "game/cards/CardSprites.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "game/cards/CardLayout.h"
#include "game/data/DataManager.h"

namespace game {

namespace cardsprites {

namespace {

std::vector<engine::Sprite> backgrounds(std::string_view kind, float width, float height) {
  std::vector<engine::Sprite> out;
  out.reserve(kBackgroundNames.size());
  for (std::string_view name : kBackgroundNames)
    out.push_back({std::string(name), std::string(kind), width, height});
  return out;
}

bool loadTable(std::string_view manifest, std::string_view kind, const cardlayout::Box& box,
               std::vector<engine::Sprite>& into) {
  std::optional<std::string> text = engine::paths::readPackagedFile(std::string(manifest));
  if (!text) {
    engine::log::warning("Sprite manifest " + std::string(manifest) + " could not be read; cards show no " +
                         std::string(kind) + " sprites");
    into.clear();
    return false;
  }
  into = spritesFromManifest(*text, kind, box.width, box.height);
  return true;
}

}  // namespace

std::vector<engine::Sprite> cardBackgrounds() {
  return backgrounds(kCardKind, cardlayout::full::kWidth, cardlayout::full::kHeight);
}

std::vector<engine::Sprite> miniCardBackgrounds() {
  return backgrounds(kMiniCardKind, cardlayout::mini::kWidth, cardlayout::mini::kHeight);
}

std::vector<engine::Sprite> spritesFromManifest(std::string_view text, std::string_view kind, float width,
                                                float height) {
  std::vector<engine::Sprite> out;
  // Sized once: the photo table alone has thousands of names, and growing by
  // doubling would keep up to twice what it needs for the whole run.
  out.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    std::string name;
    name.reserve(line.size());
    for (char c : line) {
      if (c != '\r') name.push_back(c);
    }
    if (!name.empty()) out.push_back({std::move(name), std::string(kind), width, height});
  }
  return out;
}

bool loadCardSprites(DataManager& data) {
  data.lTipoDeCartas = cardBackgrounds();
  data.lTipoDeCartasMini = miniCardBackgrounds();
  bool ok = loadTable(kPhotoManifest, kPhotoKind, cardlayout::full::kPhoto, data.imgJugadores);
  ok = loadTable(kFlagManifest, kFlagKind, cardlayout::full::kFlag, data.banderas) && ok;
  ok = loadTable(kCrestManifest, kCrestKind, cardlayout::full::kCrest, data.escudos) && ok;
  return ok;
}

}  // namespace cardsprites

}  // namespace game
