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
#include "game/ui/Back.h"
#include "game/ui/Kit.h"
#include "game/ui/Tr.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using namespace menulayout;

namespace {

// A full-screen dimmed layer that swallows taps, with a card in the middle.
GameObject& modal(GameObject& parent, std::string_view name, engine::Vec2 card, GameObject*& face) {
  GameObject& layer = ui::node(parent, overlays::kLayer.named(name));
  ui::setShape(layer, kDim, 0, ui::Hits::Take);
  face = &ui::rimPanel(layer, overlays::kCard.resized(card), ui::metric::kPanelRadius, ui::colour::kDialog);
  return layer;
}

}  // namespace

void buildOverlays(Context& c) {
  using namespace overlays;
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
  GameObject& guessInfo = modal(c.root, kGuessInfo, kGuessCard, face);
  ui::icon(*face, kGuessIcon, "question", kGuessAccent);
  ui::label(*face, kGuessTitle, tr("GUESS THE PLAYER"), kTitleText);
  ui::label(*face, kGuessBody,
            tr("A card uncovers itself hint by hint. Pick the footballer's name among four: the fewer hints you "
               "needed "
               "and the lower the card's rating, the more points. One wrong answer ends the game, and your score "
               "becomes coins."),
            kBodyText);
  ui::ButtonView play = ui::flatPill(*face, kPlay, tr("PLAY"), kPositive, kPanelSolid, "play");
  ui::onClick(play.button, hub, [](PersistentManager& p) { p.Jugar(); });
  ui::ButtonView close = ui::flatRoundButton(*face, kClose, kCloseFace, "cross");
  ui::onClick(close.button, hub, [](PersistentManager& p) { p.ButtonGuess(false); });
  guessInfo.setActive(false);
  ui::closeOnBack(guessInfo, *close.root);
  hub.panelCartas = &guessInfo;

  // The rating prompt.
  GameObject& rating = modal(c.root, kRating, kRatingCard, face);
  GameObject& stars = ui::node(*face, kStars);
  for (int i = 0; i < kStarCount; ++i) {
    const std::string name = "Estrella" + std::to_string(i + 1);
    ui::icon(stars, kStar.named(name).movedTo({kStar.at.x + kStarStep * static_cast<float>(i), kStar.at.y}),
             "star", kGold);
  }
  ui::label(*face, kRatingTitle, tr("ENJOYING PITCH QUIZ?"), kRatingTitleText);
  ui::label(*face, kRatingBody, ui::fill(tr("Rate the game and {} coins are yours."), ui::number(1000)),
            kBodyText);
  GameObject& coinsChip = ui::node(*face, kReward);
  ui::setShape(coinsChip, kShadeChip, kReward.size.y / 2, ui::Hits::Pass);
  ui::icon(coinsChip, kRewardIcon, "coin");
  ui::label(coinsChip, kRewardValue, ui::fill("+{}", ui::number(1000)), kRewardText);
  ui::ButtonView rate = ui::flatPill(*face, kRate, tr("RATE"), kGold, kPanelSolid, "star");
  ui::onClick(rate.button, hub, [](PersistentManager& p) {
    p.VotarJuego();
    p.IraLink(menulinks::kRate);
  });
  ui::ButtonView later = ui::flatPill(*face, kLater, tr("NOT NOW"), kLaterFace, kSecondary);
  ui::onClick(later.button, hub, [](PersistentManager& p) {
    p.RatingCanceled();
    if (engine::GameObject* prompt = p.imageRate.get()) PersistentManager::CerrarPanel(*prompt);
  });
  rating.setActive(false);
  ui::closeOnBack(rating, *later.root);  // back is "not now"
  hub.imageRate = &rating;

  // The consent panel.
  GameObject& consent = modal(c.root, kConsent, kConsentCard, face);
  ui::icon(*face, kConsentIcon, "lock", kGold);
  ui::label(*face, kConsentTitle, tr("YOUR DATA"), kTitleText);
  ui::label(*face, kConsentBody,
            tr("Your progress stays on this device. When you send a score, the name you choose and the score are "
               "kept "
               "on the online leaderboard with an identifier of this install. Adverts may be shown between "
               "games."),
            kBodyText);
  ui::ButtonView policy = ui::flatPill(*face, kPolicy, tr("PRIVACY POLICY"), kPolicyFace, kPrimary, "lock");
  ui::onClick(policy.button, hub, [](PersistentManager& p) { p.IraLink(menulinks::kPrivacy); });
  // SetGDPR plays its own press animation and click.
  ui::ButtonView accept =
      ui::flatPill(*face, kAccept, tr("ACCEPT"), kPositive, kPanelSolid, "check", ui::Feedback::Own);
  // The button lives on its object, so the object is there whenever it is clicked.
  GameObject& acceptObject = *accept.root;
  ui::onClick(accept.button, hub, [&acceptObject](PersistentManager& p) { p.SetGDPR(acceptObject); });
  consent.setActive(false);
  // Back never skips the consent: it holds until ACCEPT (the panel never strands, it is always answerable).
  ui::holdBack(consent);
  hub.panelGDPR = &consent;

  // The loading panel, over everything from the first frame.
  GameObject& loading = ui::node(c.root, kLayer.named(kLoading));
  ui::setShape(loading, kPitchBottom, 0, ui::Hits::Take);
  ui::shape(loading, kGlow, kPitchTop, kGlow.size.x / 2);
  ui::label(loading, kLoadingTitle, "PITCH QUIZ", kLoadingTitleText);
  ui::label(loading, kMotto, tr("Football trivia and cards"), kMottoText);
  ui::icon(loading, kSpinner, "ball").gameObject().addComponent<LoadingRotate>();
  ui::label(loading, kLoadingText, tr("LOADING"), kLoadingLabel);
  ui::label(loading, kDetail, tr("Reading the cards and the leaderboard"), kDetailText);
  hub.panelLoading = &loading;
  ui::holdBack(loading);  // gone by itself within a few frames
}

}  // namespace game::menubuild
