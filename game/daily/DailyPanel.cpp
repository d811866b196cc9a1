// The daily panel: today's state, the plays it starts and the results it shares.
#include "game/daily/DailyPanel.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Pictures.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/daily/DailySession.h"
#include "game/daily/DailyStreak.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/quiz/QuizChallengeManager.h"

namespace game {

using daily::DailySession;
using daily::Mode;
using daily::Outcome;

namespace {

// Shows the day's three games with their state, starts them, and shares their results as text and
// as a picture. Refrescar rebuilds the labels from DailySession's set-up and stored results, and
// runs on opening and whenever the date changes while the panel is active. Jugar tells the session
// which game begins and then passes control to the hub or the quiz panel. Compartir copies the
// text and requests the picture, whose outcome arrives later: pictureAsked_ makes update go on
// asking until sayPicture can report it.
constexpr int kHigherLowerScene = 2;

// Built from the streak's own constants, so the text on the panel follows a change to the rule.
std::string freezeRule() {
  return "Every " + std::to_string(daily::kDaysPerFreeze) + " days in a row earn a freeze (" +
         std::to_string(daily::kMaxFreezes) + " at most); freezes cover missed days and keep the streak.";
}

// What the day's result looked like, after its outcome: "  ·  2/12 SHOWN".
std::string figureText(std::optional<int> figure, Mode mode) {
  if (!figure) return "";
  const std::string n = std::to_string(*figure);
  switch (mode) {
    case Mode::Guess: return "  \xC2\xB7  " + n + "/12 SHOWN";
    case Mode::HigherLower: return "  \xC2\xB7  " + n + " RIGHT";
    case Mode::Quiz: return "  \xC2\xB7  " + n + (*figure == 1 ? " HINT" : " HINTS");
  }
  return "";
}

bool available(const daily::DailySetUp& s, Mode mode) {
  switch (mode) {
    case Mode::Guess: return s.guess.has_value();
    // A round compares two cards, so a run shorter than two has nothing to ask.
    case Mode::HigherLower: return s.run.size() >= 2;
    case Mode::Quiz: return s.quiz.has_value();
  }
  return false;
}

}  // namespace

void DailyPanel::start() {
  assert(ui::complete(view) && "daily panel: the scene left a part of the view unset");
  if (DailySession::takeReopen()) Abrir();
}

void DailyPanel::update(float) {
  engine::GameObject* panel = view.panel.get();
  // A hidden panel does no work. A picture still awaited when it closes keeps its flag and is
  // reported once the panel is active again.
  if (!panel || !panel->activeSelf()) return;
  if (pictureAsked_) sayPicture();
  // Past midnight the panel shows the new day.
  if (shownDay_ != engine::clock::today().number()) Refrescar();
}

void DailyPanel::Abrir() {
  if (view.panel) view.panel->setActive(true);
  // Messages about an earlier copy or picture would otherwise still stand when the panel is opened
  // again.
  if (view.txtCopiado) view.txtCopiado->text.clear();
  if (view.txtImagen) view.txtImagen->text.clear();
  if (view.txtCarpeta) view.txtCarpeta->text.clear();
  Refrescar();
}

void DailyPanel::Cerrar() {
  if (view.panel) view.panel->setActive(false);
}

void DailyPanel::Refrescar() {
  const engine::clock::Date today = engine::clock::today();
  // Recorded on every refresh; otherwise update would see a different day each frame and refresh
  // without end. The date is read once above so that all the labels speak of the same day, even
  // around midnight.
  shownDay_ = today.number();
  // May be null, either because there is no card data or because prepare gives no set-up. The rows
  // then read NOT TODAY and cannot be played, while the streak and any stored share texts are
  // still shown.
  const daily::DailySetUp* setUp = data ? DailySession::prepare(data->lJugadores) : nullptr;
  if (view.txtFecha) {
    view.txtFecha->text = setUp ? daily::formatDate(today) + "  \xC2\xB7  DAY " + std::to_string(setUp->day)
                                : "The daily challenge starts on " + daily::formatDate(daily::kFirstDay);
  }
  const daily::StoredDaily& stored = DailySession::stored();
  const std::optional<daily::DayRecord> day = stored.history.day(today);
  for (int m = 0; m < daily::kModes; ++m) {
    const auto mode = static_cast<Mode>(m);
    DailyRowView& row = view.rows[static_cast<std::size_t>(m)];
    const Outcome outcome = day ? day->of(mode) : Outcome::None;
    const bool open = setUp && available(*setUp, mode);
    if (row.txtEstado) {
      const std::string figure = figureText(stored.figureOf(today, mode), mode);
      // Availability is tested first, so a game without a set-up reads NOT TODAY even if a result
      // is stored. Otherwise the stored outcome decides, with its figure added when there is one:
      // "WON", then a dot and "2/12 SHOWN".
      row.txtEstado->text = !open                        ? "NOT TODAY"
                            : outcome == Outcome::Won    ? "WON" + figure
                            : outcome == Outcome::Played ? "PLAYED" + figure
                                                         : "TO PLAY";
    }
    // Any stored result, won or not, turns the button to PRACTICE, since the history accepts only
    // the first one.
    if (row.txtJugar) row.txtJugar->text = outcome == Outcome::None ? "PLAY" : "PRACTICE";
    if (row.btnJugar) row.btnJugar->interactable = open;
    if (row.btnCompartir) row.btnCompartir->setActive(!stored.shareOf(today, mode).empty());
  }
  const daily::Streak streak = daily::streakOn(stored.history.played(), today);
  if (view.txtRacha) view.txtRacha->text = std::to_string(streak.current);
  if (view.txtMejor) view.txtMejor->text = std::to_string(streak.best);
  if (view.txtCongelaciones) view.txtCongelaciones->text = std::to_string(streak.freezes);
  if (view.txtRegla) view.txtRegla->text = freezeRule();
  if (view.txtPractica) {
    view.txtPractica->text =
        setUp ? "Only the first result of each game counts today; playing it again is practice." : "";
  }
}

void DailyPanel::Jugar(Mode mode) {
  const daily::DailySetUp* setUp = data ? DailySession::prepare(data->lJugadores) : nullptr;
  // Checked before begin, so a game that cannot be played, or a panel without its hub, closes
  // nothing and begins no session.
  if (!setUp || !available(*setUp, mode) || !hub) return;
  DailySession::begin(mode);
  switch (mode) {
    case Mode::Guess:
      Cerrar();
      hub->Jugar();
      break;
    case Mode::HigherLower:
      Cerrar();
      hub->CargarNuevaEscena(kHigherLowerScene);
      break;
    case Mode::Quiz:
      Cerrar();
      if (quiz) {
        // The quiz runs in a panel of the current scene, unlike higher-or-lower, which loads a
        // scene through the hub.
        PersistentManager::AbrirPanel(*quiz);
        if (QuizChallengeManager* q = quiz->getComponent<QuizChallengeManager>()) q->JugarDiario();
      }
      break;
  }
}

void DailyPanel::Compartir(Mode mode) {
  const engine::clock::Date today = engine::clock::today();
  const std::string& text = DailySession::stored().shareOf(today, mode);
  if (text.empty()) return;
  const bool copied = engine::clipboard::copy(text);
  if (view.txtCopiado) view.txtCopiado->text = copied ? "Copied" : "Could not copy the result";
  // A failed copy does not end the share; the picture is still requested below.
  if (!copied) engine::log::warning("daily: the result could not be copied");
  // The result card's picture: the panel's card, written beside the history.
  if (!view.tarjeta) return;
  const engine::ObjectGeometry g = engine::geometryOf(*view.tarjeta);
  const engine::Vec2 a = g.toCanvas.apply({g.rect.x, g.rect.y});
  // Two opposite corners are taken to canvas space. The transform may swap their order, so the
  // area uses the smaller coordinate and the absolute difference: x values of 300 and 100 give a
  // left edge of 100 and a width of 200.
  const engine::Vec2 b = g.toCanvas.apply({g.rect.x + g.rect.width, g.rect.y + g.rect.height});
  const engine::pictures::Area area{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                                    std::abs(b.y - a.y)};
  // The name holds only date and game, as in "daily-2026-12-26-guess.png", so sharing the same
  // result again asks for the same file.
  const std::filesystem::path file =
      engine::paths::persistentDataDir() /
      ("daily-" + daily::formatDate(today) + "-" + std::string(daily::modeKey(mode)) + ".png");
  // Set before the call to sayPicture, which clears it again if the request has already been
  // settled. While the state is Pending the flag stays, and update repeats the question each
  // frame.
  pictureAsked_ = true;
  engine::pictures::request(file, area);
  sayPicture();
}

void DailyPanel::sayPicture() {
  const engine::pictures::Status s = engine::pictures::status();
  if (s.state == engine::pictures::State::Pending) return;
  pictureAsked_ = false;
  const bool written = s.state == engine::pictures::State::Written;
  if (view.txtImagen) {
    // The sentence stops at "in" because the folder follows in txtCarpeta, which is emptied when
    // the picture fails.
    view.txtImagen->text = written ? "Result card saved as " + s.file.filename().string() + " in"
                                   : "The result card could not be saved: " + s.error;
  }
  if (view.txtCarpeta) view.txtCarpeta->text = written ? s.file.parent_path().string() : std::string();
}

// Covers the view and each of the three object references used above; another one added to the
// panel has to be passed to remap here as well.
void DailyPanel::remapReferences(const engine::ObjectRemap& remap) {
  ui::remap(view, remap);
  remap.apply(hub);
  remap.apply(data);
  remap.apply(quiz);
}

}  // namespace game
