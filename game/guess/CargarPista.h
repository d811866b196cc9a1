// The guess game's hint countdown: the bar and the seconds of the hint that is
// announced, the hint button that ends it at once, the uncovering of the
// element when it runs out, and the pause before the next hint.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/ui/View.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

struct CargarPistaView {
  engine::Handle<engine::Image> loadingBar;     // the countdown bar (fill amount)
  engine::Handle<engine::Text> textIndicator;   // the seconds left
  engine::Handle<engine::GameObject> txtPista;  // the hint name's label; its parent is the hint panel

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, loadingBar, textIndicator, txtPista);
  }
};

class CargarPista : public engine::Component {
 public:
  // Seconds of every countdown after a pause; the bar's full length.
  static constexpr float kSegundosPista = 10;
  // The pause between an uncovered element and the next hint.
  static constexpr double kSegundosEspera = 5.5;

  // Set by the scene.
  CargarPistaView view;
  float currentamount = kSegundosPista;  // seconds left; the scene sets the first round's value

  // The countdown is running.
  static inline bool empezarContador = false;
  // The countdown stands still (the leave question is open); nothing uncovers meanwhile.
  bool enPausa = false;
  // The element the running hint will uncover.
  static inline engine::Handle<engine::GameObject> goPista;

  void start() override;
  void update(float deltaTime) override;

  // The hint button: the countdown ends at once; the next frame uncovers the element.
  void PistaClick();
  // Uncovers goPista.
  void MostrarPista();
  // The pause between hints; then the next hint is due.
  engine::Routine Esperar();
  // An answer ends the hint cycle: the countdown stops and a pause in progress
  // announces nothing.
  void Detener();

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  void mostrarSegundos();
};

}  // namespace game
