// The home panel: the play entries, the card categories and the link buttons.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/CardSprites.h"
#include "game/data/PersistentManager.h"
#include "game/menu/MenuLinks.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/menu/MenuWidgets.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;
using namespace menuui;

namespace {

// A play tile: accent background, icon disc, title and a line of text.
GameObject& tile(GameObject& parent, const std::string& name, Vec2 size, Vec2 at, Color accent,
                 const std::string& iconName, const std::string& title, const std::string& line,
                 Color textColour) {
  shadow(parent, size, at, 24);
  GameObject& o = node(parent, name, size, at);
  fill(o, accent, 24, true);
  const float disc = 72;
  GameObject& badge = node(o, "Insignia", {disc, disc}, {-size.x / 2 + 24 + disc / 2, size.y / 2 - 24 - disc / 2});
  fill(badge, Color{0, 0, 0, 0.18f}, disc / 2);
  icon(badge, "Icono", iconName, 40, {}, textColour).getComponent<engine::Image>()->raycastTarget = false;
  label(o, "Titulo", title, {size.x - 48, 44}, {0, -size.y / 2 + 70}, size.x > 400 ? kTitleFont : 32, textColour,
        TextAlign::Left);
  label(o, "Texto", line, {size.x - 48, 28}, {0, -size.y / 2 + 34}, kSmallFont, textColour.withAlpha(0.82f),
        TextAlign::Left, engine::FontStyle::Body);
  return o;
}

struct Category {
  const char* name;
  const char* text;
  Color colour;
  int look;  // the card background shown as its swatch
};

}  // namespace

void buildHome(Context& c, GameObject& panels) {
  GameObject& home = node(panels, kHome, {engine::kCanvasWidth, kContentHeight});
  c.places.home = &home;
  PersistentManager& hub = c.hub;
  engine::Handle<PersistentManager> h(&hub);

  // The guess game, the main entry.
  constexpr float kGuessHeight = 200;
  GameObject& guess = tile(home, "btnGuess", {kContentWidth, kGuessHeight}, {0, 366}, kGuessAccent, "play",
                           "GUESS THE PLAYER", "Name the footballer before the card gives him away", kPrimary);
  makeButton(guess, hub, [h] {
    if (h) h->Jugar();
  });
  // A card peeks out of the tile.
  GameObject& peek = node(guess, "Carta", {104, 146}, {192, 16});
  peek.transform().localEulerAngles.z = -9;
  fill(peek, Color::white()).sprite =
      engine::Sprite{"Gold_Rare", std::string(cardsprites::kMiniCardKind), 104, 146};
  GameObject& how = roundButton(guess, "btnComoJugar", 56, {kContentWidth / 2 - 48, kGuessHeight / 2 - 44},
                                Color{0, 0, 0, 0.25f}, "question", kPrimary);
  makeButton(how, hub, [h] {
    if (h) h->ButtonGuess(true);
  });

  GameObject& higherLower = tile(home, "btnHigherLower", {328, 196}, {-172, 148}, kHigherLowerAccent, "up",
                                 "HIGHER OR LOWER", "Call the next card", kPrimary);
  makeButton(higherLower, hub, [h] {
    if (h) h->CargarNuevaEscena(2);
  });
  GameObject& quiz = tile(home, "btnQuiz", {328, 196}, {172, 148}, kQuizAccent, "hint", "LEAGUE QUIZ",
                          "Spell six leagues", kPrimary);
  c.places.btnQuiz = &quiz;
  GameObject& packs = tile(home, "btnPackOpener", {328, 196}, {-172, -64}, kPacksAccent, "pack", "PACK OPENER",
                           "Spend your coins on packs", kPanelSolid);
  c.places.btnPackOpener = &packs;
  GameObject& items = tile(home, "btnCollection", {328, 196}, {172, -64}, kItemsAccent, "cards", "MY ITEMS",
                           "Your card collection", kPrimary);
  c.places.btnCollection = &items;
  for (GameObject* entry : {&guess, &higherLower, &quiz, &packs, &items}) {
    if (!entry->getComponent<engine::Button>()) entry->addComponent<engine::Button>();
    hub.btnsJugar.push_back(entry->getComponent<engine::Button>());
  }

  // The card categories: each button's own image, its swatch (second image) and
  // its check mark (third) are what CambiarCartas changes.
  label(home, "TituloCategorias", "CARD CATEGORIES", {kContentWidth, 30}, {0, -214}, kSmallFont, kSecondary,
        TextAlign::Left);
  const std::array<Category, 4> categories = {{
      {"btnOro", "GOLD", kGold, 0},
      {"btnPlata", "SILVER", kSilverMedal, 1},
      {"btnBronce", "BRONZE", kBronzeMedal, 2},
      {"btnEspecial", "SPECIAL", kQuizAccent, 7},
  }};
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const Category& cat = categories[i];
    const Vec2 at{-252 + 168 * static_cast<float>(i), -284};
    GameObject& button = node(home, cat.name, {156, 100}, at);
    fill(button, cat.colour.withAlpha(0.5f), 24, true);
    GameObject& swatch = node(button, "Muestra", {40, 56}, {-46, 0});
    fill(swatch, Color::white()).sprite =
        engine::Sprite{std::string(cardsprites::kBackgroundNames[static_cast<std::size_t>(cat.look)]),
                       std::string(cardsprites::kMiniCardKind), 40, 56};
    GameObject& mark = icon(button, "Marca", "check", 30, {58, 30}, kPrimary);
    mark.getComponent<engine::Image>()->raycastTarget = false;
    label(button, "Texto", cat.text, {86, 40}, {22, -4}, 24, kPrimary);
    const auto n = static_cast<std::int32_t>(i);
    makeButton(button, hub, [h, n] {
      if (h) h->CambiarCartas(n);
    });
    hub.btnCartas.push_back(button.getComponent<engine::Image>());
  }

  // Links: always the privacy page; the rating and games buttons appear after
  // enough right answers (the hub's rating check).
  const Color linkColour = Color{1, 1, 1, 0.10f};
  GameObject& privacy =
      pill(home, "btnPrivacidad", {208, 72}, {-232, -420}, linkColour, "PRIVACY", kPrimary, "lock");
  makeButton(privacy, hub, [h] {
    if (h) h->IraLink(menulinks::kPrivacy);
  });
  GameObject& rate = pill(home, "btnMenuRating", {208, 72}, {0, -420}, linkColour, "RATE US", kGold, "star");
  makeButton(rate, hub, [h] {
    if (!h) return;
    h->VotarJuego();
    h->IraLink(menulinks::kRate);
  });
  rate.setActive(false);
  hub.btnMenuRating = &rate;
  GameObject& games =
      pill(home, "btnMenuGames", {208, 72}, {232, -420}, linkColour, "MORE GAMES", kPrimary, "play");
  makeButton(games, hub, [h] {
    if (h) h->IraLink(menulinks::kMoreGames);
  });
  games.setActive(false);
  hub.btnMenuGames = &games;

  // Shown instead of a game when the database holds no card, above the links.
  engine::Text& none = label(home, "txtSinDatos", "The player database could not be read: the games are closed",
                             {kContentWidth, 30}, {0, -359}, kSmallFont, kNegative, TextAlign::Center,
                             engine::FontStyle::Body);
  none.gameObject().setActive(false);
  hub.txtSinDatos = &none.gameObject();
}

}  // namespace game::menubuild
