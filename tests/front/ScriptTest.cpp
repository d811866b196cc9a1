// Scripts: reading them, running them against a small scene, and the failures
// that must stop a run with a message naming the line.
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"

#include <string>
#include <vector>

#include "engine/ui/BackKey.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "front/sdl/script/Script.h"
#include "front/sdl/script/ScriptRunner.h"
#include "tests/harness/Harness.h"

namespace {

using engine::GameObject;

// A screen with a button that renames a label, hides a panel and grows itself,
// and a text field.
class ScriptFixture : public ::testing::Test {
 protected:
  // The scene is built inside a registered callback, so the objects exist only once loadScene(0)
  // has run the builder. Heights are kept apart on purpose: the title spans 370 to 430, the panel
  // -150 to 150, the field -240 to -160 and the button -450 to -350, so a touch at the centre of
  // one never falls on another. Move or enlarge one and the tap tests may hit the wrong object.
  void SetUp() override {
    h.world().scenes().registerScene(0, [](engine::World& w) {
      GameObject& screen = w.createObject("screen");
      screen.addComponent<engine::RectTransform>().setStretch();
      GameObject& title = screen.addChild("title");
      title.addComponent<engine::RectTransform>().setCentered({400, 60}, {0, 400});
      title.addComponent<engine::Text>().text = "Ready";
      GameObject& panel = screen.addChild("panel");
      panel.addComponent<engine::RectTransform>().setCentered({300, 300}, {0, 0});
      // The panel is there to be hidden and checked, not touched, so its image is kept out of the
      // touch search.
      panel.addComponent<engine::Image>().raycastTarget = false;
      GameObject& button = screen.addChild("go button");
      button.addComponent<engine::RectTransform>().setCentered({200, 100}, {0, -400});
      button.addComponent<engine::Image>();
      // The click handler outlives this builder, so it captures pointers by value. Capturing the
      // local references by reference would tie the handler to variables of a function that has
      // already returned.
      GameObject* titlePtr = &title;
      GameObject* panelPtr = &panel;
      GameObject* buttonPtr = &button;
      // One click leaves three separate traces, a new text, an inactive panel and a scale of 1.5,
      // so each form of expect has something to see change. The text alone is enough for other
      // tests to tell whether the button was reached.
      button.addComponent<engine::Button>().onClick.connect([titlePtr, panelPtr, buttonPtr] {
        titlePtr->getComponent<engine::Text>()->text = "Go!";
        panelPtr->setActive(false);
        buttonPtr->transform().localScale = {1.5f, 1.5f, 1};
      });
      GameObject& field = screen.addChild("field");
      field.addComponent<engine::RectTransform>().setCentered({400, 80}, {0, -200});
      field.addComponent<engine::Image>();
      GameObject& typed = field.addChild("text");
      auto& label = typed.addComponent<engine::Text>();
      // The input field draws what is typed through a Text on its child, which is why scripts read
      // typed text at screen/field/text and not at screen/field.
      field.addComponent<engine::InputField>().textComponent = &label;
    });
    h.loadScene(0);
  }

  // Parses and runs a script against the loaded scene under the name test.txt, which is the prefix
  // of every message expected below. A script that does not parse marks the test as failed and
  // returns exit code 2, so it can't be mistaken for a command that failed while running, which
  // gives 1. Each call makes a new runner, but the scene keeps whatever earlier calls did to it.
  front::ScriptResult run(const std::string& source, std::vector<std::string>* shots = nullptr) {
    front::Script script;
    std::string error;
    if (!front::parseScript(source, "test.txt", script, error)) {
      ADD_FAILURE() << error;
      return {2, error};
    }
    int frames = 0;
    // Both callbacks return true, so neither frames nor shots are ever the reason a run stops. The
    // first only counts frames, the second only notes the file name and writes no picture. No hook
    // for shortcut keys is passed here; the test that needs one builds its own runner.
    front::ScriptRunner runner(
        h.driver(),
        [&] {
          ++frames;
          return true;
        },
        [&](const std::string& file, std::string*) {
          if (shots) shots->push_back(file);
          return true;
        });
    auto result = runner.run(script);
    // Copied out after the run, so framesRun holds the count of the latest script alone and not a
    // total over several calls.
    framesRun = frames;
    return result;
  }

  pqtest::Harness h;
  int framesRun = 0;
};

TEST_F(ScriptFixture, APassingScriptDrivesTheSceneAndChecksWhatItShows) {
  std::vector<std::string> shots;
  // The checks before the tap prove that the ones after it see a change. The escaped quotes inside
  // the typed text go through the parser twice, once for type and once for expect, so a slip in
  // unescaping only one of them shows up as a mismatch.
  const auto result = run("# a tap, then its effects\n"
                          "expect screen/title text \"Ready\"\n"
                          "expect screen/panel active\n"
                          "tap \"screen/go button\"\n"
                          "expect screen/title text \"Go!\"\n"
                          "expect screen/panel inactive\n"
                          "expect \"screen/go button\" scale 1.5 1.5\n"
                          "tap screen/field\n"
                          "type \"Luca \\\"the boot\\\"\"\n"
                          "expect screen/field/text text \"Luca \\\"the boot\\\"\"\n"
                          "wait 0.5\n"
                          "frames 3\n"
                          "shot out/frame.png\n",
                          &shots);
  EXPECT_EQ(result.exitCode, 0) << result.message;
  EXPECT_EQ(shots, std::vector<std::string>{"out/frame.png"});
  // Adds up to 38: two taps at 2 frames each, 1 for type, 30 for the half second at 60 frames a
  // second, and 3 for frames 3. The expect lines and the shot must add none, or the sum breaks.
  EXPECT_EQ(framesRun, 2 + 2 + 1 + 30 + 3) << "taps take two frames, typing one, waits whole frames";
}

// Tab puts the ring on the button and enter presses it, which the title's new text proves. Both
// keys are used up on the way: the screen's own signal hears H and Digit3 only, in the order they
// were sent.
TEST_F(ScriptFixture, KeysReachTheRingedButtonAndTheScreen) {
  std::vector<engine::Key> screenKeys;
  h.world().events().keyPressed.connect([&](engine::Key k) { screenKeys.push_back(k); });
  const auto result = run("key h\n"
                          "key 3\n"
                          "key tab\n"
                          "key enter\n"
                          "expect screen/title text \"Go!\"\n");
  EXPECT_EQ(result.exitCode, 0) << result.message;
  EXPECT_EQ(screenKeys, (std::vector<engine::Key>{engine::Key::H, engine::Key::Digit3}));
}

TEST_F(ScriptFixture, EscapeIsBackAndTheFrontEndsKeysGoToItsHook) {
  front::Script script;
  std::string error;
  ASSERT_TRUE(front::parseScript("key escape\nkey F11\nkey ctrl+m\nback\n", "keys.txt", script, error)) << error;
  // Asserted, not expected, because the next lines index the commands and would read past the end
  // of a shorter list.
  ASSERT_EQ(script.commands.size(), 4u);
  // Escape is turned into Back while parsing, so "key escape" and "back" give the same kind of
  // command and the runner needs no special case for the key.
  EXPECT_EQ(script.commands[0].kind, front::ScriptCommand::Kind::Back);
  EXPECT_EQ(script.commands[3].kind, front::ScriptCommand::Kind::Back);
  // Back reaches the screen once a command: a target counts them.
  int backs = 0;
  // The target sits on the panel, which is still active here since nothing has tapped the button.
  // The script holds two Back commands, the first and the last, hence a count of 2 below.
  h.world().find("screen/panel")->addComponent<engine::BackTarget>().onBack.connect([&backs] { ++backs; });
  std::vector<front::Shortcut> asked;
  // The fourth argument is the hook for the front end's own keys. F11 arrives there as Fullscreen
  // and ctrl+m as Mute, in script order, and the test only records them.
  front::ScriptRunner runner(
      h.driver(), [] { return true; }, [](const std::string&, std::string*) { return true; },
      [&](front::Shortcut key) { asked.push_back(key); });
  const auto result = runner.run(script);
  EXPECT_EQ(result.exitCode, 0) << result.message;
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(asked, (std::vector<front::Shortcut>{front::Shortcut::Fullscreen, front::Shortcut::Mute}));
  // A front end without them says so.
  front::ScriptRunner bare(h.driver(), [] { return true; }, {});
  EXPECT_EQ(bare.run(script).exitCode, 1);
}

struct FailureCase {
  const char* name;
  const char* script;
  const char* message;  // the start of the expected message
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct. Without it a failing case would be printed as raw bytes, not by its name.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ScriptFailures : public ScriptFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptFailures, StopAtTheFirstFailureNamingItsLine) {
  const auto result = run(GetParam().script);
  EXPECT_EQ(result.exitCode, 1);
  // A search with rfind that may start no later than position 0 matches only at the very
  // beginning, so this means "starts with". Printing the message on failure shows what was really
  // said.
  EXPECT_EQ(result.message.rfind(GetParam().message, 0), 0u) << result.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFailures,
    ::testing::Values(
        FailureCase{"WrongText", "frames 1\n\nexpect screen/title text \"Go!\"\ntap \"screen/go button\"\n",
                    "test.txt:3: expect screen/title text \"Go!\": expected text \"Go!\", found \"Ready\""},
        FailureCase{"UnknownPath", "tap screen/nothing\n", "test.txt:1: tap screen/nothing: no object at path"},
        FailureCase{"UnknownPathInACheck", "frames 1\nexpect screen/gone inactive\n", "test.txt:2: "},
        FailureCase{"ActiveExpectedInactive", "expect screen/panel inactive\n",
                    "test.txt:1: expect screen/panel inactive: expected inactive, but it is active"},
        FailureCase{"WrongScale", "expect screen/panel scale 2 1\n",
                    "test.txt:1: expect screen/panel scale 2 1: expected scale 2 1, found 1 1"},
        FailureCase{"TapOnAHiddenObject", "tap \"screen/go button\"\ntap screen/panel\n",
                    "test.txt:2: tap screen/panel: object \"screen/panel\" is inactive"},
        FailureCase{"KeysWhileAFieldHasTheFocus", "tap screen/field\nkeys hello\n",
                    "test.txt:2: keys hello: a text field has the focus (keys are for screens without one)"},
        FailureCase{"TypingWithNoFocusedField", "type hello\n",
                    "test.txt:1: type hello: no text field has the focus"},
        FailureCase{"UntilThatNeverHolds", "until 0.05 screen/title text \"Go!\"\n",
                    "test.txt:1: until 0.05 screen/title text \"Go!\": expected text \"Go!\", found \"Ready\" "
                    "(waited"},
        FailureCase{"UntilOnAPathThatNeverComes", "until 0.05 screen/later active\n",
                    "test.txt:1: until 0.05 screen/later active: no object at path"}),
    [](const auto& info) { return std::string(info.param.name); });

// A script's tap lands where a finger would: a panel over the target takes it,
// and the command fails naming that panel; the target's own parts and what it
// is part of do not count as covering it.
TEST_F(ScriptFixture, ATapOnACoveredObjectFailsNamingWhatTookTheTouch) {
  GameObject& screen = *h.object("screen");
  // The label is exactly as large as the button and lies on top of it, so a touch at the button's
  // centre meets the label first. The tap must still count as reaching the button, and a tap on
  // the label must still press it.
  GameObject& label = h.object("screen/go button")->addChild("label");
  label.addComponent<engine::RectTransform>().setCentered({200, 100}, {});
  label.addComponent<engine::Text>().text = "GO";
  GameObject& sheet = h.world().createObject("sheet");
  // Spans -600 to -200 in height and the middle 720 units in width, so it hides the button at -400
  // and leaves the title at 400 free.
  sheet.addComponent<engine::RectTransform>().setCentered({720, 400}, {0, -400});
  sheet.addComponent<engine::Image>();
  GameObject& close = sheet.addChild("close");
  // Placed 300 to the right of the sheet's centre and 100 wide, so it starts at 250 and a tap on
  // the sheet's own centre does not land on it.
  close.addComponent<engine::RectTransform>().setCentered({100, 60}, {300, 0});
  close.addComponent<engine::Image>();
  (void)screen;
  // Here the whole message is compared, not just its start, so a passing script must also leave
  // the message empty.
  struct Case {
    const char* script;
    const char* message;  // empty: the script passes
  };
  const Case cases[] = {
      {"tap \"screen/go button\"\n", "test.txt:1: tap \"screen/go button\": covered: the touch goes to \"sheet\""},
      {"tap \"screen/go button/label\"\n",
       "test.txt:1: tap \"screen/go button/label\": covered: the touch goes to \"sheet\""},
      {"drag \"screen/go button\" 0 50 0.1\n",
       "test.txt:1: drag \"screen/go button\" 0 50 0.1: covered: the touch goes to \"sheet\""},
      {"tap sheet/close\n", ""},
      {"tap sheet\n", ""},
      {"tap screen/title\n", ""},
  };
  // All cases share one scene, and the sheet stays up throughout. The first character of the
  // message decides the expected exit code: an empty string means 0, anything else 1.
  for (const Case& c : cases) {
    const auto result = run(c.script);
    EXPECT_EQ(result.exitCode, *c.message ? 1 : 0) << c.script << result.message;
    EXPECT_EQ(result.message, c.message);
  }
  // Shows that a covered tap is refused without pressing anything, not merely reported after the
  // click went through.
  EXPECT_EQ(h.object("screen/title")->getComponent<engine::Text>()->text, "Ready")
      << "the button was never reached";
  // With the sheet gone the same tap on the label passes and the click goes up to the button, so
  // it was the sheet alone that stood in the way.
  sheet.setActive(false);
  const auto uncovered = run("tap \"screen/go button/label\"\nexpect screen/title text \"Go!\"\n");
  EXPECT_EQ(uncovered.exitCode, 0) << uncovered.message;
}

TEST_F(ScriptFixture, LaterCommandsDoNotRunAfterAFailure) {
  // The failing check comes first and the tap second. Had the run gone on, the title would read
  // "Go!" below.
  const auto result = run("expect screen/title text \"nope\"\ntap \"screen/go button\"\n");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(h.object("screen/title")->getComponent<engine::Text>()->text, "Ready");
}

struct SyntaxCase {
  const char* name;
  const char* script;
  const char* message;
};

void PrintTo(const SyntaxCase& c, std::ostream* out) { *out << c.name; }

// No scene and no runner: these cases only parse, so they need the plain parameter class and not
// the fixture.
class ScriptSyntax : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(ScriptSyntax, IsRejectedBeforeAnythingRunsNamingTheLine) {
  front::Script script;
  std::string error;
  EXPECT_FALSE(front::parseScript(GetParam().script, "bad.txt", script, error));
  EXPECT_EQ(error.rfind(GetParam().message, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptSyntax,
    ::testing::Values(
        SyntaxCase{"UnknownCommand", "wait 1\npress screen/go\n", "bad.txt:2: unknown command \"press\""},
        SyntaxCase{"MissingQuote", "expect a text \"open\n", "bad.txt:1: missing closing quote"},
        SyntaxCase{"NotANumber", "\n\nwait soon\n", "bad.txt:3: wait needs a number"},
        SyntaxCase{"KeysWithoutText", "keys\n", "bad.txt:1: usage: keys TEXT"},
        SyntaxCase{"NegativeWait", "wait -1\n", "bad.txt:1: wait needs a number"},
        SyntaxCase{"FractionOfAFrame", "frames 1.5\n", "bad.txt:1: frames needs a whole number"},
        // Times and counts that would overflow the frame count.
        SyntaxCase{"WaitOfABillionSeconds", "wait 1e9\n",
                   "bad.txt:1: wait needs a number of seconds from 0 to 3600"},
        SyntaxCase{"WaitJustOverAnHour", "wait 3600.5\n", "bad.txt:1: wait needs a number"},
        SyntaxCase{"InfiniteWait", "wait inf\n", "bad.txt:1: wait needs a number"},
        SyntaxCase{"WaitThatIsNoNumber", "wait nan\n", "bad.txt:1: wait needs a number"},
        SyntaxCase{"LongDrag", "drag a 1 2 1e9\n",
                   "bad.txt:1: drag needs numbers DX DY and SECONDS (from 0 to 3600)"},
        SyntaxCase{"NegativeDrag", "drag a 1 2 -0.5\n", "bad.txt:1: drag needs numbers"},
        SyntaxCase{"InfiniteDrag", "drag a 1 2 inf\n", "bad.txt:1: drag needs numbers"},
        SyntaxCase{"TooManyFrames", "frames 216001\n", "bad.txt:1: frames needs a whole number from 0 to 216000"},
        SyntaxCase{"FramesBeyondAnInteger", "frames 1e12\n", "bad.txt:1: frames needs a whole number"},
        SyntaxCase{"DragWithoutSeconds", "drag a 1 2\n", "bad.txt:1: usage: drag PATH DX DY SECONDS"},
        SyntaxCase{"UnknownKey", "key f13\n", "bad.txt:1: unknown key f13"},
        SyntaxCase{"UntilWithoutSeconds", "until screen/title active\n", "bad.txt:1: usage: until SECONDS"},
        SyntaxCase{"UntilTooLong", "until 4000 screen/title active\n", "bad.txt:1: usage: until SECONDS"},
        SyntaxCase{"UntilWithoutACheck", "until 1 screen/title visible\n", "bad.txt:1: expect what?"},
        SyntaxCase{"KeyWithoutName", "key\n", "bad.txt:1: usage: key NAME"},
        SyntaxCase{"UnknownCheck", "expect a visible\n", "bad.txt:1: expect what?"},
        SyntaxCase{"TextWithoutQuotesAroundSpaces", "expect a text one two\n",
                   "bad.txt:1: usage: expect PATH text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptParsing, CommentsBlankLinesAndWindowsLineEndingsAreSkipped) {
  front::Script script;
  std::string error;
  ASSERT_TRUE(front::parseScript("# comment\r\n\r\n  wait 0.25\r\ntype two words\r\n", "s", script, error))
      << error;
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[0].line, 3);
  EXPECT_DOUBLE_EQ(script.commands[0].seconds, 0.25);
  // Unquoted text after type runs to the end of the line with its inner space, and the carriage
  // return must not be left on its end.
  EXPECT_EQ(script.commands[1].text, "two words");
}

// The counterpart of the rejected 3600.5 and 216001: both bounds are inclusive. The byte order
// mark is dropped only at the very start of the text and does not shift the line number.
TEST(ScriptParsing, TheLimitsThemselvesAndAByteOrderMarkAreAccepted) {
  front::Script script;
  std::string error;
  ASSERT_TRUE(front::parseScript("\xEF\xBB\xBF"
                                 "wait 3600\nframes 216000\ndrag a 1 2 3600\n",
                                 "s", script, error))
      << error;
  ASSERT_EQ(script.commands.size(), 3u);
  EXPECT_EQ(script.commands[0].line, 1);
  EXPECT_DOUBLE_EQ(script.commands[0].seconds, 3600);
  EXPECT_EQ(script.commands[1].count, 216000);
  // A mark anywhere else is part of the line.
  EXPECT_FALSE(front::parseScript("wait 1\n\xEF\xBB\xBF"
                                  "wait 1\n",
                                  "s", script, error));
  EXPECT_EQ(error.rfind("s:2: unknown command", 0), 0u) << error;
}

}  // namespace
