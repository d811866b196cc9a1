// The page carousel on a real scrolling area: page positions, jumps, glides,
// flicks against slow drags, the page icons and their warnings, the return to
// the first page and the total label.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/ScrollSnapRect.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;
using engine::Vec2;

// The size doubles as the native size that the icon tests expect to find in sizeDelta, 16 for
// "dot" and 24 for "dot-on".
engine::Sprite iconSprite(const char* name, float size) { return {name, "icon", size, size}; }

// A 720 x 400 carousel across the canvas with `pages` pages and two labels.
// Nothing starts until start() runs the first frame, so a test can change the
// settings before.
class Carousel : public ::testing::Test {
 protected:
  // The objects and components below come from this world, so it must be initialised before them.
  // The scroll area and the carousel share one object, with the pages under content.
  pqtest::Harness h;
  GameObject& root = h.world().createObject("carousel");
  engine::ScrollRect& scroll = root.addComponent<engine::ScrollRect>();
  ScrollSnapRect& snap = root.addComponent<ScrollSnapRect>();
  GameObject& content = root.addChild("content");
  GameObject& number = h.world().createObject("number");
  GameObject& total = h.world().createObject("total");

  void SetUp() override {
    root.addComponent<engine::RectTransform>().setCentered({720, 400});
    root.addComponent<engine::Image>();  // takes the pointer
    auto& inner = content.addComponent<engine::RectTransform>();
    // Pinned to the middle in x and stretched in y: sizeDelta.x is then the plain width of the
    // content, and x = 0 means centred.
    inner.anchorMin = {0.5f, 0};
    inner.anchorMax = {0.5f, 1};
    scroll.content = &inner;
    // Leaving both axes on would log the direction warning, which breaks the tests that expect an
    // empty log.
    scroll.vertical = false;
    // Without this the scroll area would keep drifting after a release and disturb the glide to a
    // page.
    scroll.inertia = false;
    snap.txtNumCarta = &number.addComponent<engine::Text>();
    snap.txtLimiteCarta = &total.addComponent<engine::Text>();
  }

  // Has to run before the first frame, because that is when the carousel counts and places its
  // pages.
  void addPages(int pages, float width = 720, float height = 400) {
    for (int i = 0; i < pages; ++i) {
      GameObject& page = content.addChild("page" + std::to_string(i));
      page.addComponent<engine::RectTransform>().setCentered({width, height});
    }
  }
  void start(int pages = 3) {
    addPages(pages);
    h.frames(1);
  }
  // The position is comparable with pagePositions(), which lists where the content must be to
  // centre a page, not where the page is.
  Vec2 containerAt() { return content.transform().localPosition.xy(); }
  void setContainer(Vec2 at) { content.getComponent<engine::RectTransform>()->setAnchoredPosition(at); }
  // Long enough for a glide to finish, after which the tests compare the container with the page
  // position exactly.
  void settle() { h.wait(2.0); }
  std::string numberText() { return number.getComponent<engine::Text>()->text; }
};

// Three pages of 720 sit at -720, 0 and 720. The container moves the opposite way, so centring
// page 0 needs +720 and page 2 needs -720.
TEST_F(Carousel, LaysPagesSideBySideAndStartsOnTheStartingPage) {
  snap.startingPage = 1;
  start(3);
  ASSERT_EQ(snap.pageCount(), 3);
  EXPECT_FLOAT_EQ(content.child(0).transform().localPosition.x, -720);
  EXPECT_FLOAT_EQ(content.child(2).transform().localPosition.x, 720);
  ASSERT_EQ(snap.pagePositions().size(), 3u);
  EXPECT_EQ(snap.pagePositions()[0], (Vec2{720, 0}));
  EXPECT_EQ(snap.pagePositions()[2], (Vec2{-720, 0}));
  EXPECT_FLOAT_EQ(content.getComponent<engine::RectTransform>()->sizeDelta.x, 3 * 720);
  EXPECT_EQ(containerAt(), (Vec2{0, 0})) << "page 1 is centred";
  EXPECT_EQ(snap.currentPage(), 1);
}

TEST_F(Carousel, StartingPageBeyondTheLastIsClamped) {
  snap.startingPage = 9;
  start(3);
  EXPECT_EQ(snap.currentPage(), 2);
  EXPECT_EQ(containerAt(), snap.pagePositions()[2]);
}

// Upwards is positive, so page 0 lies at +400 and the container moves to -400 to centre it.
TEST_F(Carousel, VerticalPagesStackDownwards) {
  scroll.horizontal = false;
  scroll.vertical = true;
  start(3);
  EXPECT_FLOAT_EQ(content.child(0).transform().localPosition.y, 400);
  EXPECT_FLOAT_EQ(content.child(1).transform().localPosition.y, 0);
  EXPECT_FLOAT_EQ(content.child(2).transform().localPosition.y, -400);
  EXPECT_EQ(containerAt(), (Vec2{0, -400}));
  EXPECT_TRUE(h.log().lines().empty());
}

// Two pages are centred as a pair, at -360 and 360, so the second one's x proves the horizontal
// layout.
TEST_F(Carousel, BothAxesWarnAndFallBackToHorizontal) {
  scroll.vertical = true;
  start(2);
  EXPECT_EQ(h.log().count("Confusing setting of horizontal/vertical direction. Default set to horizontal."), 1);
  EXPECT_FLOAT_EQ(content.child(1).transform().localPosition.x, 360);
}

// A negative dx pulls the content left, towards higher pages. The duration matters as much as the
// distance, since it separates a flick from a slow drag.
struct DragCase {
  const char* name;
  int fromPage;
  float dx;
  double seconds;
  int expectedPage;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }


class CarouselDrag : public Carousel, public ::testing::WithParamInterface<DragCase> {};

// Checks the page, the resting position, the end of the glide and the label, which counts from 1
// while pages count from 0.
TEST_P(CarouselDrag, EndsOnThePageItShould) {
  const DragCase c = GetParam();
  snap.startingPage = c.fromPage;
  start(3);
  ASSERT_TRUE(h.drag("carousel", {c.dx, 0}, c.seconds));
  settle();
  EXPECT_EQ(snap.currentPage(), c.expectedPage);
  EXPECT_EQ(containerAt(), snap.pagePositions()[static_cast<std::size_t>(c.expectedPage)]);
  EXPECT_FALSE(snap.isGliding());
  EXPECT_EQ(numberText(), std::to_string(c.expectedPage + 1));
}

// A flick must be both quick and long enough: 150 units in 0.2 s turns the page, but 0.4 s or 80
// units do not. Otherwise the nearest page wins. Dragging -420 from page 0 brings the container
// from 720 to about 300, which is nearer to page 1 at 0, while -150 leaves it near 570, still
// closest to page 0.
INSTANTIATE_TEST_SUITE_P(Cases, CarouselDrag,
                         ::testing::Values(DragCase{"QuickFlickLeftGoesToTheNextPage", 0, -150, 0.2, 1},
                                           DragCase{"QuickFlickRightGoesToThePreviousPage", 1, 150, 0.2, 0},
                                           DragCase{"SlowDragSnapsBack", 0, -150, 0.4, 0},
                                           DragCase{"ShortDragSnapsBack", 0, -80, 0.2, 0},
                                           DragCase{"SlowDragPastHalfAPageSnapsToThatPage", 0, -420, 1.0, 1},
                                           DragCase{"QuickDragOfMoreThanAPageIsNoFlick", 0, -900, 0.2, 1},
                                           DragCase{"FlickOnTheLastPageStaysThere", 2, -150, 0.2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Carousel, FlickThresholdIsRealTimeNotScaledTime) {
  start(3);
  // At a quarter of the speed, 0.4 s of real time is 0.1 s of scaled time, which would pass as a
  // flick if the wrong clock were used.
  h.world().time().timeScale = 0.25f;
  ASSERT_TRUE(h.drag("carousel", {-150, 0}, 0.4));
  h.world().time().timeScale = 1;
  settle();
  EXPECT_EQ(snap.currentPage(), 0) << "0.4 s of real time is too slow, whatever the time scale";
}

TEST_F(Carousel, NextScreenOnTheLastPageStaysAndWritesItsNumberAgain) {
  snap.startingPage = 2;
  start(3);
  // A marker that must disappear. The page does not change here, so this is the only way to see
  // that the label was written again.
  number.getComponent<engine::Text>()->text = "-";
  snap.NextScreen();
  settle();
  EXPECT_EQ(snap.currentPage(), 2);
  EXPECT_EQ(numberText(), "3");
}

// The buttons lie at y = -500, well below the carousel, which ends at -200, so a tap cannot land
// on the scrolling area.
TEST_F(Carousel, ButtonsTurnThePages) {
  GameObject& next = h.world().createObject("next");
  next.addComponent<engine::RectTransform>().setCentered({80, 80}, {300, -500});
  next.addComponent<engine::Image>();
  next.addComponent<engine::Button>();
  GameObject& prev = h.world().createObject("prev");
  prev.addComponent<engine::RectTransform>().setCentered({80, 80}, {-300, -500});
  prev.addComponent<engine::Image>();
  prev.addComponent<engine::Button>();
  // Set before start(), like the other settings the carousel picks up on its first frame.
  snap.nextButton = &next;
  snap.prevButton = &prev;
  start(3);
  // The second tap comes without settling, so it has to count from the page the first one chose,
  // not from where the content happens to be.
  h.tap("next");
  h.tap("next");
  settle();
  EXPECT_EQ(snap.currentPage(), 2);
  h.tap("prev");
  settle();
  EXPECT_EQ(snap.currentPage(), 1);
  EXPECT_EQ(numberText(), "2");
}

struct NearestCase {
  const char* name;
  float x;
  int expected;
};
void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }


class CarouselNearest : public Carousel, public ::testing::WithParamInterface<NearestCase> {};

// No frame runs between placing the container and asking, so nothing can move it in between.
TEST_P(CarouselNearest, PicksTheClosestPageAndTheLowerOneOnATie) {
  start(3);
  setContainer({GetParam().x, 0});
  EXPECT_EQ(snap.GetNearestPage(), GetParam().expected);
}

// The container positions are 720, 0 and -720. At 360 pages 0 and 1 are both 360 away and the
// lower one wins; at 359 the distances are 361 and 359, so page 1 does. Beyond the ends the
// outermost page is the closest.
INSTANTIATE_TEST_SUITE_P(Cases, CarouselNearest,
                         ::testing::Values(NearestCase{"HalfwayBetweenZeroAndOne", 360, 0},
                                           NearestCase{"HalfwayBetweenOneAndTwo", -360, 1},
                                           NearestCase{"JustPastHalfway", 359, 1},
                                           NearestCase{"BeyondTheLast", -5000, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Carousel, ReturnsToTheFirstPageAfterThePauseWithoutTouchingTheNumber) {
  snap.startingPage = 2;
  start(3);
  number.getComponent<engine::Text>()->text = "3";
  snap.ReiniciarScrollSnap();
  // The pause ends between 1.7 s and 1.8 s: nothing has changed yet here, and 0.1 s later the
  // glide is under way.
  h.wait(1.7);
  EXPECT_EQ(snap.currentPage(), 2);
  EXPECT_FALSE(snap.isGliding());
  h.wait(0.1);
  // The current page switches as the glide begins, not when it arrives.
  EXPECT_EQ(snap.currentPage(), 0);
  EXPECT_TRUE(snap.isGliding());
  settle();
  EXPECT_EQ(containerAt(), snap.pagePositions()[0]);
  // Page 0 would normally write "1"; the return must leave the old number in place.
  EXPECT_EQ(numberText(), "3");
}

// The call is static and has no carousel argument, so it relies on one having started; start()
// must come first.
TEST_F(Carousel, LimiteCartaWritesTheTotalOfTheCarouselThatStartedLast) {
  start(3);
  ScrollSnapRect::LimiteCarta(12);
  EXPECT_EQ(total.getComponent<engine::Text>()->text, "/12");
}

// Goes through the public moves with an empty page list. The indices must stay at 0 although there
// is no page 0 to look up.
TEST_F(Carousel, WithoutPagesNothingMovesOrBreaks) {
  start(0);
  snap.NextScreen();
  snap.PreviousScreen();
  snap.SetPage(1);
  snap.ReiniciarScrollSnap();
  settle();
  EXPECT_EQ(snap.currentPage(), 0);
  EXPECT_EQ(snap.GetNearestPage(), 0);
}

// Page icons: one child with an image per page under an icon row.
class CarouselIcons : public Carousel {
 protected:
  GameObject& icons = h.world().createObject("icons");
  // The default of -1 matches no index, so every icon gets an image. Raycasts are switched off to
  // keep the icons from taking the pointer away from the carousel.
  void addIcons(int count, int withoutImage = -1) {
    for (int i = 0; i < count; ++i) {
      GameObject& icon = icons.addChild("icon" + std::to_string(i));
      icon.addComponent<engine::RectTransform>();
      if (i != withoutImage) icon.addComponent<engine::Image>().raycastTarget = false;
    }
  }
  // Dereferences the component unchecked, so it must not be called for an icon that was added
  // without an image.
  const engine::Image& icon(int i) {
    return *icons.child(static_cast<std::size_t>(i)).getComponent<engine::Image>();
  }
  // The row and both sprites belong together: with a sprite missing the carousel shows no page
  // selection. Call it before start().
  void useSprites() {
    snap.pageSelectionIcons = &icons;
    snap.unselectedPage = iconSprite("dot", 16);
    snap.selectedPage = iconSprite("dot-on", 24);
  }
};

TEST_F(CarouselIcons, MarkTheCurrentPageAtNativeSize) {
  addIcons(3);
  useSprites();
  snap.startingPage = 1;
  start(3);
  ASSERT_TRUE(snap.showsPageSelection());
  ASSERT_TRUE(icon(1).sprite.has_value());
  EXPECT_EQ(icon(1).sprite->name, "dot-on");
  // Icons not yet visited keep their empty sprite at the start; "dot" is written when a page is
  // left, as icon 1 shows below.
  EXPECT_FALSE(icon(0).sprite.has_value());
  EXPECT_FLOAT_EQ(icons.child(1).getComponent<engine::RectTransform>()->sizeDelta.x, 24);
  snap.NextScreen();
  settle();
  EXPECT_EQ(icon(2).sprite->name, "dot-on");
  EXPECT_EQ(icon(1).sprite->name, "dot");
  EXPECT_FLOAT_EQ(icons.child(1).getComponent<engine::RectTransform>()->sizeDelta.x, 16);
}

TEST_F(CarouselIcons, StartingPageBeyondTheLastMarksTheLastIcon) {
  addIcons(3);
  useSprites();
  snap.startingPage = 7;
  start(3);
  EXPECT_EQ(icon(2).sprite->name, "dot-on");
}

TEST_F(CarouselIcons, FollowTheNearestPageWhileDragging) {
  addIcons(3);
  useSprites();
  start(3);
  h.world().events().pointerDown({0, 0});
  h.frames(1);
  // Runs a frame after each move so the carousel can react while the pointer is still held. With
  // 450 units dragged the container is near 720 - 450 = 270, closer to page 1 at 0 than to page 0
  // at 720.
  for (int i = 1; i <= 10; ++i) {
    h.world().events().pointerMove({-50.0f * static_cast<float>(i), 0});
    h.frames(1);
  }
  EXPECT_EQ(icon(1).sprite->name, "dot-on") << "dragged 450 units: page 1 is nearest";
  // Ends the drag, so the carousel can settle before the test finishes.
  h.world().events().pointerUp({-500, 0});
  settle();
}

// Describes an icon row for three pages: how many icons, which one lacks its image, and whether
// both sprites are set.
struct IconWarningCase {
  const char* name;
  int icons;
  int withoutImage;
  bool bothSprites;
  const char* warning;  // nullptr: none
  bool shown;
};
void PrintTo(const IconWarningCase& c, std::ostream* os) { *os << c.name; }


class CarouselIconWarnings : public CarouselIcons, public ::testing::WithParamInterface<IconWarningCase> {};

TEST_P(CarouselIconWarnings, WarnAsTheyShould) {
  const IconWarningCase c = GetParam();
  addIcons(c.icons, c.withoutImage);
  useSprites();
  // Has to fall between useSprites(), which sets the sprite, and start(), which checks it.
  if (!c.bothSprites) snap.selectedPage.reset();
  start(3);
  EXPECT_EQ(snap.showsPageSelection(), c.shown);
  if (c.warning) {
    // The text must match exactly and appear once, so a warning repeated per frame or per icon
    // would fail.
    EXPECT_EQ(h.log().count(c.warning), 1) << testing::PrintToString(h.log().texts());
  } else {
    EXPECT_TRUE(h.log().lines().empty()) << testing::PrintToString(h.log().texts());
  }
  // Moves from page 0 to page 1, the very icon that has no image in the second case.
  snap.NextScreen();
  settle();  // an icon without an image is skipped, not a crash
}

// The last case also has two icons for three pages, yet expects silence: a missing sprite must
// switch the icons off before their count is compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarouselIconWarnings,
    ::testing::Values(
        IconWarningCase{"CountDiffers", 2, -1, true,
                        "Different count of pages and selection icons - will not show page selection", false},
        IconWarningCase{"IconWithoutImage", 3, 1, true,
                        "Page selection icon at position 1 is missing Image component", true},
        IconWarningCase{"OneSpriteMissingMeansNoIconsAndNoWarning", 2, -1, false, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
