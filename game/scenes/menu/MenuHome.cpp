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
#include "game/ui/Tr.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;

namespace {

// A play tile: accent background, icon disc, title and a line of text.
GameObject& tile(GameObject& parent, const ui::Box& box, Color accent, const std::string& iconName,
                 const std::string& title, const std::string& line, Color textColour) {
  textColour = ui::readableOn(accent, textColour);
  ui::softShadow(parent, box.size, box.at, ui::metric::kTileRadius, "Sombra");
  GameObject& o = ui::node(parent, box);
  ui::setShape(o, accent, ui::metric::kTileRadius, ui::Hits::Take);
  ui::dipButton(o);  // every entry gives the dip and the click, whoever binds it
  GameObject& badge = ui::node(o, home::kBadge);
  ui::setShape(badge, kShadeBadge, home::kBadge.size.x / 2, ui::Hits::Pass);
  ui::icon(badge, home::kBadgeIcon, iconName, textColour);
  // The wide tile takes the title type, the others a smaller one.
  const bool wide = box.size.x > home::kWideTile;
  const ui::TextStyle titleStyle = wide ? home::kTileTitleText : home::kSmallTileTitleText;
  auto besidePeek = [wide](const ui::Box& b) {
    return wide ? b.growingWithText(home::kBesidePeekGrowth).movingWithText(home::kBesidePeekShift) : b;
  };
  ui::label(o, besidePeek(home::kTileTitle), title, titleStyle.in(textColour));
  ui::label(o, besidePeek(home::kTileLine), line, home::kTileLineText.in(textColour));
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
  GameObject& guess = tile(home, home::kGuess, kGuessAccent, "play", tr("GUESS THE PLAYER"),
                           tr("Name the footballer before the card gives him away"), kPrimary);
  ui::onClick(guess, hub, [](PersistentManager& p) { p.Jugar(); });
  // A card peeks out of the tile.
  GameObject& peek = ui::node(guess, home::kPeek);
  peek.transform().localEulerAngles.z = home::kPeekTilt;
  ui::setSprite(peek, "Gold_Rare", cardsprites::kMiniCardKind, home::kPeek.size);
  ui::ButtonView how = ui::flatRoundButton(guess, home::kHowTo, kShadeButton, "question", kPrimary);
  ui::onClick(how.button, hub, [](PersistentManager& p) { p.ButtonGuess(true); });

  GameObject& higherLower = tile(home, home::kHigherLower, kHigherLowerAccent, "up", tr("HIGHER OR LOWER"),
                                 tr("Call the next card"), kPrimary);
  ui::onClick(higherLower, hub, [](PersistentManager& p) { p.CargarNuevaEscena(2); });
  GameObject& quiz =
      tile(home, home::kQuiz, kQuizAccent, "hint", tr("LEAGUE QUIZ"), tr("Spell six leagues"), kPrimary);
  c.places.btnQuiz = &quiz;
  GameObject& packs = tile(home, home::kPackOpener, kPacksAccent, "pack", tr("PACK OPENER"),
                           tr("Spend your coins on packs"), kPanelSolid);
  c.places.btnPackOpener = &packs;
  GameObject& items =
      tile(home, home::kCollection, kItemsAccent, "cards", tr("MY ITEMS"), tr("Your card collection"), kPrimary);
  c.places.btnCollection = &items;
  // The daily challenge: its panel's builder binds the entry.
  ui::ButtonView daily = ui::flatPill(home, home::kDaily, tr("DAILY"), kGold, kPanelSolid, "clock");
  c.places.btnDaily = daily.root.get();
  for (GameObject* entry : {&guess, &higherLower, &quiz, &packs, &items, daily.root.get()}) {
    hub.btnsJugar.push_back(entry->getComponent<engine::Button>());
  }

  // The card categories: each button's own image, its swatch (second image) and
  // its check mark (third) are what CambiarCartas changes.
  ui::label(home, home::kCategoriesTitle, tr("CARD CATEGORIES"), home::kCategoryTitle);
  const std::array<Category, 4> categories = {{
      {"btnOro", tr("GOLD"), kGold, 0},
      {"btnPlata", tr("SILVER"), kSilverMedal, 1},
      {"btnBronce", tr("BRONZE"), kBronzeMedal, 2},
      {"btnEspecial", tr("SPECIAL"), kQuizAccent, 7},
  }};
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const Category& cat = categories[i];
    const ui::Box box = home::kCategory.named(cat.name).movedTo(
        {home::kCategory.at.x + home::kCategoryStep * static_cast<float>(i), home::kCategory.at.y});
    GameObject& button = ui::node(home, box);
    ui::setShape(button, cat.colour.withAlpha(home::kCategoryOnAlpha), ui::metric::kTileRadius, ui::Hits::Take);
    ui::setSprite(ui::node(button, home::kSwatch),
                  cardsprites::kBackgroundNames[static_cast<std::size_t>(cat.look)], cardsprites::kMiniCardKind,
                  home::kSwatch.size);
    ui::icon(button, home::kMark, "check", kPrimary);
    // On a dark chip, so the name reads on the see-through face, on or off.
    GameObject& name = ui::label(button, home::kCategoryText, cat.text, home::kCategoryLabel).gameObject();
    ui::setShape(name, home::kCategoryTextChip, home::kCategoryTextChipRadius, ui::Hits::Pass);
    const auto n = static_cast<std::int32_t>(i);
    ui::onClick(ui::dipButton(button).button, hub, [n](PersistentManager& p) { p.CambiarCartas(n); });
    hub.btnCartas.push_back(button.getComponent<engine::Image>());
  }

  // Links: always the privacy page; the rating and games buttons appear after
  // enough right answers (the hub's rating check).
  const Color linkColour = home::kLinkFace;
  ui::ButtonView privacy = ui::flatPill(home, home::kPrivacy, tr("PRIVACY"), linkColour, kPrimary, "lock");
  ui::onClick(privacy.button, hub, [](PersistentManager& p) { p.IraLink(menulinks::kPrivacy); });
  ui::ButtonView rate = ui::flatPill(home, home::kRate, tr("RATE US"), linkColour, kGold, "star");
  ui::onClick(rate.button, hub, [](PersistentManager& p) {
    p.VotarJuego();
    p.IraLink(menulinks::kRate);
  });
  rate.root->setActive(false);
  hub.btnMenuRating = rate.root;
  ui::ButtonView games = ui::flatPill(home, home::kMoreGames, tr("MORE GAMES"), linkColour, kPrimary, "play");
  ui::onClick(games.button, hub, [](PersistentManager& p) { p.IraLink(menulinks::kMoreGames); });
  games.root->setActive(false);
  hub.btnMenuGames = games.root;
  // With larger text, the privacy link takes the room of the links not shown yet.
  auto& widens = privacy.root->addComponent<ui::WidensWhileAlone>();
  widens.neighbours = {rate.root, games.root};
  widens.growth = home::kPrivacyGrowth;

  // Shown instead of a game when the database holds no card, above the links.
  engine::Text& none = ui::label(home, home::kNoData,
                                 tr("The player database could not be read: the games are closed"),
                                 home::kNoDataText);
  none.gameObject().setActive(false);
  hub.txtSinDatos = &none.gameObject();
}

}  // namespace game::menubuild
