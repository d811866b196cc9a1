// The sprites cards are drawn with: the eleven card backgrounds (full and mini),
// one per card type code, and the photo, flag and crest tables read from the
// sprite manifests packaged beside the player database. A sprite is a name and
// a kind; the front end paints it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace game {

class DataManager;

namespace cardsprites {

// Sprite kinds.
inline constexpr std::string_view kCardKind = "card";
inline constexpr std::string_view kMiniCardKind = "card-mini";
inline constexpr std::string_view kPhotoKind = "photo";
inline constexpr std::string_view kFlagKind = "flag";
inline constexpr std::string_view kCrestKind = "crest";

// The background names by type code, as a player reads them ("_" for a blank):
// the special-card reveal shows them as captions.
inline constexpr std::array<std::string_view, 11> kBackgroundNames = {
    "Gold_Rare", "Silver_Rare",  "Bronze_Rare", "Gold_Common", "Silver_Common", "Bronze_Common",
    "Special",   "Rule_Breaker", "Final_Run",   "Rising_Star", "Hero",
};

// A deep bronze look with dark panels, for light labels on a bronze card.
inline constexpr std::string_view kBronzeNightName = "Bronze_Night";

// A look's caption as a player reads it, in the current language ("Gold Rare"
// for "Gold_Rare"); any other name reads as it is, "_" shown as spaces.
std::string lookCaption(std::string_view spriteName);

// The manifests, relative to the assets directory.
inline constexpr std::string_view kPhotoManifest = "sprites/photos.txt";
inline constexpr std::string_view kFlagManifest = "sprites/flags.txt";
inline constexpr std::string_view kCrestManifest = "sprites/crests.txt";

// Eleven sprites indexed by type code.
std::vector<engine::Sprite> cardBackgrounds();
std::vector<engine::Sprite> miniCardBackgrounds();

// One sprite per non-empty line of a manifest, in file order (carriage returns
// are dropped).
std::vector<engine::Sprite> spritesFromManifest(std::string_view text, std::string_view kind, float width,
                                                float height);

// Fills the five sprite tables of `data`. A manifest that cannot be read leaves
// its table empty (its cards then show no photos, flags or crests) and is
// reported in the log; returns false then.
bool loadCardSprites(DataManager& data);

}  // namespace cardsprites

}  // namespace game
