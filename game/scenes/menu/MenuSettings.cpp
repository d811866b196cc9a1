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
#include "game/ui/Kit.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;

namespace {

constexpr const char* kSettingsButton = "btnAjustes";
constexpr const char* kSettings = "panelAjustes";
constexpr const char* kConfirm = "panelConfirmar";
constexpr float kCardWidth = 656;
constexpr float kCardHeight = 960;
// Above the middle, so that a banner strip over the bottom menu covers none of it.
constexpr float kCardY = 60;
constexpr float kLeft = -kCardWidth / 2 + 36;  // the rows' labels start here
constexpr float kRight = kCardWidth / 2 - 36;  // and their controls end here
const Color kSubtle{1, 1, 1, 0.08f};
const Color kSwitchOff{1, 1, 1, 0.16f};

// A full-screen dimmed layer that swallows taps, with a card in the middle.
GameObject& layer(GameObject& parent, const std::string& name, Vec2 size, Vec2 at, GameObject*& face) {
  GameObject& l = ui::node(parent, ui::centred(name, {}, {engine::kCanvasWidth, engine::kCanvasHeight}));
  ui::setShape(l, kDim, 0, ui::Hits::Take);
  face = &ui::rimPanel(l, ui::centred("Tarjeta", at, size));
  return l;
}

engine::Text& rowLabel(GameObject& parent, const std::string& name, const std::string& text, float y) {
  return ui::label(parent, ui::centred(name, {kLeft + 150, y}, {300, 40}), text,
                   ui::text::kBodyBold.in(kPrimary).aligned(TextAlign::Left));
}

GameObject& separator(GameObject& parent, float y) {
  GameObject& rule = ui::node(parent, ui::centred("Linea", {0, y}, {kCardWidth - 48, 2}));
  ui::setShape(rule, kSeparator, 0, ui::Hits::Pass);
  return rule;
}

// A switch: a pill track (the on or off colour) and a round knob that sits on
// the right when on.
SettingsPanel::SwitchView onOffSwitch(GameObject& parent, const std::string& name, float y,
                                      SettingsPanel& settings, SettingsPanel::Switch which) {
  GameObject& track = ui::node(parent, ui::centred(name, {kRight - 56, y}, {112, 56}));
  engine::Image& trackImage = ui::setShape(track, kSwitchOff, 28, ui::Hits::Take);
  GameObject& knob = ui::node(track, ui::centred("Bola", {-28, 0}, {44, 44}));
  ui::setShape(knob, Color::white(), 22, ui::Hits::Pass);
  ui::onClick(ui::dipButton(track).button, settings, [which](SettingsPanel& p) { p.toggle(which); });
  return {&trackImage, &knob};
}

}  // namespace

void buildSettings(Context& c) {
  GameObject* face = nullptr;
  GameObject& panel = layer(c.root, kSettings, {kCardWidth, kCardHeight}, {0, kCardY}, face);
  SettingsPanel& settings = c.root.addComponent<SettingsPanel>();  // lives while the panel is hidden
  settings.panel = &panel;
  settings.onColour = kPositive;
  settings.offColour = kSwitchOff;
  settings.goodColour = kPositive;
  settings.badColour = kNegative;
  settings.plainColour = kSecondary;

  const float top = kCardHeight / 2;
  ui::icon(*face, ui::centred("Icono", {kLeft + 24, top - 56}, {48, 48}), "settings", kGold);
  ui::label(*face, ui::centred("Titulo", {0, top - 56}, {400, 56}), "SETTINGS", ui::text::kTitle.in(kPrimary));
  ui::ButtonView close = ui::flatRoundButton(*face, ui::centred("btnCerrar", {kRight - 32, top - 56}, {64, 64}),
                                             Color{1, 1, 1, 0.1f}, "cross", kPrimary);
  ui::onClick(close.button, settings, [](SettingsPanel& p) { p.close(); });
  separator(*face, top - 104);

  // Sound and its volume.
  rowLabel(*face, "txtSonido", "SOUND", top - 156);
  settings.switches[SettingsPanel::kSound] =
      onOffSwitch(*face, "swSonido", top - 156, settings, SettingsPanel::kSound);
  GameObject& volume = ui::node(*face, ui::centred("Volumen", {0, top - 236}, {kCardWidth - 72, 64}));
  ui::label(volume, ui::centred("Texto", {kLeft + 85, 0}, {170, 40}), "VOLUME",
            ui::text::kBodyBold.in(kPrimary).aligned(TextAlign::Left));
  ui::ButtonView minus =
      ui::flatRoundButton(volume, ui::centred("btnMenos", {-72, 0}, {56, 56}), kSubtle, "minus", kPrimary);
  ui::onClick(minus.button, settings, [](SettingsPanel& p) {
    p.setVolume(p.volume ? p.volume->value() - SettingsPanel::kVolumeStep : 0);
  });
  engine::Slider& slider = ui::slider(volume, ui::centred("sldVolumen", {52, 0}, {170, 16}), 1, kSwitchOff, kGold);
  slider.gameObject().getComponent<engine::Image>()->raycastTarget = true;
  auto& touch = slider.gameObject().addComponent<SliderTouch>();
  touch.slider = &slider;
  touch.settings = &settings;
  settings.volume = &slider;
  ui::ButtonView plus =
      ui::flatRoundButton(volume, ui::centred("btnMas", {176, 0}, {56, 56}), kSubtle, "plus", kPrimary);
  ui::onClick(plus.button, settings, [](SettingsPanel& p) {
    p.setVolume(p.volume ? p.volume->value() + SettingsPanel::kVolumeStep : 1);
  });
  settings.txtVolume = &ui::label(volume, ui::centred("txtVolumen", {kRight - 42, 0}, {84, 40}), "100 %",
                                  ui::text::kBodyBold.in(kGold).aligned(TextAlign::Right));

  // Adverts and the window.
  rowLabel(*face, "txtAnuncios", "NO ADVERTS", top - 316);
  settings.switches[SettingsPanel::kAdverts] =
      onOffSwitch(*face, "swAnuncios", top - 316, settings, SettingsPanel::kAdverts);
  rowLabel(*face, "txtPantalla", "FULL SCREEN", top - 396);
  settings.switches[SettingsPanel::kFullscreen] =
      onOffSwitch(*face, "swPantalla", top - 396, settings, SettingsPanel::kFullscreen);
  separator(*face, top - 444);

  // The leaderboard's server.
  ui::label(*face, ui::centred("txtRanking", {0, top - 488}, {kCardWidth - 72, 40}), "LEADERBOARD SERVER",
            ui::text::kBodyBold.in(kPrimary).aligned(TextAlign::Left));
  engine::Text& inUse = ui::label(*face, ui::centred("txtEnUso", {0, top - 526}, {kCardWidth - 72, 30}), "",
                                  ui::text::kSmallBody.in(kSecondary).aligned(TextAlign::Left));
  settings.txtInUse = &inUse;
  GameObject& field = ui::node(*face, ui::centred("txtUrl", {0, top - 584}, {kCardWidth - 72, 64}));
  ui::setShape(field, Color::white(), 16, ui::Hits::Take);
  engine::Text& typed = ui::label(field, ui::centred("Texto", {}, {kCardWidth - 104, 40}), "",
                                  ui::text::kBody.sized(26).in(kPanelSolid).aligned(TextAlign::Left));
  engine::Text& hint = ui::label(field, ui::centred("Placeholder", {}, {kCardWidth - 104, 40}),
                                 "http://server:port  (empty: this device's)",
                                 ui::text::kBody.sized(26).in(kDisabled).aligned(TextAlign::Left));
  auto& input = field.addComponent<engine::InputField>();
  input.textComponent = &typed;
  input.placeholder = &hint;
  input.characterLimit = 200;
  settings.url = &input;
  ui::ButtonView test =
      ui::flatPill(*face, ui::centred("btnProbar", {-152, top - 672}, {292, 80}), "TEST", kGuessAccent, kPrimary);
  ui::onClick(test.button, settings, [](SettingsPanel& p) { p.testUrl(); });
  ui::ButtonView save = ui::flatPill(*face, ui::centred("btnGuardar", {152, top - 672}, {292, 80}), "SAVE",
                                     kPositive, kPanelSolid, "check");
  ui::onClick(save.button, settings, [](SettingsPanel& p) { p.saveUrl(); });
  engine::Text& result = ui::label(*face, ui::centred("txtResultado", {0, top - 740}, {kCardWidth - 72, 34}), "",
                                   ui::text::kSmallBody.in(kSecondary));
  settings.txtResult = &result;
  separator(*face, top - 784);

  // The reset, behind its confirmation.
  ui::ButtonView reset = ui::flatPill(*face, ui::centred("btnReset", {0, top - 860}, {480, 80}), "RESET PROGRESS",
                                      kSubtle, kNegative);
  ui::onClick(reset.button, settings, [](SettingsPanel& p) { p.askReset(); });

  GameObject& confirm = layer(panel, kConfirm, {600, 520}, {0, kCardY}, face);
  face->getComponent<engine::Image>()->color = kPanelSolid;  // over the settings card: nothing shows through
  settings.confirm = &confirm;
  ui::icon(*face, ui::centred("Icono", {0, 188}, {60, 60}), "cross", kNegative);
  ui::label(*face, ui::centred("Titulo", {0, 124}, {540, 56}), "RESET PROGRESS?", ui::text::kTitle.in(kPrimary));
  engine::Text& body = ui::label(*face, ui::centred("Texto", {0, 28}, {520, 120}),
                                 "Your profile is moved aside, not deleted. Coins, cards and records start again; "
                                 "your settings stay.",
                                 ui::text::kBody.in(kSecondary));
  body.wrap = true;
  body.shrinkToFit = false;
  engine::Text& error =
      ui::label(*face, ui::centred("txtError", {0, -62}, {540, 56}), "", ui::text::kSmallBody.in(kNegative));
  error.wrap = true;
  settings.txtResetError = &error;
  ui::ButtonView cancel =
      ui::flatPill(*face, ui::centred("btnCancelar", {-136, -172}, {252, 88}), "CANCEL", kSubtle, kPrimary);
  ui::onClick(cancel.button, settings, [](SettingsPanel& p) { p.cancelReset(); });
  ui::ButtonView yes =
      ui::flatPill(*face, ui::centred("btnConfirmar", {136, -172}, {252, 88}), "RESET", kNegative, kPrimary);
  ui::onClick(yes.button, settings, [](SettingsPanel& p) { p.confirmReset(); });
  confirm.setActive(false);
  panel.setActive(false);

  // The gear beside the sound button, built last of the top bar's parts.
  ui::ButtonView gear = ui::flatRoundButton(*c.topBar, bars::kSettings, kShadeChip, "settings");
  ui::onClick(gear.button, settings, [](SettingsPanel& p) { p.open(); });
  settings.soundIcon = c.soundIcon;
  c.menu.panelAjustes = &panel;
  assert(ui::complete(static_cast<const SettingsView&>(settings)) && "the settings panel's parts are built");
}

}  // namespace game::menubuild
