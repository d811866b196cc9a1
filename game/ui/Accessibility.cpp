// The display choices: stored values, one-run overrides, the world's appearance.
#include "game/ui/Accessibility.h"

#include <algorithm>
#include <cassert>

#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "game/ui/Tr.h"
#include "engine/tween/Tween.h"

namespace game::ui {

namespace {

// Holds the display choices in two layers: these one-run overrides, kept in file-wide variables,
// and the values in the preference store. The getters look at the override first, then the stored
// value, and fall back to a default when the stored one isn't recognised. The setters for palette,
// text scale and reduced motion write the store and then call applyAppearance, which reads
// everything back through those getters.
std::optional<Palette> paletteOverride;
std::optional<int> textScaleOverride;

bool knownScale(int percent) {
  return std::find(kTextScales.begin(), kTextScales.end(), percent) != kTextScales.end();
}

}  // namespace

std::string_view nameOf(Palette palette) {
  switch (palette) {
    case Palette::Standard: return "standard";
    case Palette::ColourBlind: return "colourblind";
    case Palette::HighContrast: return "highcontrast";
  }
  return "standard";
}

// Compares against nameOf, so the stored spelling is written in one place. A palette missing from
// this list would be stored by setPalette but come back as nullopt, which palette() turns into
// Standard.
std::optional<Palette> paletteNamed(std::string_view name) {
  for (Palette p : {Palette::Standard, Palette::ColourBlind, Palette::HighContrast}) {
    if (nameOf(p) == name) return p;
  }
  return std::nullopt;
}

std::string_view wordsFor(Palette palette) {
  switch (palette) {
    case Palette::Standard: return N_("STANDARD");
    case Palette::ColourBlind: return N_("COLOUR-BLIND SAFE");
    case Palette::HighContrast: return N_("HIGH CONTRAST");
  }
  return N_("STANDARD");
}

// Each language is shown in its own words, so a player can find it whatever the current language
// is. "system" and unknown codes share the last line.
std::string_view wordsForLanguage(std::string_view code) {
  if (code == "en") return "English";
  if (code == "es") return "Español";
  if (code == "pt_BR") return "Português (Brasil)";
  if (code == "fr") return "Français";
  if (code == "de") return "Deutsch";
  if (code == "it") return "Italiano";
  return N_("SYSTEM");
}

Palette palette() {
  if (paletteOverride) return *paletteOverride;
  return paletteNamed(engine::prefs::getString(kPaletteKey, "standard")).value_or(Palette::Standard);
}

int textScalePercent() {
  if (textScaleOverride) return *textScaleOverride;
  const int stored = engine::prefs::getInt(kTextScaleKey, 100);
  return knownScale(stored) ? stored : 100;  // a hand-edited value falls back to the default
}

bool reducedMotion() { return engine::prefs::getInt(kReducedMotionKey, 0) != 0; }

std::string language() {
  const std::string stored = engine::prefs::getString(kLanguageKey, "system");
  return std::find(kLanguages.begin(), kLanguages.end(), stored) != kLanguages.end() ? stored : "system";
}

void setPalette(engine::World& world, Palette p) {
  // The override has to go first: palette() prefers it, so applyAppearance would otherwise keep
  // showing the old palette.
  paletteOverride.reset();
  engine::prefs::setString(kPaletteKey, std::string(nameOf(p)));
  applyAppearance(world);
}

void setTextScale(engine::World& world, int percent) {
  assert(knownScale(percent) && "a text scale the settings offer");
  textScaleOverride.reset();
  engine::prefs::setInt(kTextScaleKey, percent);
  applyAppearance(world);
}

void setReducedMotion(engine::World& world, bool on) {
  engine::prefs::setInt(kReducedMotionKey, on ? 1 : 0);
  applyAppearance(world);
}

void setLanguage(std::string_view code) {
  const bool known = std::find(kLanguages.begin(), kLanguages.end(), code) != kLanguages.end();
  engine::prefs::setString(kLanguageKey, known ? std::string(code) : std::string("system"));
}

// Only sets the variable; the world changes at the next applyAppearance.
void overridePalette(std::optional<Palette> p) { paletteOverride = p; }

void overrideTextScale(std::optional<int> percent) {
  assert((!percent || knownScale(*percent)) && "a text scale the settings offer");
  textScaleOverride = percent;
}

std::span<const PaletteEntry> tableOf(Palette p) {
  switch (p) {
    case Palette::Standard: break;
    case Palette::ColourBlind: return palettes::kColourBlind;
    case Palette::HighContrast: return palettes::kHighContrast;
  }
  return {};
}

engine::Appearance appearanceFor(Palette p, int percent) {
  engine::Appearance out;
  // Standard has an empty table, so the loop adds nothing and colours stay as built.
  for (const PaletteEntry& entry : tableOf(p)) out.colours[engine::rgbOf(entry.standard)] = entry.shown;
  // Per cent becomes a factor: 125 gives 1.25.
  out.textScale = static_cast<float>(percent) / 100;
  // The chosen palettes read everywhere; the standard one is drawn as built.
  if (p != Palette::Standard) out.leastTextContrast = 4.5f;
  return out;
}

void applyAppearance(engine::World& world) {
  // Replaces the whole appearance, so nothing from the previous palette lingers.
  world.appearance() = appearanceFor(palette(), textScalePercent());
  world.tweens().calm = reducedMotion();
}

}  // namespace game::ui
