// The statistics panel, opened from the daily panel: games played and won per
// daily game with the win rate, the current and best daily streak, the best
// higher-or-lower run, the elements uncovered at a right guess (0 to 12) as a
// bar chart with today's bar marked, and the last weeks as a calendar of days
// played and won. Back and the cross close it.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/Colour.h"
#include "game/daily/DailyStats.h"
#include "game/ui/View.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

struct StatsBarView {
  engine::Handle<engine::Image> barra;
  engine::Handle<engine::Text> cuenta;
  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, barra, cuenta);
  }
};

struct StatsCellView {
  engine::Handle<engine::Image> fondo;
  engine::Handle<engine::Image> borde;
  engine::Handle<engine::Text> texto;
  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, fondo, borde, texto);
  }
};

struct StatsPanelView {
  engine::Handle<engine::GameObject> panel;
  std::array<engine::Handle<engine::Text>, 4> lineas;  // by daily::Mode, then all
  engine::Handle<engine::Text> txtRacha;
  engine::Handle<engine::Text> txtMejor;
  engine::Handle<engine::Text> txtMejorRacha;
  std::array<StatsBarView, 13> barras;
  engine::Handle<engine::GameObject> hoy;  // "TODAY" over today's bar
  std::array<StatsCellView, 7 * daily::kCalendarWeeks> dias;

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, panel, lineas, txtRacha, txtMejor, txtMejorRacha, barras, hoy, dias);
  }
};

class StatsPanel : public engine::Component {
 public:
  StatsPanelView view;
  // Set by the builder: the looks of the bars and the days.
  engine::Color barColour, todayColour, wonColour, quietColour, ringColour, wonText, plainText, faintText;
  float barMostHeight = 100, barLeast = 4, columnStep = 40;

  void Abrir();
  void Cerrar();
  void Refrescar();

  void remapReferences(const engine::ObjectRemap& remap) override { ui::remap(view, remap); }
};

}  // namespace game
