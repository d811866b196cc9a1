// Dialog cards are opaque: a card's pixels are the same whatever is behind it.
// Each kind of dialog the screens build (the kit's modal, the menu's rimmed
// card, a dialog panel) is rendered over two different screens and its inside
// compared pixel by pixel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "front/sdl/platform/Offscreen.h"
#include "front/sdl/platform/SdlSystem.h"
#include "front/sdl/render/Fonts.h"
#include "front/sdl/render/SceneRenderer.h"
#include "front/sdl/sprites/SpriteLibrary.h"
#include "game/ui/Kit.h"

namespace {

namespace ui = game::ui;
using engine::GameObject;

constexpr engine::Vec2 kCard{480, 360};  // every dialog's card, at the canvas centre

// What lies behind: a full-canvas ground and a bright block with a heading across the card's place.
void buildBehind(GameObject& root, engine::Color ground, engine::Color block, const std::string& heading) {
  ui::shape(root, {"Fondo", ui::Anchor::Stretch, {}, {}}, ground, 0);
  ui::shape(root, ui::centred("Bloque", {0, 40}, {600, 200}), block, 24);
  ui::label(root, ui::centred("Titular", {0, 40}, {600, 80}), heading, ui::text::kTitle.sized(72));
}

using BuildDialog = std::function<void(GameObject& root)>;

struct Dialog {
  const char* name;
  BuildDialog build;
};

const Dialog kDialogs[] = {
    {"kit modal",
     [](GameObject& root) {
       ui::ModalView m = ui::modal(root, "Modal", ui::centred("Tarjeta", {}, kCard), "OPEN PACK?");
       m.modal->OpenNow();
     }},
    {"menu card",
     [](GameObject& root) {
       GameObject& layer = ui::node(root, {"Capa", ui::Anchor::Stretch, {}, {}});
       ui::setShape(layer, ui::colour::kMenuDim, 0, ui::Hits::Take);
       GameObject& face =
           ui::rimPanel(layer, ui::centred("Tarjeta", {}, kCard), ui::metric::kPanelRadius, ui::colour::kDialog);
       ui::label(face, ui::centred("Titulo", {0, 100}, {400, 56}), "YOUR DATA", ui::text::kTitle);
     }},
    {"dialog panel",
     [](GameObject& root) {
       ui::PanelView p = ui::panel(root, ui::centred("Oferta", {}, kCard), ui::kDialogPanel);
       ui::label(*p.root, ui::centred("Titulo", {0, 100}, {400, 56}), "NEW RECORD!", ui::text::kTitle);
     }},
};

class DialogOpacity : public ::testing::TestWithParam<Dialog> {
 protected:
  static void SetUpTestSuite() { sdl = std::make_unique<front::SdlSystem>(); }
  static void TearDownTestSuite() { sdl.reset(); }

  // The card's inside (clear of its rounded corners and rim), every 3rd pixel, over `behind`.
  std::vector<Uint32> cardPixels(const std::function<void(GameObject&)>& behind) {
    engine::World world;
    GameObject& root = world.createObject("root");
    root.addComponent<engine::RectTransform>().setStretch();
    behind(root);
    GetParam().build(root);
    front::Offscreen target(720, 1280);
    front::Fonts fonts(front::locateFonts());
    front::SpriteLibrary sprites(target.renderer(), fonts, "/nonexistent-assets");
    front::SceneRenderer renderer(target.renderer(), fonts, sprites);
    renderer.draw(world, target.mapping());
    SDL_RenderPresent(target.renderer());
    std::vector<Uint32> pixels;
    constexpr int kInset = 32;
    for (int y = 640 - static_cast<int>(kCard.y) / 2 + kInset; y < 640 + static_cast<int>(kCard.y) / 2 - kInset;
         y += 3)
      for (int x = 360 - static_cast<int>(kCard.x) / 2 + kInset; x < 360 + static_cast<int>(kCard.x) / 2 - kInset;
           x += 3)
        pixels.push_back(target.rgbAt(x, y));
    return pixels;
  }

  static std::unique_ptr<front::SdlSystem> sdl;
};

std::unique_ptr<front::SdlSystem> DialogOpacity::sdl;

TEST_P(DialogOpacity, TheCardsPixelsDoNotChangeWithWhatIsBehind) {
  ASSERT_TRUE(sdl->ok()) << sdl->error();
  const std::vector<Uint32> overGreen = cardPixels([](GameObject& root) {
    buildBehind(root, ui::colour::kBackgroundTop, ui::colour::kHigherLowerAccent, "HIGHER OR LOWER");
  });
  const std::vector<Uint32> overWhite = cardPixels(
      [](GameObject& root) { buildBehind(root, ui::colour::kWhite, ui::colour::kGuessAccent, "1,500 COINS"); });
  ASSERT_EQ(overGreen.size(), overWhite.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < overGreen.size(); ++i) differing += overGreen[i] != overWhite[i];
  EXPECT_EQ(differing, 0u) << GetParam().name << ": of " << overGreen.size() << " pixels";
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogOpacity, ::testing::ValuesIn(kDialogs), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) c = c == ' ' ? '_' : c;
  return name;
});

}  // namespace
