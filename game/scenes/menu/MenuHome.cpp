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
#include "game/ui/Kit.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;

namespace {

// A play tile: accent background, icon disc, title and a line of text.
GameObject& tile(GameObject& parent, const std::string& name, Vec2 size, Vec2 at, Color accent,
                 const std::string& iconName, const std::string& title, const std::string& line,
                 Color textColour) {
  ui::softShadow(parent, size, at, 24, "Sombra");
  GameObject& o = ui::node(parent, ui::centred(name, at, size));
  ui::setShape(o, accent, 24, ui::Hits::Take);
  ui::dipButton(o);  // every entry gives the dip and the click, whoever binds it
  const float disc = 72;
  GameObject& badge =
      ui::node(o,
               ui::centred("Insignia", {-size.x / 2 + 24 + disc / 2, size.y / 2 - 24 - disc / 2}, {disc, disc}));
  ui::setShape(badge, Color{0, 0, 0, 0.18f}, disc / 2, ui::Hits::Pass);
  ui::icon(badge, ui::centred("Icono", {}, {40, 40}), iconName, textColour);
  ui::label(o, ui::centred("Titulo", {0, -size.y / 2 + 70}, {size.x - 48, 44}), title,
            ui::TextStyle{size.x > 400 ? kTitleFont : 32, engine::FontStyle::Bold, textColour, TextAlign::Left});
  ui::label(o, ui::centred("Texto", {0, -size.y / 2 + 34}, {size.x - 48, 28}), line,
            ui::TextStyle{kSmallFont, engine::FontStyle::Body, textColour.withAlpha(0.82f), TextAlign::Left});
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
  GameObject& home = ui::node(panels, ui::centred(kHome, {}, {engine::kCanvasWidth, kContentHeight}));
  c.places.home = &home;
  PersistentManager& hub = c.hub;

  // The guess game, the main entry.
  constexpr float kGuessHeight = 200;
  GameObject& guess = tile(home, "btnGuess", {kContentWidth, kGuessHeight}, {0, 366}, kGuessAccent, "play",
                           "GUESS THE PLAYER", "Name the footballer before the card gives him away", kPrimary);
  ui::onClick(guess, hub, [](PersistentManager& p) { p.Jugar(); });
  // A card peeks out of the tile.
  GameObject& peek = ui::node(guess, ui::centred("Carta", {192, 16}, {104, 146}));
  peek.transform().localEulerAngles.z = -9;
  ui::setShape(peek, Color::white(), 0, ui::Hits::Pass).sprite =
      engine::Sprite{"Gold_Rare", std::string(cardsprites::kMiniCardKind), 104, 146};
  ui::ButtonView how =
      ui::flatRoundButton(guess,
                          ui::centred("btnComoJugar", {kContentWidth / 2 - 48, kGuessHeight / 2 - 44}, {56, 56}),
                          Color{0, 0, 0, 0.25f}, "question", kPrimary);
  ui::onClick(how.button, hub, [](PersistentManager& p) { p.ButtonGuess(true); });

  GameObject& higherLower = tile(home, "btnHigherLower", {328, 196}, {-172, 148}, kHigherLowerAccent, "up",
                                 "HIGHER OR LOWER", "Call the next card", kPrimary);
  ui::onClick(higherLower, hub, [](PersistentManager& p) { p.CargarNuevaEscena(2); });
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
    hub.btnsJugar.push_back(entry->getComponent<engine::Button>());
  }

  // The card categories: each button's own image, its swatch (second image) and
  // its check mark (third) are what CambiarCartas changes.
  ui::label(home, ui::centred("TituloCategorias", {0, -214}, {kContentWidth, 30}), "CARD CATEGORIES",
            ui::TextStyle{kSmallFont, engine::FontStyle::Bold, kSecondary, TextAlign::Left});
  const std::array<Category, 4> categories = {{
      {"btnOro", "GOLD", kGold, 0},
      {"btnPlata", "SILVER", kSilverMedal, 1},
      {"btnBronce", "BRONZE", kBronzeMedal, 2},
      {"btnEspecial", "SPECIAL", kQuizAccent, 7},
  }};
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const Category& cat = categories[i];
    const Vec2 at{-252 + 168 * static_cast<float>(i), -284};
    GameObject& button = ui::node(home, ui::centred(cat.name, at, {156, 100}));
    ui::setShape(button, cat.colour.withAlpha(0.5f), 24, ui::Hits::Take);
    GameObject& swatch = ui::node(button, ui::centred("Muestra", {-46, 0}, {40, 56}));
    ui::setShape(swatch, Color::white(), 0, ui::Hits::Pass).sprite =
        engine::Sprite{std::string(cardsprites::kBackgroundNames[static_cast<std::size_t>(cat.look)]),
                       std::string(cardsprites::kMiniCardKind), 40, 56};
    ui::icon(button, ui::centred("Marca", {58, 30}, {30, 30}), "check", kPrimary);
    ui::label(button, ui::centred("Texto", {22, -4}, {86, 40}), cat.text,
              ui::TextStyle{24, engine::FontStyle::Bold, kPrimary, TextAlign::Center});
    const auto n = static_cast<std::int32_t>(i);
    ui::onClick(ui::dipButton(button).button, hub, [n](PersistentManager& p) { p.CambiarCartas(n); });
    hub.btnCartas.push_back(button.getComponent<engine::Image>());
  }

  // Links: always the privacy page; the rating and games buttons appear after
  // enough right answers (the hub's rating check).
  const Color linkColour = Color{1, 1, 1, 0.10f};
  ui::ButtonView privacy = ui::flatPill(home, ui::centred("btnPrivacidad", {-232, -420}, {208, 72}), "PRIVACY",
                                        linkColour, kPrimary, "lock");
  ui::onClick(privacy.button, hub, [](PersistentManager& p) { p.IraLink(menulinks::kPrivacy); });
  ui::ButtonView rate =
      ui::flatPill(home, ui::centred("btnMenuRating", {0, -420}, {208, 72}), "RATE US", linkColour, kGold, "star");
  ui::onClick(rate.button, hub, [](PersistentManager& p) {
    p.VotarJuego();
    p.IraLink(menulinks::kRate);
  });
  rate.root->setActive(false);
  hub.btnMenuRating = rate.root;
  ui::ButtonView games = ui::flatPill(home, ui::centred("btnMenuGames", {232, -420}, {208, 72}), "MORE GAMES",
                                      linkColour, kPrimary, "play");
  ui::onClick(games.button, hub, [](PersistentManager& p) { p.IraLink(menulinks::kMoreGames); });
  games.root->setActive(false);
  hub.btnMenuGames = games.root;

  // Shown instead of a game when the database holds no card, above the links.
  engine::Text& none = ui::label(home, ui::centred("txtSinDatos", {0, -359}, {kContentWidth, 30}),
                                 "The player database could not be read: the games are closed",
                                 ui::TextStyle{kSmallFont, engine::FontStyle::Body, kNegative, TextAlign::Center});
  none.gameObject().setActive(false);
  hub.txtSinDatos = &none.gameObject();
}

}  // namespace game::menubuild
