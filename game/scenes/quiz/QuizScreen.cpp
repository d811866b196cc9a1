// Building the quiz screens from their layout. No rules here.
#include "game/scenes/quiz/QuizScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/CardPrefabs.h"
#include "game/quiz/QuizChallengeManager.h"
#include "game/quiz/QuizRosters.h"
#include "game/quiz/QuizRules.h"
#include "game/scenes/quiz/QuizLayout.h"
#include "game/ui/Back.h"
#include "game/ui/CenteredRowLayout.h"
#include "game/ui/Kit.h"

namespace game {

namespace {

namespace layout = quizlayout;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

engine::Image& image(GameObject& o, Color colour, float radius = 0) {
  auto& i = o.addComponent<engine::Image>();
  i.color = colour;
  i.cornerRadius = radius;
  return i;
}

engine::Image& icon(GameObject& parent, const std::string& name, const char* sprite, Vec2 size, Vec2 at,
                    Color colour) {
  return ui::icon(parent, ui::centred(name, at, size), sprite, colour);
}

// Letter buttons and slots keep a plain button: the puzzle's own press
// animations (and its "back at exactly full size" rule) are the feedback.
engine::Button& button(GameObject& o) { return o.addComponent<engine::Button>(); }

// Connects a click to an operation of the manager, for as long as it lives.
template <class Fn>
void onClick(engine::Button& b, QuizChallengeManager& m, Fn fn) {
  b.onClick.connect(m, fn);
}

GameObject& pill(GameObject& parent, const std::string& name, const std::string& text, Vec2 size, Vec2 at,
                 Color colour) {
  return *ui::pillButton(parent, ui::centred(name, at, size), text, colour).root;
}

void buildHeader(GameObject& root, QuizChallengeManager& m) {
  GameObject& header = ui::centredNode(root, layout::kHeader, {720, 112}, {0, layout::kHeaderY});
  image(header, layout::panel());
  for (const char* name : {layout::kBack, layout::kHome}) {
    GameObject& b = ui::centredNode(header, name, {88, 88}, {-292, 0});
    image(b, layout::accent(), 44);
    button(b);
    icon(b, "Icono", name == layout::kBack ? "back" : "home", {48, 48}, {}, Color::white());
  }
  GameObject* back = header.find(layout::kBack);
  GameObject* home = header.find(layout::kHome);
  back->setActive(false);
  onClick(*back->getComponent<engine::Button>(), m, [](QuizChallengeManager& self) {
    if (self.btnBack) self.ButtonBack(*self.btnBack);
  });
  onClick(*home->getComponent<engine::Button>(), m, [](QuizChallengeManager& self) {
    if (self.btnHome) self.GoHome(*self.btnHome);
  });
  m.btnBack = back;
  m.btnHome = home;
  ui::centredLabel(header, "Titulo", "LEAGUE QUIZ", {300, 56}, {-60, 16}, layout::kTitleFont, Color::white());
  m.txtPuntosChallenge = &ui::centredLabel(header, layout::kProgress, "0/0", {300, 30}, {-60, -30},
                                           layout::kSmallFont, layout::secondary());
  icon(header, "IconoMonedas", "coin", {40, 40}, {206, 0}, layout::gold());
  m.txtPuntosPlayer = &ui::centredLabel(header, layout::kCoins, "0", {120, 48}, {290, 0}, layout::kBodyFont,
                                        layout::gold(), engine::TextAlign::Left);
}

void buildLeagues(GameObject& root, QuizChallengeManager& m) {
  GameObject& leagues = ui::centredNode(root, layout::kLeagues, {720, 1000}, {0, 0});
  m.panelPrincipalLevels = &leagues;
  for (int k = 0; k < quiz::kLeagues; ++k) {
    const float y = layout::kLeaguesTopY - static_cast<float>(k) * (layout::kLeagueSize.y + layout::kLeagueGap);
    GameObject& entry = ui::centredNode(leagues, layout::kLeague + std::to_string(k), layout::kLeagueSize, {0, y});
    image(entry, layout::panel(), 28);
    ui::centredLabel(entry, "Nombre", std::string(quiz::kLeagueTitles[static_cast<std::size_t>(k)]), {360, 48},
                     {-130, 34}, layout::kBodyFont, Color::white(), engine::TextAlign::Left);

    // The progress bar: its label is the first text, its completion mark the last image.
    GameObject& bar = ui::centredNode(entry, layout::kBar, {380, 22}, {-126, -30});
    image(bar, layout::slot(), 11);
    auto& slider = bar.addComponent<engine::Slider>();
    slider.minValue = 0;
    slider.maxValue = quiz::kPlayersPerLeague;
    slider.wholeNumbers = true;
    GameObject& fill = ui::centredNode(bar, "Relleno", {380, 22}, {});
    auto& fillImage = image(fill, layout::accent(), 11);
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.fillAmount = 0;
    fillImage.raycastTarget = false;
    slider.fillImage = &fillImage;
    ui::centredLabel(bar, "Cuenta", "0/32", {120, 30}, {250, 0}, layout::kSmallFont, layout::secondary());
    GameObject& mark = icon(bar, "Completo", "check", {40, 40}, {170, 56}, layout::gold()).gameObject();
    mark.transform().localScale = {0, 0, 0};

    GameObject& open = pill(entry, layout::kOpen, "PLAY", {160, 80}, {226, 0}, layout::accent());
    onClick(*open.getComponent<engine::Button>(), m, [k](QuizChallengeManager& self) { self.CargarLevel(k); });
    if (quiz::unlockThreshold(k) > 0) {
      GameObject& lock = ui::centredNode(entry, layout::kLock, {160, 80}, {226, 0});
      image(lock, layout::disabled(), 40);
      button(lock);
      icon(lock, "Icono", "lock", {36, 36}, {-40, 0}, Color::white());
      ui::centredLabel(lock, "Umbral", std::to_string(quiz::unlockThreshold(k)), {70, 40}, {24, 0},
                       layout::kSmallFont, Color::white());
      engine::Handle<GameObject> lockHandle(&lock);
      onClick(*lock.getComponent<engine::Button>(), m,
              [lockHandle](QuizChallengeManager& self) { self.LevelLocked(*lockHandle); });
    }
  }
}

void buildLevel(engine::World& world, GameObject& root, QuizChallengeManager& m) {
  GameObject& level = ui::centredNode(root, layout::kLevel, {720, 1280}, {});
  level.transform().localScale = {0, 0, 0};
  GameObject& view = ui::centredNode(level, layout::kLevelView, layout::kLevelViewSize, {0, layout::kLevelViewY});
  view.addComponent<engine::RectMask>();
  image(view, Color::clear()).raycastTarget = true;
  const int rows = (layout::kCardButtons + layout::kGridColumns - 1) / layout::kGridColumns;
  const float contentHeight = static_cast<float>(rows) * layout::kCardTile.y + 40;
  GameObject& grid = view.addChild(layout::kGrid);
  auto& content = grid.addComponent<engine::RectTransform>();
  content.anchorMin = {0, 1};
  content.anchorMax = {1, 1};
  content.pivot = {0.5f, 1};
  content.sizeDelta = {0, contentHeight};
  auto& scroll = view.addComponent<engine::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;
  m.gridLevelCartasMini = &grid;
  for (int i = 0; i < layout::kCardButtons; ++i) {
    const float column = static_cast<float>(i % layout::kGridColumns);
    const float row = static_cast<float>(i / layout::kGridColumns);
    const Vec2 at{(column - (layout::kGridColumns - 1) / 2.0f) * layout::kCardTile.x,
                  -contentHeight / 2 + contentHeight / 2 - 20 - layout::kCardTile.y * (row + 0.5f)};
    GameObject& tile = ui::centredNode(grid, layout::kCardButton + std::to_string(i),
                                       {layout::kCardTile.x - 12, layout::kCardTile.y - 12}, at);
    tile.getComponent<engine::RectTransform>()->anchorMin = {0.5f, 1};
    tile.getComponent<engine::RectTransform>()->anchorMax = {0.5f, 1};
    tile.transform().localScale = {0, 0, 0};
    image(tile, engine::htmlColor("#f2f2f2").withAlpha(0.5f), 24);
    onClick(button(tile), m, [i](QuizChallengeManager& self) { self.CargarPanelQuizGame(i); });
    GameObject& card = buildMiniCard(world, &tile, "Mini");
    card.getComponent<engine::Image>()->raycastTarget = false;
    // The fifth image frames the card; the last is the solved mark.
    auto& frame = image(ui::centredNode(card, "Marco", {120, 168}, {}), Color::clear(), 10);
    frame.raycastTarget = false;
    GameObject& solved = ui::centredNode(card, "Resuelto", {40, 40}, {44, 68});
    solved.transform().localScale = {0, 0, 0};
    auto& mark = image(solved, layout::right());
    mark.sprite = engine::Sprite{"check", "icon", 40, 40};
    mark.raycastTarget = false;
    // Unsolved look: name hidden, photo a silhouette.
    card.getComponentInChildren<engine::Text>()->gameObject().transform().localScale = {0, 0, 0};
    card.getComponentsInChildren<engine::Image>()[1]->color = Color::black();
  }
}

void buildPuzzle(engine::World& world, GameObject& root, QuizChallengeManager& m) {
  GameObject& puzzle = ui::centredNode(root, layout::kPuzzle, {720, 1280}, {});
  puzzle.setActive(false);
  puzzle.transform().localScale = {0, 0, 0};
  m.panelQuizGame = &puzzle;

  GameObject& card = buildFullCard(world, &puzzle, layout::kPuzzleCard);
  card.transform().localPosition = {0, layout::kPuzzleCardY, 0};
  card.transform().localScale = {layout::kPuzzleCardScale, layout::kPuzzleCardScale, 1};
  card.getComponent<engine::Image>()->raycastTarget = false;
  card.getComponentInChildren<engine::Text>(true)->gameObject().transform().localScale = {0, 0, 0};
  card.getComponentsInChildren<engine::Image>(true)[1]->color = Color::black();
  m.cartaQuizGame = &card;

  GameObject& completed = ui::centredNode(puzzle, layout::kCompleted, {300, 80}, {0, layout::kPuzzleCardY - 150});
  completed.transform().localScale = {0, 0, 0};
  image(completed, layout::right(), 40).raycastTarget = false;
  ui::centredLabel(completed, "Texto", "SOLVED!", {280, 70}, {}, layout::kButtonFont, Color::white());
  m.panelCompleted = &completed;

  auto row = [&](const char* name, float y) -> GameObject& {
    GameObject& r = ui::centredNode(puzzle, name, {720, layout::kSlotSize.y}, {0, y});
    r.addComponent<CenteredRowLayout>().spacing = layout::kSlotGap;  // the slots a name uses, centred
    for (int i = 0; i < layout::kSlotsPerRow; ++i) {
      const float x = (static_cast<float>(i) - (layout::kSlotsPerRow - 1) / 2.0f) *
                      (layout::kSlotSize.x + layout::kSlotGap);
      GameObject& slot = ui::centredNode(r, layout::kSlot + std::to_string(i), layout::kSlotSize, {x, 0});
      image(slot, layout::slot(), 10);
      ui::centredLabel(slot, "Letra", "", layout::kSlotSize, {}, layout::kBodyFont, Color::white()).raycastTarget =
          false;
      engine::Handle<GameObject> self(&slot);
      // The slot's own button carries the listener, so the slot is there when it runs.
      onClick(button(slot), m, [self](QuizChallengeManager& q) { q.LetraDevuelta(*self); });
    }
    return r;
  };
  m.gridLetrasRespuesta1 = &row(layout::kRow1, layout::kRow1Y);
  m.gridLetrasRespuesta2 = &row(layout::kRow2, layout::kRow2Y);

  GameObject& keys = ui::centredNode(puzzle, layout::kLetters, {720, 240}, {0, layout::kLettersTopY - 80});
  for (int i = 0; i < layout::kLetterButtons; ++i) {
    const float column = static_cast<float>(i % layout::kLetterColumns);
    const float line = static_cast<float>(i / layout::kLetterColumns);
    const Vec2 at{(column - (layout::kLetterColumns - 1) / 2.0f) * (layout::kLetterSize.x + layout::kLetterGap),
                  80 - line * (layout::kLetterSize.y + layout::kLetterGap)};
    GameObject& key = ui::centredNode(keys, layout::kLetter + std::to_string(i), layout::kLetterSize, at);
    image(key, layout::accent(), 18);
    ui::centredLabel(key, "Letra", "", layout::kLetterSize, {}, layout::kButtonFont, Color::white())
        .raycastTarget = false;
    engine::Handle<GameObject> self(&key);
    onClick(button(key), m, [self](QuizChallengeManager& q) { q.LetraElegida(*self); });
  }
  m.gridLetrasRandom = &keys;

  GameObject& clear = pill(puzzle, layout::kClear, "CLEAR", {220, 72}, {0, layout::kClearY}, layout::panel());
  clear.setActive(false);
  onClick(*clear.getComponent<engine::Button>(), m, [](QuizChallengeManager& q) { q.Borrar(); });
  m.btnRestart = clear.getComponent<engine::Button>();

  struct Hint {
    const char* name;
    const char* iconName;
    const char* caption;
    int price;
    float x;
  };
  const Hint hints[] = {{layout::kHintLetter, "hint", "LETTER", quiz::kPriceShowLetter, -228},
                        {layout::kHintDelete, "minus", "REMOVE", quiz::kPriceRemoveLetters, 0},
                        {layout::kHintSolve, "check", "SOLVE", quiz::kPriceSolve, 228}};
  for (const Hint& h : hints) {
    GameObject& tile = ui::centredNode(puzzle, h.name, layout::kHintSize, {h.x, layout::kHintsY});
    image(tile, layout::panel(), 24);
    auto& b = button(tile);
    icon(tile, "Icono", h.iconName, {40, 40}, {-56, 22}, layout::accent());
    ui::centredLabel(tile, "Nombre", h.caption, {120, 36}, {24, 22}, layout::kSmallFont, Color::white());
    icon(tile, "IconoPrecio", "coin", {28, 28}, {-30, -28}, layout::gold());
    ui::centredLabel(tile, "Precio", std::to_string(h.price), {90, 36}, {24, -28}, layout::kBodyFont,
                     layout::gold());
    if (h.price == quiz::kPriceShowLetter) {
      onClick(b, m, [](QuizChallengeManager& q) { q.MostrarLetra(); });
      m.btnPistaLetra = &b;
    } else if (h.price == quiz::kPriceRemoveLetters) {
      onClick(b, m, [](QuizChallengeManager& q) { q.QuitarLetras(); });
      m.btnPistaDelete = &b;
    } else {
      onClick(b, m, [](QuizChallengeManager& q) { q.Resolver(); });
      m.btnPistaResultado = &b;
    }
  }
}

}  // namespace

QuizChallengeManager& buildQuizScreen(engine::World& world, GameObject* parent) {
  GameObject& root = parent ? parent->addChild(layout::kRoot) : world.createObject(layout::kRoot);
  root.addComponent<engine::RectTransform>().setStretch();
  auto& backdrop = root.addComponent<engine::Image>();
  backdrop.sprite = engine::Sprite{"pitch", "backdrop", engine::kCanvasWidth, engine::kCanvasHeight};
  auto& m = root.addComponent<QuizChallengeManager>();
  m.premierLeague = quiz::readRoster(quiz::kRosterNames[0]);
  m.LaLiga = quiz::readRoster(quiz::kRosterNames[1]);
  m.SerieA = quiz::readRoster(quiz::kRosterNames[2]);
  m.Bundesliga = quiz::readRoster(quiz::kRosterNames[3]);
  m.Brazil = quiz::readRoster(quiz::kRosterNames[4]);
  m.France = quiz::readRoster(quiz::kRosterNames[5]);
  for (auto [name, clip] : {std::pair{"SonidoAcierto", "right"}, std::pair{"SonidoFallo", "wrong"},
                            std::pair{"SonidoClick", "click"}}) {
    auto& source = root.addChild(name).addComponent<engine::AudioSource>();
    source.clip = clip;
  }
  m.sonidoAcierto = root.find("SonidoAcierto")->getComponent<engine::AudioSource>();
  m.sonidoFallo = root.find("SonidoFallo")->getComponent<engine::AudioSource>();
  m.sonidoClick = root.find("SonidoClick")->getComponent<engine::AudioSource>();
  buildLeagues(root, m);
  buildLevel(world, root, m);
  buildPuzzle(world, root, m);
  buildHeader(root, m);  // last: drawn over the panels
  // Back: from the puzzle or the level grid as their back button, from the leagues home.
  ui::closeOnBack(root, *m.btnHome);
  ui::closeOnBack(*root.find(layout::kLevel), *m.btnBack);
  ui::closeOnBack(*root.find(layout::kPuzzle), *m.btnBack);
  return m;
}

}  // namespace game
