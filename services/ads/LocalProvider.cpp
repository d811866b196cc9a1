// The local provider's banner strip, video panel and timers, drawn with the
// engine's screen objects.
#include "services/ads/LocalProvider.h"

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Colour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace ads {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Marks a table's text for the game's catalogue; tr() translates it when shown.
#define N_(text) text

Translate gTranslate = nullptr;

// Without a translator the English text is returned as it stands. The lookup happens on each call,
// so a translator set later affects the texts set after it.
const char* tr(const char* text) { return gTranslate ? gTranslate(text) : text; }

constexpr float kPromoSeconds = 6;

struct Promo {
  const char* icon;
  const char* title;
  const char* line;
};
constexpr std::array<Promo, 3> kPromos = {{
    {"pack", N_("OPEN A PACK"), N_("New cards every day: the free pack is waiting")},
    {"question", N_("LEAGUE QUIZ"), N_("Spell the stars of six leagues")},
    {"trophy", N_("LEADERBOARD"), N_("Are you in the top 25?")},
}};

GameObject& box(GameObject& parent, const char* name, Vec2 size, Vec2 at) {
  GameObject& o = parent.addChild(name);
  o.addComponent<engine::RectTransform>().setCentered(size, at);
  return o;
}

// A one-line text that shrinks to fit its box, down to half the asked size: a 24 point title may
// go down to 12. This leaves room for translations longer than the English.
engine::Text& label(GameObject& parent, const char* name, Vec2 size, Vec2 at, float fontSize, Color colour) {
  auto& t = box(parent, name, size, at).addComponent<engine::Text>();
  t.fontSize = fontSize;
  t.color = colour;
  t.wrap = false;
  t.shrinkToFit = true;
  t.minFontSize = fontSize * 0.5f;
  return t;
}

engine::Image& icon(GameObject& parent, const char* name, const char* sprite, Vec2 size, Vec2 at, Color colour) {
  auto& i = box(parent, name, size, at).addComponent<engine::Image>();
  i.sprite = engine::Sprite{sprite, "icon", size.x, size.y};
  i.color = colour;
  // Icons are decoration and must not catch taps meant for what lies beneath them.
  i.raycastTarget = false;
  return i;
}

// Timers of the layer that outlive scenes.
class AdRunner : public engine::Component {
 public:
  struct Pending {
    float left;
    std::function<void()> run;
  };
  std::vector<Pending> pending;

  // Counts every pending timer down by the frame's unscaled time and runs those that reach zero,
  // in the order they were queued.
  void update(float) override {
    const float dt = world().time().unscaledDeltaTime;
    // The due callbacks are moved out first and run after the loop. A listener of the loaded or
    // failed event may ask for another load, which pushes onto `pending` and would invalidate the
    // iterator if it happened inside the loop.
    std::vector<std::function<void()>> due;
    for (auto it = pending.begin(); it != pending.end();) {
      it->left -= dt;
      if (it->left <= 0) {
        due.push_back(std::move(it->run));
        it = pending.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& run : due) run();
  }
};

// Finds the world's timer object by name or makes it on first use, so the loads in one world share
// a single list. It is kept across scene loads, so that a load asked for in one scene can still
// answer in the next.
AdRunner& runner(engine::World& world) {
  if (GameObject* existing = world.find(LocalProvider::kRunnerName)) {
    if (auto* r = existing->getComponent<AdRunner>()) return *r;
  }
  GameObject& root = world.createObject(LocalProvider::kRunnerName);
  root.dontDestroyOnLoad();
  return root.addComponent<AdRunner>();
}

// The banner's message, changed now and then.
class PromoRotator : public engine::Component {
 public:
  engine::Handle<engine::Image> picture;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> line;
  float elapsed = 0;
  std::size_t shown = 0;

  void show(std::size_t index) {
    // Wraps round the table: with three promos, show(3) after the last one, index 2, gives index
    // 0.
    shown = index % kPromos.size();
    const Promo& promo = kPromos[shown];
    if (picture) picture->sprite = engine::Sprite{promo.icon, "icon", 48, 48};
    if (title) title->text = tr(promo.title);
    if (line) line->text = tr(promo.line);
  }
  void update(float) override {
    elapsed += world().time().unscaledDeltaTime;
    if (elapsed < kPromoSeconds) return;
    // Starts again from zero rather than subtracting, so one very long frame moves the message on
    // by one step, not several.
    elapsed = 0;
    show(shown + 1);
    // The new message starts dimmed at 0.6 and fades to full over 0.3 seconds, which softens the
    // change of text.
    world().tweens().alpha(gameObject(), 0.6f, 0.0f);
    world().tweens().alpha(gameObject(), 1.0f, 0.3f);
  }
  void remapReferences(const engine::ObjectRemap& remap) override {
    remap.apply(picture);
    remap.apply(title);
    remap.apply(line);
  }
};

class LocalBanner : public BannerStrip {
 public:
  explicit LocalBanner(engine::World& world) : world_(world) {}

  void load(const Request&) override {
    // A second load while the strip exists changes nothing, so two strips are never stacked. With
    // adverts off nothing is built and loaded() stays false.
    if (strip_ || settings().advertsOff) return;
    GameObject& root = world_.createObject(LocalProvider::kBannerName);
    auto& rect = root.addComponent<engine::RectTransform>();
    // Anchored to both bottom corners with a width delta of 0, the strip is as wide as its parent;
    // the pivot at its lower edge makes the inset the gap beneath it.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, kBannerHeight};
    rect.setAnchoredPosition({0, inset_});
    auto& back = root.addComponent<engine::Image>();
    back.color = engine::htmlColor("#0E1C2C");
    // Positions are measured from the strip's centre. A height of 80 puts the centre of this 3
    // unit line at 38.5, so its upper edge meets the strip's at 40.
    auto& rule = box(root, "Borde", {720, 3}, {0, kBannerHeight / 2 - 1.5f}).addComponent<engine::Image>();
    rule.color = engine::htmlColor("#FFC83D").withAlpha(0.8f);
    rule.raycastTarget = false;
    auto& rotator = root.addComponent<PromoRotator>();
    rotator.picture = &icon(root, "Icono", "pack", {48, 48}, {-300, 0}, engine::htmlColor("#FFC83D"));
    auto& title = label(root, "Titulo", {420, 32}, {-40, 14}, 24, Color::white());
    title.alignment = engine::TextAlign::Left;
    auto& line = label(root, "Texto", {420, 26}, {-40, -16}, 19, engine::htmlColor("#B8C4CE"));
    line.alignment = engine::TextAlign::Left;
    line.fontStyle = engine::FontStyle::Body;
    rotator.title = &title;
    rotator.line = &line;
    auto& tag = label(root, "Anuncio", {90, 30}, {300, 0}, 18, engine::htmlColor("#FFC83D"));
    tag.text = tr("AD");
    // Fills in the first message; the title and line have no text until then, so the rotator's
    // handles must be set before this.
    rotator.show(0);
    strip_ = &root;
  }
  void destroy() override {
    if (GameObject* root = strip_.get()) root->destroy();
    // Clearing the handle at once lets a following load() build a new strip.
    strip_ = nullptr;
  }
  bool loaded() const override { return static_cast<bool>(strip_); }
  void setBottomInset(float inset) override { inset_ = inset; }

 private:
  engine::World& world_;
  float inset_ = 0;
  engine::Handle<GameObject> strip_;
};

// The full-screen video: a clip, a countdown, then the close button.
class VideoPanel : public engine::Component {
 public:
  // Seconds still to watch; show() replaces this with the settings' videoSeconds.
  float left = 5;
  bool rewarded = false;
  engine::Handle<engine::Text> countdown;
  engine::Handle<GameObject> closeButton;
  engine::Handle<GameObject> skipButton;
  engine::Handle<GameObject> ball;

  void start() override {
    if (ball) spin();
  }
  // One bounce lasts 1.2 seconds: up to 60 in 0.6, then back to -20, where show() placed the ball,
  // in another 0.6. The full turn takes the same time, so the next round starts from the same
  // pose. The last tween's completion starts that round until the reward is earned.
  void spin() {
    world().tweens().rotateBy(*ball, engine::Axis::Z, -360, 1.2f);
    world().tweens().moveLocalY(*ball, 60, 0.6f).setEase(engine::Ease::OutQuad);
    world()
        .tweens()
        .moveLocalY(*ball, -20, 0.6f)
        .setDelay(0.6f)
        .setEase(engine::Ease::InQuad)
        .setOnComplete(*this, [](VideoPanel& p) {
          if (!p.rewarded) p.spin();
        });
  }
  void update(float) override {
    keepOnTop();
    if (rewarded) return;
    left -= world().time().unscaledDeltaTime;
    // Adding 0.999 before cutting off the fraction rounds up: 4.2 seconds left shows 5, and so
    // does exactly 5.0.
    if (countdown) countdown->text = std::to_string(static_cast<int>(left + 0.999f));
    if (left > 0) return;
    // Set before anything is reported, so the reward is raised once per panel; it also stops the
    // countdown and the ball's next bounce.
    rewarded = true;
    if (countdown) countdown->text = tr("REWARD EARNED");
    if (skipButton) skipButton->setActive(false);
    if (closeButton) closeButton->setActive(true);
    // Comes last because listeners run inside this call and may load a scene; by now the panel
    // already shows its close button.
    RewardedVideo::shared().reportRewarded(Reward{});
  }
  // The video covers whatever is loaded or created after it (a reward loads a
  // scene under it): its close must stay within the player's reach.
  void keepOnTop() {
    const auto& roots = world().roots();
    if (!roots.empty() && roots.back().get() != &gameObject()) gameObject().setAsLastSibling();
  }
  void close() {
    if (gameObject().isMarkedForDestroy()) return;  // closed already this frame
    gameObject().destroy();
    // Reports the close within this call, without waiting for the object to be destroyed. Before
    // the countdown ends no reward has been raised, so this is also the skip.
    end();
  }
  // However the panel goes, the show is over: a video left showing would
  // refuse every later one.
  void onDestroy() override { end(); }
  void end() {
    // Both close() and onDestroy() come here for the same panel; the flag lets the first through,
    // so the closed event is raised once.
    if (ended_) return;
    ended_ = true;
    RewardedVideo::shared().reportClosed();
  }
  void remapReferences(const engine::ObjectRemap& remap) override {
    remap.apply(countdown);
    remap.apply(closeButton);
    remap.apply(skipButton);
    remap.apply(ball);
  }

 private:
  bool ended_ = false;
};

GameObject& pill(GameObject& parent, const char* name, const std::string& text, Vec2 size, Vec2 at, Color colour,
                 Color textColour = Color::white()) {
  GameObject& o = box(parent, name, size, at);
  auto& back = o.addComponent<engine::Image>();
  back.color = colour;
  // Half the height gives fully round ends: 36 for the 72 unit skip button.
  back.cornerRadius = size.y / 2;
  o.addComponent<engine::Button>();
  label(o, "Texto", size, {}, 30, textColour).text = text;
  return o;
}

}  // namespace

void setTranslator(Translate translate) { gTranslate = translate; }

void LocalProvider::initialize(std::function<void()> onComplete) {
  initialized_ = true;
  // The completion runs before this returns, as there is nothing to wait for; an empty one is
  // skipped.
  if (onComplete) onComplete();
}

std::unique_ptr<BannerStrip> LocalProvider::createBanner(const std::string&, BannerSize, ScreenPosition) {
  // The banner comes back unloaded: nothing is on screen until its load() is called.
  return std::make_unique<LocalBanner>(world_);
}

void LocalProvider::load(RewardedVideo& video, const std::string&, const Request&) {
  // Success or failure is settled now, not when the delay ends, so changing the settings in
  // between does not alter this load's answer.
  const bool fail = settings().failLoads || settings().advertsOff;
  RewardedVideo* target = &video;
  // The answer always comes from a later runner update, never from inside this call, even with a
  // delay of 0. The timer holds a plain pointer, so the video must outlive the delay; the shared
  // one lives as long as the process.
  runner(world_).pending.push_back({settings().loadDelaySeconds, [target, fail] {
                                      if (fail) target->reportFailed("no video available");
                                      else target->reportLoaded();
                                    }});
}

// Builds the whole panel in code and returns at once; VideoPanel then runs the countdown and
// reports to the shared video, whatever object is passed in.
void LocalProvider::show(RewardedVideo&) {
  GameObject& root = world_.createObject(kVideoName);
  root.dontDestroyOnLoad();  // a reward may load another scene under it
  root.addComponent<engine::RectTransform>().setStretch();
  auto& dim = root.addComponent<engine::Image>();
  dim.color = Color{0, 0, 0, 0.85f};  // takes every tap while the video shows
  auto& panel = root.addComponent<VideoPanel>();
  panel.left = settings().videoSeconds;
  // Raises the panel as soon as a scene changes, in addition to the check in its update.
  world_.scenes().sceneChanged.connect(panel, [](VideoPanel& p, int) { p.keepOnTop(); });

  GameObject& screen = box(root, "Clip", {640, 820}, {0, 40});
  auto& screenBack = screen.addComponent<engine::Image>();
  screenBack.sprite = engine::Sprite{"pitch", "backdrop", 640, 820};
  screenBack.cornerRadius = 28;
  screenBack.raycastTarget = false;
  label(screen, "Patrocinado", {300, 30}, {-150, 370}, 20, engine::htmlColor("#FFC83D")).text = tr("SPONSORED");
  label(screen, "Titulo", {560, 60}, {0, 250}, 44, Color::white()).text = tr("PITCH QUIZ PACKS");
  auto& body = label(screen, "Texto", {560, 40}, {0, 190}, 26, engine::htmlColor("#B8C4CE"));
  body.text = tr("Rare cards, heroes and rising stars");
  body.fontStyle = engine::FontStyle::Body;
  GameObject& ball = icon(screen, "Balon", "ball", {150, 150}, {0, -20}, Color::white()).gameObject();
  panel.ball = &ball;
  auto& count = label(screen, "Cuenta", {560, 80}, {0, -260}, 54, engine::htmlColor("#FFC83D"));
  // The same rounding as in VideoPanel::update, so the first number is right before any update has
  // run.
  count.text = std::to_string(static_cast<int>(settings().videoSeconds + 0.999f));
  panel.countdown = &count;

  // Skip and close sit at the same place below the clip, and one is active at a time: the panel
  // swaps them when the countdown ends.
  GameObject& skip =
      pill(root, "Saltar", tr("SKIP (NO REWARD)"), {360, 72}, {0, -480}, engine::htmlColor("#2A3F57"));
  skip.getComponent<engine::Button>()->onClick.connect(panel, [](VideoPanel& p) { p.close(); });
  panel.skipButton = &skip;
  // Dark on the light green: white on it reads at under 2 : 1.
  GameObject& close = pill(root, "Cerrar", tr("CLOSE"), {360, 96}, {0, -480}, engine::htmlColor("#3DDC84"),
                           engine::htmlColor("#0E1A26"));
  close.getComponent<engine::Button>()->onClick.connect(panel, [](VideoPanel& p) { p.close(); });
  close.setActive(false);
  panel.closeButton = &close;
  // Back is SKIP while the video runs and CLOSE after it: it closes the panel either way.
  root.addComponent<engine::BackTarget>().onBack.connect(panel, [](VideoPanel& p) { p.close(); });
}

}  // namespace ads
