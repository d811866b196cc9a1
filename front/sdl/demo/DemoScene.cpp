// Building the demo scene: a match-day screen in the game's style, made with the
// game's screen kit (game/ui) from the boxes of DemoLayout.h.
#include "front/sdl/demo/DemoScene.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "front/sdl/demo/DemoComponents.h"
#include "front/sdl/demo/DemoLayout.h"
#include "game/ui/Kit.h"

namespace front {

using engine::Color;
using engine::GameObject;
using engine::htmlColor;
using engine::TextAlign;
using engine::Vec2;
namespace ui = game::ui;
namespace layout = demolayout;
using ui::centred;

namespace {

// Builds a whole screen from fixed sample data and the screen kit. registerDemoScene hands
// buildDemo to the world's scenes, and buildDemo makes a stretched root and then calls one
// function per section. Their order matters: topBar puts the Countdown on the root, hero fetches
// it there to attach the bar, and buttons finds the hero panel and its card by name. The hero,
// nations and list panels are pushed sideways once built, and delayed tweens bring them in one
// after another.
const Color kCardInk = htmlColor("#3B2F0B");

// The pointers refer to string literals, so nothing here is owned or freed. The name, club and
// nation also serve as sprite names for the photo, crest and flag in each row.
struct Player {
  const char* name;
  const char* club;
  const char* nation;
  int rating;
};

// Made-up players for the list (the real database is read by the game).
constexpr std::array<Player, 12> kPlayers = {{
    {"Luca Moretti", "Porto Azzurro", "Italy", 91},
    {"Kenji Sato", "Tokai United", "Japan", 89},
    {"Mateo Duarte", "Real Costa", "Argentina", 88},
    {"Jonas Berg", "Nordhavn IF", "Sweden", 87},
    {"Tiago Alves", "Sporting Mar", "Brazil", 86},
    {"Oliver Grant", "Northbridge FC", "England", 85},
    {"Émile Laurent", "Olympique Rive", "France", 84},
    {"Kwame Mensah", "Accra Stars", "Ghana", 83},
    {"Pablo Ortega", "Atlético Sierra", "Spain", 82},
    {"Finn Schäfer", "FC Rheinau", "Germany", 81},
    {"Diego Rojas", "Club Andino", "Colombia", 80},
    {"Sam Kowalski", "Wisła Nowa", "Poland", 79},
}};

// The offset is set at once, so the panel waits off screen during its delay. The target is always
// x = 0, which fits the panels that use this because their boxes have x = 0; a panel laid out
// elsewhere would end in the wrong place.
void slideIn(engine::World& world, GameObject& panel, float from, float delay) {
  panel.transform().localPosition.x = from;
  world.tweens().moveLocalX(panel, 0, 0.6f).setDelay(delay).setEase(engine::Ease::OutBack);
}

void topBar(GameObject& root) {
  ui::TopBarView view = ui::topBar(root, {.box = layout::kTopBar,
                                          .coins = 1250,
                                          .user = "GAFFER_21",
                                          .subtitle = "Level 7 · 3 of 6 leagues",
                                          .title = "MATCH DAY",
                                          .titleBox = layout::kTitle});
  // The countdown dial: a radial fill over a disc, the seconds on top.
  GameObject& dial = ui::node(*view.bar.root, layout::kDial);
  ui::setSprite(dial, "disc", "icon", layout::kDial.size, Color{1, 1, 1, 0.12f});
  engine::Image& fill =
      ui::sprite(dial, centred("fill", {}, layout::kDial.size), "disc", "icon", ui::colour::kGuessAccent);
  fill.fillMethod = engine::FillMethod::Radial360;
  // Covers the middle of the fill, so only a ring shows: (76 - 56) / 2 = 10 units wide. Countdown
  // changes the fill's amount, and the ring shrinks with it.
  ui::sprite(dial, layout::kDialHole, "disc", "icon", ui::colour::kPanelSolid);
  // The text matches Countdown's default length of 10 until the first update rewrites it.
  engine::Text& seconds = ui::label(dial, layout::kDialHole.named("seconds"), "10", ui::text::kBodyBold);
  // Sits on the root rather than on the dial, so that hero can fetch it and add the bar.
  auto& countdown = root.addComponent<Countdown>();
  countdown.dial = &fill;
  countdown.label = &seconds;
}

void hero(engine::World& world, GameObject& root) {
  GameObject& h = *ui::panel(root, layout::kHero).root;
  // The card turns over now and then, narrowing to its edge and showing its back.
  GameObject& card = ui::node(h, layout::kHeroCard);
  ui::setSprite(card, "gold", "demo-card", layout::kHeroCard.size);
  // With the default timings the first turn comes after 1.5 seconds, and each later one 3 seconds
  // after the flip before it.
  card.addComponent<CardTurner>();
  ui::label(card, centred("rating", {-38, 62}, {48, 40}), "91", ui::text::kButton.in(kCardInk));
  ui::label(card, centred("position", {-38, 34}, {48, 24}), "ST", ui::text::kButton.sized(18).in(kCardInk));
  ui::sprite(card, centred("photo", {20, 36}, {76, 76}), "Luca Moretti", "photo");
  ui::label(card, centred("name", {0, -28}, {120, 26}), "MORETTI", ui::text::kSmall.in(kCardInk));
  ui::sprite(card, centred("flag", {-26, -62}, {36, 24}), "Italy", "flag");
  ui::sprite(card, centred("crest", {24, -62}, {30, 30}), "Porto Azzurro", "crest");

  ui::label(h, layout::kHeading, "Guess the player", ui::text::kButton.aligned(TextAlign::Left));
  ui::label(h, layout::kBody, "The card uncovers itself hint by hint. Fewer hints, more points.",
            ui::text::kSmallBody.aligned(TextAlign::TopLeft).wrapping());
  ui::ProgressBarView bar = ui::progressBar(h, layout::kCountdown, ui::colour::kGuessAccent);
  // Needs the Countdown that topBar added, so topBar must run first. One timer then drives both
  // the bar and the dial, and they cannot drift apart.
  root.getComponent<Countdown>()->bar = bar.fill;

  // A text field: tap it, then type.
  GameObject& field = ui::node(h, layout::kNameField);
  ui::setShape(field, Color{0, 0, 0, 0.28f}, 18, ui::Hits::Take);
  auto& input = field.addComponent<engine::InputField>();
  input.characterLimit = 20;
  // The typed text and the placeholder share this box, so the answer appears exactly where the
  // hint was. Its 400 units leave a margin of 20 on each side of the 440-wide field.
  const ui::Box text = centred("text", {}, {400, 60});
  input.textComponent = &ui::label(field, text, "", ui::text::kBody.aligned(TextAlign::Left));
  input.placeholder = &ui::label(field, text.named("placeholder"), "Your answer…",
                                 ui::text::kBody.aligned(TextAlign::Left).in(ui::colour::kDisabled));
  slideIn(world, h, -layout::kOffScreen, 0.1f);
}

void nations(engine::World& world, GameObject& root) {
  GameObject& p = *ui::panel(root, layout::kNations).root;
  ui::label(p, centred("title", {0, 86}, {620, 30}), "NATIONS & CLUBS", ui::text::kSmall.aligned(TextAlign::Left));
  const std::array<const char*, 6> flags = {"Brazil", "England", "Japan", "Argentina", "Korea Republic", "Tonga"};
  const std::array<const char*, 6> clubs = {"Porto Azzurro", "Northbridge FC", "Tokai United",
                                            "Real Costa",    "FC Rheinau",     "Accra Stars"};
  // Six columns 108 apart run from x = -270 to 270, centred on the panel. The loop counts flags
  // but also indexes clubs, so both arrays must keep the same length.
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const float x = -270 + 108 * static_cast<float>(i);
    // The index keeps object names distinct within the panel: "flag0", "crest0", "flag1" and so
    // on.
    const std::string n = std::to_string(i);
    ui::sprite(p, centred("flag" + n, {x, 36}, {78, 52}), flags[i], "flag");
    ui::sprite(p, centred("crest" + n, {x, -54}, {64, 64}), clubs[i], "crest");
  }
  // Lies midway between the flags' lower edge (36 - 26 = 10) and the crests' upper edge (-54 + 32
  // = -22).
  ui::separator(p, centred("separator", {0, -6}, {620, 2}));
  slideIn(world, p, layout::kOffScreen, 0.2f);
}

void list(engine::World& world, GameObject& root) {
  GameObject& p = *ui::panel(root, layout::kList).root;
  ui::label(p, centred("title", {-110, 148}, {400, 30}), "TOP OF THE LEAGUE",
            ui::text::kSmall.aligned(TextAlign::Left));
  ui::label(p, centred("hint", {200, 148}, {240, 30}), "drag to scroll",
            ui::text::kSmallBody.aligned(TextAlign::Right));
  // Twelve rows of 76 units come to 912 against a viewport 284 high, so fewer than four fit at
  // once and there is something to scroll.
  ui::ScrollListView rows = ui::scrollList(p, layout::kListViewport, layout::kRowHeight);
  for (std::size_t i = 0; i < kPlayers.size(); ++i) {
    const Player& pl = kPlayers[i];
    GameObject& row = ui::addRow(rows, "row" + std::to_string(i));
    ui::setShape(row, i % 2 ? Color{1, 1, 1, 0.04f} : Color{1, 1, 1, 0.08f}, 18, ui::Hits::Take);
    // The rank is just the position in kPlayers, so that array must stay sorted by falling rating.
    ui::label(row, centred("rank", {-296, 0}, {40, 40}), std::to_string(i + 1), ui::text::kSmall);
    ui::sprite(row, centred("photo", {-244, 0}, {56, 56}), pl.name, "photo");
    ui::label(row, centred("name", {-66, 12}, {260, 34}), pl.name, ui::text::kBodyBold.aligned(TextAlign::Left));
    ui::label(row, centred("club", {-66, -18}, {260, 26}), pl.club, ui::text::kSmallBody.aligned(TextAlign::Left));
    ui::sprite(row, centred("flag", {132, 0}, {48, 32}), pl.nation, "flag");
    ui::sprite(row, centred("crest", {192, 0}, {44, 44}), pl.club, "crest");
    ui::label(row, centred("rating", {278, 0}, {70, 44}), std::to_string(pl.rating), ui::text::kNumber);
  }
  slideIn(world, p, -layout::kOffScreen, 0.3f);
}

void buttons(engine::World& world, GameObject& root) {
  GameObject& row = ui::node(root, layout::kButtons);
  ui::ButtonView play = ui::pillButton(row, layout::kPlay, "PLAY", ui::colour::kRightButton, "play");
  ui::ButtonView flip = ui::pillButton(row, layout::kFlip, "FLIP", ui::colour::kGuessAccent, "hint");
  ui::ButtonView shop = ui::pillButton(row, layout::kShop, "SHOP", ui::colour::kGold, "lock");
  ui::setEnabled(shop, false);  // drawn in the disabled colour
  // The hero panel slides out and back in; a right-answer chime.
  ui::onClick(play.button, *root.find(layout::kHero.name), [](GameObject& h) {
    engine::World& w = h.world();
    // A press while the panel is still moving adds no second pair of moves, but the chime plays
    // all the same.
    if (!w.tweens().isTweening(h)) {
      w.tweens().moveLocalX(h, layout::kOffScreen, 0.35f).setEase(engine::Ease::InBack);
      // Both moves are queued together. The 0.4 s delay outlasts the 0.35 s exit, so the return
      // starts 0.05 s after the panel has gone.
      w.tweens().moveLocalX(h, 0, 0.45f).setDelay(0.4f).setEase(engine::Ease::OutBack);
    }
    w.audio().play("right", 1);
  });
  // The path reads "hero/card", from the panel to its child, and follows the names in
  // DemoLayout.h.
  GameObject& card = *root.find(std::string(layout::kHero.name) + "/" + std::string(layout::kHeroCard.name));
  ui::onClick(flip.button, *card.getComponent<CardTurner>(), [](CardTurner& turner) {
    // Goes through the component instead of starting a tween here, so the wait restarts and an
    // automatic turn does not follow right behind this one.
    turner.flip();
    turner.world().audio().play("reveal", 1);
  });
  // The buttons start at zero width and height and pop up after 0.5 s, when the last panel,
  // delayed by 0.3 s, is already on its way. The disabled shop button is animated too.
  for (const ui::ButtonView* b : {&play, &flip, &shop}) {
    GameObject& o = *b->root;
    o.transform().localScale = {0, 0, 1};
    world.tweens().scale(o, {1, 1, 1}, 0.4f).setDelay(0.5f).setEase(engine::Ease::OutBack);
  }
}

void bottomMenu(GameObject& root) {
  ui::bottomMenu(root,
                 {{{"Home", "home", "Home"},
                   {"Cards", "cards", "Cards"},
                   {"Play", "play", "Play"},
                   {"Ranking", "trophy", "Ranking"},
                   {"Scores", "chart", "Scores"}}},
                 ui::colour::kGold, 0, layout::kMenu);
}

void buildDemo(engine::World& world) {
  GameObject& root = world.createObject(layout::kRoot);
  // Fills its parent, so that boxes anchored to the top and bottom are placed against the full
  // screen.
  root.addComponent<engine::RectTransform>().setStretch();
  ui::setSprite(root, "pitch", "backdrop", {ui::metric::kCanvasWidth, ui::metric::kCanvasHeight});
  topBar(root);
  hero(world, root);
  nations(world, root);
  list(world, root);
  buttons(world, root);
  bottomMenu(root);
}

}  // namespace

// Only passes the builder on; no object is made here.
void registerDemoScene(engine::World& world) { world.scenes().registerScene(kDemoSceneIndex, buildDemo); }

}  // namespace front
