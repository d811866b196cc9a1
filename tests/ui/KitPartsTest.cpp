// Every kit part built headless: its parts are where the docs say, named as the
// docs say, in the game's look (type sizes, colours, radii, sizes).
#include <gtest/gtest.h>

#include <string>

#include <cstdint>
#include <utility>

#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/ScrollSnapRect.h"
#include "game/ui/Kit.h"
#include "tests/ui/KitFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = game::ui;

// Builds kit parts on a headless 720 by 1280 canvas and checks their geometry, child names,
// colours and response to taps. A typical test builds a part under the fixture's root, finds its
// children by path, runs frames where input or motion is involved, and compares. canvasRectOf puts
// rectangles of differently nested objects into one coordinate space, and the text scale tests at
// the end rely on it too. Those tests set the world's text scale first and then measure how
// labels, boxes and list rows grow.
class KitParts : public pqtest::KitTest {};

// Maps two opposite corners to the canvas, then takes the smaller coordinates and absolute
// differences, so the result has its origin at the bottom left and a positive size even if the
// transform mirrors the object. Two corners are enough only while the object is not rotated.
engine::Rect canvasRectOf(const GameObject& o) {
  const auto g = engine::geometryOf(o);
  const Vec2 a = g.toCanvas.apply({g.rect.x, g.rect.y});
  const Vec2 b = g.toCanvas.apply({g.rect.x + g.rect.width, g.rect.y + g.rect.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

TEST_F(KitParts, BoxesAnchorToTheirEdgeOfTheParent) {
  struct Case {
    ui::Anchor anchor;
    Vec2 at;
    Vec2 size;
    engine::Rect expected;  // canvas, bottom-left corner
  };
  // The canvas origin is its centre, so x runs from -360 to 360 and y from -640 to 640, upwards.
  // An anchored box is placed by the matching edge: for Top, 640 - 24 - 112 puts the bottom at
  // 504. On a stretched axis the size is added to the parent's, so -48 gives 720 - 48 = 672 wide
  // and 1280 - 48 = 1232 high.
  const Case cases[] = {
      {ui::Anchor::Center, {10, 20}, {100, 50}, {-40, -5, 100, 50}},
      {ui::Anchor::Top, {0, -24}, {672, 112}, {-336, 640 - 24 - 112, 672, 112}},
      {ui::Anchor::Bottom, {0, 0}, {720, 128}, {-360, -640, 720, 128}},
      {ui::Anchor::TopLeft, {24, -24}, {100, 100}, {-336, 516, 100, 100}},
      {ui::Anchor::BottomRight, {-24, 24}, {100, 100}, {236, -616, 100, 100}},
      {ui::Anchor::Stretch, {0, 0}, {-48, -48}, {-336, -616, 672, 1232}},
      {ui::Anchor::StretchTop, {0, -10}, {0, 40}, {-360, 590, 720, 40}},
  };
  for (const Case& c : cases) {
    // All the boxes share one name, so each is measured through the returned reference; a path
    // could not tell them apart.
    GameObject& o = ui::node(root, {"caja", c.anchor, c.at, c.size});
    const engine::Rect r = canvasRectOf(o);
    EXPECT_NEAR(r.x, c.expected.x, 1e-3) << static_cast<int>(c.anchor);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3) << static_cast<int>(c.anchor);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3) << static_cast<int>(c.anchor);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3) << static_cast<int>(c.anchor);
  }
}

TEST_F(KitParts, LabelsUseTheGameTypeSizesAndFaces) {
  const auto& title = ui::label(root, ui::centred("titulo", {}, {672, 56}), "MATCH DAY", ui::text::kTitle);
  const auto& body = ui::label(root, ui::centred("cuerpo", {}, {672, 56}), "text", ui::text::kBody.wrapping());
  const auto& small = ui::label(root, ui::centred("pie", {}, {672, 30}), "x", ui::text::kSmallBody);
  EXPECT_EQ(title.fontSize, 44);
  EXPECT_EQ(title.fontStyle, engine::FontStyle::Bold);
  EXPECT_TRUE(title.shrinkToFit) << "a one-line title shrinks rather than overflowing";
  EXPECT_EQ(body.fontSize, 28);
  EXPECT_EQ(body.fontStyle, engine::FontStyle::Body);
  EXPECT_TRUE(body.wrap);
  EXPECT_EQ(small.fontSize, 22);
  EXPECT_EQ(small.color, ui::colour::kSecondaryText);
  // Compares addresses: the reference label() returned must be the component that sits on the
  // named object, not another Text.
  EXPECT_EQ(at("titulo")->getComponent<engine::Text>(), &title);
}

TEST_F(KitParts, ButtonsArePillsTilesAndRoundIconsThatTakeTaps) {
  // The three buttons are kept apart vertically (the pill spans -48 to 48, the tile 120 to 280,
  // the round one -248 to -152), so the raycast at each centre further down can meet only that
  // button's own parts.
  ui::ButtonView pill =
      ui::pillButton(root, ui::centred("jugar", {0, 0}, {300, 96}), "PLAY", ui::colour::kRightButton, "play");
  ui::ButtonView tile =
      ui::tileButton(root, ui::centred("sobres", {0, 200}, {200, 160}), "Packs", ui::colour::kPanel, "pack");
  ui::ButtonView round = ui::iconButton(root, ui::centred("atras", {0, -200}, {96, 96}), "back");
  // 48 is half the pill's height of 96, which makes its ends full half circles; on the 96 by 96
  // icon button the same radius gives a circle. The tile's 24 is well under half its 160, so it
  // stays a rounded rectangle.
  EXPECT_EQ(pill.background->cornerRadius, 48);
  EXPECT_EQ(tile.background->cornerRadius, 24);
  EXPECT_EQ(round.background->cornerRadius, 48);
  EXPECT_EQ(pill.label->fontSize, 34);
  EXPECT_EQ(pill.button->normalColor, ui::colour::kRightButton);
  EXPECT_EQ(pill.button->disabledColor, ui::colour::kDisabledLook);
  EXPECT_EQ(at("jugar/label")->getComponent<engine::Text>()->text, "PLAY");
  EXPECT_EQ(at("jugar/icon")->getComponent<engine::Image>()->sprite->name, "play");
  // The icon button names its image "Icono", while the pill and the tile use "icon", so lookups by
  // path have to follow the kind of button.
  EXPECT_EQ(at("atras/Icono")->getComponent<engine::Image>()->sprite->name, "back");
  // The tile's icon sits above its label.
  EXPECT_GT(at("sobres/icon")->transform().localPosition.y, at("sobres/label")->transform().localPosition.y);
  h.frames(1);
  for (const char* name : {"jugar", "sobres", "atras"}) {
    GameObject* o = at(name);
    EXPECT_EQ(hitAt(h.driver().centerOf(*o)), o) << name << " takes the tap, not its icon or label";
  }
}

TEST_F(KitParts, APanelHasItsShadowFaceAndBorderUnderItsContent) {
  ui::PanelView p = ui::panel(root, ui::centred("tarjeta", {}, {672, 240}));
  ui::label(*p.root, ui::centred("texto", {}, {600, 40}), "hi", ui::text::kBody);
  GameObject& panel = *p.root;
  // Child order is drawing order, so shadow, face and content must come in this sequence or the
  // face would cover the label. The border hangs under the face and is not counted here. The
  // assertion stops the test before child() is asked for an index that does not exist.
  ASSERT_EQ(panel.childCount(), 3u);
  EXPECT_EQ(panel.child(0).name(), "shadow");
  EXPECT_EQ(panel.child(1).name(), "face");
  EXPECT_EQ(panel.child(2).name(), "texto");
  EXPECT_EQ(p.face->color, ui::colour::kPanel);
  EXPECT_EQ(p.face->cornerRadius, 28);
  auto* border = at("tarjeta/face/border")->getComponent<engine::Image>();
  EXPECT_EQ(border->sprite->kind, "outline");
  EXPECT_EQ(border->color, ui::colour::kBorder);
  EXPECT_EQ(at("tarjeta/shadow")->getComponent<engine::Image>()->color, ui::colour::kShadow);
  h.frames(1);
  // The label also lies at this point, so the null result shows that the shadow, the face, the
  // text and the full-canvas root all let the tap through.
  EXPECT_EQ(hitAt(h.driver().centerOf(panel)), nullptr) << "a panel is decoration: taps pass through it";
}

TEST_F(KitParts, TheTopBarShowsCoinsUserAndTitle) {
  ui::TopBarView bar =
      ui::topBar(root, {.coins = 1250, .user = "GAFFER_21", .subtitle = "Level 7", .title = "MATCH DAY"});
  EXPECT_EQ(at("topBar/coins/amount")->getComponent<engine::Text>()->text, "1,250");
  EXPECT_EQ(at("topBar/coins/icon")->getComponent<engine::Image>()->sprite->name, "coin");
  EXPECT_EQ(at("topBar/user")->getComponent<engine::Text>()->text, "GAFFER_21");
  EXPECT_EQ(at("topBar/subtitle")->getComponent<engine::Text>()->text, "Level 7");
  // The title is a child of the screen itself, beside topBar rather than inside it, hence the path
  // without the "topBar/" prefix.
  EXPECT_EQ(at("title")->getComponent<engine::Text>()->fontSize, 44);
  const engine::Rect r = canvasRectOf(*bar.bar.root);
  EXPECT_FLOAT_EQ(r.height, 112);
  // With the canvas top at 640 and a height of 112, the bar runs from 504 up to 616.
  EXPECT_FLOAT_EQ(r.y + r.height, 640 - 24) << "inside the safe margin";
  // Coins left of the name, the title under the bar.
  EXPECT_LT(canvasRectOf(*at("topBar/coins")).x, canvasRectOf(*at("topBar/user")).x);
  // The bar's lower edge is at 504, so the title's lower edge has to be at 448 or below to leave
  // 56 for the title.
  EXPECT_LE(canvasRectOf(*at("title")).y + 56, r.y);
}

TEST_F(KitParts, TheBottomMenuSelectsTheTappedEntryInTheSelectedColour) {
  ui::BottomMenuView menu = ui::bottomMenu(root,
                                           {{{"Home", "home", "Home"},
                                             {"Cards", "cards", "Cards"},
                                             {"Play", "play", "Play"},
                                             {"Ranking", "trophy", "Ranking"},
                                             {"Scores", "chart", "Scores"}}},
                                           ui::colour::kGuessAccent);
  // -1 is no entry's index, so the later check for 3 fails if the signal never fires. Indices
  // count from 0, which makes Ranking, the fourth entry, number 3.
  int chosen = -1;
  menu.menu->onSelect.connect(root, [&chosen](int i) { chosen = i; });
  const engine::Rect r = canvasRectOf(*menu.root);
  EXPECT_FLOAT_EQ(r.height, 128);
  EXPECT_FLOAT_EQ(r.y, -640);
  // Looks the label up afresh on each call, so the same helper gives the colours before and after
  // the tap.
  auto colourOf = [&](const char* entry) {
    return at(std::string("menu/") + entry + "/label")->getComponent<engine::Text>()->color;
  };
  // The first entry is selected as built, before any tap; the tap must later give its colour back
  // to the unselected one as well as colour the new entry.
  EXPECT_EQ(colourOf("Home"), ui::colour::kGuessAccent);
  EXPECT_EQ(colourOf("Ranking"), ui::colour::kSecondaryText);
  h.frames(1);
  ASSERT_TRUE(h.tap("pantalla/menu/Ranking"));
  EXPECT_EQ(chosen, 3);
  EXPECT_EQ(menu.menu->selectedIndex(), 3);
  EXPECT_EQ(colourOf("Ranking"), ui::colour::kGuessAccent);
  EXPECT_EQ(at("menu/Ranking/icon")->getComponent<engine::Image>()->color, ui::colour::kGuessAccent);
  EXPECT_EQ(colourOf("Home"), ui::colour::kSecondaryText);
  EXPECT_GT(at("menu/Ranking/icon")->transform().localPosition.y,
            at("menu/Ranking/label")->transform().localPosition.y);
}

TEST_F(KitParts, ACarouselHasNumberedPagesIconsAndControls) {
  ui::CarouselView c = ui::carousel(root, ui::centred("Cartas", {0, 200}, {720, 400}));
  for (int i = 0; i < 3; ++i) ui::addPage(c);
  ui::pageIcons(root, ui::centred("Puntos", {0, -20}, {360, 30}), c, 3);
  ui::ButtonView prev = ui::iconButton(root, ui::centred("Anterior", {-200, -200}, {96, 96}), "back");
  ui::ButtonView next = ui::iconButton(root, ui::centred("Siguiente", {200, -200}, {96, 96}), "next");
  auto& number = ui::label(root, ui::centred("Numero", {0, -200}, {70, 50}), "", ui::text::kTitle);
  auto& total = ui::label(root, ui::centred("Total", {60, -200}, {70, 50}), "", ui::text::kTitle);
  // Both labels are built empty, so the "/3" and "2" checked below can only come from the
  // controls. The count passed here matches the three pages added above.
  ui::pageControls(c, *prev.root, *next.root, number, total, 3);
  h.frames(1);
  // Object names and the number on screen count from 1, while currentPage() counts from 0: after
  // one tap on next the page is 1 and the label reads "2".
  EXPECT_NE(at("Cartas/Paginas/Pagina3"), nullptr);
  EXPECT_NE(at("Puntos/Punto3"), nullptr);
  EXPECT_EQ(c.snap->pageCount(), 3);
  EXPECT_TRUE(c.snap->showsPageSelection());
  EXPECT_EQ(total.text, "/3");
  ASSERT_TRUE(h.tap("pantalla/Siguiente"));
  // The page is read only after a second, which leaves time for the slide started by the tap to
  // settle.
  h.wait(1.0);
  EXPECT_EQ(c.snap->currentPage(), 1);
  EXPECT_EQ(number.text, "2");
}

TEST_F(KitParts, ACardSlotHoldsItsShadowThenTheCard) {
  // The prefab lives under an inactive parent, so it is not active in the hierarchy itself. The
  // copy placed in the slot must be, which is checked after filling.
  GameObject& templates = root.addChild("Plantillas");
  templates.setActive(false);
  GameObject& prefab = ui::node(templates, ui::centred("CartaMini", {}, ui::metric::kMiniCard));
  ui::CardSlotView slot = ui::cardSlot(root, ui::centred("Celda1", {}, ui::metric::kMiniCard));
  EXPECT_FALSE(slot.shadow->activeSelf()) << "an empty slot casts no shadow";
  GameObject& card = ui::fillSlot(h.world(), slot, prefab);
  EXPECT_TRUE(slot.shadow->activeSelf());
  // The card has to be the slot's last child: later children are drawn over earlier ones, so the
  // shadow stays beneath it.
  EXPECT_EQ(&slot.root->child(slot.root->childCount() - 1), &card);
  EXPECT_EQ(at("Celda1/CartaMini"), &card);
  EXPECT_TRUE(card.activeInHierarchy());
  // The lookup comes a frame later, so the card need not be gone within the call itself. The card
  // reference is not read again from here on.
  ui::emptySlot(slot);
  h.frames(1);
  EXPECT_EQ(at("Celda1")->find("CartaMini"), nullptr);
  EXPECT_FALSE(slot.shadow->activeSelf());
}

TEST_F(KitParts, AProgressBarFillsByItsProgressClamped) {
  ui::ProgressBarView bar =
      ui::progressBar(root, ui::centred("barra", {}, {440, 14}), ui::colour::kGuessAccent, 0.25f);
  EXPECT_EQ(at("barra/fill")->getComponent<engine::Image>()->fillMethod, engine::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(ui::progressOf(bar), 0.25f);
  // The values are applied one after another to the same bar, so each call must set the progress
  // rather than add to it: -1 shows as 0 and 3 as 1.
  for (auto [given, shown] : {std::pair{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {1.0f, 1.0f}}) {
    ui::setProgress(bar, given);
    EXPECT_FLOAT_EQ(ui::progressOf(bar), shown) << given;
  }
}

TEST_F(KitParts, CoinsReadWithThousandsSeparators) {
  // 999 and 1000 sit on either side of the first separator, and the minus sign must not count as a
  // digit. INT64_MIN has a magnitude one above the largest int64_t, so a formatter that simply
  // negated the amount would overflow.
  const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                        {999, "999"},
                                                        {1000, "1,000"},
                                                        {1250, "1,250"},
                                                        {1234567, "1,234,567"},
                                                        {-40, "-40"},
                                                        {-1000, "-1,000"},
                                                        {INT64_MIN, "-9,223,372,036,854,775,808"}};
  for (auto [amount, text] : cases) EXPECT_EQ(ui::formatCoins(amount), text) << amount;
}

TEST_F(KitParts, TheCoinCounterCountsToTheNewAmountExactly) {
  ui::CoinCounterView coins = ui::coinCounter(root, ui::centred("monedas", {}, {200, 60}), 100);
  h.frames(1);
  coins.counter->countTo(1337, 0.5f);
  // Half of the 0.5 second count: the shown amount must lie strictly between 100 and 1337. The
  // second wait brings the total to 0.75 seconds, past the end, where the text must be exact with
  // no rounding left over.
  h.wait(0.25);
  const std::int64_t midway = coins.counter->shownAmount();
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 1337);
  h.wait(0.5);
  EXPECT_EQ(coins.amount->text, "1,337");
  EXPECT_EQ(coins.counter->amount(), 1337);
}

TEST_F(KitParts, ATextFieldTakesFocusAndTypingAndShowsItsPlaceholderWhileEmpty) {
  ui::TextFieldView field = ui::textField(root, ui::centred("respuesta", {0, 0}, {440, 60}), "Your answer…", 5);
  h.frames(1);
  EXPECT_EQ(field.placeholder->text, "Your answer…");
  EXPECT_EQ(field.placeholder->color, ui::colour::kPlaceholder);
  // The tap gives the field its focus, which the typing that follows depends on, so the test stops
  // here if the tap does not land.
  ASSERT_TRUE(h.tap("pantalla/respuesta"));
  EXPECT_TRUE(field.input->isFocused());
  // Seven characters against a limit of 5: "Lucas" fills the field and the space and "M" are
  // dropped.
  h.type("Lucas M");
  h.frames(1);
  EXPECT_EQ(field.input->text(), "Lucas") << "held to its character limit";
  EXPECT_EQ(at("respuesta/text")->getComponent<engine::Text>()->text, "Lucas");
}

TEST_F(KitParts, ACardGridLaysItsSlotsOutInRowsCentredAcross) {
  GameObject& grid =
      ui::cardGrid(root, ui::centred("rejilla", {0, 0}, {720, 400}), 5, ui::metric::kMiniCard, {12, 20});
  // Seven slots in five columns make a full row and a row of two, so Celda6 is the first of the
  // second row.
  for (int i = 0; i < 7; ++i)
    ui::cardSlot(grid, ui::centred("Celda" + std::to_string(i + 1), {}, ui::metric::kMiniCard));
  h.frames(1);
  const engine::Rect first = canvasRectOf(*at("rejilla/Celda1"));
  const engine::Rect fifth = canvasRectOf(*at("rejilla/Celda5"));
  const engine::Rect sixth = canvasRectOf(*at("rejilla/Celda6"));
  // The left edge of the first slot and the right edge of the fifth are equal and opposite when
  // the row is centred on x = 0, so their sum is 0.
  EXPECT_NEAR(first.x + (fifth.x + fifth.width), 0, 0.01) << "centred across";
  // The short second row starts under the first column; it is not centred on its own.
  EXPECT_FLOAT_EQ(sixth.x, first.x);
  // A rectangle's y is its bottom, so this is the first row's bottom less the second row's top:
  // the vertical spacing of 20 given to the grid.
  EXPECT_FLOAT_EQ(first.y - (sixth.y + sixth.height), 20);
}

TEST_F(KitParts, PanelsSlideInAndOutLandingExactly) {
  GameObject& p = *ui::panel(root, ui::centred("panel", {0, 100}, {600, 300})).root;
  ui::slideIn(p, {0, -1280});
  // Checked without running a frame: slideIn must move the panel to its start at once, or it would
  // flash at its resting place. The offset is relative to that place, 100 - 1280 = -1180.
  EXPECT_FLOAT_EQ(p.transform().localPosition.y, 100 - 1280);
  h.wait(0.5);
  // An exact comparison on purpose: the slide has to end on the target itself, with no easing
  // remainder.
  EXPECT_EQ(p.transform().localPosition.y, 100);
  // slideTo takes a position, not an offset. At x = 800 the 600-wide panel's left edge is at 500,
  // beyond the canvas edge at 360.
  ui::slideTo(p, {800, 100});
  h.wait(0.5);
  EXPECT_EQ(p.transform().localPosition.x, 800);
}

}  // namespace

namespace {

class TextScaleBoxes : public pqtest::KitTest {
 protected:
  // Hides the fixture's at(path) in these tests. The scale it sets stays set for the whole world
  // until the next call, and no frame runs before measuring, so the geometry must follow the new
  // scale immediately. The rectangle is returned by value, so earlier measurements survive later
  // scale changes.
  engine::Rect at(const GameObject& o, float scale) {
    h.world().appearance().textScale = scale;
    return canvasRectOf(o);
  }
};

TEST_F(TextScaleBoxes, OneLineLabelsGetTheHeightTheirLineNeedsWithinTheirRoom) {
  // The row is 32 high, and a label inside may not outgrow it: the 28-point text below would want
  // 28 * 1.5 * 1.2 = 50.4 at 150 % but is held to 32.
  GameObject& row = ui::node(root, ui::centred("fila", {0, -300}, {400, 32}));
  struct Case {
    const char* what;
    const GameObject& label;
    float tallestAt150;  // at most (0: no limit)
    float leastAt150;
  };
  // Only the first label is free to grow: 22 * 1.5 * 1.2 needs 39.6, more than its 28. The 80-high
  // box already holds the 50.4 its line needs, and the wrapping label and the display figure keep
  // their built heights, so their two limits are equal.
  const Case cases[] = {
      {"small print in a tight box",
       ui::label(root, ui::centred("letra", {0, 100}, {300, 28}), "Call the next card", ui::text::kSmallBody)
           .gameObject(),
       0, 22 * 1.5f * 1.2f},
      {"a box already tall enough",
       ui::label(root, ui::centred("alta", {0, 0}, {300, 80}), "TOP 25", ui::text::kBody).gameObject(), 80, 80},
      {"a wrapping label",
       ui::label(root, ui::centred("parrafo", {0, 200}, {300, 90}), "One two three four",
                 ui::text::kBody.wrapping())
           .gameObject(),
       90, 90},
      {"a display figure",
       ui::label(root, ui::centred("cifra", {0, 400}, {300, 130}), "20", ui::text::kTitle.sized(120)).gameObject(),
       130, 130},
      {"a label in a row of fixed height",
       ui::label(row, ui::centred("valor", {}, {160, 28}), "43.2%", ui::text::kBody).gameObject(), 32, 32},
  };
  for (const Case& c : cases) {
    const engine::Rect built = at(c.label, 1);
    const engine::Rect larger = at(c.label, 1.5f);
    // Measured after 150 %, so this also shows that a box shrinks back when the scale goes down.
    const engine::Rect between = at(c.label, 1.25f);
    EXPECT_GE(larger.height, c.leastAt150) << c.what;
    if (c.tallestAt150 > 0) {
      EXPECT_LE(larger.height, c.tallestAt150 + 1e-3f) << c.what;
    }
    EXPECT_LE(between.height, larger.height) << c.what;
    EXPECT_GE(between.height, built.height) << c.what;
    EXPECT_FLOAT_EQ(larger.width, built.width) << c.what;
    EXPECT_NEAR(larger.center().y, built.center().y, 1e-3) << c.what << ": grows about its centre";
  }
}

TEST_F(TextScaleBoxes, BoxesMoveAndGrowAsTheirLayoutSaysAndAtOnce) {
  // The growth and the move are amounts per whole unit of scale above 1. At 1.5 the box is 40 + 20
  // * 0.5 = 50 high and its centre has moved by -30 * 0.5 = -15.
  const ui::Box first =
      ui::centred("linea", {0, 100}, {300, 40}).growingWithText({0, 20}).movingWithText({-30, 0});
  GameObject& a = ui::node(root, ui::listed(first, "a", 0, 1, {0, 50}));
  GameObject& b = ui::node(root, ui::listed(first, "b", 1, 1, {0, 50}));
  // At 100 % the centres are 50 apart and the boxes 40 high, which leaves 10. For that gap to hold
  // at 1.5, where both are 50 high, the distance between centres has to grow to 60.
  const float gap = at(a, 1).y - (at(b, 1).y + at(b, 1).height);
  for (float scale : {1.0f, 1.25f, 1.5f}) {
    const engine::Rect ra = at(a, scale), rb = at(b, scale);
    EXPECT_FLOAT_EQ(ra.height, 40 + 20 * (scale - 1)) << scale;
    EXPECT_FLOAT_EQ(ra.center().x, -30 * (scale - 1)) << scale;
    EXPECT_NEAR(ra.y - (rb.y + rb.height), gap, 1e-3) << scale << ": the rows keep apart";
  }
  // Back at 100 % everything is where it was built.
  EXPECT_FLOAT_EQ(at(a, 1).height, 40);
  // The second box is one step of 50 below the first, which is centred at 100.
  EXPECT_FLOAT_EQ(at(b, 1).center().y, 50);
}

// A list's rows grow with the text and the list with them: built by the kit's
// scrolling list, or as centred boxes in a content hanging from its top. Either
// way the first row keeps to the content's top, the rows keep their gap and the
// content ends a gap under the last.
TEST_F(TextScaleBoxes, ListRowsGrowWithTheTextAndTheContentHoldsThemAll) {
  constexpr int kRows = 4;
  // Each step of 64 is a row of 58 and a gap of 6. Four of them make the content 256 high at 100
  // %.
  constexpr float kStep = 64, kGap = 6, kGrowth = ui::rowTextGrowth(kStep);
  ui::ScrollListView list = ui::scrollList(root, ui::centred("lista", {-200, 0}, {300, 200}), kStep, kGap);
  std::vector<const GameObject*> kitRows, boxRows;
  for (int i = 0; i < kRows; ++i) kitRows.push_back(&ui::addRow(list, "fila" + std::to_string(i)));
  GameObject& frame = ui::node(root, ui::centred("marco", {200, 0}, {300, 200}));
  GameObject& content =
      ui::node(frame, ui::contentOfGrowingRows({"filas", ui::Anchor::StretchTop, {}, {0, kRows * kStep}}, kRows,
                                               kGrowth));
  // The first row's centre is 256 / 2 - 64 / 2 = 96 above the content's centre. Its top is then at
  // 96 + 29 = 125, 3 below the content's top at 128, and the last row ends 3 above the foot.
  const ui::Box first =
      ui::firstOfGrowingRows(ui::centred("", {0, kRows * kStep / 2 - kStep / 2}, {280, kStep - kGap}), kRows,
                             kGrowth);
  for (int i = 0; i < kRows; ++i)
    boxRows.push_back(&ui::node(content, ui::listed(first, "fila" + std::to_string(i), i, 1, {0, kStep})));
  struct Case {
    const char* what;
    const GameObject& content;
    const std::vector<const GameObject*>& rows;
    float above;  // of the gap, over each row (the rest is under it)
  };
  // The two builds share out the gap differently: the kit's list puts all 6 under each row, the
  // listed boxes 3 above and 3 below. The above value lets one walk check both.
  const Case cases[] = {{"the kit's list", list.content->gameObject(), kitRows, 0},
                        {"listed boxes", content, boxRows, kGap / 2}};
  for (const Case& c : cases) {
    for (float scale : {1.0f, 1.25f, 1.5f}) {
      const engine::Rect whole = at(c.content, scale);
      const float height = kStep - kGap + kGrowth * (scale - 1);
      EXPECT_FLOAT_EQ(whole.height, kRows * (height + kGap)) << c.what << " at " << scale;
      // Walks down from the content's top, holding the top each row is expected to have.
      float top = whole.y + whole.height - c.above;
      for (const GameObject* row : c.rows) {
        const engine::Rect r = at(*row, scale);
        EXPECT_NEAR(r.height, height, 1e-3) << c.what << " at " << scale;
        EXPECT_NEAR(r.y + r.height, top, 1e-3) << c.what << " at " << scale << ": " << row->name();
        // Continues from the measured bottom, not the expected one, so a misplaced row is reported
        // where the spacing breaks.
        top = r.y - kGap;
      }
      // After the last row, top is a full gap below it; adding back the share that lies above a
      // row must land on the content's bottom edge.
      EXPECT_NEAR(top + c.above, whole.y, 1e-3) << c.what << " at " << scale << ": the foot";
    }
  }
}

}  // namespace
