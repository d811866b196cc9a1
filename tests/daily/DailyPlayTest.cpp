// A day's daily plays as the session counts them, on the packaged database:
// the first result of a game on a date counts and a replay is practice; the
// history and its share texts come back from the file after a restart; a save
// that fails keeps the result, and the next save writes it; the share texts
// say how the result looked and never whose card it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/StoredFiles.h"
#include "game/daily/DailySession.h"
#include "game/daily/DailyShare.h"
#include "game/daily/DailyStore.h"
#include "game/data/PersistentManager.h"
#include "tests/harness/Harness.h"

namespace {

namespace fs = std::filesystem;
using namespace game::daily;

constexpr Date kToday{2026, 12, 26};

class DailyPlay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    cards_ = new std::vector<game::JugadorZan>;
    const std::string text = engine::readWholeFile(fs::path(PQ_ASSETS_DIR) / "players_21.csv");
    ASSERT_FALSE(game::PersistentManager::ParseCSVText(text, *cards_));
  }
  static void TearDownTestSuite() { delete cards_; }
  void SetUp() override {
    engine::paths::setAssetsDirOverride(PQ_ASSETS_DIR);
    engine::clock::setTodaySource([] { return kToday; });
    DailySession::forget();
    engine::stored::reset();
  }
  void TearDown() override {
    DailySession::forget();
    engine::clock::setTodaySource({});
  }
  // One play of `mode` to its end; true when it counted.
  static bool play(Mode mode, bool won, const std::string& share) {
    EXPECT_TRUE(DailySession::prepare(*cards_));
    DailySession::begin(mode);
    EXPECT_TRUE(DailySession::playing(mode));
    return DailySession::finish(mode, won, share, 4);
  }

  pqtest::Harness h;
  static std::vector<game::JugadorZan>* cards_;
};
std::vector<game::JugadorZan>* DailyPlay::cards_ = nullptr;

TEST_F(DailyPlay, TheFirstResultOfAGameOnADateCountsAndAReplayIsPractice) {
  ASSERT_TRUE(DailySession::prepare(*cards_));
  EXPECT_EQ(DailySession::setUp()->day, 360);
  DailySession::begin(Mode::Guess);
  EXPECT_TRUE(DailySession::counted());
  EXPECT_TRUE(DailySession::finish(Mode::Guess, true, "won it", 3));
  EXPECT_FALSE(DailySession::playing(Mode::Guess));

  // The replay plays the same day and counts nothing, won or lost.
  DailySession::begin(Mode::Guess);
  EXPECT_FALSE(DailySession::counted());
  EXPECT_FALSE(DailySession::finish(Mode::Guess, false, "lost it", 7));
  // Another game of the day still has its counted attempt.
  EXPECT_TRUE(play(Mode::Quiz, false, "quiz"));

  const StoredDaily& stored = DailySession::stored();
  EXPECT_EQ(stored.history.day(kToday)->of(Mode::Guess), Outcome::Won);
  EXPECT_EQ(stored.history.day(kToday)->of(Mode::Quiz), Outcome::Played);
  EXPECT_EQ(stored.history.day(kToday)->of(Mode::HigherLower), Outcome::None);
  EXPECT_EQ(stored.shareOf(kToday, Mode::Guess), "won it");
  EXPECT_EQ(stored.figureOf(kToday, Mode::Guess), 3);
  EXPECT_EQ(stored.figureOf(kToday, Mode::Quiz), 4);
  EXPECT_EQ(stored.figureOf(kToday, Mode::HigherLower), std::nullopt);

  // A restart reads the same history and texts back.
  const StoredDaily before = stored;
  DailySession::forget();
  EXPECT_EQ(DailySession::stored(), before);
  DailySession::begin(Mode::Guess);  // nothing prepared after the restart: no play
  EXPECT_FALSE(DailySession::playing(Mode::Guess));
  EXPECT_FALSE(play(Mode::Guess, true, "again"));
}

TEST_F(DailyPlay, AFailedSaveKeepsTheResultAndTheNextSaveWritesIt) {
  // The atomic write's temporary file cannot be made while a folder has its name.
  const fs::path blocker = storePath().string() + ".tmp";
  fs::create_directories(blocker);
  EXPECT_TRUE(play(Mode::HigherLower, true, "run"));
  engine::stored::flush();  // the writer thread met the folder
  EXPECT_TRUE(engine::stored::unsaved("the daily history"));
  EXPECT_FALSE(fs::exists(storePath()));
  // Still counted in memory: a replay is practice.
  EXPECT_FALSE(play(Mode::HigherLower, false, "again"));

  fs::remove_all(blocker);
  EXPECT_TRUE(play(Mode::Guess, false, "guess"));
  engine::stored::flush();
  EXPECT_FALSE(engine::stored::unsaved("the daily history"));
  DailySession::forget();
  const StoredDaily& reread = DailySession::stored();
  EXPECT_EQ(reread.history.day(kToday)->of(Mode::HigherLower), Outcome::Won);
  EXPECT_EQ(reread.history.day(kToday)->of(Mode::Guess), Outcome::Played);
}

TEST_F(DailyPlay, AStoredHistoryThatIsNotOneIsSetAsideAndTheDayStartsEmpty) {
  for (const char* bad :
       {"{\"version\":1,\"days\":{},\"shares\":[]}", "{\"version\":1,\"days\":{\"x\":{}}}", "not json"}) {
    SCOPED_TRACE(bad);
    DailySession::forget();
    engine::writeFileAtomically(storePath(), bad);
    EXPECT_EQ(DailySession::stored(), StoredDaily{});
    EXPECT_FALSE(fs::exists(storePath())) << "set aside";
  }
  EXPECT_EQ(pqtest::setAsideCopiesOf(storePath()).size(), 3u);
}

TEST(DailyShare, TheTextsSayTheDayTheLookOfTheResultAndTheAddressOnly) {
  std::array<bool, 12> uncovered{};
  uncovered[3] = uncovered[4] = uncovered[7] = true;
  struct Case {
    std::string text;
    std::vector<std::string> has;
  } cases[] = {
      {shareGuess(360, uncovered, true),
       {"Pitch Quiz daily #360", "Guess the player", "\xE2\xAC\x9B\xE2\xAC\x9B\xE2\xAC\x9B\xF0\x9F\x9F\xA9",
        " 3/12 ", "\xE2\x9C\x85"}},
      {shareRun(361, {true, false, true}, true),
       {"#361", "Higher or lower", "\xE2\xAC\x86\xE2\xAC\x87\xE2\x9D\x8C 2 right"}},
      {shareRun(362, {true, true}, false), {"\xE2\xAC\x86\xE2\xAC\x86 2 right"}},
      {shareQuiz(363, 1, true), {"#363", "League quiz", "\xE2\x9C\x85 1 hint"}},
      {shareQuiz(363, 0, false), {"\xE2\x9D\x8C 0 hints"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (const std::string& part : c.has) EXPECT_NE(c.text.find(part), std::string::npos) << part;
    EXPECT_TRUE(c.text.ends_with("\n" + std::string(gameAddress())));
  }
  // One square per element of the card, twelve in all.
  const std::string guess = shareGuess(1, uncovered, false);
  std::size_t squares = 0;
  for (std::size_t at = 0; (at = guess.find("\xE2\xAC\x9B", at)) != std::string::npos; at += 3) ++squares;
  for (std::size_t at = 0; (at = guess.find("\xF0\x9F\x9F\xA9", at)) != std::string::npos; at += 4) ++squares;
  EXPECT_EQ(squares, 12u);
}

}  // namespace
