// The panels over the menu: the quiz's place, the guess game's how-to panel, the
// rating prompt, the consent panel and the loading panel with its spinner.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/LoadingRotate.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/menu/MenuLinks.h"
#include "game/quiz/QuizChallengeManager.h"
#include "game/scenes/quiz/QuizScreen.h"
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

// A full-screen dimmed layer that swallows taps, with a card in the middle.
GameObject& modal(GameObject& parent, const std::string& name, Vec2 size, GameObject*& face) {
  GameObject& layer = ui::node(parent, ui::centred(name, {}, {engine::kCanvasWidth, engine::kCanvasHeight}));
  ui::setShape(layer, kDim, 0, ui::Hits::Take);
  face = &ui::rimPanel(layer, ui::centred("Tarjeta", {}, size));
  return layer;
}

engine::Text& body(GameObject& parent, const std::string& text, Vec2 size, Vec2 at) {
  engine::Text& t = ui::label(parent, ui::centred("Texto", at, size), text, ui::text::kBody.in(kSecondary));
  t.wrap = true;
  t.shrinkToFit = false;
  return t;
}

}  // namespace

void buildOverlays(Context& c) {
  PersistentManager& hub = c.hub;

  // The league quiz, over the bars once its tile shows it; built by its own builder.
  QuizChallengeManager& quizManager = buildQuizScreen(c.world, &c.root);
  quizManager.dm = &c.data;
  quizManager.f = &c.functions;
  GameObject& quiz = quizManager.gameObject();
  quiz.setActive(false);
  c.places.quiz = &quiz;

  // How the guess game is played, opened from its tile.
  GameObject* face = nullptr;
  GameObject& guessInfo = modal(c.root, kGuessInfo, {600, 640}, face);
  ui::icon(*face, ui::centred("Icono", {0, 236}, {64, 64}), "question", kGuessAccent);
  ui::label(*face, ui::centred("Titulo", {0, 170}, {540, 56}), "GUESS THE PLAYER", ui::text::kTitle.in(kPrimary));
  body(*face,
       "A card uncovers itself hint by hint. Pick the footballer's name among four: the fewer hints you needed "
       "and the lower the card's rating, the more points. One wrong answer ends the game, and your score "
       "becomes coins.",
       {520, 250}, {0, 10});
  ui::ButtonView play =
      ui::flatPill(*face, ui::centred("btnJugar", {0, -200}, {360, 96}), "PLAY", kPositive, kPanelSolid, "play");
  ui::onClick(play.button, hub, [](PersistentManager& p) { p.Jugar(); });
  ui::ButtonView close = ui::flatRoundButton(*face, ui::centred("btnCerrar", {300 - 52, 320 - 52}, {64, 64}),
                                             Color{1, 1, 1, 0.1f}, "cross", kPrimary);
  ui::onClick(close.button, hub, [](PersistentManager& p) { p.ButtonGuess(false); });
  guessInfo.setActive(false);
  hub.panelCartas = &guessInfo;

  // The rating prompt.
  GameObject& rating = modal(c.root, kRating, {600, 560}, face);
  GameObject& stars = ui::node(*face, ui::centred("Estrellas", {0, 196}, {360, 60}));
  for (int i = 0; i < 5; ++i)
    ui::icon(stars, ui::centred("Estrella" + std::to_string(i + 1), {-144.0f + 72 * i, 0}, {56, 56}), "star",
             kGold);
  ui::label(*face, ui::centred("Titulo", {0, 116}, {540, 56}), "ENJOYING PITCH QUIZ?",
            ui::text::kBodyBold.sized(40).in(kPrimary));
  body(*face, "Rate the game and 1000 coins are yours.", {520, 90}, {0, 40});
  GameObject& coinsChip = ui::node(*face, ui::centred("Premio", {0, -36}, {200, 56}));
  ui::setShape(coinsChip, Color{0, 0, 0, 0.3f}, 28, ui::Hits::Pass);
  ui::icon(coinsChip, ui::centred("Icono", {-56, 0}, {40, 40}), "coin", Color::white());
  ui::label(coinsChip, ui::centred("Valor", {22, 0}, {110, 40}), "+1000", ui::text::kButton.in(kGold));
  ui::ButtonView rate =
      ui::flatPill(*face, ui::centred("btnVotar", {0, -126}, {360, 96}), "RATE", kGold, kPanelSolid, "star");
  ui::onClick(rate.button, hub, [](PersistentManager& p) {
    p.VotarJuego();
    p.IraLink(menulinks::kRate);
  });
  ui::ButtonView later = ui::flatPill(*face, ui::centred("btnMasTarde", {0, -222}, {360, 72}), "NOT NOW",
                                      Color{1, 1, 1, 0.08f}, kSecondary);
  ui::onClick(later.button, hub, [](PersistentManager& p) {
    p.RatingCanceled();
    if (engine::GameObject* prompt = p.imageRate.get()) PersistentManager::CerrarPanel(*prompt);
  });
  rating.setActive(false);
  hub.imageRate = &rating;

  // The consent panel.
  GameObject& consent = modal(c.root, kConsent, {620, 720}, face);
  ui::icon(*face, ui::centred("Icono", {0, 278}, {60, 60}), "lock", kGold);
  ui::label(*face, ui::centred("Titulo", {0, 212}, {540, 56}), "YOUR DATA", ui::text::kTitle.in(kPrimary));
  body(*face,
       "Your progress stays on this device. When you send a score, the name you choose and the score are kept "
       "on the online leaderboard with an identifier of this install. Adverts may be shown between games.",
       {540, 280}, {0, 36});
  ui::ButtonView policy = ui::flatPill(*face, ui::centred("btnPrivacidad", {0, -170}, {360, 72}), "PRIVACY POLICY",
                                       Color{1, 1, 1, 0.08f}, kPrimary, "lock");
  ui::onClick(policy.button, hub, [](PersistentManager& p) { p.IraLink(menulinks::kPrivacy); });
  // SetGDPR plays its own press animation and click.
  ui::ButtonView accept = ui::flatPill(*face, ui::centred("btnAceptar", {0, -268}, {360, 96}), "ACCEPT", kPositive,
                                       kPanelSolid, "check", ui::Feedback::Own);
  // The button lives on its object, so the object is there whenever it is clicked.
  GameObject& acceptObject = *accept.root;
  ui::onClick(accept.button, hub, [&acceptObject](PersistentManager& p) { p.SetGDPR(acceptObject); });
  consent.setActive(false);
  hub.panelGDPR = &consent;

  // The loading panel, over everything from the first frame.
  GameObject& loading = ui::node(c.root, ui::centred(kLoading, {}, {engine::kCanvasWidth, engine::kCanvasHeight}));
  ui::setShape(loading, kPitchBottom, 0, ui::Hits::Take);
  GameObject& glow = ui::node(loading, ui::centred("Halo", {0, 60}, {300, 300}));
  ui::setShape(glow, kPitchTop, 150, ui::Hits::Pass);
  ui::label(loading, ui::centred("Titulo", {0, 330}, {600, 90}), "PITCH QUIZ",
            ui::text::kBodyBold.sized(72).in(kGold));
  ui::label(loading, ui::centred("Lema", {0, 268}, {600, 36}), "Football trivia and cards",
            ui::text::kBody.in(kSecondary));
  GameObject& spinner =
      ui::icon(loading, ui::centred("Spinner", {0, 60}, {140, 140}), "ball", Color::white()).gameObject();
  spinner.addComponent<LoadingRotate>();
  ui::label(loading, ui::centred("Texto", {0, -110}, {400, 44}), "LOADING", ui::text::kButton.in(kPrimary));
  ui::label(loading, ui::centred("Detalle", {0, -156}, {600, 30}), "Reading the cards and the leaderboard",
            ui::text::kSmallBody.in(kSecondary));
  hub.panelLoading = &loading;
}

}  // namespace game::menubuild
