// The label contrast checker: WCAG's ratio at known pairs, the text colour the
// kit picks on a face, and the survey over a small screen: a label on a panel,
// one on a see-through face over the canvas, one dimmed behind a modal, one on a
// disabled button and one on a photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Selectable.h"
#include "game/ui/Kit.h"
#include "tests/ui/KitFixture.h"

namespace pqtest {
namespace {

namespace ui = game::ui;
using engine::Color;

TEST(Contrast, TheRatioIsWcagsAtKnownPairs) {
  struct Case {
    Color a, b;
    double ratio;
  };
  const Case cases[] = {
      {Color::white(), Color::black(), 21.0},        {Color::black(), Color::white(), 21.0},  // in either order
      {ui::rgb(0x777777), Color::white(), 4.478},     // the usual grey just under AA
      {ui::rgb(0x3DDC84), ui::rgb(0xFFFFFF), 1.784},  // white on the right-answer green
      {ui::rgb(0x12253A), ui::rgb(0x12253A), 1.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(ui::contrastRatio(c.a, c.b), c.ratio, 0.005);
  // Half white over black is the mid grey.
  const Color grey = ui::over(Color::white().withAlpha(0.5f), Color::black());
  EXPECT_NEAR(grey.r, 0.5f, 1e-6f);
  EXPECT_EQ(grey.a, 1.0f);
}

TEST(Contrast, TheKitWritesInAColourThatReadsOnTheFace) {
  for (Color face : {ui::colour::kRightButton, ui::colour::kHigherLowerAccent, ui::colour::kGuessAccent,
                     ui::colour::kPanelSolid, ui::colour::kGold, ui::colour::kQuietButton}) {
    EXPECT_GE(ui::contrastRatio(ui::readableOn(face), face), ui::kReadableContrast);
  }
  EXPECT_EQ(ui::readableOn(ui::colour::kPanelSolid), ui::colour::kPrimaryText);  // white when it reads
  EXPECT_EQ(ui::readableOn(ui::colour::kPanelSolid, ui::colour::kGold),
            ui::colour::kGold);  // the asked colour too
}

class Survey : public KitTest {
 protected:
  ui::LabelContrast find(const ui::ContrastSurvey& survey, const std::string& path) {
    auto it = std::find_if(survey.labels.begin(), survey.labels.end(),
                           [&](const ui::LabelContrast& l) { return l.path == path; });
    EXPECT_NE(it, survey.labels.end()) << path;
    return it == survey.labels.end() ? ui::LabelContrast{} : *it;
  }
  bool listed(const ui::ContrastSurvey& survey, const std::string& path) {
    return std::any_of(survey.labels.begin(), survey.labels.end(),
                       [&](const ui::LabelContrast& l) { return l.path == path; });
  }
};

TEST_F(Survey, EachLabelIsMeasuredOnWhatIsDrawnUnderIt) {
  ui::PanelView card = ui::panel(root, ui::centred("Tarjeta", {0, 300}, {400, 200}), ui::kDialogPanel);
  ui::label(*card.root, ui::centred("Blanco", {}, {300, 40}), "READS", ui::text::kBody);
  ui::label(*card.root, ui::centred("Gris", {0, -60}, {300, 40}), "FAINT", ui::text::kBody.in(ui::rgb(0x2A3F57)));
  // A see-through face: its colour over the canvas.
  engine::GameObject& veil =
      ui::shape(root, ui::centred("Velo", {0, 0}, {400, 100}), ui::rgb(0xFFFFFF, 0.5f), 0).gameObject();
  ui::label(veil, ui::centred("Texto", {}, {300, 40}), "ON A VEIL", ui::text::kBody);
  // On a photo: its colours are not in the scene.
  engine::GameObject& photo = ui::node(root, ui::centred("Foto", {0, -200}, {200, 200}));
  ui::setSprite(photo, "100", "photo", {200, 200});
  ui::label(photo, ui::centred("Nombre", {}, {180, 40}), "NAME", ui::text::kBody);
  // A disabled button's caption is exempt.
  ui::ButtonView off =
      ui::pillButton(root, ui::centred("Apagado", {0, -400}, {300, 96}), "OFF", ui::colour::kPale);
  ui::setEnabled(off, false);

  const ui::ContrastSurvey survey = ui::surveyLabelContrast(h.world());
  const ui::LabelContrast reads = find(survey, "pantalla/Tarjeta/Blanco");
  EXPECT_NEAR(reads.ratio, ui::contrastRatio(Color::white(), ui::colour::kPanelSolid), 1e-6);
  EXPECT_LT(find(survey, "pantalla/Tarjeta/Gris").ratio, ui::kReadableContrast);
  const Color veilGround = ui::over(ui::rgb(0xFFFFFF, 0.5f), ui::colour::kBackgroundBottom);
  EXPECT_NEAR(find(survey, "pantalla/Velo/Texto").ratio, ui::contrastRatio(Color::white(), veilGround), 1e-3);
  EXPECT_EQ(survey.unknown, std::vector<std::string>{"pantalla/Foto/Nombre"});
  EXPECT_FALSE(listed(survey, "pantalla/Apagado/label"));

  const std::vector<ui::LabelContrast> low = ui::lowContrastLabels(h.world());
  ASSERT_EQ(low.size(), 2u);  // the faint grey and white on the pale veil
  EXPECT_NE(ui::describe(low[0]).find("\"FAINT\" #2A3F57 on #12253A"), std::string::npos) << ui::describe(low[0]);
}

TEST_F(Survey, ALabelBehindAnOpenModalIsNotThereToBeRead) {
  ui::label(root, ui::centred("Detras", {0, 0}, {300, 40}), "BEHIND", ui::text::kBody.in(ui::rgb(0x2A3F57)));
  ui::ModalView modal = ui::modal(root, "Dialogo", ui::centred("Tarjeta", {0, 300}, {400, 200}), "TITLE");
  EXPECT_FALSE(ui::lowContrastLabels(h.world()).empty()) << "the faint label, shown";
  modal.modal->OpenNow();
  const ui::ContrastSurvey survey = ui::surveyLabelContrast(h.world());
  EXPECT_FALSE(listed(survey, "pantalla/Detras"));
  EXPECT_TRUE(listed(survey, "pantalla/Dialogo/Tarjeta/title"));
  EXPECT_TRUE(ui::lowContrastLabels(h.world()).empty());
}

}  // namespace
}  // namespace pqtest
