// Rendered frames checked at a few pixels: flat images, labels, rounded
// corners, fills, clipping, button tints, the card turn and the letterbox bars.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "front/sdl/platform/Offscreen.h"
#include "front/sdl/platform/SdlSystem.h"
#include "front/sdl/render/Fonts.h"
#include "front/sdl/render/SceneRenderer.h"
#include "front/sdl/render/TextCache.h"
#include "front/sdl/sprites/SpriteLibrary.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Colours as rgbAt gives them, red in the high byte and no alpha. kCanvas is what reads back
// inside the canvas where nothing was drawn, and it differs from the letterbox bars, so a miss can
// be told from a bar.
constexpr Uint32 kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0x000000, kCanvas = 0x06211A;

// Each test builds its objects under root, calls render() and then reads pixels. Objects are
// placed in canvas units with the origin in the middle and y upwards, while target pixels count
// from the top left, so at() turns (-200, 300) into pixel (160, 340).
class RenderedFrame : public ::testing::Test {
 protected:
  // SDL is started once and shared by the tests of this suite; the world, target, fonts and
  // sprites belong to a single test.
  static void SetUpTestSuite() { sdl = std::make_unique<front::SdlSystem>(); }
  static void TearDownTestSuite() { sdl.reset(); }

  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with root
    // still null.
    ASSERT_TRUE(sdl->ok()) << sdl->error();
    root = &world.createObject("root");
    root->addComponent<engine::RectTransform>().setStretch();
  }

  GameObject& box(GameObject& parent, const char* name, Vec2 size, Vec2 at, Color colour) {
    GameObject& o = parent.addChild(name);
    o.addComponent<engine::RectTransform>().setCentered(size, at);
    o.addComponent<engine::Image>().color = colour;
    return o;
  }

  // Renders on a target of this size and returns it for pixel reads.
  front::Offscreen& render(int width = 720, int height = 1280,
                           const std::filesystem::path& assets = "/nonexistent-assets") {
    target = std::make_unique<front::Offscreen>(width, height);
    fonts = std::make_unique<front::Fonts>(front::locateFonts());
    sprites = std::make_unique<front::SpriteLibrary>(target->renderer(), *fonts, assets);
    // Two flat, easily told colours for the card tests: green for the front, magenta for the
    // design with the "-back" suffix that is expected to replace it once the card has turned past
    // its edge.
    sprites->painters().add("two-sided", [](const engine::Sprite&, front::PaintContext& c) {
      c.raster.clear(Color::rgba8(0, 255, 0));
    });
    sprites->painters().add("two-sided-back", [](const engine::Sprite&, front::PaintContext& c) {
      c.raster.clear(Color::rgba8(255, 0, 255));
    });
    // A frame with a uniform translucent middle (kept as its edges when large),
    // and the same with one odd pixel in the middle (kept whole).
    for (const char* kind : {"framed", "framed-dot"}) {
      const bool dot = std::string_view(kind) == "framed-dot";
      sprites->painters().add(kind, [dot](const engine::Sprite&, front::PaintContext& c) {
        front::Raster& r = c.raster;
        for (int y = 0; y < r.height(); ++y) {
          for (int x = 0; x < r.width(); ++x) {
            // Distance in pixels to the nearest side: at x = 5, y = 100 of a 300 by 300 raster it
            // is 5, so border. From 12 on the pixel belongs to the uniform middle.
            const int edge = std::min({x, y, r.width() - 1 - x, r.height() - 1 - y});
            std::uint8_t* p = r.pixels() + static_cast<std::ptrdiff_t>(y) * r.pitch() + 4 * x;
            // The dot falls through to the border formulas. At (150, 150) of 300 by 300 the edge
            // is 149, so alpha is 255 - 1788, which wraps to 3 rather than 128: one pixel that
            // breaks the uniformity.
            const bool middle = edge >= 12 && !(dot && x == r.width() / 2 && y == r.height() / 2);
            // The border changes from pixel to pixel in every channel, so an edge piece shifted or
            // stretched by one pixel shows up in a comparison. x * 7 wraps in the cast, as 37 * 7
            // = 259 becomes 3; alpha stays between 255 and 123 across the 12 border pixels.
            p[0] = middle ? 40 : static_cast<std::uint8_t>(x * 7);
            p[1] = middle ? 80 : static_cast<std::uint8_t>(y * 5);
            p[2] = middle ? 120 : static_cast<std::uint8_t>(edge * 20);
            p[3] = middle ? 128 : static_cast<std::uint8_t>(255 - edge * 12);
          }
        }
      });
    }
    // The renderer lives only for this call, so what is read back is a first frame, drawn whole
    // and not redrawn over an earlier one.
    front::SceneRenderer renderer(target->renderer(), *fonts, *sprites);
    renderer.draw(world, target->mapping());
    SDL_RenderPresent(target->renderer());
    return *target;
  }

  // The pixel at a canvas point on a 720 x 1280 target.
  Uint32 at(float x, float y) const { return target->rgbAt(static_cast<int>(x + 360), static_cast<int>(640 - y)); }

  static std::unique_ptr<front::SdlSystem> sdl;
  engine::World world;
  GameObject* root = nullptr;
  std::unique_ptr<front::Offscreen> target;
  std::unique_ptr<front::Fonts> fonts;
  std::unique_ptr<front::SpriteLibrary> sprites;
};

std::unique_ptr<front::SdlSystem> RenderedFrame::sdl;

TEST_F(RenderedFrame, AnImageAndALabelAreWhereTheirRectanglesSay) {
  box(*root, "red", {200, 100}, {-200, 300}, Color::rgba8(255, 0, 0));
  GameObject& plate = box(*root, "plate", {400, 120}, {0, -200}, Color::black());
  GameObject& title = plate.addChild("title");
  title.addComponent<engine::RectTransform>().setStretch();
  auto& label = title.addComponent<engine::Text>();
  label.text = "HELLO";
  label.fontSize = 80;
  render();
  EXPECT_EQ(at(-200, 300), kRed);
  // A width of 200 centred on -200 spans -300 to -100, so -299 is just inside and -302 just
  // outside, with a little room for the edge itself.
  EXPECT_EQ(at(-299, 300), kRed) << "left edge inside";
  EXPECT_EQ(at(-302, 300), kCanvas) << "left edge outside";
  EXPECT_EQ(at(0, 300), kCanvas);
  // The label draws white glyphs inside the plate and nothing beyond it.
  int white = 0, black = 0;
  // One pixel row through the middle of the text, kept 10 units clear of the plate's ends. Only
  // pure white and pure black count; the blended pixels along glyph edges fall in neither sum.
  for (int x = -190; x < 190; ++x) {
    const Uint32 p = at(static_cast<float>(x), -200);
    white += p == 0xFFFFFF;
    black += p == kBlack;
  }
  EXPECT_GT(white, 20) << "glyph strokes cross the label's middle row";
  EXPECT_GT(black, 100) << "the plate shows between the letters";
  EXPECT_EQ(at(-195, -200), kBlack) << "centred text leaves the plate's ends clear";
}

TEST_F(RenderedFrame, AnEllipsisLabelStaysInItsRectangleWhateverItsText) {
  // Three ways to overflow: one endless word, more lines than the height holds, and a text with a
  // NUL inside. The last one passes its length because a plain literal would end at the NUL after
  // four letters.
  const std::string texts[] = {std::string(2000, 'W'), "W\nW\nW\nW\nW\nW\nW\nW",
                               std::string("WWWW\0WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 40)};
  const float ys[] = {300, 0, -300};
  for (int k = 0; k < 3; ++k) {
    GameObject& plate = box(*root, "plate", {200, 60}, {0, ys[k]}, Color::black());
    GameObject& name = plate.addChild("name");
    name.addComponent<engine::RectTransform>().setStretch();
    auto& label = name.addComponent<engine::Text>();
    label.text = texts[k];
    label.fontSize = 40;
    label.alignment = engine::TextAlign::Left;
    label.ellipsis = true;
  }
  render();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    int inside = 0;
    for (int x = -99; x < 100; ++x) inside += at(static_cast<float>(x), ys[k]) == 0xFFFFFF;
    EXPECT_GT(inside, 5) << "drawn";
    // The rectangle reaches 100 to the right and 30 up, so the scans start one unit beyond.
    // Upwards they stop at 139, well short of the next plate, whose lower edge is 270 above this
    // one's centre.
    for (int x = 101; x < 360; ++x) ASSERT_EQ(at(static_cast<float>(x), ys[k]), kCanvas) << "right of it at " << x;
    for (int y = 31; y < 140; ++y) ASSERT_EQ(at(0, ys[k] + static_cast<float>(y)), kCanvas) << "above it at " << y;
  }
}

TEST_F(RenderedFrame, LaterSiblingsAndChildrenDrawOverEarlierOnes) {
  GameObject& back = box(*root, "back", {300, 300}, {0, 0}, Color::rgba8(255, 0, 0));
  box(back, "child", {100, 100}, {0, 0}, Color::rgba8(0, 0, 255));
  box(*root, "front", {50, 50}, {100, 0}, Color::black());
  // An object with a rectangle but no graphic, which must not disturb what is drawn around it.
  back.addChild("hidden").addComponent<engine::RectTransform>();
  // White and as large as its parent, so if it were drawn it would hide both the red at (-100,
  // 100) and the blue child added before it.
  GameObject& hidden = box(back, "inactive", {300, 300}, {0, 0}, Color::white());
  hidden.setActive(false);
  render();
  EXPECT_EQ(at(0, 0), kBlue);
  EXPECT_EQ(at(100, 0), kBlack);
  EXPECT_EQ(at(-100, 100), kRed) << "an inactive object draws nothing";
}

TEST_F(RenderedFrame, RoundedCornersFillsAndTintsChangeWhatIsCovered) {
  auto& pill = *box(*root, "pill", {200, 100}, {0, 400}, Color::rgba8(255, 0, 0)).getComponent<engine::Image>();
  pill.cornerRadius = 50;
  auto& bar = *box(*root, "bar", {400, 40}, {0, 200}, Color::rgba8(0, 0, 255)).getComponent<engine::Image>();
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.fillAmount = 0.5f;
  auto& dial = *box(*root, "dial", {200, 200}, {0, -100}, Color::rgba8(255, 0, 0)).getComponent<engine::Image>();
  dial.fillMethod = engine::FillMethod::Radial360;
  dial.fillAmount = 0.25f;  // twelve to three o'clock
  GameObject& disabled = box(*root, "disabled", {100, 100}, {0, -400}, Color::white());
  auto& button = disabled.addComponent<engine::Button>();
  button.interactable = false;
  button.disabledColor = Color::rgba8(0, 0, 255);
  render();
  EXPECT_EQ(at(0, 400), kRed);
  // The corner circle is centred on (-50, 400) with radius 50. This point is 48 away both ways,
  // about 68 in all, so it lies outside the circle though inside the plain rectangle.
  EXPECT_EQ(at(-98, 448), kCanvas) << "the rounded corner is cut";
  EXPECT_EQ(at(-60, 400), kRed) << "the straight middle is not";
  // The bar spans -200 to 200 and half of it fills from the left, so colour ends at 0.
  EXPECT_EQ(at(-150, 200), kBlue) << "the left half of a half-filled bar";
  EXPECT_EQ(at(150, 200), kCanvas) << "its right half is empty";
  // The dial is centred on (0, -100), so these three points lie up and right, up and left, and
  // down and right of it, each in the middle of its quarter. The fill runs clockwise from the top.
  EXPECT_EQ(at(50, -50), kRed) << "the first quarter of a radial fill";
  EXPECT_EQ(at(-50, -50), kCanvas) << "the last quarter is empty";
  EXPECT_EQ(at(50, -150), kCanvas) << "so is the second";
  EXPECT_EQ(at(0, -400), kBlue) << "a disabled button's graphic takes the disabled colour";
}

// A flat rounded rectangle mirrored (a panel turning) is the same shape, pixel for pixel.
TEST_F(RenderedFrame, AMirroredRoundedRectangleIsTheUprightOne) {
  for (float x : {-150.0f, 150.0f}) {
    auto& pill =
        *box(*root, "pill", {201, 121}, {x, 0}, Color{0.9f, 0.2f, 0.1f, 0.8f}).getComponent<engine::Image>();
    pill.cornerRadius = 37;
    // Odd sizes times 1.3 give 261.3 by 157.3, so the edges fall between pixels, where a mirrored
    // shape would most easily round differently. The colour is translucent, so a pixel covered
    // twice would show too.
    if (x > 0) pill.gameObject().transform().localScale = {-1.3f, 1.3f, 1};
    else pill.gameObject().transform().localScale = {1.3f, 1.3f, 1};
  }
  render();
  int differing = 0;
  // The window reaches 150 and 100 from each centre, past the scaled half sizes of about 131 and
  // 79, so the outline and the canvas around it are compared as well.
  for (int dy = -100; dy <= 100; ++dy) {
    for (int dx = -150; dx <= 150; ++dx) {
      differing += at(-150.0f + static_cast<float>(dx), static_cast<float>(dy)) !=
                   at(150.0f + static_cast<float>(dx), static_cast<float>(dy));
    }
  }
  EXPECT_EQ(differing, 0);
}

// A large image with a uniform middle is kept as its edges: drawn at its own
// size, scaled or turned it is pixel for pixel the image kept whole.
TEST_F(RenderedFrame, AnImageKeptAsItsEdgesDrawsAsTheWholeImage) {
  for (const char* kind : {"framed", "framed-dot"}) {
    // The two kinds sit 640 apart in the same columns, so each pixel of one has its counterpart
    // straight below. The left pair is drawn at its own size, the right pair scaled.
    const float y = std::string_view(kind) == "framed" ? 320.0f : -320.0f;
    for (float x : {-180.0f, 180.0f}) {
      GameObject& o = root->addChild(kind);
      o.addComponent<engine::RectTransform>().setCentered({300, 300}, {x, y});
      o.addComponent<engine::Image>().sprite = engine::Sprite{"any", kind, 300, 300};
      if (x > 0) o.transform().localScale = {1.15f, 1.1f, 1};
    }
  }
  render();
  // Checks that the two kinds really are stored differently; if both were kept whole, the
  // comparison below would hold without testing the edges at all.
  EXPECT_NE(sprites->get(engine::Sprite{"any", "framed", 300, 300}, 300, 300).columns, nullptr);
  EXPECT_EQ(sprites->get(engine::Sprite{"any", "framed-dot", 300, 300}, 300, 300).columns, nullptr);
  for (float x : {-180.0f, 180.0f}) {
    SCOPED_TRACE(x < 0 ? "at its own size" : "scaled");
    int differing = 0, coloured = 0;
    for (int dy = -175; dy <= 175; ++dy) {
      for (int dx = -175; dx <= 175; ++dx) {
        // The dot is the one intended difference. Scaling can spread it over neighbouring pixels,
        // hence a small square is left out and not a single point.
        if (std::abs(dx) < 4 && std::abs(dy) < 4) continue;  // the odd pixel
        const Uint32 kept = at(x + static_cast<float>(dx), 320.0f + static_cast<float>(dy));
        differing += kept != at(x + static_cast<float>(dx), -320.0f + static_cast<float>(dy));
        coloured += kept != kCanvas;
      }
    }
    EXPECT_EQ(differing, 0);
    // Guards against two empty pictures comparing equal: the unscaled image alone covers 300 * 300
    // = 90000 pixels.
    EXPECT_GT(coloured, 80000);
  }
}

TEST_F(RenderedFrame, MasksClipTheirChildren) {
  GameObject& viewport = box(*root, "viewport", {200, 200}, {0, 0}, Color::rgba8(0, 0, 255));
  viewport.addComponent<engine::RectMask>();
  box(viewport, "content", {600, 100}, {0, 0}, Color::rgba8(255, 0, 0));
  render();
  EXPECT_EQ(at(0, 0), kRed);
  // Above the content, which reaches only 50 up, but still inside the viewport, so the mask's own
  // image shows. Sideways the content would reach 300 without the mask.
  EXPECT_EQ(at(0, 80), kBlue);
  EXPECT_EQ(at(200, 0), kCanvas) << "content beyond the mask is not drawn";
}

TEST_F(RenderedFrame, ACardTurnedPastNinetyDegreesShowsItsBackAndHidesItsFront) {
  GameObject& card = root->addChild("card");
  card.addComponent<engine::RectTransform>().setCentered({200, 280}, {-150, 0});
  card.addComponent<engine::Image>().sprite = engine::Sprite{"any", "two-sided", 200, 280};
  // The detail covers 30 units around the card's centre, so reading the card at y = 100 gives the
  // design alone, and reading it at 0 tells whether the detail was hidden.
  box(card, "face detail", {60, 60}, {0, 0}, Color::black());
  GameObject& turning = root->addChild("turning");
  turning.addComponent<engine::RectTransform>().setCentered({200, 280}, {150, 0});
  turning.addComponent<engine::Image>().sprite = engine::Sprite{"any", "two-sided", 200, 280};
  card.transform().localEulerAngles.y = 180;
  turning.transform().localEulerAngles.y = 60;  // cos 60 = 0.5: half as wide
  render();
  EXPECT_EQ(at(-150, 100), 0xFF00FF) << "the back design";
  EXPECT_EQ(at(-150, 0), 0xFF00FF) << "the front's detail is hidden on the back";
  EXPECT_EQ(at(150, 0), 0x00FF00) << "still the front";
  // Half of the 200 width is 100, narrowed by cos 60 to 50: 45 from the centre is still card, 60
  // is canvas.
  EXPECT_EQ(at(150 + 45, 0), 0x00FF00);
  EXPECT_EQ(at(150 + 60, 0), kCanvas) << "narrowed to half its width";
}

// Past the half turn a back design is mirrored twice (the turn, and its
// texture read the right way round): drawn as the same design upright, at full
// width at 180 degrees and at half width at 120.
TEST_F(RenderedFrame, ABackDesignPastTheHalfTurnIsTheUprightDesign) {
  sprites = nullptr;
  const auto add = [&](const char* kind, Vec2 at, float turn, float narrowed) {
    GameObject& o = root->addChild(kind);
    o.addComponent<engine::RectTransform>().setCentered({200, 280}, at);
    o.addComponent<engine::Image>().sprite = engine::Sprite{"any", kind, 200, 280};
    o.transform().localEulerAngles.y = turn;
    o.transform().localScale = {narrowed, 1, 1};
  };
  add("striped", {-200, 300}, 180, 1);
  add("striped-back", {200, 300}, 0, 1);
  add("striped", {-200, -300}, 120, 1);  // cos 120 = -0.5
  // The turn to 120 degrees narrows the card to half its width, so the upright copy is scaled by
  // 0.5 to cover the same pixels.
  add("striped-back", {200, -300}, 0, 0.5f);
  target = std::make_unique<front::Offscreen>(720, 1280);
  fonts = std::make_unique<front::Fonts>(front::locateFonts());
  sprites = std::make_unique<front::SpriteLibrary>(target->renderer(), *fonts, "/nonexistent-assets");
  sprites->painters().add("striped", [](const engine::Sprite&, front::PaintContext& c) {
    c.raster.clear(Color::rgba8(0, 255, 0));
  });
  // Not symmetric: a mirrored copy would show its ramp the other way.
  const auto ramp = [](const engine::Sprite&, front::PaintContext& c) {
    front::Raster& r = c.raster;
    for (int y = 0; y < r.height(); ++y) {
      for (int x = 0; x < r.width(); ++x) {
        std::uint8_t* p = r.pixels() + static_cast<std::ptrdiff_t>(y) * r.pitch() + 4 * x;
        // Red grows from 0 to 199 across the 200 columns, which makes each column distinct. The
        // checks of 16 pixels and the blue ramp, which starts over at row 256 of 280, do the same
        // for rows.
        p[0] = static_cast<std::uint8_t>(x);
        p[1] = static_cast<std::uint8_t>((x / 16 + y / 16) % 2 ? 200 : 40);
        p[2] = static_cast<std::uint8_t>(y % 256);
        p[3] = 255;
      }
    }
  };
  sprites->painters().add("striped-back", ramp);
  front::SceneRenderer renderer(target->renderer(), *fonts, *sprites);
  renderer.draw(world, target->mapping());
  SDL_RenderPresent(target->renderer());
  for (float y : {300.0f, -300.0f}) {
    SCOPED_TRACE(y > 0 ? "at 180 degrees" : "at 120 degrees");
    int differing = 0, drawn = 0;
    for (int dy = -150; dy <= 150; ++dy) {
      for (int dx = -110; dx <= 110; ++dx) {
        const Uint32 turned = at(-200.0f + static_cast<float>(dx), y + static_cast<float>(dy));
        differing += turned != at(200.0f + static_cast<float>(dx), y + static_cast<float>(dy));
        drawn += turned != kCanvas;
      }
    }
    EXPECT_EQ(differing, 0);
    // The full card covers 200 * 280 = 56000 pixels and the narrowed one 28000; the limits lie a
    // little lower, so that two blank areas cannot pass as equal.
    EXPECT_GT(drawn, y > 0 ? 50000 : 25000);
  }
}

TEST_F(RenderedFrame, TheCanvasIsLetterboxedInAWideTarget) {
  box(*root, "full", {720, 1280}, {0, 0}, Color::rgba8(255, 0, 0));
  front::Offscreen& t = render(1000, 1280);
  // The height allows a scale of 1 and the width would allow more, so the smaller one rules. The
  // canvas takes 720 of 1000 columns, leaving (1000 - 720) / 2 = 140 on each side: columns 140 to
  // 859.
  EXPECT_EQ(t.rgbAt(500, 640), kRed);
  EXPECT_EQ(t.rgbAt(141, 640), kRed) << "the canvas starts 140 pixels in";
  EXPECT_EQ(t.rgbAt(100, 640), 0x020B08u) << "the bars";
  EXPECT_EQ(t.rgbAt(900, 10), 0x020B08u);
}

TEST_F(RenderedFrame, AnAssetPackImageReplacesThePainterAndNamesCannotLeaveIt) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path assets = fs::temp_directory_path() / ("pq-assets-" + std::to_string(::getpid()));
  fs::create_directories(assets / "sprites" / "flag");
  SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(blue, nullptr, 0xFF0000FF);
  ASSERT_EQ(IMG_SavePNG(blue, (assets / "sprites" / "flag" / "Japan.png").c_str()), 0);
  // Placed one level above the flag folder, just where the name "../secret" would lead if it were
  // joined to the path unchecked. It is the same blue, so reading it would show as blue.
  ASSERT_EQ(IMG_SavePNG(blue, (assets / "sprites" / "secret.png").c_str()), 0);
  SDL_FreeSurface(blue);
  auto flag = [&](const char* name, Vec2 at) {
    GameObject& o = root->addChild(name);
    o.addComponent<engine::RectTransform>().setCentered({120, 80}, at);
    o.addComponent<engine::Image>().sprite = engine::Sprite{name, "flag", 120, 80};
  };
  flag("Japan", {-200, 0});
  flag("France", {0, 0});
  flag("../secret", {200, 0});
  render(720, 1280, assets);
  EXPECT_EQ(at(-200, 0), kBlue) << "the asset pack's Japan";
  // Three bands of 40 in a width of 120 put the white one between -20 and 20.
  EXPECT_EQ(at(-10, 0), 0xFFFFFFu) << "painted France: the white middle band";
  EXPECT_NE(at(200, 0), kBlue) << "a name with a path in it is painted, not read from outside its folder";
  EXPECT_FALSE(front::SpriteLibrary::isSafeName("../secret"));
  EXPECT_FALSE(front::SpriteLibrary::isSafeName(".."));
  EXPECT_TRUE(front::SpriteLibrary::isSafeName("Côte d'Ivoire"));
  fs::remove_all(assets);
}

}  // namespace

// The world's appearance: the colour map turns built colours into drawn ones
// (alpha kept), and with a least text contrast a label its face would swallow
// is drawn in white or black; without either the frame is as built.
TEST_F(RenderedFrame, ThePaletteMapsColoursAsDrawnAndAPaleLabelOnAPaleFaceReadsInBlack) {
  GameObject& mapped = box(*root, "mapped", {200, 100}, {-200, 300}, Color::rgba8(255, 0, 0));
  GameObject& pale = box(*root, "pale", {400, 120}, {0, -200}, Color::rgba8(0xF0, 0xF0, 0x60));
  GameObject& title = pale.addChild("title");
  title.addComponent<engine::RectTransform>().setStretch();
  auto& label = title.addComponent<engine::Text>();
  label.text = "HELLO";
  label.fontSize = 80;
  label.color = Color::rgba8(0xFF, 0xFF, 0xF0);
  (void)mapped;
  // Counts pure black pixels along the label's middle row. Neither the face nor the label's own
  // colour is black, so the count stays 0 until the label is redrawn in black.
  auto darkAcross = [&] {
    int dark = 0;
    for (int x = -190; x < 190; ++x) dark += at(static_cast<float>(x), -200) == kBlack;
    return dark;
  };
  render();
  EXPECT_EQ(at(-200, 300), kRed) << "as built";
  EXPECT_EQ(darkAcross(), 0);
  // Keys and values are written as 0xRRGGBB: built red is drawn blue. The scene itself is left
  // alone, so the second render differs from the first only through the appearance.
  world.appearance().colours[0xFF0000] = 0x0000FF;
  world.appearance().leastTextContrast = 4.5f;
  render();
  EXPECT_EQ(at(-200, 300), kBlue);
  EXPECT_GT(darkAcross(), 20) << "the label reads in black on its pale face";
}

// Text scale: a label grows while it fits its rectangle and shrinks back where
// it would not, never below its own size (a shrinking one: its least size).
TEST_F(RenderedFrame, ALargerTextScaleGrowsLabelsWithinTheirRectangles) {
  render();  // fonts and a renderer for the layouts
  front::TextCache cache(target->renderer(), *fonts);
  struct Case {
    const char* name;
    std::string text;
    engine::Vec2 box;
    bool wrap, shrink;
    float scale;
    int size;  // the pixel size laid out (0: less than 1.5 times, at least the label's own)
  };
  // With room, 28 * 1.5 gives 42. The tight and wrapping texts have no exact size, since that
  // depends on the face's widths, so 0 stands for a range checked below.
  const Case cases[] = {
      {"roomy", "GO", {300, 100}, false, true, 1.5f, 42},
      {"as built", "GO", {300, 100}, false, true, 1.0f, 28},
      {"tight one line", "A LONG LABEL IN A BOX", {240, 40}, false, true, 1.5f, 0},
      {"wrapping, fits at 1", "two short lines of text here", {300, 80}, true, false, 1.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Text label;
    label.text = c.text;
    label.fontSize = 28;
    label.wrap = c.wrap;
    label.shrinkToFit = c.shrink;
    label.minFontSize = 14;
    const front::TextBlock& block = cache.layout(label, c.box.x, c.box.y, 1, c.scale);
    EXPECT_TRUE(block.fits);
    if (c.size) {
      EXPECT_EQ(block.pixelSize, c.size);
    } else {
      EXPECT_LT(block.pixelSize, 42);
      // The lower bound follows the label's kind: one that may shrink can go down to its least
      // size of 14, the other must keep at least its own 28.
      EXPECT_GE(block.pixelSize, c.shrink ? 14 : 28);
    }
  }
}
