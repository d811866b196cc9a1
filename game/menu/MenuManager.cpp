// The menu navigation's transitions and the bottom menu's colours.
#include "game/menu/MenuManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/Accessibility.h"
#include "game/ui/Motion.h"
#include "game/ui/Tr.h"

namespace game {

namespace {

// Moves between the menu's panels, and between a game's end panel, leaderboard and scores. What a
// button does is decided from where the panels stand at that moment, read by the Mostrado methods.
// A menu transition turns the buttons off, sends the old panel away and brings the new one in
// through movimientoFinal(), whose end calls onCompleteFunc() to turn them on again.
// btnMenuPulsado names the button that stays off then, so a path that disables the buttons has to
// end in onCompleteFunc().
constexpr float kMove = 0.45f;     // a panel's slide or scale in the menu
constexpr float kGameMove = 0.5f;  // the same over a game's end panel
constexpr float kBarIn = 0.25f;    // the leaderboard's bar scaling in
constexpr float kBarOut = 0.1f;    // and out

// Gives null both for a missing image and for an image without a button beside it, so callers test
// the result.
engine::Button* buttonOf(const engine::Handle<engine::Image>& image) {
  engine::Image* i = image.get();
  return i ? i->gameObject().getComponent<engine::Button>() : nullptr;
}

}  // namespace

// Does nothing outside the menu scene. Home is the panel on show at the start, so its button
// begins highlighted and disabled.
void MenuManager::start() {
  if (!enMenu()) return;
  btnMenuPulsado = kHome;
  BottomMenu(kHome);
  for (std::size_t i = 0; i < menuButtons.size(); ++i) {
    if (engine::Button* button = buttonOf(menuButtons[i]))
      button->interactable = static_cast<std::int32_t>(i) != kHome;
  }
}

bool MenuManager::enMenu() const { return world().scenes().activeSceneIndex() == 0; }

// Shown means resting at exactly 0, so a panel still sliding counts as not shown. The menu's
// transitions keep the buttons off meanwhile, so that no press is judged halfway through a move.
bool MenuManager::RankingMostrado() const {
  const engine::GameObject* p = pRanking.get();
  return p && p->transform().localPosition.y == 0.0f;
}
bool MenuManager::PackOpenerMostrado() const {
  const engine::GameObject* p = pPackOpener.get();
  return p && p->transform().localPosition.y == 0.0f;
}
bool MenuManager::ScoresMostrado() const {
  const engine::GameObject* p = pScores.get();
  return p && p->transform().localPosition.x == 0.0f;
}
bool MenuManager::ItemsMostrado() const {
  const engine::GameObject* p = pItems.get();
  return p && p->transform().localPosition.x == 0.0f;
}
// Unlike the sliding panels, any scale other than 0 counts as shown, so a panel that is still
// shrinking is reported as shown until it reaches 0.
bool MenuManager::PrincipalMostrado() const {
  const engine::GameObject* p = pPrincipal.get();
  return p && p->transform().localScale.x != 0.0f;
}
bool MenuManager::FinInsiderMostrado() const {
  const engine::GameObject* p = pFinInsider.get();
  return p && p->transform().localScale.x != 0.0f;
}

// The selected button swaps its colours: the background takes the selected colour and its icon and
// label take the unselected one, while the other buttons get white parts. It also records the
// active button, which onCompleteFunc() reads later.
void MenuManager::BottomMenu(std::int32_t active) {
  for (std::size_t i = 0; i < menuButtons.size(); ++i) {
    engine::Image* background = menuButtons[i].get();
    if (!background) continue;
    const bool selected = static_cast<std::int32_t>(i) == active;
    background->color = selected ? menuSelectedColor : menuUnselectedColor;
    const engine::Color parts = selected ? menuUnselectedColor : engine::Color::white();
    // The icon is the second image among the button's, the background the first.
    std::vector<engine::Image*> images = background->gameObject().getComponentsInChildren<engine::Image>();
    if (images.size() > 1) images[1]->color = parts;
    if (engine::Text* label = background->gameObject().getComponentInChildren<engine::Text>())
      label->color = parts;
  }
  btnMenuPulsado = active;
}

// The counterpart of onCompleteFunc(), which is what turns these buttons on again. The packs are
// touched in the menu scene only.
void MenuManager::DesactivarBotones() {
  for (const auto& image : menuButtons) {
    if (engine::Button* button = buttonOf(image)) button->interactable = false;
  }
  if (!enMenu()) return;
  for (const auto& pack : packs) {
    if (engine::Button* button = pack.get()) button->interactable = false;
  }
}

// The button of the panel on show stays disabled, so btnMenuPulsado has to hold its final value by
// the time the last move ends.
void MenuManager::onCompleteFunc() {
  for (std::size_t i = 0; i < menuButtons.size(); ++i) {
    if (static_cast<std::int32_t>(i) == btnMenuPulsado) continue;
    if (engine::Button* button = buttonOf(menuButtons[i])) button->interactable = true;
  }
  // The labels inside the end panel (game scenes) or the home panel (menu) are
  // drawn from their current state every frame, so they need no redraw nudge
  // here; the rest of the step is the buttons.
  if (!enMenu()) return;
  for (const auto& pack : packs) {
    if (engine::Button* button = pack.get()) button->interactable = true;
  }
}

void MenuManager::titulo(const char* text) {
  if (engine::Text* title = txtTopTitle.get()) title->text = text;
}

// For a part that moves beside the main panel: nothing waits for its end, so a missing one is
// simply skipped.
void MenuManager::escalarDentro(const engine::Handle<engine::GameObject>& panel, float duration) {
  engine::GameObject* p = panel.get();
  if (!p) return;
  if (ui::reducedMotion()) {  // no growing: there at once, fading in
    p->transform().localScale = {1, 1, 0};
    ui::fadeIn(*p, duration);
    return;
  }
  world().tweens().scale(*p, {1, 1, 0}, duration);
}

// What leaves, with reduced motion, goes at once (on the tween's first step).
void MenuManager::escalarFuera(const engine::Handle<engine::GameObject>& panel, float duration) {
  if (engine::GameObject* p = panel.get())
    world().tweens().scale(*p, {0, 0, 0}, ui::reducedMotion() ? 0 : duration);
}

void MenuManager::moverX(const engine::Handle<engine::GameObject>& panel, float x, float duration) {
  if (engine::GameObject* p = panel.get()) world().tweens().moveLocalX(*p, x, ui::reducedMotion() ? 0 : duration);
}

void MenuManager::moverY(const engine::Handle<engine::GameObject>& panel, float y, float duration) {
  if (engine::GameObject* p = panel.get()) world().tweens().moveLocalY(*p, y, ui::reducedMotion() ? 0 : duration);
}

// The closing move of a transition, the one that gives the buttons back. `to` is the end position
// of a slide and is not used when scaling in.
void MenuManager::movimientoFinal(const engine::Handle<engine::GameObject>& panel, Movimiento kind, float to,
                                  float duration, float delay) {
  engine::GameObject* p = panel.get();
  if (!p) {
    // Without a panel there is no tween whose end could enable the buttons, so it is done at once;
    // otherwise they would stay off.
    onCompleteFunc();
    return;
  }
  engine::TweenSystem& tweens = world().tweens();
  // The callbacks hold a handle, not a bare pointer, because the menu may be gone before the tween
  // ends; get() is tested before the call.
  engine::Handle<MenuManager> self(this);
  if (ui::reducedMotion()) {
    // No travel: the panel is put at its end at once and fades in there, in the same time.
    engine::Transform& t = p->transform();
    // The position or scale is final before the fade begins, so the Mostrado methods already
    // report the panel as shown during the fade.
    if (kind == Movimiento::EscalarDentro) t.localScale = {1, 1, 0};
    else if (kind == Movimiento::MoverX) t.localPosition.x = to;
    else t.localPosition.y = to;
    ui::fadeIn(*p, duration).setDelay(delay).setOnComplete([self] {
      if (MenuManager* menu = self.get()) menu->onCompleteFunc();
    });
    return;
  }
  engine::TweenBuilder move = kind == Movimiento::EscalarDentro ? tweens.scale(*p, {1, 1, 0}, duration)
                              : kind == Movimiento::MoverX      ? tweens.moveLocalX(*p, to, duration)
                                                                : tweens.moveLocalY(*p, to, duration);
  move.setDelay(delay).setEase(engine::Ease::InOutBack).setOnComplete([self] {
    if (MenuManager* menu = self.get()) menu->onCompleteFunc();
  });
}

void MenuManager::reiniciarScroll() {
  // 1 is the top of the list.
  if (engine::Scrollbar* bar = sBar.get()) bar->value = 1;
}

// The delay equals the time the old panel takes to leave: that one is gone at 0.45 s, and home
// then grows until 0.9 s.
void MenuManager::mostrarPrincipal() {
  movimientoFinal(pPrincipal, Movimiento::EscalarDentro, 1, kMove, kMove);
  btnMenuPulsado = kHome;
  BottomMenu(kHome);
}

void MenuManager::abrirRanking(float duration, float delay) {
  movimientoFinal(pRanking, Movimiento::MoverY, 0, duration, delay);
  btnMenuPulsado = kLeaderboard;
  BottomMenu(kLeaderboard);
}

void MenuManager::abrirScores() {
  movimientoFinal(pScores, Movimiento::MoverX, 0, kMove, kMove);
  btnMenuPulsado = kScores;
  BottomMenu(kScores);
}

void MenuManager::ButtonHome(std::int32_t scene) {
  // Loading the menu scene replaces any panel movement here; start() then selects home.
  if (scene == 1) {
    world().scenes().loadScene(0);
    return;
  }
  DesactivarBotones();
  titulo(tr("HOME"));
  if (RankingMostrado()) {
    // With the leaderboard resting in place and home scaled to 0, panelRanking() reaches its last
    // branch, which closes the leaderboard and opens home. That branch also puts the title back to
    // HOME.
    panelRanking(0);
  } else if (PackOpenerMostrado()) {
    if (engine::GameObject* result = pPackResultado.get()) {
      // Read before the scale is set to 0, since afterwards the view would look closed. A running
      // tween is cancelled so that it cannot scale the view up again.
      const bool open = result->transform().localScale.x != 0.0f;
      world().tweens().cancel(*result);
      result->transform().localScale = {0, 0, 0};
      if (open) {
        // Closing the result view as its own way back would: the grid emptied
        // by the pack opener, the bottom bar back.
        if (engine::GameObject* bar = menuBottom.get()) {
          bar->setActive(true);
          bar->transform().localScale = {1, 1, 1};
        }
        cerrarPackResultado.emit();
      }
    }
    moverY(pPackOpener, kPackOpenerHiddenY, kMove);
    mostrarPrincipal();
  } else if (ScoresMostrado()) {
    // Pressing scores while they are open closes them, so this call ends in the last branch of
    // ButtonScores() and shows home.
    ButtonScores(0);
  } else if (ItemsMostrado()) {
    moverX(pItems, kItemsHiddenX, kMove);
    mostrarPrincipal();
  } else {
    // Nothing to close (home is shown): the buttons work again at once.
    onCompleteFunc();
  }
}

// Opens the leaderboard, or closes it when it is already open. In a game, the end panel and the
// scores lead to it, and the remaining case goes back to the end panel. In the menu, closing leads
// home.
void MenuManager::panelRanking(std::int32_t scene) {
  if (scene != 0) {
    // Set ahead of the branches; in the scores case abrirRanking() replaces it with kLeaderboard.
    btnMenuPulsado = kNone;
    if (FinInsiderMostrado()) {
      escalarDentro(pBottomRanking, kBarIn);
      escalarFuera(pFinInsider, kGameMove);
      movimientoFinal(pRanking, Movimiento::MoverY, 0, kGameMove, kGameMove);
      BottomMenu(kNone);
    } else if (ScoresMostrado()) {
      escalarDentro(pBottomRanking, kBarIn);
      moverX(pScores, kScoresHiddenX, kMove);
      abrirRanking(kMove, kMove);
    } else {
      escalarFuera(pBottomRanking, kBarOut);
      reiniciarScroll();
      moverY(pRanking, kRankingHiddenY, kGameMove);
      movimientoFinal(pFinInsider, Movimiento::EscalarDentro, 1, kGameMove, kGameMove);
      BottomMenu(kNone);
    }
    return;
  }

  DesactivarBotones();
  titulo(tr("LEADERBOARD"));
  // Read before any move starts, so the branches below all judge the same state.
  const bool pack = PackOpenerMostrado();
  const bool scores = ScoresMostrado();
  const bool items = ItemsMostrado();
  if (PrincipalMostrado() && !pack && !scores && !items) {
    escalarDentro(pBottomRanking, kBarIn);
    escalarFuera(pPrincipal, kMove);
    abrirRanking(kMove, kMove);
  } else if (pack) {
    escalarDentro(pBottomRanking, kBarIn);
    moverY(pPackOpener, kPackOpenerHiddenY, kMove);
    abrirRanking(kMove, kMove);
  } else if (scores) {
    escalarDentro(pBottomRanking, kBarIn);
    moverX(pScores, kScoresHiddenX, kMove);
    abrirRanking(kMove, kMove);
  } else if (items) {
    escalarDentro(pBottomRanking, kBarIn);
    moverX(pItems, kItemsHiddenX, kMove);
    abrirRanking(kMove, kMove);
  } else {
    // No other panel is shown, so the leaderboard itself is open and the press closes it. The list
    // goes back to the top for its next opening.
    escalarFuera(pBottomRanking, kBarOut);
    reiniciarScroll();
    btnMenuPulsado = kHome;
    titulo(tr("HOME"));
    moverY(pRanking, kRankingHiddenY, kMove);
    mostrarPrincipal();
  }
}

// Works as a switch, like panelRanking(), but turns the buttons off in the game scenes too. Both
// scene paths finish with a movimientoFinal() that turns them on again.
void MenuManager::ButtonScores(std::int32_t scene) {
  DesactivarBotones();
  if (scene != 0) {
    if (ScoresMostrado() && !RankingMostrado()) {
      moverX(pScores, kScoresHiddenX, kGameMove);
      movimientoFinal(pFinInsider, Movimiento::EscalarDentro, 1, kGameMove, kGameMove);
      BottomMenu(btnMenuPulsado);
    } else if (RankingMostrado()) {
      // The leaderboard makes way for the scores: its bar and panel leave during the 0.45 s that
      // abrirScores() waits before sliding in.
      escalarFuera(pBottomRanking, kBarOut);
      reiniciarScroll();
      moverY(pRanking, kRankingHiddenY, kMove);
      abrirScores();
    } else {
      escalarFuera(pFinInsider, kMove);
      abrirScores();
    }
    return;
  }

  titulo(tr("SCORES"));
  const bool pack = PackOpenerMostrado();
  const bool ranking = RankingMostrado();
  const bool items = ItemsMostrado();
  // Home counts only when nothing else is shown, so a panel that is open decides the move even if
  // home still has a scale.
  if (PrincipalMostrado() && !pack && !ranking && !items) {
    escalarFuera(pPrincipal, kMove);
    abrirScores();
  } else if (pack) {
    moverY(pPackOpener, kPackOpenerHiddenY, kMove);
    abrirScores();
  } else if (ranking) {
    escalarFuera(pBottomRanking, kBarOut);
    reiniciarScroll();
    moverY(pRanking, kRankingHiddenY, kMove);
    abrirScores();
  } else if (items) {
    moverX(pItems, kItemsHiddenX, kMove);
    abrirScores();
  } else {
    // The scores are already open, so the press closes them, and the title set above is put back
    // to HOME.
    titulo(tr("HOME"));
    btnMenuPulsado = kHome;
    moverX(pScores, kScoresHiddenX, kMove);
    mostrarPrincipal();
  }
}

// Goes through the view's handles and then its optional ones. A handle left out would still refer
// to the hierarchy that was copied.
void MenuManager::remapReferences(const engine::ObjectRemap& remap) {
  NavigationView& view = *this;
  ui::remap(view, remap);
  auto apply = [&remap](auto& handle) { remap.apply(handle); };
  view.eachOptional(apply);
}

}  // namespace game
