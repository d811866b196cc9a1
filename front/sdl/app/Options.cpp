// Command-line parsing with CLI11.
#include "front/sdl/app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/platform/Version.h"
#include "game/daily/DailyDate.h"
#include "game/menu/SettingsRules.h"
#include "game/ui/Language.h"

namespace front {

namespace {

// Declares the command line to CLI11, binding each option to a field of Options, and parses the
// arguments into those fields. Checks attached to an option run during the parse, so a refused
// value ends in the same catch as an unknown option or a request for help, and becomes an exit
// code there. After a successful parse the arguments are joined again, quoted as a shell would
// need them, into commandLine.
constexpr const char* kFooter = R"(Folders:
  data      the profile player21.qdb, counters.json, daily.json, device-id, leaderboard.json:
            $XDG_DATA_HOME/pitchquiz, default ~/.local/share/pitchquiz
  settings  prefs.json: $XDG_CONFIG_HOME/pitchquiz, default ~/.config/pitchquiz
  log       pitchquiz.log: $XDG_STATE_HOME/pitchquiz, default ~/.local/state/pitchquiz
  --data-dir DIR or PITCHQUIZ_DATA_DIR keeps all of them in DIR.

Environment:
  PITCHQUIZ_DATA_DIR         the data folder, as --data-dir
  PITCHQUIZ_ASSETS           the packaged assets, as --assets
  PITCHQUIZ_LEADERBOARD_URL  the leaderboard server, as --leaderboard-url
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG   the language, unless --lang or the setting gives one
  XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_STATE_HOME   the folders above
  SDL_VIDEODRIVER            SDL's video driver (offscreen: no display needed)

Exit status:
  0  done
  1  a failed script check or impossible script action, an unwritable screenshot, no window
  2  a bad option, an unknown scene, a script that cannot be read or parsed
  3  another copy of the game is running with the same data folder)";

// Plain arguments come back unchanged. An empty one becomes '', since it would otherwise vanish
// between the spaces of the joined line.
std::string quoted(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t'\"\\") == std::string::npos) return argument;
  std::string out = "'";
  // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
  // opens them again: it's becomes 'it'\''s'.
  for (char c : argument) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
  CLI::App app{"Pitch Quiz: a football trivia and card-collecting game.", "pitchquiz"};
  // Must come before the options are added: each takes these defaults when it is created, and the
  // help then shows the value its field held at that moment.
  app.option_defaults()->always_capture_default();
  app.footer(kFooter);
  app.set_version_flag("--version", engine::version::line("pitchquiz"), "Print the version and build, then exit");
  app.add_option("--data-dir", o.dataDir, "Keep the save file, preferences and log all in DIR")->type_name("DIR");
  app.add_option("--assets", o.assetsDir, "Directory of the packaged assets (sprites, sounds, data)")
      ->type_name("DIR");
  // The field is optional, so a seed of 0 can be told from no seed given.
  app.add_option("--seed", o.seed, "Seed of the random numbers, for repeatable runs")->type_name("N");
  app.add_option("--scene", o.scene, "Build index of the scene to start in")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--mute", o.mute, "No sound");
  // Both ends of the range are accepted; a zero or negative step is refused, so time moves forward
  // in each frame.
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
  // A missing path or a directory is refused during the parse. The script's contents are not
  // looked at here.
  app.add_option("--script", o.script,
                 "Run the commands of FILE first (see docs/front-end.md); headless, then exit")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  app.add_option("--font", o.boldFont, "Font file for titles, numbers and buttons (TTF/OTF)")->type_name("FILE");
  app.add_option("--body-font", o.bodyFont, "Font file for body text (TTF/OTF)")->type_name("FILE");
  app.add_option("--palette", o.palette, "Draw with this palette for this run (nothing stored)")
      ->type_name("standard|colourblind|highcontrast")
      ->check(CLI::IsMember({"standard", "colourblind", "highcontrast"}));
  app.add_option("--text-scale", o.textScale, "Draw text this many per cent large for this run (nothing stored)")
      ->type_name("100|125|150")
      ->check(CLI::IsMember({100, 125, 150}));
  app.add_option("--leaderboard-url", o.leaderboardUrl,
                 "Leaderboard server, http:// or https:// (also PITCHQUIZ_LEADERBOARD_URL); none: the board kept "
                 "in the data directory")
      ->type_name("URL")
      ->check([](const std::string& url) {
        // A check returns an empty string to accept the value, or the reason for refusing it. The
        // empty address gets its own reason before urlProblem() is asked.
        if (url.empty()) return std::string("an empty address");
        return game::settingsrules::urlProblem(url);
      });
  app.add_option("--date", o.date, "Today's date for this run, YYYY-MM-DD (scripts, the daily challenge)")
      ->type_name("YYYY-MM-DD")
      ->check([](const std::string& text) {
        // Only tests that the text parses; the parsed date is dropped and the field keeps the
        // text.
        return game::daily::parseDate(text) ? std::string() : "not a date YYYY-MM-DD: " + text;
      });
  // Built from the same kCodes that the check below walks, so the help and the check agree on the
  // languages.
  std::string codes;
  for (std::string_view code : game::language::kCodes) codes += (codes.empty() ? "" : ", ") + std::string(code);
  app.add_option("--lang", o.language,
                 "Language of this run: " + codes + " (default: the setting, else the system's locale, else en)")
      ->type_name("CODE")
      ->check([](const std::string& code) {
        for (std::string_view known : game::language::kCodes)
          if (code == known) return std::string();
        return "no catalogue of the language '" + code + "'";
      });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 also throws for --help and --version. exit() prints the text or the reason and returns
    // 0 for those two; its various error codes all become 2.
    return app.exit(e) == 0 ? 0 : 2;
  }
  // Starts at 1 to leave out the program's name. The text is appended, so commandLine has to be
  // empty on entry.
  for (int i = 1; i < argc; ++i) o.commandLine += (i > 1 ? " " : "") + quoted(argv[i]);
  return std::nullopt;
}

}  // namespace front
