// Building the demo scene: a match-day screen in the game's style.
#include "front/sdl/demo/DemoScene.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "front/sdl/demo/DemoComponents.h"

namespace front {

using engine::Color;
using engine::GameObject;
using engine::htmlColor;
using engine::TextAlign;
using engine::Vec2;

namespace {

const Color kPanel = htmlColor("#12253A").withAlpha(0.92f);
const Color kSeparator = Color{1, 1, 1, 0.12f};
const Color kPrimary = htmlColor("#FFFFFF");
const Color kSecondary = htmlColor("#B8C4CE");
const Color kGold = htmlColor("#FFC83D");
const Color kGreen = htmlColor("#3DDC84");
const Color kBlue = htmlColor("#2F80ED");

GameObject& node(GameObject& parent, const std::string& name, Vec2 size, Vec2 at) {
  GameObject& o = parent.addChild(name);
  o.addComponent<engine::RectTransform>().setCentered(size, at);
  return o;
}

engine::Image& image(GameObject& o, Color colour, float radius = 0, bool hits = false) {
  auto& i = o.addComponent<engine::Image>();
  i.color = colour;
  i.cornerRadius = radius;
  i.raycastTarget = hits;
  return i;
}

engine::Image& sprite(GameObject& o, const std::string& name, const std::string& kind, Vec2 size) {
  auto& i = image(o, Color::white());
  i.sprite = engine::Sprite{name, kind, size.x, size.y};
  return i;
}

engine::Text& label(GameObject& o, const std::string& text, float size, Color colour,
                    TextAlign align = TextAlign::Center, engine::FontStyle style = engine::FontStyle::Bold) {
  auto& t = o.addComponent<engine::Text>();
  t.text = text;
  t.fontSize = size;
  t.color = colour;
  t.alignment = align;
  t.fontStyle = style;
  return t;
}

// A panel with its soft shadow (black at 35 %, 12 down) drawn first.
GameObject& panel(GameObject& parent, const std::string& name, Vec2 size, Vec2 at, float radius = 28) {
  GameObject& holder = node(parent, name, size, at);
  GameObject& shadow = node(holder, "shadow", {size.x + 32, size.y + 32}, {0, -12});
  sprite(shadow, std::to_string(static_cast<int>(radius)), "shadow", {size.x + 32, size.y + 32}).color =
      Color{0, 0, 0, 0.35f};
  GameObject& face = node(holder, "face", size, {0, 0});
  image(face, kPanel, radius);
  GameObject& rim = node(face, "rim", {size.x - 2, 2}, {0, size.y / 2 - 1});
  image(rim, kSeparator);
  return holder;
}

GameObject& pill(GameObject& parent, const std::string& name, Vec2 size, Vec2 at, Color colour, const std::string& text,
                 const std::string& icon = {}) {
  GameObject& b = node(parent, name, size, at);
  // A white graphic tinted by the button: its colour, or the disabled colour.
  image(b, Color::white(), size.y / 2, true);
  b.addComponent<engine::Button>().normalColor = colour;
  b.addComponent<PressFeedback>();
  float textX = 0;
  if (!icon.empty()) {
    sprite(node(b, "icon", {40, 40}, {-size.x / 2 + 44, 0}), icon, "icon", {40, 40});
    textX = 18;
  }
  label(node(b, "label", {size.x - 32, size.y}, {textX, 0}), text, 34, kPrimary);
  return b;
}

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

void topBar(GameObject& root) {
  GameObject& bar = panel(root, "topBar", {672, 112}, {0, 560});
  GameObject& coins = node(bar, "coins", {220, 112}, {-226, 0});
  sprite(node(coins, "icon", {56, 56}, {-70, 0}), "coin", "icon", {56, 56});
  label(node(coins, "amount", {130, 60}, {30, 0}), "1,250", 34, kGold, TextAlign::Left);
  label(node(bar, "user", {260, 40}, {0, 16}), "GAFFER_21", 28, kPrimary);
  label(node(bar, "level", {260, 30}, {0, -20}), "Level 7 · 3 of 6 leagues", 22, kSecondary, TextAlign::Center,
        engine::FontStyle::Body);
  // The countdown dial: a radial fill over a disc, the seconds on top.
  GameObject& dial = node(bar, "dial", {76, 76}, {278, 0});
  sprite(dial, "disc", "icon", {76, 76}).color = Color{1, 1, 1, 0.12f};
  GameObject& fill = node(dial, "fill", {76, 76}, {0, 0});
  auto& fillImage = sprite(fill, "disc", "icon", {76, 76});
  fillImage.color = kBlue;
  fillImage.fillMethod = engine::FillMethod::Radial360;
  GameObject& hole = node(dial, "hole", {56, 56}, {0, 0});
  sprite(hole, "disc", "icon", {56, 56}).color = htmlColor("#12253A");
  auto& seconds = label(node(dial, "seconds", {56, 56}, {0, 0}), "10", 28, kPrimary);
  auto& countdown = root.addComponent<Countdown>();
  countdown.dial = &fillImage;
  countdown.label = &seconds;
}

void hero(engine::World& world, GameObject& root) {
  GameObject& h = panel(root, "hero", {672, 240}, {0, 308});
  // The card turns over now and then, narrowing to its edge and showing its back.
  GameObject& card = node(h, "card", {132, 184}, {-248, 0});
  sprite(card, "gold", "demo-card", {132, 184});
  card.addComponent<CardTurner>();
  label(node(card, "rating", {48, 40}, {-38, 62}), "91", 34, htmlColor("#3B2F0B"));
  label(node(card, "position", {48, 24}, {-38, 34}), "ST", 18, htmlColor("#3B2F0B"));
  sprite(node(card, "photo", {76, 76}, {20, 36}), "Luca Moretti", "photo", {76, 76});
  label(node(card, "name", {120, 26}, {0, -28}), "MORETTI", 22, htmlColor("#3B2F0B"));
  sprite(node(card, "flag", {36, 24}, {-26, -62}), "Italy", "flag", {36, 24});
  sprite(node(card, "crest", {30, 30}, {24, -62}), "Porto Azzurro", "crest", {30, 30});

  label(node(h, "heading", {440, 44}, {84, 78}), "Guess the player", 34, kPrimary, TextAlign::Left);
  label(node(h, "body", {440, 64}, {84, 28}),
        "The card uncovers itself hint by hint. Fewer hints, more points.", 22, kSecondary, TextAlign::TopLeft,
        engine::FontStyle::Body);
  GameObject& track = node(h, "countdown", {440, 14}, {84, -22});
  image(track, Color{1, 1, 1, 0.12f}, 7);
  GameObject& fill = node(track, "fill", {440, 14}, {0, 0});
  auto& bar = image(fill, kBlue, 7);
  bar.fillMethod = engine::FillMethod::Horizontal;
  root.getComponent<Countdown>()->bar = &bar;

  // A text field: tap it, then type.
  GameObject& field = node(h, "name", {440, 60}, {84, -76});
  image(field, Color{0, 0, 0, 0.28f}, 18, true);
  auto& input = field.addComponent<engine::InputField>();
  input.characterLimit = 20;
  GameObject& typed = node(field, "text", {400, 60}, {0, 0});
  input.textComponent = &label(typed, "", 28, kPrimary, TextAlign::Left, engine::FontStyle::Body);
  GameObject& hint = node(field, "placeholder", {400, 60}, {0, 0});
  input.placeholder = &label(hint, "Your answer…", 28, htmlColor("#5B6670"), TextAlign::Left, engine::FontStyle::Body);

  h.transform().localPosition.x = -820;
  world.tweens().moveLocalX(h, 0, 0.6f).setDelay(0.1f).setEase(engine::Ease::OutBack);
}

void nations(engine::World& world, GameObject& root) {
  GameObject& p = panel(root, "nations", {672, 220}, {0, 66});
  label(node(p, "title", {620, 30}, {0, 86}), "NATIONS & CLUBS", 22, kSecondary, TextAlign::Left);
  const std::array<const char*, 6> flags = {"Brazil", "England", "Japan", "Argentina", "Korea Republic", "Tonga"};
  const std::array<const char*, 6> clubs = {"Porto Azzurro", "Northbridge FC", "Tokai United",
                                            "Real Costa", "FC Rheinau", "Accra Stars"};
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const float x = -270 + 108 * static_cast<float>(i);
    sprite(node(p, std::string("flag") + std::to_string(i), {78, 52}, {x, 36}), flags[i], "flag", {78, 52});
    sprite(node(p, std::string("crest") + std::to_string(i), {64, 64}, {x, -54}), clubs[i], "crest", {64, 64});
  }
  GameObject& sep = node(p, "separator", {620, 2}, {0, -6});
  image(sep, kSeparator);
  p.transform().localPosition.x = 820;
  world.tweens().moveLocalX(p, 0, 0.6f).setDelay(0.2f).setEase(engine::Ease::OutBack);
}

void list(engine::World& world, GameObject& root) {
  GameObject& p = panel(root, "list", {672, 340}, {0, -226});
  label(node(p, "title", {400, 30}, {-110, 148}), "TOP OF THE LEAGUE", 22, kSecondary, TextAlign::Left);
  label(node(p, "hint", {240, 30}, {200, 148}), "drag to scroll", 22, kSecondary, TextAlign::Right,
        engine::FontStyle::Body);
  GameObject& viewport = node(p, "viewport", {648, 284}, {0, -16});
  image(viewport, Color::clear(), 0, true);  // takes the drags that miss a row
  viewport.addComponent<engine::RectMask>();
  auto& scroll = viewport.addComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  constexpr float kRow = 76;
  GameObject& content = viewport.addChild("content");
  auto& contentRect = content.addComponent<engine::RectTransform>();
  contentRect.anchorMin = {0, 1};
  contentRect.anchorMax = {1, 1};
  contentRect.pivot = {0.5f, 1};
  contentRect.sizeDelta = {0, kRow * static_cast<float>(kPlayers.size())};
  scroll.content = &contentRect;
  for (std::size_t i = 0; i < kPlayers.size(); ++i) {
    const Player& pl = kPlayers[i];
    GameObject& row = content.addChild("row" + std::to_string(i));
    auto& rt = row.addComponent<engine::RectTransform>();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, kRow - 6};
    row.transform().localPosition.y = -kRow * static_cast<float>(i);
    image(row, i % 2 ? Color{1, 1, 1, 0.04f} : Color{1, 1, 1, 0.08f}, 18, true);
    label(node(row, "rank", {40, 40}, {-296, 0}), std::to_string(i + 1), 22, kSecondary);
    sprite(node(row, "photo", {56, 56}, {-244, 0}), pl.name, "photo", {56, 56});
    label(node(row, "name", {260, 34}, {-66, 12}), pl.name, 28, kPrimary, TextAlign::Left);
    label(node(row, "club", {260, 26}, {-66, -18}), pl.club, 22, kSecondary, TextAlign::Left, engine::FontStyle::Body);
    sprite(node(row, "flag", {48, 32}, {132, 0}), pl.nation, "flag", {48, 32});
    sprite(node(row, "crest", {44, 44}, {192, 0}), pl.club, "crest", {44, 44});
    label(node(row, "rating", {70, 44}, {278, 0}), std::to_string(pl.rating), 34, kGold);
  }
  p.transform().localPosition.x = -820;
  world.tweens().moveLocalX(p, 0, 0.6f).setDelay(0.3f).setEase(engine::Ease::OutBack);
}

void buttons(engine::World& world, GameObject& root) {
  GameObject& row = node(root, "buttons", {672, 96}, {0, -456});
  GameObject& play = pill(row, "play", {300, 96}, {-186, 0}, kGreen, "PLAY", "play");
  GameObject& hint = pill(row, "hint", {170, 96}, {65, 0}, kBlue, "FLIP", "hint");
  GameObject& shop = pill(row, "shop", {170, 96}, {251, 0}, kGold, "SHOP", "lock");
  shop.getComponent<engine::Button>()->interactable = false;  // drawn in the disabled colour
  play.getComponent<engine::Button>()->onClick.connect(*root.find("hero"), [](GameObject& hero) {
    // The hero panel slides out and back in; a right-answer chime.
    engine::World& w = hero.world();
    if (!w.tweens().isTweening(hero)) {
      w.tweens().moveLocalX(hero, 820, 0.35f).setEase(engine::Ease::InBack);
      w.tweens().moveLocalX(hero, 0, 0.45f).setDelay(0.4f).setEase(engine::Ease::OutBack);
    }
    w.audio().play("right", 1);
  });
  hint.getComponent<engine::Button>()->onClick.connect(*root.find("hero/card"), [](GameObject& card) {
    card.getComponent<CardTurner>()->flip();
    card.world().audio().play("reveal", 1);
  });
  for (GameObject* b : {&play, &hint, &shop}) {
    b->transform().localScale = {0, 0, 1};
    world.tweens().scale(*b, {1, 1, 1}, 0.4f).setDelay(0.5f).setEase(engine::Ease::OutBack);
  }
}

void bottomMenu(GameObject& root) {
  GameObject& bar = node(root, "menu", {720, 128}, {0, -576});
  image(bar, htmlColor("#0A1826").withAlpha(0.96f), 0, true);
  image(node(bar, "rim", {720, 2}, {0, 63}), kSeparator);
  auto& menu = bar.addComponent<MenuBar>();
  const std::array<std::pair<const char*, const char*>, 5> entries = {
      {{"home", "Home"}, {"cards", "Cards"}, {"play", "Play"}, {"trophy", "Ranking"}, {"chart", "Scores"}}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    GameObject& e = node(bar, entries[i].second, {144, 128}, {-288 + 144 * static_cast<float>(i), 0});
    image(e, Color::clear(), 0, true);
    auto& button = e.addComponent<engine::Button>();
    e.addComponent<PressFeedback>();
    sprite(node(e, "icon", {48, 48}, {0, 16}), entries[i].first, "icon", {48, 48});
    label(node(e, "label", {140, 30}, {0, -32}), entries[i].second, 22, kSecondary);
    menu.entries.push_back(engine::Handle<GameObject>(&e));
    button.onClick.connect(menu, [i](MenuBar& m) { m.select(i); });
  }
  menu.select(0);
}

void buildDemo(engine::World& world) {
  GameObject& root = world.createObject("demo");
  root.addComponent<engine::RectTransform>().setStretch();
  sprite(root, "pitch", "backdrop", {720, 1280});
  topBar(root);
  label(node(root, "title", {672, 56}, {0, 468}), "MATCH DAY", 44, kPrimary);
  hero(world, root);
  nations(world, root);
  list(world, root);
  buttons(world, root);
  bottomMenu(root);
}

}  // namespace

void registerDemoScene(engine::World& world) { world.scenes().registerScene(kDemoSceneIndex, buildDemo); }

}  // namespace front
