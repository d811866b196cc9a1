// Builds scene 2 from its layout: the two card views, the question, the answer
// buttons, the right and wrong panels, the end panel and the leaderboard offer,
// and wires them to the HigherLowerManager. No rules here.
#include "game/scenes/higherlower/HigherLowerScene.h"

#include <string>
#include <utility>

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
#include "game/menu/ScoresAttributesManager.h"
#include "game/scenes/common/GameEndPanels.h"
#include "game/scenes/common/LeaveGame.h"
#include "game/scenes/higherlower/HigherLowerLayout.h"
#include "game/ui/Kit.h"
#include "game/ui/Tr.h"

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

GameObject& panel(GameObject& parent, const ui::Box& box, Color colour) {
  ui::PanelStyle style;
  style.colour = colour;
  return *ui::panel(parent, box, style).root;
}

// A card view: the background, the photo, flag and crest, then the nine labels
// in the order the game addresses them: rating, position, six attributes, name.
GameObject& cardView(GameObject& parent, const ui::Box& box, float scale) {
  namespace card = cardlayout::full;
  GameObject& view = ui::node(parent, box);
  view.transform().localScale = {scale, scale, 1};
  auto& background = view.addComponent<engine::Image>();
  background.preserveAspect = true;
  background.raycastTarget = false;
  auto place = [&](GameObject& into, const char* part, const cardlayout::Box& b, Vec2 frame) -> GameObject& {
    return ui::centredNode(into, part, {b.width, b.height}, {b.cx - frame.x / 2, frame.y / 2 - b.cy});
  };
  const Vec2 frame = layout::kCardSize;
  for (auto [part, b] :
       {std::pair{"Foto", card::kPhoto}, std::pair{"Bandera", card::kFlag}, std::pair{"Escudo", card::kCrest}}) {
    auto& image = place(view, part, b, frame).addComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    image.color = Color::clear();  // shown once a picture is set
  }
  auto cardLabel = [&](GameObject& into, const char* part, const cardlayout::Box& b, Vec2 f, float size,
                       std::string text) {
    auto& t = place(into, part, b, f).addComponent<engine::Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = layout::kCardText;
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
    cardLabel(attributes, kNames[i], b, panelFrame, card::kAttributeFont,
              "??" + tr(std::string_view(kHidden[i]).substr(2)));
  }
  cardLabel(view, "Nombre", card::kName, frame, card::kNameFont, "");
  return view;
}

void build(GameObject& root, HigherLowerManager& manager);

// The root with its backdrop and components, then the parts.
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

  build(root, manager);
}

// Makes each part from its box with the kit and fills the manager's view.
void build(GameObject& root, HigherLowerManager& manager) {
  HigherLowerView& view = manager.view;
  view.txtScore = &ui::label(root, layout::kScore, tr(layout::kScoreStartText), layout::kScoreText);
  view.txtHighScore =
      &ui::label(root, layout::kHighScore, tr(layout::kHighScoreStartText), layout::kHighScoreText);
  view.btnSalir = ui::iconButton(root, layout::kExitButton, "back").root;

  // Card 2 first, so that card 1 (coming down on top) and the panels draw over it.
  GameObject& carta2 = cardView(root, layout::kCard2, 0);
  GameObject& carta1 = cardView(root, layout::kCard1, 1);
  view.carta1 = &carta1;
  view.carta2 = &carta2;
  view.carta1Tipo = carta1.getComponent<engine::Image>();
  view.carta2Tipo = carta2.getComponent<engine::Image>();

  GameObject& question = ui::node(root, layout::kQuestion);
  view.txtNameHas = &ui::label(question, layout::kNameHas, "", layout::kQuestionText);
  view.txtAttribute = &ui::label(question, layout::kAttribute, "", layout::kAttributeText);
  view.txtThanName = &ui::label(question, layout::kThanName, "", layout::kQuestionText);

  view.btnHigher = ui::pillButton(root, layout::kHigher, tr("HIGHER"), layout::kAccent).button;
  view.btnLower = ui::pillButton(root, layout::kLower, tr("LOWER"), layout::kAccent).button;
  ui::onClick(view.btnHigher, manager, [](HigherLowerManager& m) { m.ComprobarAcierto(higherlower::kHigher); });
  ui::onClick(view.btnLower, manager, [](HigherLowerManager& m) { m.ComprobarAcierto(0); });

  auto& acierto = root.addChild("AudioAcierto").addComponent<engine::AudioSource>();
  acierto.clip = "right";
  auto& fallo = root.addChild("AudioFallo").addComponent<engine::AudioSource>();
  fallo.clip = "wrong";
  view.audioAcierto = &acierto;
  view.audioFallo = &fallo;

  // The right-answer panel grows from nothing over the answer buttons.
  GameObject& correct = panel(root, layout::kCorrect, layout::kResultPanel);
  correct.transform().localScale = {0, 0, 0};
  ui::label(correct, layout::kCorrectTitle, tr("RIGHT!"), layout::kRightText);
  view.pCorrectScore = &ui::label(correct, layout::kCorrectScore, "+0", layout::kPointsText);
  view.btnContinue = ui::pillButton(correct, layout::kContinue, tr("CONTINUE"), ui::colour::kRightButton).button;
  ui::onClick(view.btnContinue, manager, [](HigherLowerManager& m) { m.Continue(); });
  view.pCorrect = &correct;

  GameObject& incorrect = panel(root, layout::kIncorrect, layout::kResultPanel);
  incorrect.transform().localScale = {0, 0, 0};
  ui::label(incorrect, layout::kIncorrectTitle, tr("WRONG!"), layout::kWrongText);
  view.txtRecord = &ui::label(incorrect, layout::kRecord, "0", layout::kRecordText);
  ui::label(incorrect, layout::kIncorrectNote, tr("FINAL SCORE"), layout::kNoteText);
  view.pIncorrect = &incorrect;

  // The end panel waits below the screen, inactive, until the game is lost.
  GameObject& fin = panel(root, layout::kEnd, layout::kEndPanel);
  fin.setActive(false);
  // The end panel's inner part; the leaderboard and scores overlays slide over it.
  GameObject& inside = ui::node(fin, layout::kEndInside);
  ui::label(inside, layout::kEndTitle, tr("GAME OVER"), layout::kEndTitleText);
  auto& mensaje = ui::label(inside, layout::kEndMessage, "", layout::kEndMessageText);
  mensaje.shrinkToFit = true;  // wraps, and shrinks a long sentence too
  ui::label(inside, layout::kEndScoreTitle, tr("SCORE"), layout::kNoteText);
  view.txtScoreFin = &ui::label(inside, layout::kEndScore, "0", layout::kEndScoreText);
  GameObject& menu = ui::node(inside, layout::kEndMenu);
  menu.transform().localScale = {0, 0, 0};
  view.btnNewGame = ui::pillButton(menu, layout::kNewGame, tr("NEW GAME"), ui::colour::kRightButton).button;
  ui::onClick(view.btnNewGame, manager, [](HigherLowerManager& m) { m.ReiniciarJuego(); });
  auto& navigation = root.addComponent<MenuManager>();
  ui::ButtonView goMenu = ui::pillButton(menu, layout::kGoMenu, tr("MENU"), ui::colour::kQuietButton);
  ui::onClick(goMenu.button, navigation, [](MenuManager& n) { n.ButtonHome(1); });
  ui::ButtonView ranking = ui::pillButton(menu, layout::kRankingButton, tr("TOP 25"), layout::kAccent);
  ui::onClick(ranking.button, navigation, [](MenuManager& n) { n.panelRanking(1); });
  ui::ButtonView scores = ui::pillButton(menu, layout::kScoresButton, tr("SCORES"), layout::kAccent);
  ui::onClick(scores.button, navigation, [](MenuManager& n) { n.ButtonScores(1); });
  ui::ButtonView copy = ui::pillButton(menu, layout::kCopyResult, tr("COPY RESULT"), ui::colour::kQuietButton);
  ui::onClick(copy.button, manager,
              [note = engine::Handle<ui::CopyNote>(ui::copyNote(copy))](HigherLowerManager& m) {
                const bool copied = m.CopiarResultado();
                if (ui::CopyNote* n = note.get()) n->report(copied);
              });
  auto& panelFin = fin.addComponent<PanelFin>();
  panelFin.view.txtMensajeIncorrect = &mensaje;
  panelFin.view.txtMensajeReferencia = view.txtNameHas;
  panelFin.view.txtAtributoReferencia = view.txtAttribute;
  panelFin.view.pMenu = &menu;
  view.pFin = &fin;

  // The overlays over the end panel (with the leaderboard, whose component also
  // sends the offer's score) and their way back, then the offer above all.
  gameend::OverlaysView overlays = gameend::buildOverlays(fin, layout::kEnd.size, inside, nullptr, navigation);
  // SCORES fills the overlay's figures as it opens it.
  ScoresAttributesManager& figures = gameend::buildScoreFigures(*overlays.scores);
  ui::onClick(scores.button, figures, [](ScoresAttributesManager& f) { f.CargarScores(); });
  ui::ButtonView back = ui::pillButton(fin, layout::kOverlayBack, tr("BACK"), ui::colour::kQuietButton);
  back.root->setActive(false);
  ui::onClick(back.button, navigation, [](MenuManager& n) {
    // Whichever overlay is up closes; the end panel's inner part comes back.
    if (n.RankingMostrado()) n.panelRanking(1);
    else if (n.ScoresMostrado()) n.ButtonScores(1);
  });
  root.addComponent<OverlayBackButton>().button = back.root;
  gameend::OfferView offer = gameend::buildOffer(root, layout::kOffer, *overlays.scorer, layout::kAccent);
  // A score kept for later (or not sent) leaves the offer open, saying so.
  ui::onClick(*offer.close, manager, [](HigherLowerManager& m) {
    if (m.view.panelRecord) HigherLowerManager::CerrarPanel(*m.view.panelRecord);
  });
  ui::onClick(*offer.send, manager, [](HigherLowerManager& m) {
    if (m.view.panelRecord && PlayerScore::ultimoEnvio == PlayerScore::Envio::Enviando)
      HigherLowerManager::CerrarPanel(*m.view.panelRecord);
  });
  view.txtScoreRecord = offer.score;
  view.panelRecord = offer.root;

  // The leave question over everything, and what back closes: the offer, the
  // overlays and the end panel as their own buttons do, the round by asking.
  const LeaveGameView leave = buildLeaveGame(root);
  ui::onClick(leave.leave.button, manager, [](HigherLowerManager& m) { m.SalirDelJuego(); });
  GameObject& exit = *view.btnSalir;
  ui::onClick(*exit.getComponent<engine::Button>(), *leave.modal.modal, [](ui::ModalPanel& m) { m.Open(); });
  ui::closeOnBack(root, exit);
  ui::closeOnBack(fin, *goMenu.root);
  ui::closeOnBack(*overlays.ranking, *back.root);
  ui::closeOnBack(*overlays.scores, *back.root);
  ui::closeOnBack(*offer.root, offer.close->gameObject());
  ui::noticeStrip(root);
}

}  // namespace

void registerHigherLowerScene(engine::World& world) {
  world.scenes().registerScene(layout::kScene, buildHigherLower);
}

}  // namespace game
