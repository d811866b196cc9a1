// The menu navigation on the real menu scene and on a game scene's end panel:
// every transition from every resting state lands exactly on its resting
// places, with the title and the bottom menu in step; the buttons stay locked
// for the length of a transition; the edge cases of each operation.
#include "engine/tween/Tween.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/menu/MenuFixture.h"

using namespace game;

namespace pqtest {
namespace {

enum class Shown { Home, PackOpener, Items, Scores, Ranking };
// Only the entries the navigation handles by itself. The pack opener and the collection are
// reached through openHosted instead.
enum class Press { Home, Ranking, Scores };

const char* nameOf(Shown s) {
  switch (s) {
    case Shown::Home: return "home";
    case Shown::PackOpener: return "pack opener";
    case Shown::Items: return "collection";
    case Shown::Scores: return "scores";
    case Shown::Ranking: return "leaderboard";
  }
  // Reached only by a value outside the enum. Without a default label, a compiler can warn when a
  // new state has no name.
  return "?";
}

// The longest transition in the menu, and one frame for the last step to land.
constexpr double kLongest = 0.9 + 1.0 / 60;

class MenuNavigation : public MenuFixture {
 protected:
  // Every test starts from home at rest. Those that go through several cases call startMenuAtHome
  // again to get a new scene for each.
  void SetUp() override { startMenuAtHome(); }

  // The pack opener's and the collection's own openings, as they leave the
  // navigation state (their screens are built elsewhere).
  void openHosted(const std::string& panel, const char* title) {
    // The end state is written directly, with no tween. Home is shrunk to nothing and the panel
    // goes to zero on the axis it hides along: y for the pack opener (hidden at 2000), x for the
    // collection (hidden at 1000).
    MenuManager& m = menu();
    at(path::kHome).transform().localScale = {0, 0, 0};
    engine::Vec3& p = at(panel).transform().localPosition;
    if (panel == path::kPackOpener) p.y = 0;
    else p.x = 0;
    at(path::kTitle).getComponent<engine::Text>()->text = title;
    // Neither screen is one of the selections checked here, so no entry is marked. As nothing is
    // tweened, nothing would call onCompleteFunc at the end of a move; it is called by hand, and
    // the entries must be pressable afterwards.
    m.btnMenuPulsado = MenuManager::kNone;
    m.BottomMenu(MenuManager::kNone);
    m.onCompleteFunc();
  }

  // Expects the menu to be at home. The scores and the leaderboard are opened by a real tap
  // followed by one second, longer than kLongest, so they are at rest on return. A failed ASSERT
  // leaves only this helper, not the calling test.
  void reach(Shown s) {
    switch (s) {
      case Shown::Home: break;
      case Shown::PackOpener: openHosted(path::kPackOpener, "Pack Opener"); break;
      case Shown::Items: openHosted(path::kItems, "MY ITEMS"); break;
      case Shown::Scores:
        ASSERT_TRUE(harness.tap(path::kBottomScores));
        harness.wait(1.0);
        break;
      case Shown::Ranking:
        ASSERT_TRUE(harness.tap(path::kBottomRankingButton));
        harness.wait(1.0);
        break;
    }
  }

  // Exactly one panel at its shown place, every other at its hidden one.
  void expectAtRest(Shown s) {
    // The comparisons are exact on purpose: a panel that stops at 0.001 has not landed. Each panel
    // is checked on the one axis it moves along, and the bar under the leaderboard must appear and
    // vanish together with it.
    const bool home = s == Shown::Home;
    EXPECT_EQ(scale(path::kHome).x, home ? 1.0f : 0.0f);
    EXPECT_EQ(scale(path::kHome).y, home ? 1.0f : 0.0f);
    EXPECT_EQ(position(path::kPackOpener).y, s == Shown::PackOpener ? 0.0f : 2000.0f);
    EXPECT_EQ(position(path::kItems).x, s == Shown::Items ? 0.0f : 1000.0f);
    EXPECT_EQ(position(path::kScores).x, s == Shown::Scores ? 0.0f : -1000.0f);
    EXPECT_EQ(position(path::kRanking).y, s == Shown::Ranking ? 0.0f : -2000.0f);
    EXPECT_EQ(scale(path::kBottomRanking).x, s == Shown::Ranking ? 1.0f : 0.0f);
  }

  // Every bottom-menu button but the selected one can be pressed.
  void expectButtonsFor(std::int32_t selected) {
    // With scores selected (3), entries 0, 1, 2 and 4 must be free and 3 locked. The manager's
    // list holds the background images; each button sits on the same object as its image.
    MenuManager& m = menu();
    EXPECT_EQ(m.btnMenuPulsado, selected);
    for (std::size_t i = 0; i < m.menuButtons.size(); ++i) {
      engine::Button* b = m.menuButtons[i]->gameObject().getComponent<engine::Button>();
      EXPECT_EQ(b->interactable, static_cast<std::int32_t>(i) != selected) << "button " << i;
    }
  }

  // Stricter than expectButtonsFor: during a transition the entries are all locked, whichever is
  // selected.
  void expectNoButton() {
    for (const auto& image : menu().menuButtons) {
      EXPECT_FALSE(image->gameObject().getComponent<engine::Button>()->interactable);
    }
  }
};

TEST_F(MenuNavigation, TheMenuOpensAtHomeWithHomeSelected) {
  expectAtRest(Shown::Home);
  expectButtonsFor(MenuManager::kHome);
  EXPECT_EQ(text(path::kTitle), "HOME");
}

TEST_F(MenuNavigation, EveryTransitionLandsOnItsRestingPlaces) {
  struct Case {
    Shown from;
    Press press;
    Shown to;
    const char* title;
    std::int32_t selected;
  };
  // Five states and three presses make fifteen pairs. The three missing ones press the entry of
  // the screen already shown, which is locked at rest. The last column is the index in
  // menuButtons.
  const Case cases[] = {
      {Shown::Home, Press::Ranking, Shown::Ranking, "LEADERBOARD", 1},
      {Shown::Home, Press::Scores, Shown::Scores, "SCORES", 3},
      {Shown::PackOpener, Press::Home, Shown::Home, "HOME", 0},
      {Shown::PackOpener, Press::Ranking, Shown::Ranking, "LEADERBOARD", 1},
      {Shown::PackOpener, Press::Scores, Shown::Scores, "SCORES", 3},
      {Shown::Items, Press::Home, Shown::Home, "HOME", 0},
      {Shown::Items, Press::Ranking, Shown::Ranking, "LEADERBOARD", 1},
      {Shown::Items, Press::Scores, Shown::Scores, "SCORES", 3},
      {Shown::Scores, Press::Home, Shown::Home, "HOME", 0},
      {Shown::Scores, Press::Ranking, Shown::Ranking, "LEADERBOARD", 1},
      {Shown::Ranking, Press::Home, Shown::Home, "HOME", 0},
      {Shown::Ranking, Press::Scores, Shown::Scores, "SCORES", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << nameOf(c.from) << " to " << nameOf(c.to));
    // A new scene for each row, so a row cannot pass because of what the previous one left behind.
    startMenuAtHome();
    reach(c.from);
    const std::string& entry = c.press == Press::Home      ? path::kBottomHome
                               : c.press == Press::Ranking ? path::kBottomRankingButton
                                                           : path::kBottomScores;
    // Checked separately because tap also succeeds on a locked button, as the test of presses
    // during a transition shows.
    ASSERT_TRUE(button(entry).interactable);
    ASSERT_TRUE(harness.tap(entry));
    EXPECT_EQ(text(path::kTitle), c.title) << "the title changes at once";
    expectNoButton();
    harness.wait(kLongest);
    expectAtRest(c.to);
    expectButtonsFor(c.selected);
    EXPECT_EQ(text(path::kTitle), c.title);
    // Positions alone would not reveal a tween still holding the home panel at its final value.
    EXPECT_FALSE(harness.world().tweens().isTweening(at(path::kHome)));
  }
}

// With reduced motion nothing travels: the arriving panel is at its place from
// the first frame and fades in there; the buttons wait for the fade, as for a move.
TEST_F(MenuNavigation, WithReducedMotionPanelsAppearInPlaceAndFadeIn) {
  struct Case {
    Shown from;
    Press press;
    Shown to;
    std::string panel;  // what arrives
    std::int32_t selected;
  };
  const Case cases[] = {
      {Shown::Home, Press::Ranking, Shown::Ranking, path::kRanking + "/Tabla", 1},
      {Shown::Home, Press::Scores, Shown::Scores, path::kScores + "/Tabla", 3},
      {Shown::Scores, Press::Home, Shown::Home, path::kHome, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << nameOf(c.from) << " to " << nameOf(c.to));
    // Set before the scene is built, so that the menu starts with it.
    engine::prefs::setInt("settings.reducedMotion", 1);
    startMenuAtHome();
    reach(c.from);
    const std::string& entry = c.press == Press::Home      ? path::kBottomHome
                               : c.press == Press::Ranking ? path::kBottomRankingButton
                                                           : path::kBottomScores;
    ASSERT_TRUE(harness.tap(entry));
    // One frame is enough for the positions to be final while the buttons are still locked. That
    // pair of checks tells this mode from an ordinary slide, which would still be on its way.
    harness.frames(1);
    expectAtRest(c.to);
    expectNoButton();
    // Something on the arriving panel is see-through while it fades in.
    bool fading = false;
    // One image with almost no alpha is enough; the others may start at a different opacity.
    for (const auto* image : at(c.panel).getComponentsInChildren<engine::Image>())
      fading = fading || image->color.a < 0.01f;
    EXPECT_TRUE(fading);
    harness.wait(kLongest);
    expectAtRest(c.to);
    expectButtonsFor(c.selected);
  }
  engine::prefs::setInt("settings.reducedMotion", 0);
}

TEST_F(MenuNavigation, APressDuringATransitionStartsNothing) {
  MenuManager& m = menu();
  // A button added to the manager's pack list, to show that pack choices lock and unlock together
  // with the bottom menu.
  engine::GameObject& pack = at(path::kPackOpener).addChild("PackPrueba");
  m.packs.push_back(&pack.addComponent<engine::Button>());
  ASSERT_TRUE(harness.tap(path::kBottomRankingButton));
  // Well inside the transition, which can last up to 0.9 seconds.
  harness.wait(0.2);
  EXPECT_FALSE(m.packs[0]->interactable) << "pack choices wait too";
  ASSERT_TRUE(harness.tap(path::kBottomScores));  // locked: ignored
  // Counted from the second press, this is long enough for a move to the scores to have finished.
  // Had the press been accepted, the scores would be on show by now.
  harness.wait(kLongest);
  expectAtRest(Shown::Ranking);
  EXPECT_EQ(text(path::kTitle), "LEADERBOARD");
  EXPECT_TRUE(m.packs[0]->interactable);
}

TEST_F(MenuNavigation, FromTheCollectionTheLeaderboardRisesAsTheCollectionLeavesRight) {
  reach(Shown::Items);
  ASSERT_TRUE(harness.tap(path::kBottomRankingButton));
  // Part of the way through the first step: the collection has left zero, while the leaderboard
  // must still be exactly at its hidden place.
  harness.wait(0.3);
  EXPECT_GT(position(path::kItems).x, 0.0f);
  EXPECT_EQ(position(path::kRanking).y, -2000.0f) << "the leaderboard waits for the collection";
  // This brings the total to 0.9 seconds, by when both steps must be over.
  harness.wait(0.6);
  expectAtRest(Shown::Ranking);
  EXPECT_EQ(text(path::kTitle), "LEADERBOARD");
}

TEST_F(MenuNavigation, ClosingTheLeaderboardGoesHomeWithTheListAtTheTop) {
  reach(Shown::Ranking);
  // The bar reads 1 at the top of the list. The frame that follows lets the list take up the new
  // value before the panel is closed.
  menu().sBar->value = 0.25f;  // scrolled down
  harness.frames(1);
  // The argument is the scene index, 0 for the menu. The same call opens the leaderboard or closes
  // it, depending on what is shown.
  menu().panelRanking(0);
  EXPECT_EQ(menu().sBar->value, 1.0f);
  EXPECT_EQ(text(path::kTitle), "HOME");
  harness.wait(kLongest);
  expectAtRest(Shown::Home);
  expectButtonsFor(MenuManager::kHome);
  // The bar's value does not prove that the list followed it, so the rows' own offset is checked
  // as well.
  EXPECT_EQ(at(path::kRanking + "/Tabla/Lista/Filas").getComponent<engine::RectTransform>()->anchoredPosition().y,
            0.0f)
      << "the rows are back at the top";
}

TEST_F(MenuNavigation, ClosingTheScoresScreenFromItselfGoesHome) {
  reach(Shown::Scores);
  // Called directly because the scores entry is locked while its screen is shown, so a tap could
  // not get here. From its own screen the call means close.
  menu().ButtonScores(0);
  harness.wait(kLongest);
  expectAtRest(Shown::Home);
  EXPECT_EQ(text(path::kTitle), "HOME");
  expectButtonsFor(MenuManager::kHome);
}

TEST_F(MenuNavigation, HomeAtHomeMovesNothingAndFreesTheButtonsAtOnce) {
  // Locking everything first gives the next check its meaning: no frame runs in between, so
  // ButtonHome itself must have freed the buttons.
  menu().DesactivarBotones();
  menu().ButtonHome(0);
  expectButtonsFor(MenuManager::kHome);
  EXPECT_FALSE(harness.world().tweens().isTweening(at(path::kHome)));
  harness.wait(kLongest);
  expectAtRest(Shown::Home);
}

TEST_F(MenuNavigation, GoingHomeFromThePackOpenerClosesItsResultViewFirst) {
  reach(Shown::PackOpener);
  // The state an opened pack leaves is set by hand: result view at full size, bottom bar switched
  // off.
  at(path::kPackResult).transform().localScale = {1, 1, 1};  // a pack's cards on show
  at(path::kBottomMenu).setActive(false);                    // the pack opener hid the bar
  int closed = 0;
  menu().cerrarPackResultado.connect(hub(), [&closed] { ++closed; });
  menu().ButtonHome(0);
  // Checked with no frame run since the call, so all of this must happen inside ButtonHome and not
  // at the end of the slide.
  EXPECT_EQ(scale(path::kPackResult), (engine::Vec3{0, 0, 0})) << "at once";
  EXPECT_EQ(position(path::kPackOpener).y, 0.0f) << "before the pack opener slides";
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(active(path::kBottomMenu));
  harness.wait(kLongest);
  expectAtRest(Shown::Home);

  // With the result view already closed there is nothing to empty.
  reach(Shown::PackOpener);
  // The count stays at 1: the closing event fires only when a result view was open.
  menu().ButtonHome(0);
  EXPECT_EQ(closed, 1);
}

TEST_F(MenuNavigation, TheBackKeyGoesHomeOutsideTransitions) {
  // Three situations follow: at rest on another screen, at home, and during a move. The key is
  // acted on in a frame, so each press is followed by one.
  reach(Shown::Ranking);
  harness.driver().pressBack();
  harness.frames(1);
  harness.wait(kLongest);
  expectAtRest(Shown::Home);
  harness.driver().pressBack();  // at home: nothing to do
  harness.frames(1);
  EXPECT_FALSE(harness.world().tweens().isTweening(at(path::kHome)));

  // No wait after this tap, so the next back key falls within the move to the scores. Arriving
  // there shows that it was dropped and not kept for later.
  ASSERT_TRUE(harness.tap(path::kBottomScores));
  harness.driver().pressBack();  // mid-transition: ignored
  harness.frames(1);
  harness.wait(kLongest);
  expectAtRest(Shown::Scores);
}

TEST_F(MenuNavigation, TheBottomMenuColoursFollowTheSelection) {
  reach(Shown::Scores);
  MenuManager& m = menu();
  for (std::size_t i = 0; i < m.menuButtons.size(); ++i) {
    engine::Image& background = *m.menuButtons[i];
    const bool selected = i == 3;
    EXPECT_EQ(background.color, selected ? m.menuSelectedColor : m.menuUnselectedColor) << i;
    // The search includes the object itself, so index 0 is the background and the icon is index 1.
    const auto images = background.gameObject().getComponentsInChildren<engine::Image>();
    // A selected entry swaps its colours: the background takes the selected colour, and the icon
    // and label take the unselected one. On the other entries they are white.
    const engine::Color parts = selected ? m.menuUnselectedColor : engine::Color::white();
    EXPECT_EQ(images.at(1)->color, parts) << "icon " << i;
    EXPECT_EQ(background.gameObject().getComponentInChildren<engine::Text>()->color, parts) << "label " << i;
  }
}

// A game scene's end panel: only the fields a game sets.
class GameSceneNavigation : public MenuFixture {
 protected:
  void SetUp() override {
    // Takes the place of the empty scene 1 that MenuFixture registered.
    harness.world().scenes().registerScene(1, [](engine::World& w) {
      engine::GameObject& root = w.createObject("Juego");
      MenuManager& m = root.addComponent<MenuManager>();
      engine::GameObject& end = root.addChild("PanelFin");
      engine::GameObject& inner = end.addChild("pFinInsider");
      inner.addChild("Texto").addComponent<engine::Text>().text = "SCORE: 40";
      engine::GameObject& ranking = root.addChild("pRanking");
      // The panels start at their hidden places, -2000 on y here and -1000 on x for the scores, so
      // the first call opens them.
      ranking.transform().localPosition.y = MenuManager::kRankingHiddenY;
      engine::GameObject& scores = root.addChild("pScores");
      scores.transform().localPosition.x = MenuManager::kScoresHiddenX;
      engine::GameObject& bar = root.addChild("pBottomRanking");
      bar.transform().localScale = {0, 0, 0};
      engine::GameObject& entry = root.addChild("Entrada");
      // A single entry at index 0, with its button on the same object and an icon but no label.
      m.menuButtons.push_back(&entry.addComponent<engine::Image>());
      entry.addComponent<engine::Button>();
      entry.addChild("Icono").addComponent<engine::Image>();
      m.pFinInsider = &inner;
      m.pRanking = &ranking;
      m.pScores = &scores;
      m.pBottomRanking = &bar;
      m.sBar = &ranking.addComponent<engine::Scrollbar>();
    });
    harness.loadScene(1);
    harness.frames(1);
  }
  // Looked up on each call. After the menu has been loaded this would return the menu's manager,
  // so the helpers below are for the game scene only.
  MenuManager& m() { return *harness.world().findObjectOfType<MenuManager>(); }
  float rankingY() { return m().pRanking->transform().localPosition.y; }
  float scoresX() { return m().pScores->transform().localPosition.x; }
  float finScale() { return m().pFinInsider->transform().localScale.x; }
  bool entryFree() { return m().menuButtons[0]->gameObject().getComponent<engine::Button>()->interactable; }
};

TEST_F(GameSceneNavigation, TheLeaderboardSlidesOverTheEndPanelAndBack) {
  m().panelRanking(1);
  EXPECT_TRUE(entryFree()) << "the leaderboard operation locks nothing in a game scene";
  harness.wait(1.0);
  EXPECT_EQ(rankingY(), 0.0f);
  EXPECT_EQ(finScale(), 0.0f);
  EXPECT_EQ(m().pBottomRanking->transform().localScale.x, 1.0f);
  // Opened from the end panel, the leaderboard leaves the selection unset. Opened from the scores
  // it does set it, as a later test checks.
  EXPECT_EQ(m().btnMenuPulsado, MenuManager::kNone);

  m().sBar->value = 0.4f;
  // The second identical call closes the leaderboard. The list jumps to the top at once, before
  // the panel has slid away.
  m().panelRanking(1);
  EXPECT_EQ(m().sBar->value, 1.0f);
  harness.wait(1.0);
  EXPECT_EQ(rankingY(), -2000.0f);
  // The whole vector is compared because z ends at 0, not 1. finScale reads x alone and would not
  // show that.
  EXPECT_EQ(m().pFinInsider->transform().localScale, (engine::Vec3{1, 1, 0}));
  EXPECT_EQ(m().pBottomRanking->transform().localScale.x, 0.0f);
}

TEST_F(GameSceneNavigation, ScoresFromTheLeaderboardKeepTheEndPanelHiddenUntilClosed) {
  m().panelRanking(1);
  harness.wait(1.0);
  // Unlike panelRanking, this locks the entry until the move is over, hence the two opposite
  // checks around the wait.
  m().ButtonScores(1);
  EXPECT_FALSE(entryFree());
  harness.wait(1.0);
  EXPECT_EQ(scoresX(), 0.0f);
  EXPECT_EQ(rankingY(), -2000.0f);
  EXPECT_EQ(finScale(), 0.0f) << "the end panel stays hidden";
  EXPECT_EQ(m().btnMenuPulsado, MenuManager::kScores);
  EXPECT_TRUE(entryFree());

  // With the scores on show the same call closes them. The leaderboard does not return; the end
  // panel does.
  m().ButtonScores(1);
  harness.wait(1.0);
  EXPECT_EQ(scoresX(), -1000.0f);
  EXPECT_EQ(m().pFinInsider->transform().localScale, (engine::Vec3{1, 1, 0}));
  EXPECT_EQ(m().btnMenuPulsado, MenuManager::kScores) << "the index is left as it was";
}

TEST_F(GameSceneNavigation, ScoresFromTheEndPanelAndTheLeaderboardFromScores) {
  m().ButtonScores(1);
  harness.wait(1.0);
  EXPECT_EQ(scoresX(), 0.0f);
  EXPECT_EQ(finScale(), 0.0f);
  // The reverse order: the scores leave, the leaderboard and its bar arrive, and the selection
  // moves to the leaderboard.
  m().panelRanking(1);
  harness.wait(1.0);
  EXPECT_EQ(rankingY(), 0.0f);
  EXPECT_EQ(scoresX(), -1000.0f);
  EXPECT_EQ(m().btnMenuPulsado, MenuManager::kLeaderboard);
  EXPECT_EQ(m().pBottomRanking->transform().localScale.x, 1.0f);
}

TEST_F(GameSceneNavigation, HomeLoadsTheMenuWithoutAnyMovement) {
  // The game scene must still exist on the next line, where its manager is read again; the menu is
  // in place after the next frame. A tween count of zero covers the whole world, not just the end
  // panel.
  m().ButtonHome(1);
  EXPECT_FALSE(harness.world().tweens().isTweening(*m().pFinInsider));
  EXPECT_EQ(harness.world().tweens().count(), 0u);
  harness.frames(1);
  EXPECT_EQ(harness.world().scenes().activeSceneIndex(), 0);
  EXPECT_NE(harness.world().find(path::kHome), nullptr);
}

}  // namespace
}  // namespace pqtest
