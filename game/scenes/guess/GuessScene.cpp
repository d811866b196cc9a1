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
#include "game/scenes/common/LeaveGame.h"
#include "game/scenes/guess/GuessLayout.h"
#include "game/ui/Back.h"
#include "game/ui/Box.h"
#include "game/ui/Button.h"
#include "game/ui/ClosingRow.h"
#include "game/ui/Contrast.h"
#include "game/ui/CopyNote.h"
#include "game/ui/Label.h"
#include "game/ui/NoticeStrip.h"
#include "game/ui/Panel.h"
#include "game/ui/Picture.h"
#include "game/ui/Tr.h"
#include "game/ui/Wiring.h"

namespace game {

namespace {

namespace layout = guesslayout;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// A flat rounded colour on an existing object (which then takes taps).
engine::Image& panel(GameObject& o, Color colour, float radius = ui::metric::kPanelRadius) {
  return ui::setShape(o, colour, radius, ui::Hits::Take);
}

// A button in the game's look (tinted face, press look) with one caption ("Texto").
engine::Button& button(GameObject& parent, const ui::Box& box, const std::string& text, Color colour,
                       float radius) {
  GameObject& o = ui::node(parent, box);
  ui::ButtonView view = ui::makeButton(o, colour, radius);
  const ui::Box caption = ui::centred(layout::kOptionText, {}, {box.size.x - layout::kCaptionInset, box.size.y});
  ui::label(o, caption, text, layout::kCaptionText.in(ui::readableOn(colour)));
  return *view.button;
}

// A square tile with an icon, for the bottom bar.
engine::Button& tile(GameObject& parent, const ui::Box& box, const char* sprite) {
  GameObject& o = ui::node(parent, box);
  ui::ButtonView view = ui::makeButton(o, layout::kOption, layout::kTileRadius);
  ui::icon(o, layout::kTileIcon, sprite, ui::colour::kPrimaryText);
  return *view.button;
}

void buildTopBar(GameObject& root, GuessView& view) {
  GameObject& bar = ui::node(root, layout::kTopBar);
  panel(bar, layout::kBar, 0);
  ui::node(bar, layout::kTopBarLine).addComponent<engine::Image>().color = layout::kLine;
  view.btnSalir = ui::iconButton(bar, layout::kExitButton, "back").root;
  view.txtScore = &ui::label(bar, layout::kScore, tr("SCORE: 0"), layout::kScoreText);
  view.txtHighScore = &ui::label(bar, layout::kHighScore, tr("HIGHSCORE: 0"), layout::kHighScoreText);
  ui::label(bar, layout::kTitle, tr("GUESS THE PLAYER"), layout::kTitleText);
}

// The carrier, its shadow and the guess card; every element but the photo
// hidden (scale 0), the photo a dark silhouette.
void buildCard(engine::World& world, GameObject& root, GuessView& view) {
  GameObject& carrier = ui::node(root, layout::kCarrier);
  carrier.transform().localScale = {layout::kCardScale, layout::kCardScale, 1};
  buildCardShadow(carrier, layout::kCarrier.size);
  GameObject& carta = buildFullCard(world, &carrier, layout::kCard);
  view.cartaGuess = &carta;
  view.cartaOro = &carrier;

  for (int i = 0; i < kElementosCarta; ++i) {
    GameObject* element = carta.find(layout::kElementPaths[i]);
    view.DatosJugador[static_cast<std::size_t>(i)] = element;
    if (i == kElementoFoto) {
      element->getComponent<engine::Image>()->color = layout::kHiddenPhoto;
    } else {
      element->transform().localScale = {0, 0, 0};
    }
  }
}

void buildHint(GameObject& root, GuessView& view) {
  GameObject& hint = *ui::panel(root, layout::kHintPanel).root;
  ui::label(hint, layout::kHintTitle, tr("NEXT HINT"), layout::kHintTitleText);
  engine::Text& name = ui::label(hint, layout::kHintName, "", layout::kHintNameText);
  view.txtPista = &name;

  GameObject& countdown = ui::node(hint, layout::kCountdown);
  auto& track = ui::node(countdown, layout::kCountdownTrack).addComponent<engine::Image>();
  track.color = layout::kLine;
  track.cornerRadius = layout::kCountdownRadius;
  track.raycastTarget = false;
  auto& fill = ui::node(countdown, layout::kCountdownFill).addComponent<engine::Image>();
  fill.color = layout::kAccent;
  fill.cornerRadius = layout::kCountdownRadius;
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.raycastTarget = false;
  engine::Text& seconds = ui::label(countdown, layout::kCountdownSeconds, "10", layout::kSecondsText);
  auto& pista = countdown.addComponent<CargarPista>();
  pista.view.loadingBar = &fill;
  pista.view.textIndicator = &seconds;
  pista.view.txtPista = &name.gameObject();
  pista.currentamount = layout::kFirstCountdown;
  view.cargarPista = &pista;

  GameObject& hintButton = ui::node(root, layout::kHintButton);
  engine::Button& b = *ui::makeButton(hintButton, layout::kAccentButton, layout::kTileRadius).button;
  ui::icon(hintButton, layout::kHintIcon, "hint", ui::colour::kPrimaryText);
  ui::label(hintButton, layout::kHintCaption, tr("HINT"), layout::kSmallCaptionText);
  view.btnPista = &b;
  ui::onClick(b, pista, [](CargarPista& p) { p.PistaClick(); });
}

void buildOptions(GameObject& root, GameManager& manager) {
  GameObject& options = ui::node(root, layout::kOptions);
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string name = layout::kOptionPrefix + std::to_string(i);
    const ui::Box box = layout::kFirstOption.named(name).movedTo(
        {0, layout::kFirstOption.at.y - static_cast<float>(i) * layout::kOptionStep});
    engine::Button& b = button(options, box, "", layout::kOption, layout::kOptionRadius);
    engine::GameObject& caption = *b.gameObject().find(layout::kOptionText);
    manager.view.opcJugadores[i] = &ui::setLabel(caption, "", layout::kOptionTextStyle);
    ui::onClick(b, manager, [i](GameManager& m) {
      if (engine::Text* t = m.view.opcJugadores[i].get()) m.ComprobarAcierto(*t);
    });
  }
}

void buildResult(GameObject& root, GameManager& manager) {
  GuessView& view = manager.view;
  GameObject& result = ui::node(root, layout::kResult);
  engine::Image& image = panel(result, layout::kResultBefore);
  image.raycastTarget = false;
  view.panelResultado = &image;
  engine::Text& points = ui::label(result, layout::kPoints, "+0", layout::kPointsText);
  points.gameObject().transform().localScale = {0, 0, 0};
  points.gameObject().setActive(false);
  view.txtPuntosGanados = &points;
  GameObject& word = ui::node(result, layout::kRightWord);
  ui::icon(word, layout::kRightWordIcon, "check", ui::colour::kPanelSolid);
  ui::label(word, layout::kRightWordText, tr(layout::kRightWordCaption), layout::kRightWordStyle);
  word.transform().localScale = {0, 0, 0};
  word.setActive(false);
  view.txtAcierto = &word;
  engine::Button& next =
      button(result, layout::kNextRound, tr("NEXT ROUND"), ui::colour::kRightButton, ui::metric::kPillRadius);
  next.gameObject().transform().localScale = {0, 0, 0};
  next.gameObject().setActive(false);
  view.btnContinuar = &next;
  ui::onClick(next, manager, [](GameManager& m) { m.btnContinuarEscena(); });

  auto& right = root.addChild(layout::kRightSound).addComponent<engine::AudioSource>();
  right.clip = "right";
  auto& wrong = root.addChild(layout::kWrongSound).addComponent<engine::AudioSource>();
  wrong.clip = "wrong";
  view.sonidoAcierto = &right;
  view.sonidoFallo = &wrong;
}


void buildEnd(GameObject& root, GameManager& manager, DataManager& data) {
  GuessView& view = manager.view;
  GameObject& end = *ui::panel(root, layout::kEnd, {.colour = layout::kEndPanel}).root;
  view.panelFin = &end;
  // The card runs on under the bottom bar, so the round's result panel behind it
  // never shows between the two, with the banner strip or without it.
  ui::shape(end, layout::kEndSkirt, layout::kEndPanel);

  GameObject& inside = ui::node(end, layout::kEndInside);
  ui::label(inside, layout::kEndTitle, tr("GAME OVER"), layout::kEndTitleText);
  ui::label(inside, layout::kFinalScoreTitle, tr("FINAL SCORE"), layout::kEndCaptionText);
  view.txtScoreFin = &ui::label(inside, layout::kFinalScore, "0", layout::kFinalScoreText);
  ui::node(inside, layout::kEndLine).addComponent<engine::Image>().color = layout::kLine;
  ui::label(inside, layout::kBestTitle, tr("BEST"), layout::kEndCaptionText);
  view.txtRecord = &ui::label(inside, layout::kBest, "0", layout::kBestText);

  // The rewarded-video offer: its second label carries the video's state.
  GameObject& reward = ui::node(inside, layout::kRewardButton);
  engine::Button& rewardButton = *ui::makeButton(reward, layout::kAccentButton, layout::kRewardRadius).button;
  ui::icon(reward, layout::kRewardIcon, "video", ui::colour::kPrimaryText);
  ui::label(reward, layout::kRewardCaption, tr("KEEP PLAYING"), layout::kCaptionText);
  ui::label(reward, layout::kRewardState, tr(Bonificado::kWatch), layout::kRewardStateText);
  reward.setActive(false);
  view.btnAdBonificado = &rewardButton;
  auto& bonificado = reward.addComponent<Bonificado>();
  bonificado.btnRewardGame = &rewardButton;
  ui::onClick(rewardButton, bonificado, [](Bonificado& b) { b.VerAnuncioClicked(); });

  ui::ButtonView copy = ui::pillButton(inside, layout::kCopyResult, tr("COPY RESULT"), ui::colour::kQuietButton);
  ui::onClick(copy.button, manager, [note = engine::Handle<ui::CopyNote>(ui::copyNote(copy))](GameManager& m) {
    const bool copied = m.CopiarResultado();
    if (ui::CopyNote* n = note.get()) n->report(copied);
  });

  // The game-scene navigation: the leaderboard and scores overlays over the content.
  auto& menu = end.addComponent<MenuManager>();
  const gameend::OverlaysView overlays = gameend::buildOverlays(end, layout::kEnd.size, inside, &data, menu);
  ScoresAttributesManager& scores = gameend::buildScoreFigures(*overlays.scores);
  view.scoresAttributes = &scores;

  // Inside the end panel's content, so the overlays slide over it too.
  const gameend::OfferView offer = gameend::buildOffer(inside, layout::kOffer, *overlays.scorer, layout::kAccent);
  view.panelRecord = offer.root;
  view.txtScoreRecord = offer.score;
  // Sent or closed: the offer has done its work. A score kept for later (or
  // not sent) leaves it open, saying so, until the player closes it.
  ui::onClick(offer.close, manager, [](GameManager& m) {
    if (GameObject* o = m.view.panelRecord.get()) GameManager::CerrarPanel(*o);
  });
  ui::onClick(offer.send, manager, [](GameManager& m) {
    GameObject* o = m.view.panelRecord.get();
    if (o && PlayerScore::ultimoEnvio == PlayerScore::Envio::Enviando) GameManager::CerrarPanel(*o);
  });
}

void buildBottom(GameObject& root, GameManager& manager) {
  GuessView& view = manager.view;
  GameObject& bottom = ui::node(root, layout::kBottom);
  panel(bottom, layout::kEndPanel, 0);
  bottom.setActive(false);
  view.panelBottom = &bottom;
  if (auto* banner = root.getComponent<Banner>()) banner->barAbove = bottom.getComponent<engine::RectTransform>();
  engine::Button& again =
      button(bottom, layout::kPlayAgain, tr("PLAY AGAIN"), ui::colour::kRightButton, ui::metric::kPillRadius);
  ui::onClick(again, manager, [](GameManager& m) { m.ReiniciarJuego(); });
  view.btnReiniciar = &again;
  engine::Button& menu = tile(bottom, layout::kMenu, "home");
  ui::onClick(menu, manager, [](GameManager& m) { m.IraMenu(); });
  engine::Button& leaderboard = tile(bottom, layout::kLeaderboardButton, "trophy");
  view.btnLeaderBoard = &leaderboard;
  engine::Button& scores = tile(bottom, layout::kScoresButton, "chart");
  // The leaderboard tile hides while the board cannot be reached: the tiles close up.
  auto& row = bottom.addComponent<ui::ClosingRow>();
  row.entries = {&menu.gameObject(), &leaderboard.gameObject(), &scores.gameObject()};
  row.centreX = layout::kLeaderboardButton.at.x;
  row.step = layout::kLeaderboardButton.at.x - layout::kMenu.at.x;
  GameObject* end = view.panelFin.get();
  MenuManager& navigation = *end->getComponent<MenuManager>();
  ui::onClick(leaderboard, navigation, [](MenuManager& m) { m.panelRanking(layout::kScene); });
  ScoresAttributesManager& figures = *end->find(layout::kScores)->getComponent<ScoresAttributesManager>();
  ui::onClick(scores, figures, [](ScoresAttributesManager& f) { f.CargarScores(); });
  ui::onClick(scores, navigation, [](MenuManager& m) { m.ButtonScores(layout::kScene); });
}

// The leave question over everything, and what back closes: the offer, the
// overlays and the end panel as their own buttons do, the round by asking.
void buildLeaving(GameObject& root, GameManager& manager) {
  const LeaveGameView leave = buildLeaveGame(root);
  ui::onClick(leave.leave.button, manager, [](GameManager& m) { m.SalirDelJuego(); });
  GameObject& exit = *manager.view.btnSalir;
  ui::onClick(*exit.getComponent<engine::Button>(), *leave.modal.modal, [](ui::ModalPanel& m) { m.Open(); });
  ui::onClick(*exit.getComponent<engine::Button>(), manager, [](GameManager& m) { m.PausarRonda(true); });
  leave.modal.modal->onClosed.connect(manager, [](GameManager& m) { m.PausarRonda(false); });
  ui::closeOnBack(root, exit);
  GameObject& end = *manager.view.panelFin;
  GameObject& bottom = *manager.view.panelBottom;
  ui::closeOnBack(end, *bottom.find(layout::kMenu.name));
  ui::closeOnBack(*end.find(gameend::kRanking), *bottom.find(layout::kLeaderboardButton.name));
  ui::closeOnBack(*end.find(gameend::kScores), *bottom.find(layout::kScoresButton.name));
  ui::closeOnBack(*manager.view.panelRecord, *manager.view.panelRecord->find(gameend::kOfferClose));
}

// Makes each part from its box with the kit and fills the manager's view.
void build(engine::World& world, GameObject& root, GameManager& manager, DataManager& data) {
  buildTopBar(root, manager.view);
  buildCard(world, root, manager.view);
  buildHint(root, manager.view);
  buildOptions(root, manager);
  buildResult(root, manager);
  buildEnd(root, manager, data);
  buildBottom(root, manager);
  buildLeaving(root, manager);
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

  build(world, root, manager, data);
  ui::noticeStrip(root);
}

}  // namespace

void registerGuessScene(engine::World& world) { world.scenes().registerScene(layout::kScene, buildGuess); }

}  // namespace game
