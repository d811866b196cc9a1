// pitchquiz in a browser: the same start-up as the desktop game (options,
// folders, log, scenes), then one frame per animation frame of the page
// (emscripten_set_main_loop) instead of a loop of its own. The page
// (front/web/shell) has mounted the browser's persistent storage at
// kStorageDir and loaded it before main runs; every durable save is copied
// back to it (see persistStorage).
#include <SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/drive/SceneDriver.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Version.h"
#include "engine/ui/Audio.h"
#include "engine/ui/EventSystem.h"
#include "front/sdl/app/Options.h"
#include "front/sdl/audio/SoundPlayer.h"
#include "front/sdl/demo/DemoPainters.h"
#include "front/sdl/demo/DemoScene.h"
#include "front/sdl/platform/Input.h"
#include "front/sdl/platform/SdlSystem.h"
#include "front/sdl/platform/Window.h"
#include "front/sdl/render/Fonts.h"
#include "front/sdl/render/SceneRenderer.h"
#include "front/sdl/sprites/SpriteLibrary.h"
#include "front/web/PageScripts.h"
#include "game/scenes/GameScenes.h"

namespace {

// Where the page mounts the browser's persistent storage, and where the
// preloaded assets are.
constexpr const char* kStorageDir = "/pitchquiz";
constexpr const char* kAssetsDir = "/assets";
constexpr float kDefaultDeltaTime = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f;  // a hidden tab's pause counts as this much

// A save has been renamed into place: the page copies the storage to the
// browser's database (one transaction, so the browser keeps the old file or
// the new one, never half of one).
EM_JS(void, pq_page_persist, (), { Module.pqStorage.persist(); });
EM_JS(void, pq_page_open, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
EM_JS(void, pq_page_shown, (), { Module.pqShown(); });
EM_JS(void, pq_page_failed, (int status), { Module.pqFailed(status); });
EM_JS(void, pq_page_keyboard, (int on), { Module.pqKeyboard(on); });

void persistStorage() { pq_page_persist(); }

void openLink(const std::string& url) { pq_page_open(url.c_str()); }

struct Drawing {
  Drawing(SDL_Renderer* renderer, const front::Options& options)
      : fonts(front::locateFonts(options.boldFont, options.bodyFont)),
        sprites(renderer, fonts, engine::paths::assetsDir()),
        scene(renderer, fonts, sprites) {
    front::registerDemoPainters(sprites.painters());
  }
  front::Fonts fonts;
  front::SpriteLibrary sprites;
  front::SceneRenderer scene;
};

struct WebGame {
  front::Options options;
  std::unique_ptr<front::SdlSystem> sdl;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<front::Window> window;
  std::unique_ptr<Drawing> drawing;
  std::unique_ptr<front::SoundPlayer> sound;
  std::unique_ptr<engine::SceneDriver> driver;
  front::InputTranslator input;
  Uint64 last = 0;
  bool firstFrameShown = false;
  bool keyboardShown = false;
};

WebGame* g_game = nullptr;

void toggleSound(engine::World& world) {
  engine::storeSoundOn(world.audio(), world.audio().muted);
  engine::log::info(world.audio().muted ? "sound off" : "sound on");
}

void pump(WebGame& game) {
  SDL_Event event;
  const front::CanvasMapping mapping = game.window->mapping();
  while (SDL_PollEvent(&event)) {
    game.window->noteEvent(event);
    switch (game.input.translate(event, mapping, game.world->events())) {
      case front::InputTranslator::Outcome::ToggleMute: toggleSound(*game.world); break;
      case front::InputTranslator::Outcome::ToggleFullscreen:
        game.window->setFullscreen(!game.window->fullscreen());
        break;
      case front::InputTranslator::Outcome::Quit:  // a page is closed by its tab
      case front::InputTranslator::Outcome::None: break;
    }
  }
  if (const std::optional<bool> asked = std::exchange(game.world->window().fullscreen, std::nullopt)) {
    if (*asked != game.window->fullscreen()) game.window->setFullscreen(*asked);
  }
  // Typing stays on (a desktop browser's keys reach the quiz's letters as the
  // window's do); a focused field also brings up a phone's on-screen keyboard.
  game.window->setTextInput(true);
  const bool field = game.world->events().focused() != nullptr;
  if (field != game.keyboardShown) {
    game.keyboardShown = field;
    pq_page_keyboard(field ? 1 : 0);
  }
}

void afterFrame(WebGame& game) {
  if (game.sound) game.sound->playQueued(game.world->audio());
  else game.world->audio().take();
}

void draw(WebGame& game) {
  game.drawing->scene.draw(*game.world, game.window->mapping());
  SDL_RenderPresent(game.window->renderer());
}

void frame(void* arg) {
  WebGame& game = *static_cast<WebGame*>(arg);
  pump(game);
  const Uint64 now = SDL_GetPerformanceCounter();
  const float fixed = static_cast<float>(game.options.fixedDeltaTime.value_or(0));
  float dt = static_cast<float>(static_cast<double>(now - game.last) /
                                static_cast<double>(SDL_GetPerformanceFrequency()));
  game.last = now;
  dt = fixed > 0 ? fixed : std::clamp(dt, 0.0f, kLongestFrame);
  game.world->frame(dt);
  afterFrame(game);
  draw(game);
  if (!game.firstFrameShown) {
    game.firstFrameShown = true;
    pq_page_shown();
  }
}

int start(int argc, char** argv) {
  auto game = std::make_unique<WebGame>();
  front::Options& options = game->options;
  if (auto exitCode = front::parseOptions(argc, argv, options)) return *exitCode;
  engine::paths::setDataDirOverride(options.dataDir.empty() ? std::string(kStorageDir) + "/data"
                                                            : options.dataDir);
  engine::paths::setAssetsDirOverride(options.assetsDir.empty() ? kAssetsDir : options.assetsDir);
  engine::setAfterFlushedWrite(&persistStorage);
  engine::device::setUrlOpener(&openLink);
  std::error_code ec;
  std::filesystem::create_directories(engine::paths::persistentDataDir(), ec);
  engine::log::setLogFile(engine::paths::stateDir() / "pitchquiz.log");
  engine::log::info(engine::version::line("pitchquiz") + " started in a browser; data " +
                    engine::paths::persistentDataDir().string() +
                    "; options: " + (options.commandLine.empty() ? "none" : options.commandLine));
  if (options.seed) engine::random::seed(*options.seed);
  if (!options.leaderboardUrl.empty()) ::setenv("PITCHQUIZ_LEADERBOARD_URL", options.leaderboardUrl.c_str(), 1);

  game->sdl = std::make_unique<front::SdlSystem>();
  if (!game->sdl->ok()) {
    std::fprintf(stderr, "pitchquiz: %s\n", game->sdl->error().c_str());
    return 1;
  }
  game->world = std::make_unique<engine::World>();
  engine::World& world = *game->world;
  engine::loadSoundSettings(world.audio());
  game::registerGameScenes(world);
  front::registerDemoScene(world);
  int startScene = 0;
  if (options.scene) {
    if (!world.scenes().hasScene(*options.scene)) {
      std::fprintf(stderr, "pitchquiz: there is no scene %d\n", *options.scene);
      return 2;
    }
    startScene = *options.scene;
  }
  std::string error;
  game->window = front::Window::open(&error);
  if (!game->window) {
    std::fprintf(stderr, "pitchquiz: cannot draw in the page (%s)\n", error.c_str());
    return 1;
  }
  game->drawing = std::make_unique<Drawing>(game->window->renderer(), options);
  if (!options.mute) game->sound = std::make_unique<front::SoundPlayer>(engine::paths::assetsDir());
  const float fixed = static_cast<float>(options.fixedDeltaTime.value_or(0));
  game->driver = std::make_unique<engine::SceneDriver>(world, fixed > 0 ? fixed : kDefaultDeltaTime);
  world.scenes().loadScene(startScene);
  game->driver->frames(1);
  game->last = SDL_GetPerformanceCounter();

  g_game = game.release();
  front::web::setScriptTarget({g_game->driver.get(),
                               [] {
                                 afterFrame(*g_game);
                                 return true;
                               },
                               [] { draw(*g_game); }, g_game->window->renderer()});
  // The game lives as long as the page: main returns, the browser calls frame().
  emscripten_set_main_loop_arg(&frame, g_game, 0, 0);
  return 0;
}

}  // namespace

// What a phone's on-screen keyboard typed (the page's text field saw it, with
// no key events that SDL would have turned into text): as SDL's own text and
// Backspace events, so the game takes it as typed.
extern "C" {
EMSCRIPTEN_KEEPALIVE void pq_page_text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.windowID = g_game && g_game->window ? SDL_GetWindowID(g_game->window->window()) : 0;
  std::snprintf(event.text.text, sizeof event.text.text, "%s", utf8 ? utf8 : "");
  SDL_PushEvent(&event);
}

EMSCRIPTEN_KEEPALIVE void pq_page_backspace() {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDLK_BACKSPACE;
    event.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    event.key.windowID = g_game && g_game->window ? SDL_GetWindowID(g_game->window->window()) : 0;
    SDL_PushEvent(&event);
  }
}
}

// front/web/library.js: what SDL2's web audio needs from emscripten's library.
extern "C" void pq_web_library_needs();

int main(int argc, char** argv) {
  pq_web_library_needs();
  const int status = start(argc, argv);
  if (status != 0) pq_page_failed(status);
  return status;
}
