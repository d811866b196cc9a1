// The statistics panel: the kept daily history, counted and drawn.
#include "game/daily/StatsPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/daily/DailySession.h"

namespace game {

namespace {

// Draws the statistics into the panel's texts, bars and calendar cells. Abrir shows the panel and
// then calls Refrescar, which works everything out again from the session's stored history, so a
// new result appears only when Refrescar next runs. Each view handle is tested before use, and a
// part that is not there is skipped.
std::string line(const daily::ModeFigures& f) {
  return std::to_string(f.played) + " played  \xC2\xB7  " + std::to_string(f.won) + " won  \xC2\xB7  " +
         std::to_string(f.winRate()) + " %";
}

}  // namespace

void StatsPanel::Abrir() {
  if (view.panel) view.panel->setActive(true);
  Refrescar();
}

void StatsPanel::Cerrar() {
  if (view.panel) view.panel->setActive(false);
}

void StatsPanel::Refrescar() {
  const daily::Date today = engine::clock::today();
  const daily::DailyStats s = daily::statsOf(daily::DailySession::stored(), today);
  for (std::size_t i = 0; i < view.lineas.size(); ++i) {
    if (view.lineas[i]) view.lineas[i]->text = line(i < s.modes.size() ? s.modes[i] : s.all);
  }
  if (view.txtRacha) view.txtRacha->text = std::to_string(s.streak.current);
  if (view.txtMejor) view.txtMejor->text = std::to_string(s.streak.best);
  if (view.txtMejorRacha) view.txtMejorRacha->text = std::to_string(s.bestRun);

  // Bars scaled to the largest count.
  const int most = std::max(1, *std::max_element(s.uncoveredAtWin.begin(), s.uncoveredAtWin.end()));
  for (std::size_t i = 0; i < view.barras.size(); ++i) {
    StatsBarView& bar = view.barras[i];
    // The bar's index is also the number of elements uncovered, so the view may hold at most 13
    // bars.
    const int count = s.uncoveredAtWin[i];
    // With a largest count of 4, a count of 1 gets a quarter of barMostHeight; a count of 0 still
    // gets barLeast.
    const float height = std::max(barLeast, barMostHeight * static_cast<float>(count) / static_cast<float>(most));
    // An empty todayUncovered equals no index, so no bar is highlighted then.
    const bool isToday = s.todayUncovered == static_cast<int>(i);
    if (engine::Image* image = bar.barra.get()) {
      if (auto* rect = image->gameObject().getComponent<engine::RectTransform>()) rect->sizeDelta.y = height;
      image->color = isToday ? todayColour : barColour;
    }
    if (engine::Text* t = bar.cuenta.get()) {
      t->text = count > 0 ? std::to_string(count) : "";
      if (auto* rect = t->gameObject().getComponent<engine::RectTransform>())
        rect->setAnchoredPosition({rect->anchoredPosition().x, height + barLeast * 2 + 30});
    }
  }
  // "TODAY" over today's column, when today has a right guess.
  if (engine::GameObject* hoy = view.hoy.get()) {
    // The label is hidden again when a refresh finds no right guess today, as after midnight.
    hoy->setActive(s.todayUncovered.has_value());
    if (s.todayUncovered) {
      if (auto* rect = hoy->getComponent<engine::RectTransform>())
        rect->setAnchoredPosition(
            {(static_cast<float>(*s.todayUncovered) + 0.5f) * columnStep - columnStep * 13 / 2, 0});
    }
  }

  // Stops at the shorter of the cells and the calendar; the calendar runs Monday first, so the
  // cells must be laid out in rows of seven.
  for (std::size_t i = 0; i < view.dias.size() && i < s.calendar.size(); ++i) {
    const daily::CalendarDay& day = s.calendar[i];
    StatsCellView& cell = view.dias[i];
    const bool won = day.outcome == daily::Outcome::Won;
    const bool played = day.outcome == daily::Outcome::Played;
    // Won: filled; played: ringed; today: a gold ring whatever it holds.
    if (cell.fondo) cell.fondo->color = day.future ? engine::Color::clear() : won ? wonColour : quietColour;
    if (cell.borde) {
      cell.borde->color = day.today ? todayColour : played ? ringColour : engine::Color::clear();
    }
    if (cell.texto) {
      cell.texto->text = day.future ? "" : std::to_string(day.date.day);
      cell.texto->color = won ? wonText : (played || day.today) ? plainText : faintText;
    }
  }
}

}  // namespace game
