// The daily panel over the menu, opened by the home's DAILY entry: today's date
// and day number, the three daily games with their state (to play, played,
// won) and a PLAY (PRACTICE once counted) and SHARE each, the streak, the best
// streak and the freezes with the freeze rule. Back and the cross close it.
// A daily play starts here (DailySession) and the menu opens the panel again
// when it ends.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/daily/DailyHistory.h"
#include "game/ui/View.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class PersistentManager;

struct DailyRowView {
  engine::Handle<engine::Text> txtEstado;
  engine::Handle<engine::Button> btnJugar;
  engine::Handle<engine::Text> txtJugar;
  engine::Handle<engine::GameObject> btnCompartir;

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, txtEstado, btnJugar, txtJugar, btnCompartir);
  }
};

struct DailyPanelView {
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::GameObject> tarjeta;  // the card: the result card's picture
  engine::Handle<engine::Text> txtFecha;
  std::array<DailyRowView, daily::kModes> rows;  // by daily::Mode
  engine::Handle<engine::Text> txtPractica;
  engine::Handle<engine::Text> txtCopiado;
  engine::Handle<engine::Text> txtImagen;   // the result card's picture: its name
  engine::Handle<engine::Text> txtCarpeta;  // and its folder
  engine::Handle<engine::Text> txtRacha;
  engine::Handle<engine::Text> txtMejor;
  engine::Handle<engine::Text> txtCongelaciones;
  engine::Handle<engine::Text> txtRegla;

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, panel, tarjeta, txtFecha, rows[0], rows[1], rows[2], txtPractica, txtCopiado, txtImagen,
              txtCarpeta, txtRacha, txtMejor, txtCongelaciones, txtRegla);
  }
};

class DailyPanel : public engine::Component {
 public:
  DailyPanelView view;
  engine::Handle<PersistentManager> hub;
  engine::Handle<DataManager> data;
  // The quiz's daily play: shows the quiz on the day's name (set by the quiz's builder).
  engine::Handle<engine::GameObject> quiz;

  void start() override;
  void update(float deltaTime) override;

  void Abrir();
  void Cerrar();
  // Starts the daily play of a game (counted, or practice after a result).
  void Jugar(daily::Mode mode);
  // Copies the day's result of a game and writes its picture.
  void Compartir(daily::Mode mode);
  // Shows today's state.
  void Refrescar();

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  void sayPicture();
  std::optional<int> shownDay_;  // the date shown (YYYYMMDD), to follow midnight
  bool pictureAsked_ = false;    // a picture of the card is on its way
};

}  // namespace game
