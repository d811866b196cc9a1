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
#include "game/scenes/menu/MenuWidgets.h"
#include "game/ui/Back.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;
using namespace menuui;

namespace {

// A full-screen dimmed layer that swallows taps, with a card in the middle.
GameObject& modal(GameObject& parent, const std::string& name, Vec2 size, GameObject*& face) {
  GameObject& layer = node(parent, name, {engine::kCanvasWidth, engine::kCanvasHeight});
  fill(layer, kDim, 0, true);
  face = &card(layer, "Tarjeta", size, {});
  return layer;
}

engine::Text& body(GameObject& parent, const std::string& text, Vec2 size, Vec2 at) {
  engine::Text& t =
      label(parent, "Texto", text, size, at, kBodyFont, kSecondary, TextAlign::Center, engine::FontStyle::Body);
  t.wrap = true;
  t.shrinkToFit = false;
  return t;
}

}  // namespace

void buildOverlays(Context& c) {
  PersistentManager& hub = c.hub;
  engine::Handle<PersistentManager> h(&hub);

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
  icon(*face, "Icono", "question", 64, {0, 236}, kGuessAccent);
  label(*face, "Titulo", "GUESS THE PLAYER", {540, 56}, {0, 170}, kTitleFont, kPrimary);
  body(*face,
       "A card uncovers itself hint by hint. Pick the footballer's name among four: the fewer hints you needed "
       "and the lower the card's rating, the more points. One wrong answer ends the game, and your score "
       "becomes coins.",
       {520, 250}, {0, 10});
  GameObject& play = pill(*face, "btnJugar", {360, 96}, {0, -200}, kPositive, "PLAY", kPanelSolid, "play");
  makeButton(play, hub, [h] {
    if (h) h->Jugar();
  });
  GameObject& close =
      roundButton(*face, "btnCerrar", 64, {300 - 52, 320 - 52}, Color{1, 1, 1, 0.1f}, "cross", kPrimary);
  makeButton(close, hub, [h] {
    if (h) h->ButtonGuess(false);
  });
  guessInfo.setActive(false);
  ui::closeOnBack(guessInfo, close);
  hub.panelCartas = &guessInfo;

  // The rating prompt.
  GameObject& rating = modal(c.root, kRating, {600, 560}, face);
  GameObject& stars = node(*face, "Estrellas", {360, 60}, {0, 196});
  for (int i = 0; i < 5; ++i)
    icon(stars, "Estrella" + std::to_string(i + 1), "star", 56, {-144.0f + 72 * i, 0}, kGold);
  label(*face, "Titulo", "ENJOYING PITCH QUIZ?", {540, 56}, {0, 116}, 40, kPrimary);
  body(*face, "Rate the game and 1000 coins are yours.", {520, 90}, {0, 40});
  GameObject& coinsChip = node(*face, "Premio", {200, 56}, {0, -36});
  fill(coinsChip, Color{0, 0, 0, 0.3f}, 28);
  icon(coinsChip, "Icono", "coin", 40, {-56, 0}, Color::white());
  label(coinsChip, "Valor", "+1000", {110, 40}, {22, 0}, kButtonFont, kGold);
  GameObject& rate = pill(*face, "btnVotar", {360, 96}, {0, -126}, kGold, "RATE", kPanelSolid, "star");
  makeButton(rate, hub, [h] {
    if (!h) return;
    h->VotarJuego();
    h->IraLink(menulinks::kRate);
  });
  engine::Handle<GameObject> ratingPanel(&rating);
  GameObject& later =
      pill(*face, "btnMasTarde", {360, 72}, {0, -222}, Color{1, 1, 1, 0.08f}, "NOT NOW", kSecondary);
  makeButton(later, hub, [h, ratingPanel] {
    if (!h) return;
    h->RatingCanceled();
    if (ratingPanel) PersistentManager::CerrarPanel(*ratingPanel);
  });
  rating.setActive(false);
  ui::closeOnBack(rating, later);  // back is "not now"
  hub.imageRate = &rating;

  // The consent panel.
  GameObject& consent = modal(c.root, kConsent, {620, 720}, face);
  icon(*face, "Icono", "lock", 60, {0, 278}, kGold);
  label(*face, "Titulo", "YOUR DATA", {540, 56}, {0, 212}, kTitleFont, kPrimary);
  body(*face,
       "Your progress stays on this device. When you send a score, the name you choose and the score are kept "
       "on the online leaderboard with an identifier of this install. Adverts may be shown between games.",
       {540, 280}, {0, 36});
  GameObject& policy = pill(*face, "btnPrivacidad", {360, 72}, {0, -170}, Color{1, 1, 1, 0.08f}, "PRIVACY POLICY",
                            kPrimary, "lock");
  makeButton(policy, hub, [h] {
    if (h) h->IraLink(menulinks::kPrivacy);
  });
  GameObject& accept = pill(*face, "btnAceptar", {360, 96}, {0, -268}, kPositive, "ACCEPT", kPanelSolid, "check");
  engine::Handle<GameObject> acceptButton(&accept);
  // SetGDPR plays its own press animation and click.
  accept.addComponent<engine::Button>().onClick.connect(hub, [acceptButton](PersistentManager& p) {
    if (acceptButton) p.SetGDPR(*acceptButton);
  });
  consent.setActive(false);
  // Back never skips the consent: it holds until ACCEPT (the panel never strands, it is always answerable).
  ui::holdBack(consent);
  hub.panelGDPR = &consent;

  // The loading panel, over everything from the first frame.
  GameObject& loading = node(c.root, kLoading, {engine::kCanvasWidth, engine::kCanvasHeight});
  fill(loading, kPitchBottom, 0, true);
  GameObject& glow = node(loading, "Halo", {300, 300}, {0, 60});
  fill(glow, kPitchTop, 150);
  label(loading, "Titulo", "PITCH QUIZ", {600, 90}, {0, 330}, 72, kGold);
  label(loading, "Lema", "Football trivia and cards", {600, 36}, {0, 268}, kBodyFont, kSecondary,
        TextAlign::Center, engine::FontStyle::Body);
  GameObject& spinner = icon(loading, "Spinner", "ball", 140, {0, 60}, Color::white());
  spinner.addComponent<LoadingRotate>();
  label(loading, "Texto", "LOADING", {400, 44}, {0, -110}, kButtonFont, kPrimary);
  label(loading, "Detalle", "Reading the cards and the leaderboard", {600, 30}, {0, -156}, kSmallFont, kSecondary,
        TextAlign::Center, engine::FontStyle::Body);
  hub.panelLoading = &loading;
  ui::holdBack(loading);  // gone by itself within a few frames
}

}  // namespace game::menubuild
