// Builds scene 1 from its layout: the top bar, the card carrier with the guess
// card, the hint panel with its countdown and the hint button, the four option
// buttons, the result panel, the end panel with its leaderboard and scores
// overlays, the leaderboard offer with the name entry, the rewarded-video
// button and the bottom bar; and wires them to GameManager and CargarPista.
// No rules here.
#include "game/scenes/guess/GuessScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/CardLayout.h"
#include "game/cards/CardPrefabs.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/SharedDataSetup.h"
#include "game/cards/CardSprites.h"
#include "game/guess/CargarPista.h"
#include "game/guess/GameManager.h"
#include "game/guess/GuessRules.h"
#include "game/menu/Banner.h"
#include "game/menu/Bonificado.h"
#include "game/menu/MenuManager.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/Record.h"
#include "game/menu/ScoresAttributesManager.h"
#include "game/scenes/common/GameEndPanels.h"
#include "game/scenes/guess/GuessLayout.h"
#include "game/ui/Box.h"
#include "game/ui/Button.h"
#include "game/ui/Label.h"
#include "game/ui/NoticeStrip.h"
#include "game/ui/Panel.h"
#include "game/ui/Picture.h"
#include "game/ui/Wiring.h"

namespace game {

namespace {

namespace layout = guesslayout;
using engine::Color;
using engine::GameObject;
using engine::Vec2;


// A flat rounded colour on an existing object (which then takes taps).
engine::Image& panel(GameObject& o, Color colour, float radius = 28) {
  return ui::setShape(o, colour, radius, ui::Hits::Take);
}

engine::Image& icon(GameObject& parent, const char* name, const char* sprite, float size, Vec2 at, Color colour) {
  return ui::icon(parent, ui::centred(name, at, {size, size}), sprite, colour);
}

// A button in the game's look (tinted face, press look) with one caption ("Texto").
engine::Button& button(GameObject& parent, const std::string& name, const std::string& text, Vec2 size, Vec2 at,
                       Color colour, float radius) {
  GameObject& o = ui::centredNode(parent, name, size, at);
  ui::ButtonView view = ui::makeButton(o, colour, radius);
  ui::centredLabel(o, layout::kOptionText, text, {size.x - 40, size.y}, {}, layout::kButtonFont, Color::white());
  return *view.button;
}

// A square tile with an icon, for the bottom bar.
engine::Button& tile(GameObject& parent, const char* name, const char* sprite, Vec2 at) {
  GameObject& o = ui::centredNode(parent, name, {96, 96}, at);
  ui::ButtonView view = ui::makeButton(o, layout::option(), 24);
  icon(o, "Icono", sprite, 52, {}, Color::white());
  return *view.button;
}

void buildTopBar(GameObject& root, GameManager& manager) {
  GameObject& bar = ui::centredNode(root, layout::kTopBar, layout::kTopBarSize, {0, layout::kTopBarY});
  panel(bar, layout::panel(), 0);
  ui::centredNode(bar, "Separador", {720, 2}, {0, -55}).addComponent<engine::Image>().color = layout::separator();
  manager.txtScore = &ui::centredLabel(bar, layout::kScore, "SCORE: 0", layout::kScoreSize, {-186, 12},
                                       layout::kTitleFont * 0.8f, Color::white(), engine::TextAlign::Left);
  manager.txtHighScore = &ui::centredLabel(bar, layout::kHighScore, "HIGHSCORE: 0", layout::kScoreSize, {186, 12},
                                           layout::kBodyFont, layout::gold(), engine::TextAlign::Right);
  ui::centredLabel(bar, layout::kTitle, "GUESS THE PLAYER", {672, 28}, {0, -30}, layout::kSmallFont,
                   layout::accent());
}

// The carrier, its shadow and the guess card; every element but the photo
// hidden (scale 0), the photo a dark silhouette.
void buildCard(engine::World& world, GameObject& root, GameManager& manager) {
  namespace card = cardlayout::full;
  GameObject& carrier = ui::centredNode(root, layout::kCarrier, {card::kWidth, card::kHeight},
                                        {layout::kCarrierStartX, layout::kCardY});
  carrier.transform().localScale = {layout::kCardScale, layout::kCardScale, 1};
  buildCardShadow(carrier, {card::kWidth, card::kHeight});
  GameObject& carta = buildFullCard(world, &carrier, layout::kCard);
  manager.cartaGuess = &carta;
  manager.cartaOro = &carrier;

  static constexpr const char* kElementPaths[kElementosCarta] = {"Foto",          "Media",         "Posicion",
                                                                 "Bandera",       "Escudo",        "Atributos/PAC",
                                                                 "Atributos/SHO", "Atributos/PAS", "Atributos/DRI",
                                                                 "Atributos/DEF", "Atributos/PHY", "Nombre"};
  for (int i = 0; i < kElementosCarta; ++i) {
    GameObject* element = carta.find(kElementPaths[i]);
    manager.DatosJugador[static_cast<std::size_t>(i)] = element;
    if (i == kElementoFoto) {
      element->getComponent<engine::Image>()->color = layout::hiddenPhoto();
    } else {
      element->transform().localScale = {0, 0, 0};
    }
  }
}

void buildHint(GameObject& root, GameManager& manager) {
  GameObject& hint =
      *ui::panel(root, ui::centred(layout::kHintPanel, layout::kHintPanelAt, layout::kHintPanelSize)).root;
  ui::centredLabel(hint, "Titulo", "NEXT HINT", {440, 26}, {0, 48}, layout::kSmallFont, layout::secondary());
  engine::Text& name = ui::centredLabel(hint, layout::kHintName, "", {440, 52}, {0, 8}, 40, Color::white());
  manager.txtPista = &name;

  GameObject& countdown = ui::centredNode(hint, layout::kCountdown, {460, 40}, {0, -44});
  auto& track =
      ui::centredNode(countdown, "Barra", {layout::kCountdownWidth, 14}, {-40, 0}).addComponent<engine::Image>();
  track.color = layout::separator();
  track.cornerRadius = 7;
  track.raycastTarget = false;
  auto& fill = ui::centredNode(countdown, layout::kCountdownFill, {layout::kCountdownWidth, 14}, {-40, 0})
                   .addComponent<engine::Image>();
  fill.color = layout::accent();
  fill.cornerRadius = 7;
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.raycastTarget = false;
  engine::Text& seconds =
      ui::centredLabel(countdown, layout::kCountdownSeconds, "10", {70, 40}, {195, 0}, 32, layout::gold());
  auto& pista = countdown.addComponent<CargarPista>();
  pista.loadingBar = &fill;
  pista.textIndicator = &seconds;
  pista.txtPista = &name.gameObject();
  pista.currentamount = layout::kFirstCountdown;
  manager.cargarPista = &pista;

  GameObject& hintButton =
      ui::centredNode(root, layout::kHintButton, layout::kHintButtonSize, layout::kHintButtonAt);
  engine::Button& b = *ui::makeButton(hintButton, layout::accent(), 24).button;
  icon(hintButton, "Icono", "hint", 60, {0, 22}, Color::white());
  ui::centredLabel(hintButton, layout::kOptionText, "HINT", {140, 36}, {0, -42}, layout::kBodyFont,
                   Color::white());
  manager.btnPista = &b;
  ui::onClick(b, pista, [](CargarPista& p) { p.PistaClick(); });
}

void buildOptions(GameObject& root, GameManager& manager) {
  GameObject& options =
      ui::centredNode(root, layout::kOptions, {672, 4 * layout::kOptionStep}, {0, layout::kResultY});
  const float top = layout::kFirstOptionY - layout::kResultY;
  for (std::size_t i = 0; i < 4; ++i) {
    engine::Button& b = button(options, layout::kOptionPrefix + std::to_string(i), "", layout::kOptionSize,
                               {0, top - static_cast<float>(i) * layout::kOptionStep}, layout::option(),
                               layout::kOptionSize.y / 2);
    engine::Text* text = b.gameObject().find(layout::kOptionText)->getComponent<engine::Text>();
    text->fontSize = layout::kBodyFont + 4;
    manager.opcJugadores[i] = text;
    ui::onClick(b, manager, [i](GameManager& m) {
      if (engine::Text* t = m.opcJugadores[i].get()) m.ComprobarAcierto(*t);
    });
  }
}

void buildResult(GameObject& root, GameManager& manager) {
  GameObject& result = ui::centredNode(root, layout::kResult, layout::kResultSize, {0, layout::kResultY});
  engine::Image& image = panel(result, layout::wrong().withAlpha(0));
  image.raycastTarget = false;
  manager.panelResultado = &image;
  engine::Text& points = ui::centredLabel(result, layout::kPoints, "+0", {600, 140}, {0, 90}, 110, Color::white());
  points.gameObject().transform().localScale = {0, 0, 0};
  points.gameObject().setActive(false);
  manager.txtPuntosGanados = &points;
  engine::Button& next =
      button(result, layout::kNextRound, "NEXT ROUND", {560, 96}, {0, -110}, layout::rightButton(), 48);
  next.gameObject().transform().localScale = {0, 0, 0};
  next.gameObject().setActive(false);
  manager.btnContinuar = &next;
  ui::onClick(next, manager, [](GameManager& m) { m.btnContinuarEscena(); });

  auto& right = root.addChild(layout::kRightSound).addComponent<engine::AudioSource>();
  right.clip = "right";
  auto& wrong = root.addChild(layout::kWrongSound).addComponent<engine::AudioSource>();
  wrong.clip = "wrong";
  manager.sonidoAcierto = &right;
  manager.sonidoFallo = &wrong;
}

// The scores overlay: the progress figures, filled each time it opens.
ScoresAttributesManager& buildScores(GameObject& scores) {
  // The figures take the place of the shared overlay's pointer to the menu.
  if (GameObject* note = scores.find("Texto")) note->setActive(false);
  auto& manager = scores.addComponent<ScoresAttributesManager>();
  GameObject& progress = ui::centredNode(scores, layout::kScoresProgress, {600, 600}, {0, 20});
  manager.pProgress = &progress;
  struct Row {
    const char* name;
    const char* caption;
    engine::Handle<engine::Text>* field;
  };
  const Row rows[] = {{"GuessedPlayers", "PLAYERS GUESSED", &manager.txtGuessedPlayers},
                      {"WrongPlayers", "GAMES LOST", &manager.txtWrongPlayers},
                      {"HighScore", "BEST SCORE", &manager.txtHighScoreProgress},
                      {"MostGuessedPlayer", "MOST GUESSED", &manager.txtMostGuessedPlayer},
                      {"OpenPacks", "PACKS OPENED", &manager.txtOpenPacksProgress},
                      {"HigherLower", "HIGHER OR LOWER BEST", &manager.txtHigherLower}};
  float y = 250;
  for (const Row& row : rows) {
    GameObject& line = ui::centredNode(progress, row.name, {600, 84}, {0, y});
    panel(line, layout::option(), 20).raycastTarget = false;
    ui::centredLabel(line, "Titulo", row.caption, {300, 40}, {-130, 0}, layout::kSmallFont, layout::secondary(),
                     engine::TextAlign::Left);
    *row.field = &ui::centredLabel(line, "Valor", "-", {260, 44}, {150, 0}, layout::kBodyFont, Color::white(),
                                   engine::TextAlign::Right);
    y -= 100;
  }
  return manager;
}

void buildEnd(GameObject& root, GameManager& manager, DataManager& data) {
  GameObject& end = *ui::panel(root, ui::centred(layout::kEnd, {0, layout::kEndHiddenY}, layout::kEndSize),
                               {.colour = layout::panelSolid()})
                         .root;
  manager.panelFin = &end;
  // The card runs on under the bottom bar, so the round's result panel behind it
  // never shows between the two, with the banner strip or without it.
  ui::shape(end, ui::centred("Faldon", {0, -layout::kEndSize.y / 2 - 70}, {layout::kEndSize.x, 220}),
            layout::panelSolid());

  GameObject& inside = ui::centredNode(end, layout::kEndInside, layout::kEndSize, {});
  ui::centredLabel(inside, "Titulo", "GAME OVER", {600, 64}, {0, 385}, 56, layout::wrong());
  ui::centredLabel(inside, "ScoreTitulo", "FINAL SCORE", {600, 32}, {0, 295}, layout::kSmallFont,
                   layout::secondary());
  manager.txtScoreFin =
      &ui::centredLabel(inside, layout::kFinalScore, "0", {600, 130}, {0, 215}, 120, layout::gold());
  ui::centredNode(inside, "Separador", {560, 2}, {0, 135}).addComponent<engine::Image>().color =
      layout::separator();
  ui::centredLabel(inside, "RecordTitulo", "BEST", {600, 32}, {0, 90}, layout::kSmallFont, layout::secondary());
  manager.txtRecord = &ui::centredLabel(inside, layout::kBest, "0", {600, 72}, {0, 35}, 64, Color::white());

  // The rewarded-video offer: its second label carries the video's state.
  GameObject& reward = ui::centredNode(inside, layout::kRewardButton, {560, 150}, {0, -170});
  engine::Button& rewardButton = *ui::makeButton(reward, layout::accent(), 32).button;
  icon(reward, "Icono", "video", 64, {-210, 0}, Color::white());
  ui::centredLabel(reward, "Texto", "KEEP PLAYING", {380, 48}, {40, 28}, layout::kButtonFont, Color::white());
  ui::centredLabel(reward, "Estado", Bonificado::kWatch, {380, 34}, {40, -28}, layout::kSmallFont, layout::gold());
  reward.setActive(false);
  manager.btnAdBonificado = &rewardButton;
  auto& bonificado = reward.addComponent<Bonificado>();
  bonificado.btnRewardGame = &rewardButton;
  ui::onClick(rewardButton, bonificado, [](Bonificado& b) { b.VerAnuncioClicked(); });

  GameObject& copy = *ui::pillButton(inside, ui::centred(layout::kCopyResult, {0, -350}, {300, 64}), "COPY RESULT",
                                     engine::htmlColor("#2A3F57"))
                          .root;
  ui::onClick(*copy.getComponent<engine::Button>(), manager, [](GameManager& m) { m.CopiarResultado(); });

  // The game-scene navigation: the leaderboard and scores overlays over the content.
  auto& menu = end.addComponent<MenuManager>();
  const gameend::OverlaysView overlays = gameend::buildOverlays(end, layout::kEndSize, inside, &data, menu);
  ScoresAttributesManager& scores = buildScores(*overlays.scores);
  manager.scoresAttributes = &scores;

  // Inside the end panel's content, so the overlays slide over it too.
  const gameend::OfferView offer = gameend::buildOffer(inside, {0, -225}, *overlays.scorer, layout::accent());
  manager.panelRecord = offer.root;
  manager.txtScoreRecord = offer.score;
  // Sent or closed: the offer has done its work.
  for (const engine::Handle<engine::Button>& b : {offer.send, offer.close}) {
    ui::onClick(b, manager, [](GameManager& m) {
      if (GameObject* o = m.panelRecord.get()) GameManager::CerrarPanel(*o);
    });
  }
}

void buildBottom(GameObject& root, GameManager& manager) {
  GameObject& bottom = ui::centredNode(root, layout::kBottom, layout::kBottomSize, {0, layout::kBottomY});
  panel(bottom, layout::panelSolid(), 0);
  bottom.setActive(false);
  manager.panelBottom = &bottom;
  if (auto* banner = root.getComponent<Banner>()) banner->barAbove = bottom.getComponent<engine::RectTransform>();
  engine::Button& again =
      button(bottom, layout::kPlayAgain, "PLAY AGAIN", {300, 96}, {-186, 0}, layout::rightButton(), 48);
  ui::onClick(again, manager, [](GameManager& m) { m.ReiniciarJuego(); });
  manager.btnReiniciar = &again;
  engine::Button& menu = tile(bottom, layout::kMenu, "home", {48, 0});
  ui::onClick(menu, manager, [](GameManager& m) { m.IraMenu(); });
  engine::Button& leaderboard = tile(bottom, layout::kLeaderboardButton, "trophy", {168, 0});
  manager.btnLeaderBoard = &leaderboard;
  engine::Button& scores = tile(bottom, layout::kScoresButton, "chart", {288, 0});
  GameObject* end = manager.panelFin.get();
  MenuManager& navigation = *end->getComponent<MenuManager>();
  ui::onClick(leaderboard, navigation, [](MenuManager& m) { m.panelRanking(layout::kScene); });
  ScoresAttributesManager& figures = *end->find(layout::kScores)->getComponent<ScoresAttributesManager>();
  ui::onClick(scores, figures, [](ScoresAttributesManager& f) { f.CargarScores(); });
  ui::onClick(scores, navigation, [](MenuManager& m) { m.ButtonScores(layout::kScene); });
}

void buildGuess(engine::World& world) {
  // Started directly, the scene makes the shared data a menu start would leave.
  DataManager& data = ensureSharedData(world);

  GameObject& root = world.createObject(layout::kRoot);
  root.addComponent<engine::RectTransform>().setStretch();
  auto& backdrop = root.addComponent<engine::Image>();
  backdrop.sprite = engine::Sprite{"pitch", "backdrop", engine::kCanvasWidth, engine::kCanvasHeight};
  backdrop.raycastTarget = false;
  root.addComponent<Banner>();
  auto& functions = root.addComponent<Functions>();
  functions.dm = &data;
  auto& manager = root.addComponent<GameManager>();
  manager.data = &data;
  manager.f = &functions;

  buildTopBar(root, manager);
  buildCard(world, root, manager);
  buildHint(root, manager);
  buildOptions(root, manager);
  buildResult(root, manager);
  buildEnd(root, manager, data);
  buildBottom(root, manager);
  ui::noticeStrip(root);
}

}  // namespace

void registerGuessScene(engine::World& world) { world.scenes().registerScene(layout::kScene, buildGuess); }

}  // namespace game
