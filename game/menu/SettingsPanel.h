// The menu's settings panel: sound on or off and its volume, adverts off, full
// screen, the leaderboard's server (typed, tested, saved), the reset of the
// player's progress behind a confirmation, and the display and language
// choices on a card of their own (palette, text size, reduced motion,
// language: game/ui/Accessibility.h). Each change is stored in the preference
// store under its own "settings." key and takes effect at once. Back closes
// the confirmation or the choices' card, then the panel (their close buttons are back targets).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/View.h"
#include "engine/platform/Colour.h"
#include "engine/ui/Events.h"
#include "services/cloud/Subscription.h"
#include "game/ui/Tr.h"

namespace cloud {
class Database;
}  // namespace cloud

namespace engine {
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The settings panel's parts, set by the menu's builder (docs/scenes.md, Menu/panelAjustes).
struct SettingsView {
  enum Switch { kSound, kAdverts, kFullscreen, kReducedMotion, kSwitches };
  struct SwitchView {
    engine::Handle<engine::Image> track;
    engine::Handle<engine::GameObject> knob;
    template <class Fn>
    void each(Fn&& fn) {
      ui::parts(fn, track, knob);
    }
  };
  engine::Handle<engine::GameObject> panel;    // the panel's dimmed layer
  engine::Handle<engine::GameObject> confirm;  // the reset's confirmation layer
  std::array<SwitchView, kSwitches> switches;
  engine::Handle<engine::Slider> volume;
  engine::Handle<engine::Text> txtVolume;
  engine::Handle<engine::InputField> url;
  engine::Handle<engine::Text> txtResult;  // the test's or the save's outcome
  engine::Handle<engine::Text> txtInUse;   // the leaderboard in use
  engine::Handle<engine::Text> txtResetError;
  engine::Handle<engine::Image> soundIcon;     // the top bar's sound button's icon
  engine::Handle<engine::GameObject> display;  // the display and language choices' layer
  engine::Handle<engine::Text> txtPalette;     // the choices shown on their pills
  engine::Handle<engine::Text> txtTextScale;
  engine::Handle<engine::Text> txtLanguage;

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, panel, confirm, switches, volume, txtVolume, url, txtResult, txtInUse, txtResetError, soundIcon,
              display, txtPalette, txtTextScale, txtLanguage);
  }
};

class SettingsPanel : public engine::Component, public SettingsView {
 public:
  static constexpr float kVolumeStep = 0.1f;
  static constexpr int kTestSeconds = 4;  // a server silent this long counts as not answering


  engine::Color onColour, offColour, goodColour, badColour, plainColour;

  void start() override;
  void update(float deltaTime) override;
  void remapReferences(const engine::ObjectRemap& remap) override;

  void open();
  void close();
  bool isOpen() const;

  void toggle(Switch which);
  bool isOn(Switch which) const;
  // Sets the volume (0..1) at once; `store`: kept for the next start too.
  void setVolume(float value, bool store = true);

  // Tries the typed address without waiting for the answer; the result shows
  // in txtResult a few frames later.
  void testUrl();
  bool testing() const { return probe_ != nullptr; }
  // Stores the typed address (empty: the embedded leaderboard) and, unless an
  // address was given at start-up, switches the leaderboard to it at once. An
  // address whose test failed, or a plain http:// one to another machine, is
  // stored only when SAVE is pressed again for it after the warning.
  void saveUrl();

  void askReset();
  void cancelReset();
  void confirmReset();

  // The display and language choices: each tap on a pill takes the next value
  // (after the last, the first again).
  void openDisplay();
  void closeDisplay();
  void nextPalette();
  void nextTextScale();
  void nextLanguage();

 private:
  void showResult(const std::string& text, engine::Color colour);
  void showInUse();
  void refreshSwitches();
  void refreshChoices();
  std::string typedUrl() const;
  void applyAdverts();

  std::shared_ptr<cloud::Database> probe_;
  cloud::Subscription probeAnswer_;
  std::optional<std::pair<std::string, bool>> probeResult_;  // text, connected
  std::string testedUrl_;                                    // the address of the running or last test
  std::optional<std::string> failedUrl_;                     // the last test failed for this address
  std::optional<std::string> warnedUrl_;                     // SAVE warned about this one: next SAVE keeps it
  // What the panel shows again after the menu is rebuilt for a new leaderboard.
  static inline std::optional<std::string> noticeAfterReload_;
  // The language the menu was built in when the choices opened: closing them
  // after a change builds the menu again in the new one, the settings open.
  std::string languageShown_;
  static inline bool reopenAfterReload_ = false;
};

// Tapping or dragging along a slider's track sets its value; the value is
// stored once the pointer lifts.
class SliderTouch : public engine::Component, public engine::PointerHandler, public engine::DragHandler {
 public:
  engine::Handle<engine::Slider> slider;
  engine::Handle<SettingsPanel> settings;

  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override;
  void onEndDrag(const engine::PointerEvent& event) override;
  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  float valueAt(const engine::PointerEvent& event) const;
};

}  // namespace game
