// Copying a result: the text kept for headless runs and tests, the texts
// refused (empty, too long, broken UTF-8, control characters), a system
// clipboard that fails keeping the previous text, and SDL's clipboard behind it
// in the front end.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/platform/Clipboard.h"
#include "front/sdl/platform/SystemClipboard.h"

namespace {

namespace clipboard = engine::clipboard;

// The copied text belongs to the process, not to a test, so it is reset on both sides: before, so
// that no earlier copy is seen, and after, so that none is left behind.
class Clipboard : public ::testing::Test {
 protected:
  void SetUp() override { clipboard::reset(); }
  void TearDown() override { clipboard::reset(); }
};

TEST_F(Clipboard, KeepsTheLastTextWithoutASystemClipboard) {
  EXPECT_EQ(clipboard::lastCopied(), "");
  EXPECT_TRUE(clipboard::copy("Pitch Quiz · Guess the player · 37 points (best 52)"));
  EXPECT_EQ(clipboard::lastCopied(), "Pitch Quiz · Guess the player · 37 points (best 52)");
  // Newline and tab are control characters that are accepted, unlike those in the next test.
  EXPECT_TRUE(clipboard::copy("two\nlines\tand a tab"));
  EXPECT_EQ(clipboard::lastCopied(), "two\nlines\tand a tab");
}

TEST_F(Clipboard, RefusesTextsThatAreNotAShortLine) {
  struct Case {
    const char* what;
    std::string text;
  };
  // The NUL row passes its length because a string built from the bare literal would stop at the
  // NUL and be a plain "a". The C1 row is well-formed UTF-8, so it has to be refused for the
  // character it encodes.
  const std::vector<Case> cases{
      {"empty", ""},
      {"too long", std::string(clipboard::kMaxBytes + 1, 'a')},
      {"cut UTF-8", "37 points \xC2"},
      {"overlong UTF-8", "\xC0\xAF"},
      {"a surrogate", "\xED\xA0\x80"},
      {"a stray continuation byte", "a\x80"},
      {"a NUL", std::string("a\0b", 3)},
      {"an escape sequence", "\x1B[2J"},
      {"a C1 control", "\xC2\x9B"},
  };
  // Gives the refusals a text to leave untouched.
  ASSERT_TRUE(clipboard::copy("kept"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(clipboard::copy(c.text));
    EXPECT_EQ(clipboard::lastCopied(), "kept");
  }
  EXPECT_TRUE(clipboard::copy(std::string(clipboard::kMaxBytes, 'a'))) << "the longest allowed";
}

TEST_F(Clipboard, ASystemClipboardThatFailsKeepsThePreviousText) {
  std::vector<std::string> given;
  bool works = true;
  clipboard::setBackend([&](const std::string& t) {
    given.push_back(t);
    return works;
  });
  EXPECT_TRUE(clipboard::copy("first"));
  works = false;
  EXPECT_FALSE(clipboard::copy("second"));
  EXPECT_EQ(clipboard::lastCopied(), "first");
  // The second text did reach the backend, so the kept text changes only after the backend has
  // accepted the new one.
  EXPECT_EQ(given, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Clipboard, TheFrontEndPutsTheTextOnSdlsClipboard) {
  // The hint has to come before the video subsystem starts, which is when SDL picks its driver.
  // The offscreen one needs no display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  front::installSystemClipboard();
  EXPECT_TRUE(clipboard::copy("Pitch Quiz · Higher or lower · 12 points (best 20)"));
  char* text = SDL_GetClipboardText();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "Pitch Quiz · Higher or lower · 12 points (best 20)");
  // SDL hands over a copy that the caller has to free with SDL_free.
  SDL_free(text);
  // Taken out while the video subsystem is still up, since SDL's clipboard depends on it.
  front::removeSystemClipboard();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
