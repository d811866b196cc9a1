// The settings panel over the menu, opened from the gear in the top bar: the
// sound, volume, adverts and full-screen switches, the leaderboard's server and
// the progress reset with its confirmation. Built after every other part so
// that, open, it is the front-most panel (the keyboard's focus ring stays on it).
#include <cassert>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/PersistentManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/SettingsPanel.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/ui/Back.h"
#include "game/ui/Kit.h"
#include "game/ui/Tr.h"

namespace game::menubuild {

using engine::GameObject;
using namespace menulayout;

namespace {

constexpr const char* kSettings = "panelAjustes";
constexpr const char* kConfirm = "panelConfirmar";

// A full-screen dimmed layer that swallows taps, with a card on it.
GameObject& layer(GameObject& parent, std::string_view name, const ui::Box& card, GameObject*& face) {
  GameObject& l = ui::node(parent, overlays::kLayer.named(name));
  ui::setShape(l, kDim, 0, ui::Hits::Take);
  face = &ui::rimPanel(l, card, ui::metric::kPanelRadius, ui::colour::kDialog);
  return l;
}

// A row: its label on the left, its switch on the right. The switch is a pill
// track (the on or off colour) and a round knob that sits on the right when on.
SettingsPanel::SwitchView switchRow(GameObject& face, std::string_view labelName, const std::string& text,
                                    std::string_view switchName, float row, SettingsPanel& panel,
                                    SettingsPanel::Switch which,
                                    const ui::Box& labelBox = settingspanel::kRowLabel) {
  using namespace settingspanel;
  ui::label(face, labelBox.named(labelName).movedTo({labelBox.at.x, row}), text, kRowText);
  GameObject& track = ui::node(face, kSwitch.named(switchName).movedTo({kSwitch.at.x, row + kSwitchDrop}));
  engine::Image& trackImage = ui::setShape(track, kSwitchOff, kSwitch.size.y / 2, ui::Hits::Take);
  GameObject& knob = ui::node(track, kKnob);
  ui::setShape(knob, ui::colour::kWhite, kKnob.size.x / 2, ui::Hits::Pass);
  ui::onClick(ui::dipButton(track).button, panel, [which](SettingsPanel& p) { p.toggle(which); });
  return {&trackImage, &knob};
}

// A row of the display card: its label on the left, on the right a pill that
// shows the choice and takes the next one when tapped; with larger text the
// pill may widen leftward by `widening` per unit of scale, the label narrowing.
template <class Fn>
engine::Text& choiceRow(GameObject& face, std::string_view labelName, const std::string& text,
                        std::string_view pillName, float row, SettingsPanel& panel, Fn next, float widening = 0) {
  using namespace settingspanel;
  ui::label(face, kChoiceLabel.named(labelName).movedTo({kChoiceLabel.at.x, row}).growingWithText({-widening, 0}),
            text, kRowText);
  const ui::Box pill =
      kChoice.named(pillName).movedTo({kChoice.at.x, row + kChoiceDrop}).growingWithText({widening, 0});
  ui::ButtonView choice = ui::flatPill(face, pill, "", kQuiet, kGold);
  ui::onClick(choice.button, panel, next);
  return *choice.label;
}

// The display and language choices, over the settings card.
void buildDisplay(GameObject& panel, SettingsPanel& settings) {
  using namespace settingspanel;
  GameObject* face = nullptr;
  GameObject& display = layer(panel, "panelPantalla", kDisplayCard, face);
  face->getComponent<engine::Image>()->color = kPanelSolid;  // over the settings card: nothing shows through
  settings.display = &display;
  ui::label(*face, kDisplayTitle, tr("DISPLAY AND LANGUAGE"), overlays::kTitleText);
  ui::ButtonView close = ui::flatRoundButton(*face, kClose, kCloseFace, "cross");
  ui::onClick(close.button, settings, [](SettingsPanel& p) { p.closeDisplay(); });
  ui::separator(*face, kDisplayRule.movedTo({0, kDisplayRuleUnderTitle}));
  settings.txtPalette = &choiceRow(
      *face, "txtPaleta", tr("COLOURS"), "btnPaleta", kPaletteRow, settings,
      [](SettingsPanel& p) { p.nextPalette(); }, kPaletteChoiceWidening);
  settings.txtTextScale = &choiceRow(*face, "txtTamano", tr("TEXT SIZE"), "btnTamano", kTextScaleRow, settings,
                                     [](SettingsPanel& p) { p.nextTextScale(); });
  settings.switches[SettingsPanel::kReducedMotion] = switchRow(*face, "txtMovimiento", tr("REDUCED MOTION"),
                                                               "swMovimiento", kMotionRow, settings,
                                                               SettingsPanel::kReducedMotion, kSwitchChoiceLabel);
  settings.txtLanguage = &choiceRow(*face, "txtIdioma", tr("LANGUAGE"), "btnIdioma", kLanguageRow, settings,
                                    [](SettingsPanel& p) { p.nextLanguage(); });
  display.setActive(false);
  ui::closeOnBack(display, *close.root);
}

}  // namespace

void buildSettings(Context& c) {
  using namespace settingspanel;
  GameObject* face = nullptr;
  GameObject& panel = layer(c.root, kSettings, kCard, face);
  SettingsPanel& settings = c.root.addComponent<SettingsPanel>();  // lives while the panel is hidden
  settings.panel = &panel;
  settings.onColour = kPositive;
  settings.offColour = kSwitchOff;
  settings.goodColour = kPositive;
  settings.badColour = kNegative;
  settings.plainColour = kSecondary;

  ui::icon(*face, kIcon, "settings", kGold);
  ui::label(*face, kTitle, tr("SETTINGS"), overlays::kTitleText);
  ui::ButtonView close = ui::flatRoundButton(*face, kClose, kCloseFace, "cross");
  ui::onClick(close.button, settings, [](SettingsPanel& p) { p.close(); });
  ui::separator(*face, kRule.movedTo({0, kRuleUnderTitle}));

  // Sound and its volume.
  settings.switches[SettingsPanel::kSound] =
      switchRow(*face, "txtSonido", tr("SOUND"), "swSonido", kSoundRow, settings, SettingsPanel::kSound);
  GameObject& volume = ui::node(*face, kVolume);
  ui::label(volume, kVolumeLabel, tr("VOLUME"), kRowText);
  ui::ButtonView minus = ui::flatRoundButton(volume, kMinus, kQuiet, "minus");
  ui::onClick(minus.button, settings, [](SettingsPanel& p) {
    p.setVolume(p.volume ? p.volume->value() - SettingsPanel::kVolumeStep : 0);
  });
  engine::Slider& slider = ui::slider(volume, kSlider, 1, kSwitchOff, kGold);
  slider.gameObject().getComponent<engine::Image>()->raycastTarget = true;
  auto& touch = slider.gameObject().addComponent<SliderTouch>();
  touch.slider = &slider;
  touch.settings = &settings;
  settings.volume = &slider;
  ui::ButtonView plus = ui::flatRoundButton(volume, kPlus, kQuiet, "plus");
  ui::onClick(plus.button, settings, [](SettingsPanel& p) {
    p.setVolume(p.volume ? p.volume->value() + SettingsPanel::kVolumeStep : 1);
  });
  settings.txtVolume = &ui::label(volume, kVolumeValue, "100 %", kVolumeText);

  // Adverts and the window.
  settings.switches[SettingsPanel::kAdverts] = switchRow(*face, "txtAnuncios", tr("NO ADVERTS"), "swAnuncios",
                                                         kAdvertsRow, settings, SettingsPanel::kAdverts);
  settings.switches[SettingsPanel::kFullscreen] = switchRow(*face, "txtPantalla", tr("FULL SCREEN"), "swPantalla",
                                                            kFullscreenRow, settings, SettingsPanel::kFullscreen);
  ui::separator(*face, kRule.movedTo({0, kRuleUnderSwitches}));

  // The leaderboard's server.
  ui::label(*face, kServer, tr("LEADERBOARD SERVER"), kRowText);
  settings.txtInUse = &ui::label(*face, kInUse, "", kInUseText);
  GameObject& field = ui::node(*face, kUrl);
  ui::setShape(field, ui::colour::kWhite, kFieldRadius, ui::Hits::Take);
  engine::Text& typed = ui::label(field, kUrlText, "", kUrlStyle);
  engine::Text& hint = ui::label(field, kUrlHint, tr("http://server:port  (empty: this device's)"), kUrlHintStyle);
  auto& input = field.addComponent<engine::InputField>();
  input.textComponent = &typed;
  input.placeholder = &hint;
  input.characterLimit = kUrlLimit;
  settings.url = &input;
  ui::ButtonView test = ui::flatPill(*face, kTest, tr("TEST"), ui::colour::kGuessAccentDeep, kPrimary);
  ui::onClick(test.button, settings, [](SettingsPanel& p) { p.testUrl(); });
  ui::ButtonView save = ui::flatPill(*face, kSave, tr("SAVE"), kPositive, kPanelSolid, "check");
  ui::onClick(save.button, settings, [](SettingsPanel& p) { p.saveUrl(); });
  settings.txtResult = &ui::label(*face, kResult, "", kResultText);
  ui::separator(*face, kRule.movedTo({0, kRuleUnderServer}));

  // The reset, behind its confirmation.
  ui::ButtonView reset = ui::flatPill(*face, kReset, tr("RESET PROGRESS"), kQuiet, ui::colour::kWrongText);
  ui::onClick(reset.button, settings, [](SettingsPanel& p) { p.askReset(); });
  ui::ButtonView displayButton = ui::flatPill(*face, kDisplay, tr("DISPLAY"), kQuiet, kPrimary);
  ui::onClick(displayButton.button, settings, [](SettingsPanel& p) { p.openDisplay(); });

  GameObject& confirm = layer(panel, kConfirm, kConfirmCard, face);
  face->getComponent<engine::Image>()->color = kPanelSolid;  // over the settings card: nothing shows through
  settings.confirm = &confirm;
  ui::icon(*face, kConfirmIcon, "cross", kNegative);
  ui::label(*face, kConfirmTitle, tr("RESET PROGRESS?"), overlays::kTitleText);
  ui::label(*face, kConfirmBody,
            tr("Your profile is moved aside, not deleted. Coins, cards and records start again; your settings "
               "stay."),
            overlays::kBodyText);
  // A long reason wraps, and still shrinks to fit.
  engine::Text& error = ui::label(*face, kError, "", kErrorText);
  error.wrap = true;
  settings.txtResetError = &error;
  ui::ButtonView cancel = ui::flatPill(*face, kCancel, tr("CANCEL"), kQuiet, kPrimary);
  ui::onClick(cancel.button, settings, [](SettingsPanel& p) { p.cancelReset(); });
  ui::ButtonView yes = ui::flatPill(*face, kConfirmButton, tr("RESET"), ui::colour::kWrongDeep, kPrimary);
  ui::onClick(yes.button, settings, [](SettingsPanel& p) { p.confirmReset(); });
  confirm.setActive(false);
  buildDisplay(panel, settings);
  panel.setActive(false);
  // Back: the confirmation cancels, then the panel closes.
  ui::closeOnBack(confirm, *cancel.root);
  ui::closeOnBack(panel, *close.root);

  // The gear beside the sound button, built last of the top bar's parts.
  ui::ButtonView gear = ui::flatRoundButton(*c.topBar, bars::kSettings, kShadeChip, "settings");
  ui::onClick(gear.button, settings, [](SettingsPanel& p) { p.open(); });
  settings.soundIcon = c.soundIcon;
  c.menu.panelAjustes = &panel;
  assert(ui::complete(static_cast<SettingsView&>(settings)) && "the settings panel's parts are built");
}

}  // namespace game::menubuild
