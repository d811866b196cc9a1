// The guess game's keys: each presses the button a player would tap.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/guess/GameManager.h"
#include "game/ui/KeyPress.h"

namespace game {

void GameManager::TeclaPulsada(engine::Key key) {
  using engine::Key;
  engine::Button* target = nullptr;
  switch (key) {
    case Key::Digit1: target = botonDeOpcion(0); break;
    case Key::Digit2: target = botonDeOpcion(1); break;
    case Key::Digit3: target = botonDeOpcion(2); break;
    case Key::Digit4: target = botonDeOpcion(3); break;
    case Key::H: target = view.btnPista.get(); break;
    case Key::Enter:
      // The next round while the result panel offers it, else play again on the bottom bar.
      if (view.btnContinuar && view.btnContinuar->gameObject().activeInHierarchy())
        target = view.btnContinuar.get();
      else if (view.panelBottom && view.panelBottom->activeInHierarchy()) target = view.btnReiniciar.get();
      break;
    default: break;
  }
  if (target) ui::pressFromKey(world(), *target);
}

}  // namespace game
