// The settings panel over the menu, opened from the gear in the top bar: the
// sound, volume, adverts and full-screen switches, the leaderboard's server and
// the progress reset with its confirmation. Built after every other part so
// that, open, it is the front-most panel (the keyboard's focus ring stays on it).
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
#include "game/scenes/menu/MenuWidgets.h"
#include "game/ui/Back.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;
using namespace menuui;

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
  GameObject& l = node(parent, name, {engine::kCanvasWidth, engine::kCanvasHeight});
  fill(l, kDim, 0, true);
  face = &card(l, "Tarjeta", size, at);
  return l;
}

engine::Text& rowLabel(GameObject& parent, const std::string& name, const std::string& text, float y) {
  return label(parent, name, text, {300, 40}, {kLeft + 150, y}, kBodyFont, kPrimary, TextAlign::Left);
}

GameObject& separator(GameObject& parent, float y) {
  GameObject& rule = node(parent, "Linea", {kCardWidth - 48, 2}, {0, y});
  fill(rule, kSeparator);
  return rule;
}

// A switch: a pill track (the on or off colour) and a round knob that sits on
// the right when on.
SettingsPanel::SwitchView onOffSwitch(GameObject& parent, const std::string& name, float y, PersistentManager& hub,
                                      std::function<void()> action) {
  GameObject& track = node(parent, name, {112, 56}, {kRight - 56, y});
  engine::Image& trackImage = fill(track, kSwitchOff, 28, true);
  GameObject& knob = node(track, "Bola", {44, 44}, {-28, 0});
  fill(knob, Color::white(), 22);
  makeButton(track, hub, std::move(action));
  return {&trackImage, &knob};
}

}  // namespace

void buildSettings(Context& c) {
  PersistentManager& hub = c.hub;
  GameObject* face = nullptr;
  GameObject& panel = layer(c.root, kSettings, {kCardWidth, kCardHeight}, {0, kCardY}, face);
  SettingsPanel& settings = c.root.addComponent<SettingsPanel>();  // lives while the panel is hidden
  engine::Handle<SettingsPanel> s(&settings);
  settings.panel = &panel;
  settings.onColour = kPositive;
  settings.offColour = kSwitchOff;
  settings.goodColour = kPositive;
  settings.badColour = kNegative;
  settings.plainColour = kSecondary;

  const float top = kCardHeight / 2;
  icon(*face, "Icono", "settings", 48, {kLeft + 24, top - 56}, kGold);
  label(*face, "Titulo", "SETTINGS", {400, 56}, {0, top - 56}, kTitleFont, kPrimary);
  GameObject& close =
      roundButton(*face, "btnCerrar", 64, {kRight - 32, top - 56}, Color{1, 1, 1, 0.1f}, "cross", kPrimary);
  makeButton(close, hub, [s] {
    if (s) s->close();
  });
  separator(*face, top - 104);

  // Sound and its volume.
  rowLabel(*face, "txtSonido", "SOUND", top - 156);
  settings.switches[SettingsPanel::kSound] = onOffSwitch(*face, "swSonido", top - 156, hub, [s] {
    if (s) s->toggle(SettingsPanel::kSound);
  });
  GameObject& volume = node(*face, "Volumen", {kCardWidth - 72, 64}, {0, top - 236});
  label(volume, "Texto", "VOLUME", {170, 40}, {kLeft + 85, 0}, kBodyFont, kPrimary, TextAlign::Left);
  GameObject& minus = roundButton(volume, "btnMenos", 56, {-72, 0}, kSubtle, "minus", kPrimary);
  makeButton(minus, hub, [s] {
    if (s) s->setVolume(s->volume ? s->volume->value() - SettingsPanel::kVolumeStep : 0);
  });
  engine::Slider& slider = menuui::slider(volume, "sldVolumen", {170, 16}, {52, 0}, 1, kSwitchOff, kGold);
  slider.gameObject().getComponent<engine::Image>()->raycastTarget = true;
  auto& touch = slider.gameObject().addComponent<SliderTouch>();
  touch.slider = &slider;
  touch.settings = s;
  settings.volume = &slider;
  GameObject& plus = roundButton(volume, "btnMas", 56, {176, 0}, kSubtle, "plus", kPrimary);
  makeButton(plus, hub, [s] {
    if (s) s->setVolume(s->volume ? s->volume->value() + SettingsPanel::kVolumeStep : 1);
  });
  settings.txtVolume =
      &label(volume, "txtVolumen", "100 %", {84, 40}, {kRight - 42, 0}, kBodyFont, kGold, TextAlign::Right);

  // Adverts and the window.
  rowLabel(*face, "txtAnuncios", "NO ADVERTS", top - 316);
  settings.switches[SettingsPanel::kAdverts] = onOffSwitch(*face, "swAnuncios", top - 316, hub, [s] {
    if (s) s->toggle(SettingsPanel::kAdverts);
  });
  rowLabel(*face, "txtPantalla", "FULL SCREEN", top - 396);
  settings.switches[SettingsPanel::kFullscreen] = onOffSwitch(*face, "swPantalla", top - 396, hub, [s] {
    if (s) s->toggle(SettingsPanel::kFullscreen);
  });
  separator(*face, top - 444);

  // The leaderboard's server.
  label(*face, "txtRanking", "LEADERBOARD SERVER", {kCardWidth - 72, 40}, {0, top - 488}, kBodyFont, kPrimary,
        TextAlign::Left);
  engine::Text& inUse = label(*face, "txtEnUso", "", {kCardWidth - 72, 30}, {0, top - 526}, kSmallFont, kSecondary,
                              TextAlign::Left, engine::FontStyle::Body);
  settings.txtInUse = &inUse;
  GameObject& field = node(*face, "txtUrl", {kCardWidth - 72, 64}, {0, top - 584});
  fill(field, Color::white(), 16, true);
  engine::Text& typed = label(field, "Texto", "", {kCardWidth - 104, 40}, {}, 26, kPanelSolid, TextAlign::Left,
                              engine::FontStyle::Body);
  engine::Text& hint = label(field, "Placeholder", "http://server:port  (empty: this device's)",
                             {kCardWidth - 104, 40}, {}, 26, kDisabled, TextAlign::Left, engine::FontStyle::Body);
  auto& input = field.addComponent<engine::InputField>();
  input.textComponent = &typed;
  input.placeholder = &hint;
  input.characterLimit = 4096;  // longer than any address taken: refused with a word, never cut
  settings.url = &input;
  GameObject& test = pill(*face, "btnProbar", {292, 80}, {-152, top - 672}, kGuessAccent, "TEST", kPrimary);
  makeButton(test, hub, [s] {
    if (s) s->testUrl();
  });
  GameObject& save =
      pill(*face, "btnGuardar", {292, 80}, {152, top - 672}, kPositive, "SAVE", kPanelSolid, "check");
  makeButton(save, hub, [s] {
    if (s) s->saveUrl();
  });
  engine::Text& result = label(*face, "txtResultado", "", {kCardWidth - 72, 34}, {0, top - 740}, kSmallFont,
                               kSecondary, TextAlign::Center, engine::FontStyle::Body);
  settings.txtResult = &result;
  separator(*face, top - 784);

  // The reset, behind its confirmation.
  GameObject& reset = pill(*face, "btnReset", {480, 80}, {0, top - 860}, kSubtle, "RESET PROGRESS", kNegative);
  makeButton(reset, hub, [s] {
    if (s) s->askReset();
  });

  GameObject& confirm = layer(panel, kConfirm, {600, 520}, {0, kCardY}, face);
  face->getComponent<engine::Image>()->color = kPanelSolid;  // over the settings card: nothing shows through
  settings.confirm = &confirm;
  icon(*face, "Icono", "cross", 60, {0, 188}, kNegative);
  label(*face, "Titulo", "RESET PROGRESS?", {540, 56}, {0, 124}, kTitleFont, kPrimary);
  engine::Text& body = label(*face, "Texto",
                             "Your profile is moved aside, not deleted. Coins, cards and records start again; "
                             "your settings stay.",
                             {520, 120}, {0, 28}, kBodyFont, kSecondary, TextAlign::Center,
                             engine::FontStyle::Body);
  body.wrap = true;
  body.shrinkToFit = false;
  engine::Text& error = label(*face, "txtError", "", {540, 56}, {0, -62}, kSmallFont, kNegative, TextAlign::Center,
                              engine::FontStyle::Body);
  error.wrap = true;
  settings.txtResetError = &error;
  GameObject& cancel = pill(*face, "btnCancelar", {252, 88}, {-136, -172}, kSubtle, "CANCEL", kPrimary);
  makeButton(cancel, hub, [s] {
    if (s) s->cancelReset();
  });
  GameObject& yes = pill(*face, "btnConfirmar", {252, 88}, {136, -172}, kNegative, "RESET", kPrimary);
  makeButton(yes, hub, [s] {
    if (s) s->confirmReset();
  });
  confirm.setActive(false);
  panel.setActive(false);
  // Back: the confirmation cancels, then the panel closes.
  ui::closeOnBack(confirm, cancel);
  ui::closeOnBack(panel, close);

  // The gear beside the sound button.
  GameObject* bar = c.root.find(kTopBar);
  GameObject* sound = bar ? bar->find("btnSonido") : nullptr;
  if (bar) {
    const float x = sound ? sound->transform().localPosition.x - 76 : engine::kCanvasWidth / 2 - kMargin - 108;
    GameObject& gear = roundButton(*bar, kSettingsButton, 64, {x, 0}, Color{0, 0, 0, 0.3f}, "settings", kPrimary);
    makeButton(gear, hub, [s] {
      if (s) s->open();
    });
  }
  if (sound)
    if (GameObject* soundIcon = sound->find("Icono"))
      settings.soundIcon = soundIcon->getComponent<engine::Image>();
  c.menu.panelAjustes = &panel;
}

}  // namespace game::menubuild
