// The keyboard on a small screen of game buttons: Tab order over the buttons a
// tap could reach (rows top to bottom, left to right; disabled, hidden, scaled
// to nothing and covered ones left out), Enter and Space pressing through the
// tap's path (press look, its sound, one click), Escape as back, the ring
// hiding on pointer input, and keys for screens while no field has the focus.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Audio.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/Button.h"
#include "game/ui/Modal.h"
#include "game/ui/Style.h"
#include "tests/harness/Harness.h"

namespace {

using engine::GameObject;
using engine::Key;
namespace ui = game::ui;

// Five named buttons stand in rows on one screen, and each click adds the button's name to clicks.
// Tests feed keys or pointer input to the event system, run a frame, then compare the ring, the
// clicks, the sounds or the keys passed on to the screen. order() asks the engine for the Tab
// order directly, while tabRound() finds it by pressing Tab, so the two can be checked against
// each other.
class Keyboard : public ::testing::Test {
 public:
  void SetUp() override {
    root = &h.world().createObject("pantalla");
    root->addComponent<engine::RectTransform>().setStretch();
    // Two rows of two, built out of order; a lone button lower down.
    add("abajo", {0, -400});
    // The names tell the expected place, and the order of creation differs from it, so a walk in
    // creation order would fail the tests.
    add("arribaDer", {180, 300});
    add("medioIzq", {-180, 0});
    add("arribaIzq", {-180, 300});
    add("medioDer", {180, 10});  // a little higher than its neighbour: still the same row
    h.frames(1);
  }

  // Without a parent the button goes on the screen itself. Adding to views may move its elements,
  // so a reference from view() must not be kept across a call.
  ui::ButtonView add(std::string_view name, engine::Vec2 at, GameObject* parent = nullptr) {
    ui::ButtonView v = ui::pillButton(parent ? *parent : *root, ui::centred(name, at, {300, 96}),
                                      std::string(name), ui::colour::kRightButton);
    // The handler owns a copy of the name, since the string_view may not outlive this call.
    v.button->onClick.connect([this, n = std::string(name)] { clicks.push_back(n); });
    views.push_back(v);
    return v;
  }

  std::vector<std::string> order() {
    std::vector<std::string> names;
    for (GameObject* o : engine::keyboardFocusOrder(h.world())) names.push_back(o->name());
    return names;
  }

  // Tabs round once from no ring, naming each button the ring lands on.
  std::vector<std::string> tabRound(int count, bool backwards = false) {
    // A frame runs after each press, so every stop is seen, and "-" stands for no ring. The walk
    // goes on from any ring already there.
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      events().pressKey(Key::Tab, backwards);
      h.frames(1);
      GameObject* f = events().keyFocus();
      names.push_back(f ? f->name() : "-");
    }
    return names;
  }

  engine::EventSystem& events() { return h.world().events(); }
  // Throws on an unknown name, so a misspelt one fails the test at once instead of yielding a null
  // button.
  ui::ButtonView& view(std::string_view name) {
    for (auto& v : views) {
      if (v.root->name() == name) return v;
    }
    throw std::runtime_error("no button " + std::string(name));
  }
  // The ASSERT leaves only this helper when it fails; the calling test carries on with the failure
  // recorded.
  void ringOn(std::string_view name) {
    events().setKeyFocus(view(name).root.get());
    ASSERT_EQ(events().keyFocus(), view(name).root.get());
  }

  pqtest::Harness h;
  GameObject* root = nullptr;
  std::vector<ui::ButtonView> views;
  std::vector<std::string> clicks;
};

TEST_F(Keyboard, TabWalksRowsTopToBottomLeftToRightAndWraps) {
  const std::vector<std::string> rows{"arribaIzq", "arribaDer", "medioIzq", "medioDer", "abajo"};
  EXPECT_EQ(order(), rows);
  // Ten presses over five buttons: the sixth must land on arribaIzq again.
  std::vector<std::string> twice = rows;
  twice.insert(twice.end(), rows.begin(), rows.end());
  EXPECT_EQ(tabRound(10), twice);
}

TEST_F(Keyboard, ShiftTabWalksBackFromTheLast) {
  EXPECT_EQ(tabRound(3, true), (std::vector<std::string>{"abajo", "medioDer", "medioIzq"}));
}

TEST_F(Keyboard, LeavesOutButtonsATapCouldNotPress) {
  // At 340 by 140 it overlaps the 300 by 96 button on every side, and its right edge at x -10
  // stays clear of medioDer, which begins at 30.
  GameObject& cover = root->addChild("tapa");  // a panel that takes taps, drawn over medioIzq
  cover.addComponent<engine::RectTransform>().setCentered({340, 140}, {-180, 0});
  cover.addComponent<engine::Image>();
  cover.setActive(false);
  struct Case {
    const char* what;
    // The fixture's members are public so that these functions can reach them through a plain
    // Keyboard reference.
    std::function<void(Keyboard&, bool)> set;  // true: make it unreachable; false: undo
  };
  const std::vector<Case> cases{
      {"disabled", [](Keyboard& t, bool on) { ui::setEnabled(t.view("medioIzq"), !on); }},
      {"hidden", [](Keyboard& t, bool on) { t.view("medioIzq").root->setActive(!on); }},
      {"scaled to nothing",
       [](Keyboard& t, bool on) {
         t.view("medioIzq").root->transform().localScale = on ? engine::Vec3{0, 0, 1} : engine::Vec3{1, 1, 1};
       }},
      {"covered", [&cover](Keyboard&, bool on) { cover.setActive(on); }},
      {"parked beside the canvas",
       [](Keyboard& t, bool on) {
         t.view("medioIzq").root->transform().localPosition.x = on ? -900.0f : -180.0f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(*this, true);
    h.frames(1);
    EXPECT_EQ(order(), (std::vector<std::string>{"arribaIzq", "arribaDer", "medioDer", "abajo"}));
    EXPECT_EQ(tabRound(4), (std::vector<std::string>{"arribaIzq", "arribaDer", "medioDer", "abajo"}));
    // The four Tabs left the ring on abajo; clearing it lets the next case start without one.
    events().setKeyFocus(nullptr);
    c.set(*this, false);
    // The undo needs a frame too, and the count of five shows that no case leaks into the next.
    h.frames(1);
    EXPECT_EQ(order().size(), 5u);
  }
}

TEST_F(Keyboard, AnOpenModalKeepsTheRingOnItsOwnButtons) {
  // The two buttons are children of the modal's panel, so their positions are relative to it and
  // they come and go with the modal.
  ui::ModalView m = ui::modal(*root, "Confirmar", ui::centred("Panel", {0, 0}, {600, 400}), "SURE?");
  add("si", {-140, -100}, m.panel.root.get());
  add("no", {140, -100}, m.panel.root.get());
  m.modal->OpenNow();
  h.frames(1);
  events().setKeyFocus(view("arribaIzq").root.get());  // put there before the modal covered it
  EXPECT_EQ(events().keyFocus(), nullptr) << "a covered button wears no ring";
  // The third Tab wraps from no to si and never reaches the five buttons beneath.
  EXPECT_EQ(tabRound(3), (std::vector<std::string>{"si", "no", "si"}));
  m.modal->CloseNow();
  h.frames(1);
  EXPECT_EQ(order().size(), 5u);
}

TEST_F(Keyboard, EnterAndSpacePressLikeATap) {
  for (Key key : {Key::Enter, Key::Space}) {
    SCOPED_TRACE(key == Key::Enter ? "Enter" : "Space");
    clicks.clear();
    ringOn("medioDer");
    ui::ButtonView& b = view("medioDer");
    // Empties the sounds gathered so far, so the single one found below belongs to this key press.
    h.world().audio().take();
    events().keyDown(key);
    h.frames(1);
    EXPECT_TRUE(b.press->isPressed()) << "the press look holds while the key is down";
    EXPECT_TRUE(clicks.empty()) << "the click comes on the release, as with a tap";
    const auto sounds = h.world().audio().take();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].clip, "click");
    // The shrinking is animated, so some time must pass before the scale can be seen below 1.
    h.wait(0.05);
    EXPECT_LT(b.root->transform().localScale.x, 1.0f) << "shrunk";
    events().keyUp(key);
    h.frames(1);
    EXPECT_FALSE(b.press->isPressed());
    EXPECT_EQ(clicks, (std::vector<std::string>{"medioDer"}));
    // A full second lets the button grow back and would also bring out a late second click.
    h.wait(1);
    EXPECT_FLOAT_EQ(b.root->transform().localScale.x, 1.0f) << "back to rest";
    EXPECT_EQ(clicks.size(), 1u);
  }
}

TEST_F(Keyboard, AKeyTapAndAPointerTapClickOnceEach) {
  // pressKey is a whole tap, down and up, so one frame is enough for the click.
  ringOn("abajo");
  events().pressKey(Key::Enter);
  h.frames(1);
  ASSERT_TRUE(h.tap("pantalla/abajo"));
  h.frames(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"abajo", "abajo"}));
}

TEST_F(Keyboard, ADisabledButtonIgnoresTheKeyAndTheKeyGoesToTheScreen) {
  std::vector<Key> screenKeys;
  events().keyPressed.connect([&](Key k) { screenKeys.push_back(k); });
  ringOn("medioIzq");
  // The button is disabled after the ring has landed on it, so the key finds a ring whose button
  // can no longer be pressed. The ring goes, and Enter reaches the screen once.
  ui::setEnabled(view("medioIzq"), false);  // e.g. answered meanwhile
  h.world().audio().take();
  events().pressKey(Key::Enter);
  h.frames(2);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(view("medioIzq").press->isPressed());
  EXPECT_TRUE(h.world().audio().take().empty()) << "no click sound";
  EXPECT_EQ(events().keyFocus(), nullptr);
  EXPECT_EQ(screenKeys, (std::vector<Key>{Key::Enter}));
}

TEST_F(Keyboard, DisabledWhileHeldReleasesWithoutAClick) {
  ringOn("medioIzq");
  events().keyDown(Key::Space);
  h.frames(1);
  // Here the press has already begun. The release must still end the press look, or the button
  // would stay shrunk, but it gives no click.
  ui::setEnabled(view("medioIzq"), false);
  events().keyUp(Key::Space);
  h.frames(1);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(view("medioIzq").press->isPressed());
}

TEST_F(Keyboard, PointerInputHidesTheRingAndTabBringsItBack) {
  tabRound(2);
  ASSERT_EQ(events().keyFocus(), view("arribaDer").root.get());
  events().pointerMove({0, 0});
  h.frames(1);
  EXPECT_EQ(events().keyFocus(), nullptr);
  // The pointer hides the ring without losing its place: the first Tab shows it on arribaDer
  // again, and only the second moves on to medioIzq.
  EXPECT_EQ(tabRound(2), (std::vector<std::string>{"arribaDer", "medioIzq"}));
  std::vector<Key> screenKeys;
  events().keyPressed.connect([&](Key k) { screenKeys.push_back(k); });
  // A pointer press well below the lowest button hides the ring again without clicking anything.
  events().pointerDown({0, -1000});
  events().pointerUp({0, -1000});
  events().pressKey(Key::Enter);
  h.frames(1);
  EXPECT_TRUE(clicks.empty()) << "without a ring Enter is the screen's";
  EXPECT_EQ(screenKeys, (std::vector<Key>{Key::Enter}));
}

TEST_F(Keyboard, EscapeIsBack) {
  std::vector<Key> screenKeys;
  events().keyPressed.connect([&](Key k) { screenKeys.push_back(k); });
  events().keyDown(Key::Escape);
  h.frames(1);
  EXPECT_TRUE(events().backPressed());
  EXPECT_TRUE(screenKeys.empty());
  // The back flag lasts one frame: it clears on the next although Escape was never released.
  h.frames(1);
  EXPECT_FALSE(events().backPressed());
}

TEST_F(Keyboard, ScreensGetTheirKeysOnlyWhileNoFieldHasTheFocus) {
  GameObject& fieldObject = root->addChild("campo");
  fieldObject.addComponent<engine::RectTransform>().setCentered({400, 80}, {0, 500});
  fieldObject.addComponent<engine::Image>();
  GameObject& label = fieldObject.addChild("texto");
  label.addComponent<engine::RectTransform>().setStretch();
  auto& field = fieldObject.addComponent<engine::InputField>();
  field.textComponent = &label.addComponent<engine::Text>();
  field.setText("ab");
  h.frames(1);

  std::vector<Key> screenKeys;
  int erased = 0;
  events().keyPressed.connect([&](Key k) { screenKeys.push_back(k); });
  // Without a focused field, Backspace is reported twice over, as a key and through this signal.
  events().unfocusedBackspace.connect([&] { ++erased; });
  const std::vector<Key> keys{Key::Digit1, Key::Digit4, Key::H,     Key::L,
                              Key::Up,     Key::Down,   Key::Enter, Key::Space};
  for (Key k : keys) events().pressKey(k);
  events().pressKey(Key::Backspace);
  h.frames(1);
  std::vector<Key> expected = keys;
  expected.push_back(Key::Backspace);
  EXPECT_EQ(screenKeys, expected);
  EXPECT_EQ(erased, 1);

  screenKeys.clear();
  events().setFocus(&field);
  // The same keys now go nowhere: not to the screen, and not into the field as characters, since
  // text comes separately through typeText. So "ab" loses only its b to the Backspace.
  for (Key k : keys) events().pressKey(k);
  events().pressKey(Key::Tab);
  events().pressKey(Key::Backspace);
  h.frames(1);
  EXPECT_TRUE(screenKeys.empty());
  EXPECT_EQ(field.text(), "a") << "Backspace erased in the field";
  EXPECT_EQ(events().keyFocus(), nullptr) << "Tab does not leave a field";
}

// Only the one space that belongs to the pressing key is swallowed. The later one, typed with no
// Space key down before it, comes through after the a.
TEST_F(Keyboard, TheSpaceThatPressedAButtonIsNotTyped) {
  std::vector<std::string> typed;
  events().unfocusedText.connect([&](const std::string& t) { typed.push_back(t); });
  ringOn("abajo");
  events().keyDown(Key::Space);
  events().typeText(" ");  // what the platform sends after the key
  events().keyUp(Key::Space);
  events().typeText("a");
  events().typeText(" ");
  h.frames(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"abajo"}));
  EXPECT_EQ(typed, (std::vector<std::string>{"a", " "}));
}

// The key is written to the second argument and the result tells whether the character was a
// letter with a key, so a digit gives false.
TEST(Keys, LettersMapBothCases) {
  Key k{};
  ASSERT_TRUE(engine::letterKey('h', k));
  EXPECT_EQ(k, Key::H);
  ASSERT_TRUE(engine::letterKey('L', k));
  EXPECT_EQ(k, Key::L);
  EXPECT_FALSE(engine::letterKey('1', k));
}

}  // namespace
