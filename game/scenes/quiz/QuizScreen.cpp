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
#include "game/ui/Tr.h"

namespace game {

namespace {

namespace layout = quizlayout;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Gives the object a flat-coloured Image and returns it, so a caller can go on to set its sprite,
// fill or raycastTarget. The default radius of 0 leaves the corners square.
engine::Image& image(GameObject& o, Color colour, float radius = 0) {
  auto& i = o.addComponent<engine::Image>();
  i.color = colour;
  i.cornerRadius = radius;
  return i;
}

// Letter buttons and slots keep a plain button: the puzzle's own press
// animations (and its "back at exactly full size" rule) are the feedback.
engine::Button& button(GameObject& o) { return o.addComponent<engine::Button>(); }

// Builds the bar and stores both button objects in the view. The click handlers and the
// closeOnBack calls in buildQuizScreen read them from there.
void buildHeader(GameObject& root, QuizChallengeManager& m) {
  QuizView& view = m.view;
  GameObject& header = ui::node(root, layout::kHeader);
  image(header, layout::kPanel);
  // Both buttons sit in the same spot, since kHome is kBack under another name, so only one should
  // be active at a time.
  for (const ui::Box& box : {layout::kBack, layout::kHome}) {
    GameObject& b = ui::node(header, box);
    image(b, layout::kAccent, layout::kRoundRadius);
    button(b);
    ui::icon(b, layout::kHeaderIcon, box.name == layout::kBack.name ? "back" : "home", ui::colour::kPrimaryText);
  }
  GameObject* back = header.find(layout::kBack.name);
  GameObject* home = header.find(layout::kHome.name);
  // The screen starts with Home showing and Back switched off.
  back->setActive(false);
  // The handler looks the button up in the view when the tap comes, not when it is bound, and does
  // nothing if the view holds none.
  ui::onClick(*back->getComponent<engine::Button>(), m, [](QuizChallengeManager& self) {
    if (self.view.btnBack) self.ButtonBack(*self.view.btnBack);
  });
  ui::onClick(*home->getComponent<engine::Button>(), m, [](QuizChallengeManager& self) {
    if (self.view.btnHome) self.GoHome(*self.view.btnHome);
  });
  view.btnBack = back;
  view.btnHome = home;
  ui::label(header, layout::kTitle, tr("LEAGUE QUIZ"), layout::kTitleText);
  view.txtPuntosChallenge = &ui::label(header, layout::kProgress, "0/0", layout::kProgressText);
  ui::icon(header, layout::kCoinIcon, "coin", ui::colour::kGold);
  view.txtPuntosPlayer = &ui::label(header, layout::kCoins, "0", layout::kCoinsText);
}

// Makes one entry per league. The index k links everything in an entry: its title, its unlock
// threshold and the league that PLAY asks the manager to load.
void buildLeagues(GameObject& root, QuizChallengeManager& m) {
  GameObject& leagues = ui::node(root, layout::kLeagues);
  m.view.panelPrincipalLevels = &leagues;
  for (int k = 0; k < quiz::kLeagues; ++k) {
    const std::string name = layout::kLeague + std::to_string(k);
    // One column, with a step of 150 + 14 = 164. The first centre is at y 400 and the sixth at 400
    // - 5 * 164 = -420, so with half an entry (75) added at each end the list spans 475 to -495,
    // inside the 1000-high box.
    GameObject& entry = ui::node(leagues, ui::listed(layout::kFirstLeague, name, k, 1, layout::kLeagueStep));
    image(entry, layout::kPanel, ui::metric::kPanelRadius);
    ui::label(entry, layout::kLeagueName, tr(quiz::kLeagueTitles[static_cast<std::size_t>(k)]),
              layout::kLeagueNameText);

    // The progress bar: its label is the first text, its completion mark the last image.
    GameObject& bar = ui::node(entry, layout::kBar);
    image(bar, layout::kSlotColour, layout::kBarRadius);
    auto& slider = bar.addComponent<engine::Slider>();
    slider.minValue = 0;
    // The slider runs from 0 to the league's player count in whole steps, so its value can be a
    // plain count of players.
    slider.maxValue = quiz::kPlayersPerLeague;
    slider.wholeNumbers = true;
    GameObject& fill = ui::node(bar, layout::kBarFill);
    auto& fillImage = image(fill, layout::kAccent, layout::kBarRadius);
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    // Starts empty to agree with the slider's minimum of 0.
    fillImage.fillAmount = 0;
    fillImage.raycastTarget = false;
    slider.fillImage = &fillImage;
    ui::label(bar, layout::kBarCount, "0/32", layout::kBarCountText);
    GameObject& mark = ui::icon(bar, layout::kBarComplete, "check", ui::colour::kGold).gameObject();
    // Hidden by scale, not by switching it off, so the object stays active. Add any further image
    // to the bar before this mark, or the mark is no longer the last one.
    mark.transform().localScale = {0, 0, 0};

    ui::ButtonView open = ui::pillButton(entry, layout::kOpen, tr("PLAY"), layout::kAccent);
    ui::onClick(open.button, m, [k](QuizChallengeManager& self) { self.CargarLevel(k); });
    // A threshold of 0 means the league is open from the start and gets no lock.
    if (quiz::unlockThreshold(k) > 0) {
      // Made after PLAY and with the same box, so it lies exactly over that button and takes its
      // taps while it is there.
      GameObject& lock = ui::node(entry, layout::kLock);
      image(lock, layout::kLocked, layout::kLockRadius);
      button(lock);
      ui::icon(lock, layout::kLockIcon, "lock", ui::colour::kPrimaryText);
      ui::label(lock, layout::kLockThreshold, std::to_string(quiz::unlockThreshold(k)), layout::kLockText);
      engine::Handle<GameObject> lockHandle(&lock);
      ui::onClick(*lock.getComponent<engine::Button>(), m,
                  [lockHandle](QuizChallengeManager& self) { self.LevelLocked(*lockHandle); });
    }
  }
}

// Builds one grid of 32 buttons. A button knows only its index, which it hands to
// CargarPanelQuizGame. The panel starts active but at zero scale, and so does each button in it.
void buildLevel(engine::World& world, GameObject& root, QuizChallengeManager& m) {
  GameObject& level = ui::node(root, layout::kLevel);
  level.transform().localScale = {0, 0, 0};
  GameObject& view = ui::node(level, layout::kLevelView);
  // Clips the rows that scroll beyond the view.
  view.addComponent<engine::RectMask>();
  // Invisible, but it takes touches, so a drag that starts in a gap between cards still lands on
  // the view.
  image(view, Color::clear()).raycastTarget = true;
  GameObject& grid = ui::node(view, layout::kGrid);
  auto& scroll = view.addComponent<engine::ScrollRect>();
  // The grid is taller than its window: 32 buttons at four to a row make 8 rows, so 8 * 200 + 2 *
  // 20 = 1640 against 980, which leaves 660 to scroll.
  scroll.content = grid.getComponent<engine::RectTransform>();
  scroll.horizontal = false;
  m.view.gridLevelCartasMini = &grid;
  for (int i = 0; i < layout::kCardButtons; ++i) {
    const std::string name = layout::kCardButton + std::to_string(i);
    GameObject& tile =
        ui::node(grid, ui::listed(layout::kFirstCardButton, name, i, layout::kGridColumns, layout::kCardTile));
    tile.transform().localScale = {0, 0, 0};
    image(tile, layout::kCardButtonFace, layout::kCardButtonRadius);
    ui::onClick(button(tile), m, [i](QuizChallengeManager& self) { self.CargarPanelQuizGame(i); });
    GameObject& card = buildMiniCard(world, &tile, layout::kMiniCard);
    // The card lies over the tile, so its own image must let taps through to the tile's button.
    card.getComponent<engine::Image>()->raycastTarget = false;
    // The fifth image frames the card; the last is the solved mark.
    auto& frame = image(ui::node(card, layout::kMiniFrame), Color::clear(), layout::kMiniFrameRadius);
    frame.raycastTarget = false;
    // Has to come after the frame, as the card's images are told apart by their position. An image
    // added in between would shift them.
    GameObject& solved = ui::node(card, layout::kSolvedMark);
    solved.transform().localScale = {0, 0, 0};
    auto& mark = image(solved, layout::kSolved);
    mark.sprite = engine::Sprite{"check", "icon", layout::kSolvedMark.size.x, layout::kSolvedMark.size.y};
    mark.raycastTarget = false;
    // Unsolved look: name hidden, photo a silhouette.
    card.getComponentInChildren<engine::Text>()->gameObject().transform().localScale = {0, 0, 0};
    // Index 1 is the photo, which relies on the order in which buildMiniCard adds its images.
    card.getComponentsInChildren<engine::Image>()[1]->color = layout::kUnsolvedPhoto;
  }
}

// A row of answer slots, each returning its letter when tapped.
GameObject& slotRow(GameObject& puzzle, const ui::Box& box, QuizChallengeManager& m) {
  // Called once for each of the two rows, so both hold slots with the same names. Tell them apart
  // by their row object, not by name.
  GameObject& r = ui::node(puzzle, box);
  r.addComponent<CenteredRowLayout>().spacing = layout::kSlotGap;  // the slots a name uses, centred
  // The step is 48 + 5 = 53, so twelve slots take 12 * 53 - 5 = 631 of the row's 720. The gap
  // matches the spacing given to the row layout above.
  const Vec2 step{layout::kFirstSlot.size.x + layout::kSlotGap, 0};
  for (int i = 0; i < layout::kSlotsPerRow; ++i) {
    const std::string name = layout::kSlot + std::to_string(i);
    GameObject& slot = ui::node(r, ui::listed(layout::kFirstSlot, name, i, layout::kSlotsPerRow, step));
    image(slot, layout::kSlotColour, layout::kSlotRadius);
    // The label reuses the slot's box, moved to the slot's centre, and starts empty. It ignores
    // taps so that they reach the slot's button.
    ui::label(slot, layout::kFirstSlot.named(layout::kSlotLetter).movedTo({}), "", layout::kSlotText)
        .raycastTarget = false;
    // Captured by value so the listener can tell the manager which slot was tapped after this loop
    // has ended.
    engine::Handle<GameObject> self(&slot);
    // The slot's own button carries the listener, so the slot is there when it runs.
    ui::onClick(button(slot), m, [self](QuizChallengeManager& q) { q.LetraDevuelta(*self); });
  }
  return r;
}

// Builds the puzzle and fills the view's pointers to its parts. The panel starts both inactive and
// at zero scale, so showing it takes both a switch on and a change of scale.
void buildPuzzle(engine::World& world, GameObject& root, QuizChallengeManager& m) {
  QuizView& view = m.view;
  GameObject& puzzle = ui::node(root, layout::kPuzzle);
  puzzle.setActive(false);
  puzzle.transform().localScale = {0, 0, 0};
  view.panelQuizGame = &puzzle;

  GameObject& card = buildFullCard(world, &puzzle, std::string(layout::kPuzzleCard.name));
  ui::place(*card.getComponent<engine::RectTransform>(), layout::kPuzzleCard);
  // The card is laid out at full size and then shrunk as a whole, which keeps its inner
  // proportions.
  card.transform().localScale = {layout::kPuzzleCardScale, layout::kPuzzleCardScale, 1};
  card.getComponent<engine::Image>()->raycastTarget = false;
  // The puzzle is already inactive here, so the searches pass true to include inactive objects.
  // buildLevel does without it because its panel is active.
  card.getComponentInChildren<engine::Text>(true)->gameObject().transform().localScale = {0, 0, 0};
  card.getComponentsInChildren<engine::Image>(true)[1]->color = layout::kUnsolvedPhoto;
  view.cartaQuizGame = &card;

  view.gridLetrasRespuesta1 = &slotRow(puzzle, layout::kRow1, m);
  view.gridLetrasRespuesta2 = &slotRow(puzzle, layout::kRow2, m);

  GameObject& keys = ui::node(puzzle, layout::kLetters);
  // The steps are 74 + 8 = 82 across and 70 + 8 = 78 down. Eight columns take 8 * 82 - 8 = 648 of
  // the 720 width, and 24 keys make three rows.
  const Vec2 step{layout::kFirstLetter.size.x + layout::kLetterGap,
                  layout::kFirstLetter.size.y + layout::kLetterGap};
  for (int i = 0; i < layout::kLetterButtons; ++i) {
    const std::string name = layout::kLetter + std::to_string(i);
    GameObject& key = ui::node(keys, ui::listed(layout::kFirstLetter, name, i, layout::kLetterColumns, step));
    image(key, layout::kAccent, layout::kLetterRadius);
    ui::label(key, layout::kFirstLetter.named(layout::kSlotLetter).movedTo({}), "", layout::kLetterText)
        .raycastTarget = false;
    engine::Handle<GameObject> self(&key);
    ui::onClick(button(key), m, [self](QuizChallengeManager& q) { q.LetraElegida(*self); });
  }
  view.gridLetrasRandom = &keys;

  ui::ButtonView clear = ui::pillButton(puzzle, layout::kClear, tr("CLEAR"), layout::kPanel);
  // CLEAR starts switched off; the view keeps its button so that it can be reached later.
  clear.root->setActive(false);
  ui::onClick(clear.button, m, [](QuizChallengeManager& q) { q.Borrar(); });
  view.btnRestart = clear.button;

  // Over CLEAR, which it replaces once the name is spelt.
  GameObject& completed = ui::node(puzzle, layout::kCompleted);
  // Zero scale hides the panel, so although it takes taps it does not cover CLEAR until it is
  // scaled up.
  completed.transform().localScale = {0, 0, 0};
  image(completed, layout::kSolved, layout::kCompletedRadius).raycastTarget = true;
  ui::label(completed, layout::kCompletedText, tr("SOLVED!"), layout::kSolvedText);
  view.panelCompleted = &completed;
  GameObject& refused = ui::node(puzzle, layout::kRefused);
  refused.transform().localScale = {0, 0, 0};
  image(refused, layout::kRefusedFace, layout::kCompletedRadius).raycastTarget = false;
  ui::icon(refused, layout::kRefusedIcon, "cross", layout::kRefusedMark);
  ui::label(refused, layout::kRefusedCaption, tr(layout::kRefusedText), layout::kLetterText);
  view.panelRefused = &refused;

  // Holding the box by reference is fine because the layout boxes are constants that outlive this
  // table.
  struct Hint {
    const ui::Box& box;
    const char* iconName;
    const char* caption;
    int price;
  };
  const Hint hints[] = {{layout::kHintLetter, "hint", tr("LETTER"), quiz::kPriceShowLetter},
                        {layout::kHintDelete, "minus", tr("REMOVE"), quiz::kPriceRemoveLetters},
                        {layout::kHintSolve, "check", tr("SOLVE"), quiz::kPriceSolve}};
  for (const Hint& h : hints) {
    GameObject& tile = ui::node(puzzle, h.box);
    image(tile, layout::kPanel, ui::metric::kTileRadius);
    auto& b = button(tile);
    ui::icon(tile, layout::kHintIcon, h.iconName, layout::kAccent);
    ui::label(tile, layout::kHintName, h.caption, layout::kHintNameText);
    ui::icon(tile, layout::kHintPriceIcon, "coin", ui::colour::kGold);
    ui::label(tile, layout::kHintPrice, std::to_string(h.price), layout::kHintPriceText);
    // The price also picks the action, so the letter and remove prices must differ from each other
    // and from the solve price. With two equal prices, both tiles would get the same handler and
    // one view pointer would stay unset.
    if (h.price == quiz::kPriceShowLetter) {
      ui::onClick(b, m, [](QuizChallengeManager& q) { q.MostrarLetra(); });
      view.btnPistaLetra = &b;
    } else if (h.price == quiz::kPriceRemoveLetters) {
      ui::onClick(b, m, [](QuizChallengeManager& q) { q.QuitarLetras(); });
      view.btnPistaDelete = &b;
    } else {
      ui::onClick(b, m, [](QuizChallengeManager& q) { q.Resolver(); });
      view.btnPistaResultado = &b;
    }
  }
}

}  // namespace

// Builds the whole screen under the parent, or as an object of the world itself when the parent is
// null, and returns the manager that sits on its root.
QuizChallengeManager& buildQuizScreen(engine::World& world, GameObject* parent) {
  GameObject& root = parent ? parent->addChild(layout::kRoot) : world.createObject(layout::kRoot);
  root.addComponent<engine::RectTransform>().setStretch();
  auto& backdrop = root.addComponent<engine::Image>();
  backdrop.sprite = engine::Sprite{"pitch", "backdrop", engine::kCanvasWidth, engine::kCanvasHeight};
  // Added before the panels are built, because the builders bind their listeners to it and fill
  // its view.
  auto& m = root.addComponent<QuizChallengeManager>();
  // Rosters are matched to fields by position, so a change to the order of kRosterNames has to be
  // made here too.
  m.premierLeague = quiz::readRoster(quiz::kRosterNames[0]);
  m.LaLiga = quiz::readRoster(quiz::kRosterNames[1]);
  m.SerieA = quiz::readRoster(quiz::kRosterNames[2]);
  m.Bundesliga = quiz::readRoster(quiz::kRosterNames[3]);
  m.Brazil = quiz::readRoster(quiz::kRosterNames[4]);
  m.France = quiz::readRoster(quiz::kRosterNames[5]);
  // Each pair is an object name and its clip. The lookups below use the same names, so rename them
  // together.
  for (auto [name, clip] : {std::pair{"SonidoAcierto", "right"}, std::pair{"SonidoFallo", "wrong"},
                            std::pair{"SonidoClick", "click"}}) {
    auto& source = root.addChild(name).addComponent<engine::AudioSource>();
    source.clip = clip;
  }
  m.view.sonidoAcierto = root.find("SonidoAcierto")->getComponent<engine::AudioSource>();
  m.view.sonidoFallo = root.find("SonidoFallo")->getComponent<engine::AudioSource>();
  m.view.sonidoClick = root.find("SonidoClick")->getComponent<engine::AudioSource>();
  // The order is also the drawing order: leagues, then the level grid, then the puzzle above both.
  buildLeagues(root, m);
  buildLevel(world, root, m);
  buildPuzzle(world, root, m);
  buildHeader(root, m);  // last: drawn over the panels
  // Back: from the puzzle or the level grid as their back button, from the leagues home.
  ui::closeOnBack(root, *m.view.btnHome);
  // These bindings need the buttons that buildHeader stores in the view, so they must stay after
  // it.
  ui::closeOnBack(*root.find(layout::kLevel.name), *m.view.btnBack);
  ui::closeOnBack(*root.find(layout::kPuzzle.name), *m.view.btnBack);
  return m;
}

}  // namespace game
