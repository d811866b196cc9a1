// The player's display choices, kept in the preference store under "settings."
// keys and read back at every start: the palette, the text scale, reduced
// motion and the language. `applyAppearance` puts the palette, the text scale
// and reduced motion into the world at once (the front end draws them; the
// tween system drops overshoot); the language is only stored here.
//
//   if (ui::reducedMotion()) showResultAtOnce(); else playReveal();
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/Appearance.h"
#include "game/ui/Style.h"

namespace engine {
class World;
}  // namespace engine

namespace game::ui {

inline constexpr const char* kPaletteKey = "settings.palette";      // "standard", "colourblind", "highcontrast"
inline constexpr const char* kTextScaleKey = "settings.textScale";  // 100, 125 or 150 (per cent)
inline constexpr const char* kReducedMotionKey = "settings.reducedMotion";  // 1 = reduced
inline constexpr const char* kLanguageKey = "settings.language";            // "system" or a code below

inline constexpr std::array<int, 3> kTextScales = {100, 125, 150};
inline constexpr std::array<std::string_view, 7> kLanguages = {"system", "en", "es", "pt_BR", "fr", "de", "it"};

// Stored names, and the words the settings panel shows.
std::string_view nameOf(Palette palette);
std::optional<Palette> paletteNamed(std::string_view name);
std::string_view wordsFor(Palette palette);
std::string_view wordsForLanguage(std::string_view code);

// The choices in effect (a one-run override, else the stored one, else the default).
Palette palette();
int textScalePercent();
bool reducedMotion();
std::string language();  // one of kLanguages; "system" unless chosen

// Stores a choice and applies it to `world` at once.
void setPalette(engine::World& world, Palette palette);
void setTextScale(engine::World& world, int percent);  // asserts one of kTextScales
void setReducedMotion(engine::World& world, bool on);
void setLanguage(std::string_view code);  // an unknown code is refused (stored as "system")

// For one run only, nothing stored (command-line choices for scripts and screenshots).
void overridePalette(std::optional<Palette> palette);
void overrideTextScale(std::optional<int> percent);

// A palette's table as the front end's colour map.
engine::Appearance appearanceFor(Palette palette, int textScalePercent);
std::span<const PaletteEntry> tableOf(Palette palette);
// Puts the choices in effect into the world.
void applyAppearance(engine::World& world);

}  // namespace game::ui
