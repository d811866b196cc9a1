// Start-up and the frame loops.
#include "front/sdl/app/App.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/drive/SceneDriver.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Pictures.h"
#include "engine/platform/Preferences.h"
#include "game/ui/Language.h"
#include "engine/platform/Random.h"
#include "engine/platform/StoredFiles.h"
#include "engine/platform/Version.h"
#include "engine/ui/Audio.h"
#include "engine/ui/EventSystem.h"
#include "front/sdl/app/FrameTimes.h"
#include "front/sdl/audio/SoundPlayer.h"
#include "front/sdl/demo/DemoPainters.h"
#include "front/sdl/demo/DemoScene.h"
#include "front/sdl/platform/Input.h"
#include "front/sdl/platform/Offscreen.h"
#include "front/sdl/platform/SdlSystem.h"
#include "front/sdl/platform/SystemClipboard.h"
#include "front/sdl/platform/Window.h"
#include "front/sdl/render/Fonts.h"
#include "front/sdl/render/PictureWriter.h"
#include "front/sdl/render/SceneRenderer.h"
#include "front/sdl/render/Screenshot.h"
#include "front/sdl/script/ScriptRunner.h"
#include "front/sdl/sprites/SpriteLibrary.h"
#include "game/daily/DailyDate.h"

namespace front {

namespace {

constexpr float kDefaultDeltaTime = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f;  // a stall (a dragged window, a breakpoint) counts as this much
constexpr long kHeadlessDemoFrames = 180;

void printHeadlessHint(const std::string& reason) {
  std::fprintf(stderr,
               "pitchquiz: cannot open a window (%s).\n"
               "To run without a display, use --headless, for example:\n"
               "  pitchquiz --headless --frames 120 --screenshot frame.png\n"
               "  pitchquiz --headless --script play.txt\n"
               "or SDL's offscreen video driver: SDL_VIDEODRIVER=offscreen pitchquiz --frames 60 --screenshot "
               "frame.png\n",
               reason.c_str());
}

bool readScript(const std::string& file, Script& script) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "pitchquiz: cannot read script %s\n", file.c_str());
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  std::string error;
  if (!parseScript(content.str(), file, script, error)) {
    std::fprintf(stderr, "pitchquiz: %s\n", error.c_str());
    return false;
  }
  return true;
}

// What start-up begins on other threads, taken when it is needed.
struct Ahead {
  // fontconfig reads its whole configuration to find the faces: several
  // milliseconds, spent while SDL, the world and the canvas start.
  std::future<FontFiles> fonts;
};

Ahead startAhead(const Options& options) {
  // A page has no threads here: there the work is done when it is taken.
#ifdef __EMSCRIPTEN__
  constexpr auto kPolicy = std::launch::deferred;
#else
  constexpr auto kPolicy = std::launch::async;
#endif
  Ahead ahead;
  ahead.fonts =
      std::async(kPolicy, [bold = options.boldFont, body = options.bodyFont] { return locateFonts(bold, body); });
  return ahead;
}

// What draws frames: the renderer, its fonts and sprites.
struct Drawing {
  Drawing(SDL_Renderer* renderer, FontFiles fontFiles)
      : fonts(std::move(fontFiles)),
        sprites(renderer, fonts, engine::paths::assetsDir()),
        scene(renderer, fonts, sprites) {
    registerDemoPainters(sprites.painters());
  }
  Fonts fonts;
  SpriteLibrary sprites;
  SceneRenderer scene;
  // A screenshot is drawn whole: it waits for the paintings still under way.
  void drawWhole(const engine::World& world, const CanvasMapping& mapping) {
    const bool ahead = sprites.paintAhead();
    sprites.setPaintAhead(false);
    scene.draw(world, mapping);
    sprites.setPaintAhead(ahead);
  }
};

// Ctrl+M: sound on and off, stored as the settings panel stores it.
void toggleSound(engine::World& world) {
  engine::storeSoundOn(world.audio(), world.audio().muted);
  engine::log::info(world.audio().muted ? "sound off" : "sound on");
}

int chooseScene(engine::World& world, const Options& options) {
  if (options.scene) {
    if (!world.scenes().hasScene(*options.scene)) {
      std::fprintf(stderr, "pitchquiz: there is no scene %d (", *options.scene);
      bool first = true;
      for (int i : world.scenes().registeredScenes()) {
        std::fprintf(stderr, "%s%d", first ? "scenes: " : ", ", i);
        first = false;
      }
      std::fprintf(stderr, ")\n");
      return -1;
    }
    return *options.scene;
  }
  return world.scenes().hasScene(0) ? 0 : kDemoSceneIndex;
}

int runHeadless(engine::World& world, const Options& options, const Script* script, int startScene, Ahead& ahead) {
  Offscreen target;
  if (!target.ok()) return 1;
  const CanvasMapping mapping = target.mapping();
  // With --frame-times every frame is drawn (as a window would) and timed.
  std::unique_ptr<FrameTimes> times;
  if (!options.frameTimes.empty()) {
    times = std::make_unique<FrameTimes>(options.frameTimes);
    if (!times->ok()) {
      std::fprintf(stderr, "pitchquiz: cannot write frame times to %s\n", options.frameTimes.c_str());
      return 1;
    }
  }
  // Made when the first frame is drawn, so that the scene's first update runs
  // while the fonts are still being found; waiting for them is no part of a frame.
  std::optional<Drawing> made;
  auto drawing = [&]() -> Drawing& {
    if (!made) {
      if (times) times->pause();
      made.emplace(target.renderer(), ahead.fonts.get());
      // Only the scene draws on the offscreen surface, which keeps each frame: the next is redrawn in it.
      made->scene.drawStraightInto(target.surface());
      // Frames drawn one after another do not wait for what is painted on other threads.
      made->sprites.setPaintAhead(times != nullptr);
      if (times) times->resume();
    }
    return *made;
  };
  auto shot = [&](const std::string& file, std::string* error) {
    drawing().drawWhole(world, mapping);
    SDL_RenderPresent(target.renderer());
    const bool ok = saveScreenshot(target.renderer(), nullptr, file, error);
    if (times) times->beginUpdate();  // a screenshot is no part of the next frame
    return ok;
  };
  const float dt = static_cast<float>(options.fixedDeltaTime.value_or(kDefaultDeltaTime));
  engine::SceneDriver driver(world, dt);
  const ScriptRunner* running = nullptr;
  engine::pictures::setWriter(true);
  auto afterFrame = [&] {
    world.audio().take();
    Drawing& now = drawing();
    SDL_Rect whole{0, 0, 0, 0};
    SDL_GetRendererOutputSize(target.renderer(), &whole.w, &whole.h);
    writeRequestedPicture(target.renderer(), whole, [&] { now.drawWhole(world, mapping); });
    if (times) {
      times->beginDraw();
      now.scene.draw(world, mapping);
      SDL_RenderPresent(target.renderer());
      times->endDraw(running ? running->currentLine() : 0);
    }
    return true;
  };
  driver.setAfterFrame(afterFrame);
  if (times) times->beginUpdate();
  world.scenes().loadScene(startScene);
  driver.frames(1);
  if (script) {
    ScriptRunner runner(driver, afterFrame, shot, [&](Shortcut key) {
      if (key == Shortcut::Mute) {
        toggleSound(world);
        return;
      }
      // No window: the choice is stored and asked for, as the settings switch does.
      const bool on = engine::prefs::getInt(engine::WindowRequests::kFullscreenKey, 0) != 1;
      engine::prefs::setInt(engine::WindowRequests::kFullscreenKey, on ? 1 : 0);
      world.window().fullscreen = on;
    });
    running = &runner;
    const ScriptResult result = runner.run(*script);
    running = nullptr;
    if (result.exitCode != 0) {
      std::fprintf(stderr, "pitchquiz: %s\n", result.message.c_str());
      return result.exitCode;
    }
    std::printf("pitchquiz: script %s passed (%zu commands)\n", script->name.c_str(), script->commands.size());
  }
  long frames = options.frames.value_or(0);
  if (!script && !options.frames) {
    frames = kHeadlessDemoFrames;
    std::printf("pitchquiz: headless run of scene %d%s for %ld frames (%.1f s); "
                "--frames N or --script FILE choose what runs\n",
                startScene, startScene == kDemoSceneIndex ? " (the demo)" : "", frames,
                static_cast<double>(frames * dt));
  }
  driver.frames(static_cast<int>(std::min<long>(frames, std::numeric_limits<int>::max())));
  if (!options.screenshot.empty()) {
    std::string error;
    if (!shot(options.screenshot, &error)) {
      std::fprintf(stderr, "pitchquiz: %s\n", error.c_str());
      return 1;
    }
    std::printf("pitchquiz: wrote %s\n", options.screenshot.c_str());
  }
  return 0;
}

int runWindowed(engine::World& world, const Options& options, const Script* script, int startScene, Ahead& ahead) {
  std::string error;
  // A bounded run that writes a screenshot may go on without a display.
  const bool bounded = options.frames.has_value() && !options.screenshot.empty();
  std::unique_ptr<Window> window = Window::open(&error, bounded, loadWindowSettings());
  if (!window) {
    printHeadlessHint(error);
    return 1;
  }
  // A window nobody sees (a screenshot run) leaves the player's saved place alone.
  const bool remember = !window->invisible();
  struct Remembered {
    Window& window;
    bool on;
    ~Remembered() {
      if (on) saveWindowGeometry(window.windowedGeometry());
      removeSystemClipboard();
    }
  } remembered{*window, remember};
  installSystemClipboard();
  if (window->invisible())
    engine::log::info(std::string("no visible display: drawing with SDL's ") + SDL_GetCurrentVideoDriver() +
                      " video driver");
  Drawing drawing(window->renderer(), ahead.fonts.get());
  std::unique_ptr<SoundPlayer> sound;
  // --mute opens no sound device: the stored sound settings stay as they are.
  if (!options.mute) sound = std::make_unique<SoundPlayer>(engine::paths::assetsDir());
  InputTranslator input;
  bool quit = false;
  auto setFullscreen = [&](bool on) {
    window->setFullscreen(on);
    if (remember) saveFullscreen(window->fullscreen());
  };

  auto pump = [&] {
    SDL_Event event;
    const CanvasMapping mapping = window->mapping();
    while (SDL_PollEvent(&event)) {
      window->noteEvent(event);
      if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
        drawing.scene.targetsLost();
      switch (input.translate(event, mapping, world.events())) {
        case InputTranslator::Outcome::Quit: quit = true; break;
        case InputTranslator::Outcome::ToggleMute: toggleSound(world); break;
        case InputTranslator::Outcome::ToggleFullscreen: setFullscreen(!window->fullscreen()); break;
        case InputTranslator::Outcome::None: break;
      }
    }
    if (const std::optional<bool> asked = std::exchange(world.window().fullscreen, std::nullopt)) {
      if (*asked != window->fullscreen()) setFullscreen(*asked);
    }
    // Without an on-screen keyboard typing stays on, so screens that take
    // letters with no field focused (the quiz) get them.
    window->setTextInput(world.events().focused() != nullptr || !SDL_HasScreenKeyboardSupport());
  };
  auto draw = [&] { drawing.scene.draw(world, window->mapping()); };
  engine::pictures::setWriter(true);
  auto afterFrame = [&] {
    if (sound) sound->playQueued(world.audio());
    else world.audio().take();
    // A picture is drawn whole, as a screenshot is.
    writeRequestedPicture(window->renderer(), window->canvasRect(),
                          [&] { drawing.drawWhole(world, window->mapping()); });
  };
  drawing.sprites.setPaintAhead(true);
  auto shot = [&](const std::string& file, std::string* shotError) {
    drawing.drawWhole(world, window->mapping());
    const SDL_Rect area = window->canvasRect();
    const bool ok = saveScreenshot(window->renderer(), &area, file, shotError);
    SDL_RenderPresent(window->renderer());
    return ok;
  };

  const float fixed = static_cast<float>(options.fixedDeltaTime.value_or(0));
  engine::SceneDriver driver(world, fixed > 0 ? fixed : kDefaultDeltaTime);
  world.scenes().loadScene(startScene);
  driver.frames(1);
  if (script) {
    // Scripts run on a fixed frame time, drawn frame by frame as they go.
    ScriptRunner runner(
        driver,
        [&] {
          afterFrame();
          pump();
          draw();
          SDL_RenderPresent(window->renderer());
          return !quit;
        },
        shot,
        [&](Shortcut key) {
          if (key == Shortcut::Mute) toggleSound(world);
          else setFullscreen(!window->fullscreen());
        });
    const ScriptResult result = runner.run(*script);
    if (result.exitCode != 0) {
      std::fprintf(stderr, "pitchquiz: %s\n", result.message.c_str());
      return result.exitCode;
    }
    if (!result.stopped) std::printf("pitchquiz: script %s passed\n", script->name.c_str());
  }
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  for (long frame = 0; !quit && (!options.frames || frame < *options.frames); ++frame) {
    pump();
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    dt = fixed > 0 ? fixed : std::clamp(dt, 0.0f, kLongestFrame);
    world.frame(dt);
    afterFrame();
    const bool lastFrame = options.frames && frame + 1 == *options.frames;
    if (lastFrame && !options.screenshot.empty()) break;  // drawn and written below
    draw();
    SDL_RenderPresent(window->renderer());
  }
  if (!options.screenshot.empty()) {
    std::string shotError;
    if (!shot(options.screenshot, &shotError)) {
      std::fprintf(stderr, "pitchquiz: %s\n", shotError.c_str());
      return 1;
    }
    std::printf("pitchquiz: wrote %s\n", options.screenshot.c_str());
  }
  return 0;
}

// Opens the log where it belongs (after moving an earlier version's files
// there) and writes the run's header: version, folders, options.
void startLog(const Options& options) {
  const std::vector<engine::log::Line> moves = engine::paths::moveEarlierFiles();
  engine::log::setLogFile(engine::paths::stateDir() / "pitchquiz.log");
  engine::log::info(engine::version::line("pitchquiz") + " started; data " +
                    engine::paths::persistentDataDir().string() + ", settings " +
                    engine::paths::configDir().string() + ", log " + engine::paths::stateDir().string() +
                    "; options: " + (options.commandLine.empty() ? "none" : options.commandLine));
  for (const engine::log::Line& line : moves) engine::log::write(line.level, line.text);
  engine::log::info("assets from " + engine::paths::assetsDir().string());
}

}  // namespace

int runApp(const Options& options, const SceneRegistration& registerScenes) {
  // Painting makes and drops buffers of megabytes; below this size the heap
  // would keep them (and the resident memory high) after they are freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  if (!options.dataDir.empty()) engine::paths::setDataDirOverride(options.dataDir);
  if (!options.assetsDir.empty()) engine::paths::setAssetsDirOverride(options.assetsDir);
  // One game per data folder, held until the process ends; a second copy stops
  // before it writes anything there (or moves anything into the other folders),
  // the log included.
  const engine::FolderLock folderLock = engine::FolderLock::acquire(engine::paths::persistentDataDir());
  if (folderLock.state() == engine::FolderLock::State::TakenByOther) {
    const std::string holder = folderLock.detail().empty() ? "" : " (process " + folderLock.detail() + ")";
    std::fprintf(stderr,
                 "pitchquiz: the game is already running with the data folder %s%s.\n"
                 "Close that copy first, or start this one with another --data-dir.\n",
                 engine::paths::persistentDataDir().string().c_str(), holder.c_str());
    return kExitFolderInUse;
  }
  startLog(options);
  Ahead ahead = startAhead(options);
  if (folderLock.state() == engine::FolderLock::State::NoLock)
    engine::log::warning("the data folder cannot be locked (" + folderLock.detail() +
                         "): " + folderLock.file().string());
  if (options.seed) engine::random::seed(*options.seed);
  if (const std::optional<engine::clock::Date> day = game::daily::parseDate(options.date)) {
    engine::clock::setTodaySource([date = *day] { return date; });
  }
  game::language::use(game::language::choose(options.language, game::language::stored()));
  engine::log::info("language " + game::language::current());
  // The cloud layer reads its URL from the environment; the option overrides it.
  if (!options.leaderboardUrl.empty()) ::setenv("PITCHQUIZ_LEADERBOARD_URL", options.leaderboardUrl.c_str(), 1);

  Script script;
  const bool hasScript = !options.script.empty();
  if (hasScript && !readScript(options.script, script)) return 2;

  SdlSystem sdl;
  if (!sdl.ok()) {
    std::fprintf(stderr, "pitchquiz: %s\n", sdl.error().c_str());
    return 1;
  }
  engine::World world;
  engine::loadSoundSettings(world.audio());
  registerScenes(world);
  registerDemoScene(world);
  const int startScene = chooseScene(world, options);
  if (startScene < 0) return 2;
  const int exitCode = options.headless || !options.frameTimes.empty()
                           ? runHeadless(world, options, hasScript ? &script : nullptr, startScene, ahead)
                           : runWindowed(world, options, hasScript ? &script : nullptr, startScene, ahead);
  engine::stored::flush();  // the saves still queued reach the disk before the game ends
  return exitCode;
}

}  // namespace front
