// The settings panel's behaviour.
#include "game/menu/SettingsPanel.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Audio.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/menu/Banner.h"
#include "game/menu/Bonificado.h"
#include "game/menu/LeaderboardRules.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/SettingsRules.h"
#include "game/ui/Accessibility.h"
#include "game/ui/Language.h"
#include "game/ui/Tr.h"
#include "services/ads/Ads.h"
#include "services/cloud/App.h"
#include "services/cloud/Database.h"
#include "services/cloud/Settings.h"

namespace game {

namespace {

// Keeps the panel's widgets, the stored preferences and the live audio, window, advert and
// leaderboard state in step: handlers change a setting, then redraw from it. A connection test
// spans frames: testUrl starts a query, its callback leaves a result, and update shows that and
// ends the test. Saving a new leaderboard address, closing the choices after a language change and
// a successful reset reload the menu scene, with static members carrying what the next panel must
// show. SliderTouch turns pointer positions into volumes and has them stored on release.
constexpr float kKnobTravel = 28;  // the knob's distance from the switch's centre
constexpr int kMenuScene = 0;

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of nothing but blanks ends here; npos passed on to substr as a start would throw.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void SettingsPanel::start() {
  if (engine::InputField* field = url.get())
    field->setText(engine::prefs::getString(cloud::settings::kStoredUrlKey));
  // Not stored: this only brings the slider and its label to the volume already playing.
  setVolume(world().audio().volume, false);
  refreshSwitches();
  refreshChoices();
  showInUse();
  // Read and cleared in one go, so a later start of the menu does not open the panel again.
  if (std::exchange(reopenAfterReload_, false)) open();
  if (noticeAfterReload_) {
    // Must come before showResult, because open() blanks the result line.
    open();
    showResult(*std::exchange(noticeAfterReload_, std::nullopt), goodColour);
  }
}

void SettingsPanel::update(float /*deltaTime*/) {
  // The state can change elsewhere too (the top bar's button, the keyboard).
  refreshSwitches();
  // Filled by the query's callback in testUrl; taking it out here shows each outcome once.
  if (probeResult_) {
    const auto [text, connected] = *std::exchange(probeResult_, std::nullopt);
    showResult(text, connected ? goodColour : badColour);
    // saveUrl compares its address with failedUrl_, so a success lifts the warning and a failure
    // sets it for the tested address, whatever the field holds by now.
    if (connected) failedUrl_.reset();
    else failedUrl_ = testedUrl_;
    // Released here, on the main thread, outside the answer's own call.
    probeAnswer_ = cloud::Subscription();
    // Turns testing() false, which lets testUrl accept the next test.
    probe_.reset();
  }
}

void SettingsPanel::remapReferences(const engine::ObjectRemap& remap) {
  ui::remap(static_cast<SettingsView&>(*this), remap);
}

void SettingsPanel::open() {
  if (!panel) return;
  panel->setActive(true);
  if (confirm) confirm->setActive(false);
  if (display) display->setActive(false);
  showResult("", plainColour);
  showInUse();
  refreshSwitches();
}

void SettingsPanel::close() {
  if (confirm) confirm->setActive(false);
  if (display) display->setActive(false);
  if (panel) panel->setActive(false);
  world().events().setFocus(nullptr);
}

bool SettingsPanel::isOpen() const { return panel && panel->activeSelf(); }

bool SettingsPanel::isOn(Switch which) const {
  switch (which) {
    case kSound: return !world().audio().muted;
    // The key holds "adverts off", so this switch is on when adverts are hidden: 1 is on, and a
    // missing key reads as off.
    case kAdverts: return engine::prefs::getInt(ads::kAdvertsOffKey, 0) == 1;
    case kFullscreen: return engine::prefs::getInt(engine::WindowRequests::kFullscreenKey, 0) == 1;
    case kReducedMotion: return ui::reducedMotion();
    // The number of switches, not a switch of its own; it falls through to false.
    case kSwitches: break;
  }
  return false;
}

void SettingsPanel::toggle(Switch which) {
  // Works from the live or stored state rather than from the widget, so a change made elsewhere is
  // not undone by a stale picture.
  const bool on = !isOn(which);
  switch (which) {
    case kSound: engine::storeSoundOn(world().audio(), on); break;
    case kAdverts:
      engine::prefs::setInt(ads::kAdvertsOffKey, on ? 1 : 0);
      applyAdverts();
      break;
    case kFullscreen:
      engine::prefs::setInt(engine::WindowRequests::kFullscreenKey, on ? 1 : 0);
      world().window().fullscreen = on;
      break;
    case kReducedMotion: ui::setReducedMotion(world(), on); break;
    case kSwitches: break;
  }
  refreshSwitches();
}

void SettingsPanel::applyAdverts() {
  // Hidden ones too: a panel shown later must already follow the setting.
  for (Banner* banner : world().findObjectsOfType<Banner>(true)) banner->refresh();
  for (Bonificado* reward : world().findObjectsOfType<Bonificado>(true)) reward->refresh();
}

void SettingsPanel::refreshSwitches() {
  // Runs every frame from update as well as after a tap, so it only reads state and never stores
  // any.
  for (int i = 0; i < kSwitches; ++i) {
    const bool on = isOn(static_cast<Switch>(i));
    if (engine::Image* track = switches[i].track.get()) track->color = on ? onColour : offColour;
    if (engine::GameObject* knob = switches[i].knob.get())
      knob->transform().localPosition.x = on ? kKnobTravel : -kKnobTravel;
  }
  if (engine::Image* icon = soundIcon.get(); icon && icon->sprite)
    icon->sprite->name = world().audio().muted ? "mute" : "sound";
}

void SettingsPanel::refreshChoices() {
  if (engine::Text* t = txtPalette.get()) t->text = tr(ui::wordsFor(ui::palette()));
  if (engine::Text* t = txtTextScale.get()) t->text = std::to_string(ui::textScalePercent()) + " %";
  if (engine::Text* t = txtLanguage.get()) t->text = tr(ui::wordsForLanguage(ui::language()));
}

void SettingsPanel::openDisplay() {
  if (!display) return;
  display->setActive(true);
  // Remembered for closeDisplay, which rebuilds the menu only if the language differs by then.
  languageShown_ = language::current();
  refreshChoices();
  refreshSwitches();
}

void SettingsPanel::closeDisplay() {
  if (display) display->setActive(false);
  world().events().setFocus(nullptr);
  // Empty means the choices were not opened since the last close. The exchange clears the memory
  // either way, so closing twice cannot reload twice, and cycling round to the starting language
  // reloads nothing.
  if (!languageShown_.empty() && std::exchange(languageShown_, "") != language::current()) {
    // Static, so it outlives this panel; the next start() reads it and opens the settings again.
    reopenAfterReload_ = true;
    world().scenes().loadScene(kMenuScene);
  }
}

void SettingsPanel::nextPalette() {
  // The last palette is kPalettes - 1; adding one leaves remainder 0, the first palette.
  const int next = (static_cast<int>(ui::palette()) + 1) % ui::kPalettes;
  ui::setPalette(world(), static_cast<ui::Palette>(next));
  refreshChoices();
}

void SettingsPanel::nextTextScale() {
  const auto& scales = ui::kTextScales;
  const auto at = std::find(scales.begin(), scales.end(), ui::textScalePercent());
  // A size that is not in the list also goes to the first entry. The end test comes first, so at +
  // 1 is never formed from end().
  const auto next = at == scales.end() || at + 1 == scales.end() ? scales.begin() : at + 1;
  ui::setTextScale(world(), *next);
  refreshChoices();
}

void SettingsPanel::nextLanguage() {
  const auto& codes = ui::kLanguages;
  const auto at = std::find(codes.begin(), codes.end(), ui::language());
  const auto next = at == codes.end() || at + 1 == codes.end() ? codes.begin() : at + 1;
  ui::setLanguage(*next);
  // The menu is not rebuilt here: closeDisplay does that once, however many taps were made.
  language::useSetting(ui::language());
  refreshChoices();
}

void SettingsPanel::setVolume(float value, bool store) {
  // Snaps to whole percents, so the label and the value agree: 0.347 becomes 34.7, rounds to 35
  // and gives 0.35. The clamp then keeps out-of-range input within 0 to 1.
  value = std::clamp(std::round(value * 100) / 100, 0.0f, 1.0f);
  if (store) engine::storeVolume(world().audio(), value);
  else world().audio().volume = value;
  if (engine::Slider* s = volume.get()) s->setValue(value);
  if (engine::Text* t = txtVolume.get())
    t->text = std::to_string(static_cast<int>(std::lround(value * 100))) + " %";
}

std::string SettingsPanel::typedUrl() const { return url ? trim(url->text()) : std::string(); }

void SettingsPanel::showResult(const std::string& text, engine::Color colour) {
  if (engine::Text* t = txtResult.get()) {
    t->text = text;
    t->color = colour;
  }
}

void SettingsPanel::showInUse() {
  engine::Text* t = txtInUse.get();
  if (!t) return;
  const std::shared_ptr<cloud::App> app = cloud::App::defaultInstance();
  // The running app's address wins over the settings, which answer only while there is no app. An
  // empty address stands for the device's own leaderboard.
  const std::string inUse = app ? app->options().databaseUrl : cloud::settings::databaseUrl();
  std::string text =
      ui::fill(tr("In use: {}"), inUse.empty() ? std::string(tr("this device's leaderboard")) : inUse);
  if (!cloud::settings::fixedDatabaseUrl().empty()) text += tr(" (given at start-up)");
  t->text = text;
}

void SettingsPanel::testUrl() {
  // One test at a time: presses are ignored until update has released the probe.
  if (testing()) return;
  const std::string address = typedUrl();
  // Nothing to connect to, so the answer is given at once without a probe.
  if (address.empty()) {
    showResult(tr("Connected: this device's leaderboard"), goodColour);
    return;
  }
  const settingsrules::UrlCheck check = settingsrules::checkUrl(address);
  if (!check.problem.empty()) {
    showResult(check.problem, badColour);
    return;
  }
  testedUrl_ = check.url;
  cloud::RemoteOptions options;
  options.url = check.url;
  options.loadTimeout = std::chrono::seconds(kTestSeconds);
  options.requestTimeout = std::chrono::seconds(kTestSeconds);
  // A database of its own for the test; the default instance that the menu uses is not replaced.
  probe_ = cloud::Database::remote(options);
  showResult(tr("Testing..."), plainColour);
  // The leaderboard's own query, as the game will ask it: its first answer (or
  // failure, or the load time-out) is the result.
  const cloud::Query query =
      probe_->getReference(kLeaderboardNode).orderByChild("score").limitToLast(kLeaderboardRows);
  probeAnswer_ =
      query.onValueChanged(*this, [this](const cloud::DatabaseError* error, const cloud::DataSnapshot&) {
        // Only the first answer counts; later ones, and any arriving after update released the
        // probe, are dropped. The snapshot is not looked at, so an empty leaderboard counts as
        // connected.
        if (probeResult_ || !probe_) return;
        if (error) probeResult_.emplace(settingsrules::testFailure(*error), false);
        else probeResult_.emplace(tr("Connected"), true);
      });
}

void SettingsPanel::saveUrl() {
  // An empty field passes the check with an empty url and goes on to be saved as the device's own
  // leaderboard.
  const settingsrules::UrlCheck check = settingsrules::checkUrl(typedUrl());
  if (!check.problem.empty()) {
    showResult(check.problem, badColour);
    return;
  }
  const std::string address = check.url;
  // Asked first: an address that failed its test, and one that would carry
  // this install's secret unencrypted to another machine.
  const bool failed = failedUrl_ == address;
  // The warning is tied to one address. Saving A warns, and saving A again keeps it; saving a
  // risky B in between warns for B and forgets A, so A would warn anew.
  if ((failed || check.plainRemote) && warnedUrl_ != address) {
    warnedUrl_ = address;
    if (check.plainRemote)
      engine::log::warning("leaderboard: " + check.host +
                           " over plain http: this install's secret would travel unencrypted with every score");
    const char* why = failed && check.plainRemote
                          ? N_("Its test failed and http:// is unencrypted. SAVE again to keep it")
                      : failed ? N_("Its test failed. SAVE again to keep it")
                               : N_("Unencrypted: http:// shows your secret. SAVE again to keep it");
    showResult(tr(why), badColour);
    return;
  }
  // Past the warning, so a later save of the same risky address asks again.
  warnedUrl_.reset();
  // No address is stored as no key, not as an empty value.
  if (address.empty()) engine::prefs::deleteKey(cloud::settings::kStoredUrlKey);
  else engine::prefs::setString(cloud::settings::kStoredUrlKey, address);
  // An address given at start-up stays in force for this run, so the new one is stored but the
  // leaderboard is not switched.
  if (!cloud::settings::fixedDatabaseUrl().empty()) {
    showResult(tr("Saved: used when the game starts without an address"), goodColour);
    return;
  }
  const std::shared_ptr<cloud::App> app = cloud::App::defaultInstance();
  // Already in use: saving it again does not rebuild the menu.
  if (app && app->options().databaseUrl == address) {
    showResult(tr("Saved"), goodColour);
    return;
  }
  // The new leaderboard at once: a database for the address, and the menu
  // built again so that every part subscribes to it.
  if (app) app->setDatabaseUrl(address);
  cloud::Database::setDefaultInstance(nullptr);
  PlayerScore::resetLoadState();
  engine::log::info(address.empty() ? "leaderboard: now this device's" : "leaderboard: now " + address);
  noticeAfterReload_ = tr("Saved: the leaderboard is switched");
  world().scenes().loadScene(kMenuScene);
}

void SettingsPanel::askReset() {
  // Removes the reason left by an earlier failed reset.
  if (txtResetError) txtResetError->text.clear();
  if (confirm) confirm->setActive(true);
}

void SettingsPanel::cancelReset() {
  if (confirm) confirm->setActive(false);
}

void SettingsPanel::confirmReset() {
  const settingsrules::ResetResult result = settingsrules::resetProgress();
  // On failure the confirmation stays open with the reason and the scene is not reloaded.
  if (!result.ok) {
    if (txtResetError) txtResetError->text = result.error;
    return;
  }
  // Every counter of the menu from the fresh profile.
  world().scenes().loadScene(kMenuScene);
}

// Maps the pointer's place along the track to the slider's range. With the track at x 100, width
// 200 and range 0 to 1, a pointer at 150 gives t = 0.25 and the value 0.25; at 350 t is 1.25 and
// is clamped to 1. A track without width gives the minimum, and a missing slider 0.
float SliderTouch::valueAt(const engine::PointerEvent& event) const {
  const engine::Slider* s = slider.get();
  if (!s) return 0;
  const engine::Rect r = engine::canvasBounds(s->gameObject());
  const float t = r.width > 0 ? (event.position.x - r.x) / r.width : 0;
  return s->minValue + std::clamp(t, 0.0f, 1.0f) * (s->maxValue - s->minValue);
}

// Heard at once but not stored, so a drag does not write the preference at every move.
void SliderTouch::onPointerDown(const engine::PointerEvent& event) {
  if (settings) settings->setVolume(valueAt(event), false);
}

void SliderTouch::onDrag(const engine::PointerEvent& event) {
  if (settings) settings->setVolume(valueAt(event), false);
}

// The lift stores the final value, which also covers a tap without a drag.
void SliderTouch::onPointerUp(const engine::PointerEvent& event) {
  if (settings) settings->setVolume(valueAt(event), true);
}

// A drag's end stores its last position in the same way.
void SliderTouch::onEndDrag(const engine::PointerEvent& event) {
  if (settings) settings->setVolume(valueAt(event), true);
}

void SliderTouch::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(slider);
  remap.apply(settings);
}

}  // namespace game
