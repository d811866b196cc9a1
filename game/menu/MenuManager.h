// The menu navigation: moves the menu scene's full-screen panels (home, pack
// opener, leaderboard, scores, collection) in and out and keeps the bottom menu
// and the top title in step with them. In the game scenes (1 and 2) the same
// component slides the leaderboard and scores panels over the inner part of the
// end-of-game panel, and its home operation loads the menu.
//
// The navigation state is nothing but the panels' coordinates and
// btnMenuPulsado: a panel is shown when its coordinate is exactly 0 (home and the
// end panel's inner part: when their x scale is not 0), so a panel in mid-move
// counts as neither shown nor hidden. A game scene sets only the fields it has
// (pRanking, sBar, pBottomRanking, pScores, pFinInsider, the bottom menu if any);
// the menu-only handles stay null there and are passed over.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/View.h"
#include "engine/core/Signal.h"
#include "engine/platform/Colour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scrollbar;
class Text;
class TweenBuilder;
}  // namespace engine

namespace game {

// The panels and bars the navigation moves. Required: the menu's; a game scene
// sets only its own (pRanking, sBar, pBottomRanking, pScores, pFinInsider, the
// bottom menu if any), and the pack choices come from the pack opener.
struct NavigationView {
  engine::Handle<engine::GameObject> pRanking;        // leaderboard: y 0 shown, -2000 hidden
  engine::Handle<engine::Scrollbar> sBar;             // the leaderboard list's scrollbar
  engine::Handle<engine::GameObject> pBottomRanking;  // bar beside the leaderboard: scale 1 / 0
  engine::Handle<engine::GameObject> pPrincipal;      // home: scale 1 / 0
  engine::Handle<engine::GameObject> pPackOpener;     // pack opener: y 0 / 2000
  engine::Handle<engine::GameObject> pPackResultado;  // the opened pack's result view
  engine::Handle<engine::GameObject> panelAjustes;    // the settings panel
  engine::Handle<engine::GameObject> pScores;         // scores: x 0 / -1000
  engine::Handle<engine::GameObject> pItems;          // collection: x 0 / 1000
  engine::Handle<engine::Text> txtTopTitle;
  engine::Handle<engine::GameObject> pFinInsider;  // game scenes: the end panel's inner part, scale 1 / 0
  // The bottom-menu buttons' background images; each object carries the
  // button, and below it an icon image and a text label.
  std::vector<engine::Handle<engine::Image>> menuButtons;
  std::vector<engine::Handle<engine::Button>> packs;  // the pack opener's pack choices
  // The bottom menu bar, shown again when going home closes the pack result view.
  engine::Handle<engine::GameObject> menuBottom;

  // The parts every menu has (ui::complete asserts them).
  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, pRanking, sBar, pBottomRanking, pPrincipal, pPackOpener, pPackResultado, panelAjustes, pScores,
              pItems, txtTopTitle, menuButtons, menuBottom);
  }
  // The parts only some scenes or states have (a null one is no fault): the
  // end panel's inner part in the game scenes, the pack choices once the pack
  // opener has made them. Remapped like the others.
  template <class Fn>
  void eachOptional(Fn&& fn) {
    ui::parts(fn, pFinInsider, packs);
  }
};

class MenuManager : public engine::Component, public NavigationView {
 public:
  // Bottom-menu indices.
  static constexpr std::int32_t kHome = 0;
  static constexpr std::int32_t kLeaderboard = 1;
  static constexpr std::int32_t kScores = 3;
  static constexpr std::int32_t kNone = -1;

  // Hidden resting places (the shown one is 0 for each).
  static constexpr float kRankingHiddenY = -2000;
  static constexpr float kPackOpenerHiddenY = 2000;
  static constexpr float kScoresHiddenX = -1000;
  static constexpr float kItemsHiddenX = 1000;

  engine::Color menuSelectedColor = engine::Color::white();
  engine::Color menuUnselectedColor = engine::Color::white();
  std::int32_t btnMenuPulsado = kNone;
  // Emitted when going home closes the pack opener's open result view, so the
  // pack opener empties its grid (its own closing steps).
  engine::Signal<> cerrarPackResultado;

  // The initial state in the menu: home shown, button 0 selected and not interactive.
  void start() override;

  // Colours the bottom menu with `active` selected and stores it in btnMenuPulsado.
  void BottomMenu(std::int32_t active);
  // No bottom-menu button (and in the menu no pack choice) can start anything.
  void DesactivarBotones();
  // The end of every panel movement: the buttons work again, labels refreshed.
  void onCompleteFunc();
  // Home: 1 in a game scene loads the menu; 0 in the menu closes what is shown.
  void ButtonHome(std::int32_t scene);
  // Opens or closes the leaderboard: 0 in the menu, other in a game scene.
  void panelRanking(std::int32_t scene);
  // Opens or closes the scores screen: 0 in the menu, other in a game scene.
  void ButtonScores(std::int32_t scene);

  bool RankingMostrado() const;
  bool PackOpenerMostrado() const;
  bool ScoresMostrado() const;
  bool ItemsMostrado() const;
  bool PrincipalMostrado() const;
  bool FinInsiderMostrado() const;

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  bool enMenu() const;
  void titulo(const char* text);
  void escalarDentro(const engine::Handle<engine::GameObject>& panel, float duration);
  void escalarFuera(const engine::Handle<engine::GameObject>& panel, float duration);
  void moverX(const engine::Handle<engine::GameObject>& panel, float x, float duration);
  void moverY(const engine::Handle<engine::GameObject>& panel, float y, float duration);
  // The final movement: ease-in-out-back, onCompleteFunc at its end. With no
  // panel to move, the end comes at once, so the buttons never stay disabled.
  enum class Movimiento { EscalarDentro, MoverX, MoverY };
  void movimientoFinal(const engine::Handle<engine::GameObject>& panel, Movimiento kind, float to, float duration,
                       float delay);
  void abrirRanking(float duration, float delay);
  void abrirScores();
  void reiniciarScroll();
  void mostrarPrincipal();
};

}  // namespace game
