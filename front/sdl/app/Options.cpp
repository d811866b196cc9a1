// Command-line parsing with CLI11.
#include "front/sdl/app/Options.h"

#include <CLI/CLI.hpp>

namespace front {

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
  CLI::App app{"Pitch Quiz: a football trivia and card-collecting game.", "pitchquiz"};
  app.option_defaults()->always_capture_default();
  app.add_option("--data-dir", o.dataDir, "Directory for the save file, preferences and log")->type_name("DIR");
  app.add_option("--assets", o.assetsDir, "Directory of the packaged assets (sprites, sounds, data)")
      ->type_name("DIR");
  app.add_option("--seed", o.seed, "Seed of the random numbers, for repeatable runs")->type_name("N");
  app.add_option("--scene", o.scene, "Build index of the scene to start in")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--mute", o.mute, "No sound");
  app.add_option("--fixed-dt", o.fixedDeltaTime, "Advance every frame by this many seconds instead of the clock")
      ->type_name("SECONDS")
      ->check(CLI::Range(0.0001, 1.0));
  app.add_flag("--headless", o.headless, "No window: draw offscreen (for --screenshot and --script)");
  app.add_option("--frames", o.frames, "Run this many frames (after the script, if any), then exit")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--screenshot", o.screenshot, "Write the last frame as PNG to FILE on exit")->type_name("FILE");
  app.add_option("--frame-times", o.frameTimes,
                 "Draw every frame headless at the canvas size and write one line per frame to FILE: "
                 "index, update ms, draw ms, script line")
      ->type_name("FILE");
  app.add_option("--script", o.script,
                 "Run the commands of FILE first (see docs/front-end.md); headless, then exit")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  app.add_option("--font", o.boldFont, "Font file for titles, numbers and buttons (TTF/OTF)")->type_name("FILE");
  app.add_option("--body-font", o.bodyFont, "Font file for body text (TTF/OTF)")->type_name("FILE");
  app.add_option("--leaderboard-url", o.leaderboardUrl,
                 "Leaderboard server (also PITCHQUIZ_LEADERBOARD_URL); none: the board kept in the data directory")
      ->type_name("URL");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  return std::nullopt;
}

}  // namespace front
