// Builds scene 2 from its layout: the two card views, the question, the answer
// buttons, the right and wrong panels, the end panel and the leaderboard offer,
// and wires them to the HigherLowerManager. No rules here.
#include "game/scenes/higherlower/HigherLowerScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/CardLayout.h"
#include "game/cards/CardSprites.h"
#include "game/cards/Functions.h"
#include "game/higherlower/HigherLowerManager.h"
#include "game/higherlower/HigherLowerRules.h"
#include "game/higherlower/PanelFin.h"
#include "game/menu/Banner.h"
#include "game/menu/MenuManager.h"
#include "game/menu/PlayerScore.h"
#include "game/scenes/common/GameEndPanels.h"
#include "game/scenes/higherlower/HigherLowerLayout.h"
#include "game/ui/Kit.h"

namespace game {

namespace {

// Shows the end panel's BACK button while the leaderboard or scores overlay is up.
class OverlayBackButton : public engine::Component {
 public:
  engine::Handle<engine::GameObject> button;
  void update(float) override {
    MenuManager* navigation = gameObject().getComponent<MenuManager>();
    if (!button || !navigation) return;
    const bool overlay = navigation->RankingMostrado() || navigation->ScoresMostrado();
    if (button->activeSelf() != overlay) button->setActive(overlay);
  }
  void remapReferences(const engine::ObjectRemap& remap) override { remap.apply(button); }
};

namespace layout = higherlowerlayout;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

GameObject& panel(GameObject& parent, const char* name, Vec2 size, Vec2 at, Color colour) {
  ui::PanelStyle style;
  style.colour = colour;
  return *ui::panel(parent, ui::centred(name, at, size), style).root;
}

GameObject& pill(GameObject& parent, const char* name, const char* text, Vec2 size, Vec2 at, Color colour) {
  return *ui::pillButton(parent, ui::centred(name, at, size), text, colour).root;
}

// A card view: the background, the photo, flag and crest, then the nine labels
// in the order the game addresses them: rating, position, six attributes, name.
GameObject& cardView(GameObject& parent, const char* name, Vec2 at, float scale) {
  namespace card = cardlayout::full;
  GameObject& view = ui::centredNode(parent, name, {card::kWidth, card::kHeight}, at);
  view.transform().localScale = {scale, scale, 1};
  auto& background = view.addComponent<engine::Image>();
  background.preserveAspect = true;
  background.raycastTarget = false;
  auto place = [&](GameObject& into, const char* part, const cardlayout::Box& b, Vec2 frame) -> GameObject& {
    return ui::centredNode(into, part, {b.width, b.height}, {b.cx - frame.x / 2, frame.y / 2 - b.cy});
  };
  const Vec2 frame{card::kWidth, card::kHeight};
  for (auto [part, b] :
       {std::pair{"Foto", card::kPhoto}, std::pair{"Bandera", card::kFlag}, std::pair{"Escudo", card::kCrest}}) {
    auto& image = place(view, part, b, frame).addComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    image.color = Color::clear();  // shown once a picture is set
  }
  auto cardLabel = [&](GameObject& into, const char* part, const cardlayout::Box& b, Vec2 f, float size,
                       const char* text) {
    auto& t = place(into, part, b, f).addComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = layout::cardLabel();
    t.wrap = false;
    t.shrinkToFit = true;
    t.minFontSize = size * 0.5f;
  };
  cardLabel(view, "Media", card::kRating, frame, card::kRatingFont, "??");
  cardLabel(view, "Posicion", card::kPosition, frame, card::kPositionFont, "");
  GameObject& attributes = place(view, "Atributos", card::kAttributes, frame);
  const Vec2 panelFrame{card::kAttributes.width, card::kAttributes.height};
  static constexpr const char* kNames[6] = {"PAC", "SHO", "PAS", "DRI", "DEF", "PHY"};
  static constexpr const char* kHidden[6] = {"?? PAC", "?? SHO", "?? PAS", "?? DRI", "?? DEF", "?? PHY"};
  for (int i = 0; i < 6; ++i) {
    const float column = static_cast<float>(i / 3);
    const float row = static_cast<float>(i % 3);
    const cardlayout::Box b{panelFrame.x / 4 + column * panelFrame.x / 2,
                            (panelFrame.y - 3 * card::kAttributeRowHeight) / 2 +
                                card::kAttributeRowHeight * (row + 0.5f),
                            card::kAttributeColumnWidth, card::kAttributeRowHeight};
    cardLabel(attributes, kNames[i], b, panelFrame, card::kAttributeFont, kHidden[i]);
  }
  cardLabel(view, "Nombre", card::kName, frame, card::kNameFont, "");
  return view;
}

void buildHigherLower(engine::World& world) {
  GameObject& root = world.createObject(layout::kRoot);
  root.addComponent<engine::RectTransform>().setStretch();
  auto& backdrop = root.addComponent<engine::Image>();
  backdrop.sprite = engine::Sprite{"pitch", "backdrop", engine::kCanvasWidth, engine::kCanvasHeight};
  backdrop.raycastTarget = false;
  root.addComponent<Banner>();
  auto& manager = root.addComponent<HigherLowerManager>();
  manager.f = &root.addComponent<Functions>();
  // Look index → background: the looks the game uses, each the card look it stands for.
  {
    const std::vector<engine::Sprite> byCode = cardsprites::cardBackgrounds();
    // Look 4 (common bronze, yellow labels) in a deep bronze that keeps them readable.
    engine::Sprite bronzeNight = byCode[5];
    bronzeNight.name = std::string(cardsprites::kBronzeNightName);
    manager.tipoCartas = {byCode[0], byCode[1], byCode[2], byCode[3], bronzeNight,
                          byCode[4], byCode[7], byCode[8], byCode[9], byCode[10]};
  }

  manager.txtScore = &ui::centredLabel(root, layout::kScore, "SCORE: 0", layout::kScoreSize, layout::kScoreAt,
                                       layout::kTitleFont * 0.8f, Color::white(), engine::TextAlign::Left);
  manager.txtHighScore = &ui::centredLabel(root, layout::kHighScore, "HIGHSCORE: -", layout::kScoreSize,
                                           layout::kHighScoreAt, layout::kBodyFont, layout::gold(),
                                           engine::TextAlign::Right);

  // Card 2 first, so that card 1 (coming down on top) and the panels draw over it.
  GameObject& carta2 = cardView(root, layout::kCard2, layout::kCard2At, 0);
  GameObject& carta1 = cardView(root, layout::kCard1, {0, layout::kCard1StartY}, 1);
  manager.carta1 = &carta1;
  manager.carta2 = &carta2;
  manager.carta1Tipo = carta1.getComponent<engine::Image>();
  manager.carta2Tipo = carta2.getComponent<engine::Image>();

  GameObject& question = ui::centredNode(root, layout::kQuestion, {672, 160}, {0, 20});
  manager.txtNameHas = &ui::centredLabel(question, layout::kNameHas, "", {672, 44}, {0, layout::kNameHasY - 20},
                                         layout::kBodyFont, Color::white());
  manager.txtAttribute = &ui::centredLabel(question, layout::kAttribute, "", {672, 56},
                                           {0, layout::kAttributeY - 20}, layout::kTitleFont, layout::accent());
  manager.txtThanName = &ui::centredLabel(question, layout::kThanName, "", {672, 44}, {0, layout::kThanNameY - 20},
                                          layout::kBodyFont, Color::white());

  GameObject& higher = pill(root, layout::kHigher, "HIGHER", layout::kAnswerSize,
                            {-layout::kAnswerX, layout::kAnswerY}, layout::accent());
  GameObject& lower = pill(root, layout::kLower, "LOWER", layout::kAnswerSize,
                           {layout::kAnswerX, layout::kAnswerY}, layout::accent());
  manager.btnHigher = higher.getComponent<engine::Button>();
  manager.btnLower = lower.getComponent<engine::Button>();
  manager.btnHigher->onClick.connect(manager,
                                     [](HigherLowerManager& m) { m.ComprobarAcierto(higherlower::kHigher); });
  manager.btnLower->onClick.connect(manager, [](HigherLowerManager& m) { m.ComprobarAcierto(0); });

  auto& acierto = root.addChild("AudioAcierto").addComponent<engine::AudioSource>();
  acierto.clip = "right";
  auto& fallo = root.addChild("AudioFallo").addComponent<engine::AudioSource>();
  fallo.clip = "wrong";
  manager.audioAcierto = &acierto;
  manager.audioFallo = &fallo;

  // The right-answer panel grows from nothing over the answer buttons.
  GameObject& correct = panel(root, layout::kCorrect, layout::kResultSize, {0, layout::kResultY}, layout::panel());
  correct.transform().localScale = {0, 0, 0};
  ui::centredLabel(correct, "Titulo", "RIGHT!", {400, 56}, {-116, 46}, layout::kTitleFont, layout::right(),
                   engine::TextAlign::Left);
  manager.pCorrectScore = &ui::centredLabel(correct, layout::kCorrectScore, "+0", {200, 56}, {200, 46},
                                            layout::kTitleFont, layout::gold(), engine::TextAlign::Right);
  GameObject& next = pill(correct, layout::kContinue, "CONTINUE", {600, 88}, {0, -40}, layout::rightButton());
  next.getComponent<engine::Button>()->onClick.connect(manager, [](HigherLowerManager& m) { m.Continue(); });
  manager.btnContinue = next.getComponent<engine::Button>();
  manager.pCorrect = &correct;

  GameObject& incorrect =
      panel(root, layout::kIncorrect, layout::kResultSize, {0, layout::kResultY}, layout::panel());
  incorrect.transform().localScale = {0, 0, 0};
  ui::centredLabel(incorrect, "Titulo", "WRONG!", {400, 56}, {-116, 30}, layout::kTitleFont, layout::wrong(),
                   engine::TextAlign::Left);
  manager.txtRecord = &ui::centredLabel(incorrect, layout::kRecord, "0", {200, 56}, {200, 30}, layout::kTitleFont,
                                        Color::white(), engine::TextAlign::Right);
  ui::centredLabel(incorrect, "Nota", "FINAL SCORE", {600, 36}, {0, -40}, layout::kSmallFont, layout::secondary());
  manager.pIncorrect = &incorrect;

  // The end panel waits below the screen, inactive, until the game is lost.
  GameObject& fin = panel(root, layout::kEnd, layout::kEndSize, {0, layout::kEndHiddenY}, layout::panelSolid());
  fin.setActive(false);
  // The end panel's inner part; the leaderboard and scores overlays slide over it.
  GameObject& inside = ui::centredNode(fin, gameend::kInside, layout::kEndSize, {});
  ui::centredLabel(inside, "Titulo", "GAME OVER", {600, 60}, {0, 320}, layout::kTitleFont, layout::wrong());
  auto& mensaje =
      ui::centredLabel(inside, layout::kEndMessage, "", {620, 140}, {0, 200}, layout::kBodyFont, Color::white());
  mensaje.wrap = true;
  mensaje.shrinkToFit = true;
  ui::centredLabel(inside, "ScoreTitulo", "SCORE", {600, 36}, {0, 100}, layout::kSmallFont, layout::secondary());
  manager.txtScoreFin = &ui::centredLabel(inside, layout::kEndScore, "0", {600, 90}, {0, 40}, 72, layout::gold());
  GameObject& menu = ui::centredNode(inside, layout::kEndMenu, {600, 420}, {0, -230});
  menu.transform().localScale = {0, 0, 0};
  GameObject& newGame = pill(menu, layout::kNewGame, "NEW GAME", {560, 96}, {0, 110}, layout::rightButton());
  newGame.getComponent<engine::Button>()->onClick.connect(manager,
                                                          [](HigherLowerManager& m) { m.ReiniciarJuego(); });
  manager.btnNewGame = newGame.getComponent<engine::Button>();
  auto& navigation = root.addComponent<MenuManager>();
  GameObject& goMenu = pill(menu, layout::kGoMenu, "MENU", {560, 96}, {0, -6}, engine::htmlColor("#2A3F57"));
  ui::onClick(*goMenu.getComponent<engine::Button>(), navigation, [](MenuManager& n) { n.ButtonHome(1); });
  GameObject& ranking = pill(menu, layout::kRankingButton, "TOP 25", {272, 88}, {-144, -116}, layout::accent());
  ui::onClick(*ranking.getComponent<engine::Button>(), navigation, [](MenuManager& n) { n.panelRanking(1); });
  GameObject& scores = pill(menu, layout::kScoresButton, "SCORES", {272, 88}, {144, -116}, layout::accent());
  ui::onClick(*scores.getComponent<engine::Button>(), navigation, [](MenuManager& n) { n.ButtonScores(1); });
  GameObject& copy =
      pill(menu, layout::kCopyResult, "COPY RESULT", {300, 64}, {0, -210}, engine::htmlColor("#2A3F57"));
  copy.getComponent<engine::Button>()->onClick.connect(manager,
                                                       [](HigherLowerManager& m) { m.CopiarResultado(); });
  auto& panelFin = fin.addComponent<PanelFin>();
  panelFin.txtMensajeIncorrect = &mensaje;
  panelFin.txtMensajeReferencia = manager.txtNameHas;
  panelFin.txtAtributoReferencia = manager.txtAttribute;
  panelFin.pMenu = &menu;
  manager.pFin = &fin;

  // The overlays over the end panel (with the leaderboard, whose component also
  // sends the offer's score) and their way back, then the offer above all.
  gameend::OverlaysView overlays = gameend::buildOverlays(fin, layout::kEndSize, inside, nullptr, navigation);
  GameObject& back = pill(fin, layout::kOverlayBack, "BACK", {170, 64}, {220, layout::kEndSize.y / 2 - 60},
                          engine::htmlColor("#2A3F57"));
  back.setActive(false);
  ui::onClick(*back.getComponent<engine::Button>(), navigation, [](MenuManager& n) {
    // Whichever overlay is up closes; the end panel's inner part comes back.
    if (n.RankingMostrado()) n.panelRanking(1);
    else if (n.ScoresMostrado()) n.ButtonScores(1);
  });
  root.addComponent<OverlayBackButton>().button = &back;
  gameend::OfferView offer = gameend::buildOffer(root, {0, 330}, *overlays.scorer, layout::accent());
  for (const engine::Handle<engine::Button>& closer : {offer.send, offer.close}) {
    ui::onClick(*closer, manager, [](HigherLowerManager& m) {
      if (m.panelRecord) HigherLowerManager::CerrarPanel(*m.panelRecord);
    });
  }
  manager.txtScoreRecord = offer.score;
  manager.panelRecord = offer.root;
  ui::noticeStrip(root);
}

}  // namespace

void registerHigherLowerScene(engine::World& world) {
  world.scenes().registerScene(layout::kScene, buildHigherLower);
}

}  // namespace game
