// The daily game being played: today's set-up, which of the three games is on
// its daily play, and where a daily run has got to. One record for the whole
// process (the game's class-level signals), so it crosses scene loads: the
// daily panel sets it when a game starts, the game's scene reads it when set
// and plays the day's set-up through its own components, and hands back the
// result. Nothing here changes a rule of the endless games: when no daily play
// is on, the scenes do what they always do.
//
// The first result of a game on a date is its counted attempt (the history);
// a replay on that date is practice: it plays the same set-up and counts nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/daily/DailyDerivation.h"
#include "game/daily/DailyHistory.h"
#include "game/daily/DailyStore.h"
#include "game/data/JugadorZan.h"

namespace engine {
class World;
}

namespace game::daily {

class DailySession {
 public:
  // Today's set-up over `cards` (derived again when the date or the database changed); none
  // before the first daily day.
  static const DailySetUp* prepare(const std::vector<JugadorZan>& cards);
  static const DailySetUp* setUp() { return setUp_ ? &*setUp_ : nullptr; }

  // Starts the daily play of `mode` on the prepared set-up; counted when the
  // history has no result of it on that date yet.
  static void begin(Mode mode);
  // The daily play of `mode` is on.
  static bool playing(Mode mode) { return setUp_ && playing_ == mode; }
  // The play on counts (the first of the day) rather than practice.
  static bool counted() { return counted_; }
  // Ends the play with its result, its share text, its figure (the guess
  // card's elements uncovered at the answer, the run's right calls, the quiz
  // hints bought) and its daily board score (DailyBoardLink.h): recorded,
  // saved and handed to the daily board through `world` when counted. True
  // when it counted.
  static bool finish(Mode mode, bool won, const std::string& share, int figure, std::int32_t boardScore = 0,
                     engine::World* world = nullptr);
  // Stops a play without a result (the player left before answering).
  static void abandon();

  // The higher-or-lower run: the round being played (0: cards 0 and 1) and the calls made.
  static int runRound() { return runRound_; }
  static const std::vector<bool>& runCalls() { return runCalls_; }
  static void callMade(bool higher, bool right);

  // The menu shows the daily panel again after a daily play.
  static bool takeReopen();

  // The history and share texts, read from the file on first use.
  static StoredDaily& stored();
  // Forgets everything (a test's fresh start, a progress reset).
  static void forget();

 private:
  static inline std::optional<DailySetUp> setUp_;
  static inline std::size_t setUpCards_ = 0;
  static inline std::optional<Mode> playing_;
  static inline bool counted_ = false;
  static inline int runRound_ = 0;
  static inline std::vector<bool> runCalls_;
  static inline bool reopen_ = false;
  static inline std::optional<StoredDaily> stored_;
};

}  // namespace game::daily
