// Background sprite lists and the sprite tables from the packaged manifests.
#include "game/cards/CardSprites.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "game/cards/CardLayout.h"
#include "game/data/DataManager.h"
#include "game/ui/Tr.h"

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

// The looks' captions, in the order of kBackgroundNames (names of the game's
// own card kinds, so they are translated; players' and clubs' names never are).
constexpr std::array<const char*, 11> kCaptions = {
    N_("Gold Rare"),     N_("Silver Rare"),   N_("Bronze Rare"), N_("Gold Common"),
    N_("Silver Common"), N_("Bronze Common"), N_("Special"),     N_("Rule Breaker"),
    N_("Final Run"),     N_("Rising Star"),   N_("Hero"),
};

}  // namespace

std::string lookCaption(std::string_view spriteName) {
  const auto it = std::find(kBackgroundNames.begin(), kBackgroundNames.end(), spriteName);
  if (it != kBackgroundNames.end()) return tr(kCaptions[static_cast<std::size_t>(it - kBackgroundNames.begin())]);
  std::string shown(spriteName);
  std::replace(shown.begin(), shown.end(), '_', ' ');
  return shown;
}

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
