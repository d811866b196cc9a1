// The scores screen: its two tabs (progress and attributes), the progress
// figures, and the achievement counters with their timer and colour rules.
//
// In the menu it fills the screen each time the scores entry opens it
// (CargarScores). In the guess game (scene 1) one lives for the timer: the
// game calls ComprobacionesAciertoAtributos once per right answer, which also
// counts the most guessed player; the counters are saved to their own file
// (Attributos.h) and shown on the attributes tab.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/View.h"
#include "engine/platform/Colour.h"
#include "game/menu/Attributos.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

struct JugadorZan;

// The scores screen's parts: the two tabs and their figures, panels and counters.
struct ScoresView {
  // Progress tab.
  engine::Handle<engine::GameObject> pProgress;
  engine::Handle<engine::GameObject> pAttributes;
  engine::Handle<engine::Text> txtGuessedPlayers;
  engine::Handle<engine::Text> txtWrongPlayers;
  engine::Handle<engine::Text> txtHighScoreProgress;
  engine::Handle<engine::Text> txtMostGuessedPlayer;
  engine::Handle<engine::Text> txtOpenPacksProgress;
  engine::Handle<engine::Text> txtHigherLower;
  // The two tab buttons' backgrounds: the shown tab's in `tabSelected`.
  engine::Handle<engine::Image> btnTabProgress;
  engine::Handle<engine::Image> btnTabAttributes;
  // The six attribute panels of the attributes tab; each holds, in hierarchy
  // order, a circle image with a number label and a slider (see CargarAtributos).
  engine::Handle<engine::GameObject> pPace;
  engine::Handle<engine::GameObject> pShooting;
  engine::Handle<engine::GameObject> pPassing;
  engine::Handle<engine::GameObject> pDribbling;
  engine::Handle<engine::GameObject> pDefense;
  engine::Handle<engine::GameObject> pPhysical;
  // Labels of the other counters on the attributes tab, in the order of
  // kOtrosContadores (null entries are passed over).
  std::array<engine::Handle<engine::Text>, 6> txtContadores;

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, pProgress, pAttributes, txtGuessedPlayers, txtWrongPlayers, txtHighScoreProgress,
              txtMostGuessedPlayer, txtOpenPacksProgress, txtHigherLower, btnTabProgress, btnTabAttributes, pPace,
              pShooting, pPassing, pDribbling, pDefense, pPhysical, txtContadores);
  }
};

class ScoresAttributesManager : public engine::Component, public ScoresView {
 public:
  // The guess game's build index: the timer runs only there.
  static constexpr int kGuessScene = 1;

  engine::Color tabSelected = engine::Color::white();
  engine::Color tabUnselected = engine::Color::white();

  // Counters.
  float contadorInicio = 0;  // seconds since this component started (scene 1)
  bool contadorActivo = true;
  static inline float contadorTotal = 0;  // seconds of guess game play in this process
  engine::Color green = engine::Color::white();
  engine::Color yellow = engine::Color::white();
  engine::Color red = engine::Color::white();


  // How many right answers of a kind fill an attribute panel's slider.
  static constexpr float kMetaPanel = 50;

  // The process-wide counters, read from their file on first use.
  static Attributos& atrib();
  // Forgets the counters in memory; the next atrib() reads the file again.
  static void OlvidarAtributos();

  // 0 shows the progress tab and hides the attributes tab; other values the reverse.
  void TabScores(std::int32_t tab);
  // Loads the figures of both tabs; the scores entry runs it when it opens the screen.
  void CargarScores();
  // The six progress figures: the profile's totals, the most guessed player, "recordhl".
  void CargarProgress();
  // The six attribute panels and the other counters.
  void CargarAtributos();

  // One right answer of the guess game, counted and saved.
  void ComprobacionesAciertoAtributos(const JugadorZan& player, std::int32_t pistas, bool onlyAtributes,
                                      std::int32_t puntos);

  // Colours the circle and the label by the figure: red below 60, yellow to 79, green.
  void ColorPanelCircle(std::int32_t txtNumero, engine::Text& texto, engine::Image& circulo) const;
  // Colours the slider's fill (its second image) by its value on a 0-99 scale;
  // red when its maximum is 0.
  void ColorSlider(engine::Slider& slider) const;

  // The timer, in the guess game only.
  void update(float deltaTime) override;

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  engine::Color colorDe(std::int32_t numero) const;
  void llenarPanel(const engine::Handle<engine::GameObject>& panel, std::int32_t cuenta);
};

}  // namespace game
