// Building the card gallery scene.
#include "game/scenes/CardGallery.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Colour.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/CardLayout.h"
#include "game/cards/CardPrefabs.h"
#include "game/cards/CardSprites.h"
#include "game/cards/FlexibleGridLayout.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/packs/ScrollSnapRect.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

void CardGalleryTap::Tap() {
  Functions* f = functions.get();
  if (!f) return;
  switch (taps++ % 3) {
    case 0: f->AnimationZoom2(gameObject()); break;
    case 1: f->AnimationZoom3(gameObject()); break;
    default: f->RotaryEscalar(gameObject()); break;
  }
}

void CardGalleryTap::remapReferences(const engine::ObjectRemap& remap) { remap.apply(functions); }

namespace {

constexpr const char* kFreeAgent = "Free Agent";
constexpr int kCardsPerFullPage = 2;
constexpr int kMiniColumns = 5;
constexpr int kMiniRows = 2;
constexpr int kMiniPages = 4;

// A card to show when the database has none of a look.
JugadorZan samplePlayer() {
  JugadorZan j;
  j.nombre = "Sample Player";
  j.playerId = "0";
  j.urlFoto = "0";
  j.equipo = kFreeAgent;
  j.nacionalidad = "";
  j.media = 70;
  j.posicion = "CM";
  j.pac = j.sho = j.pas = j.dri = j.def = j.phy = 70;
  return j;
}

std::string readableName(std::string_view spriteName) {
  std::string out(spriteName);
  std::replace(out.begin(), out.end(), '_', ' ');
  return out;
}

}  // namespace

GalleryCards chooseGalleryCards(const DataManager& data, std::size_t miniCount) {
  const std::vector<JugadorZan>& all = data.lJugadores;
  // Best-rated first; equal ratings keep the file order.
  std::vector<std::size_t> order(all.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return all[a].media > all[b].media; });

  GalleryCards out;
  std::set<std::string> used;
  auto best = [&](auto&& accepts) -> std::optional<JugadorZan> {
    for (std::size_t i : order) {
      if (!used.count(all[i].nombre) && accepts(all[i])) {
        used.insert(all[i].nombre);
        return all[i];
      }
    }
    return std::nullopt;
  };

  const auto& names = cardsprites::kBackgroundNames;
  for (std::int32_t tipo = 0; tipo < static_cast<std::int32_t>(names.size()); ++tipo) {
    // No card-type text gives code 6: it shows a copy of a strong card.
    std::optional<JugadorZan> chosen =
        tipo == 6 ? best([](const JugadorZan& j) { return j.tipo >= 0 && j.tipo <= 2 && j.posicion != "GK"; })
                  : best([tipo](const JugadorZan& j) { return j.tipo == tipo; });
    JugadorZan j = chosen.value_or(samplePlayer());
    j.tipo = tipo;
    out.full.push_back({std::move(j), readableName(names[static_cast<std::size_t>(tipo)])});
  }

  std::optional<JugadorZan> keeper = best([](const JugadorZan& j) { return j.posicion == "GK" && j.tipo == 0; });
  if (!keeper) keeper = best([](const JugadorZan& j) { return j.posicion == "GK" && j.tipo >= 0; });
  if (!keeper) {
    keeper = samplePlayer();
    keeper->posicion = "GK";
  }
  out.full.push_back({*keeper, "Goalkeeper"});

  // A club without a crest: a free agent (no club sprite is named so).
  JugadorZan noCrest = best([](const JugadorZan& j) { return j.tipo == 4 && j.posicion != "GK"; }).value_or(samplePlayer());
  noCrest.equipo = kFreeAgent;
  if (noCrest.tipo < 0) noCrest.tipo = 4;
  out.full.push_back({std::move(noCrest), "No Crest"});

  std::set<std::string> miniNames;
  for (std::size_t i : order) {
    if (out.mini.size() >= miniCount) break;
    if (all[i].tipo < 0 || !miniNames.insert(all[i].nombre).second) continue;
    out.mini.push_back(all[i]);
  }
  return out;
}

namespace {

Color hex(std::string_view literal) { return engine::htmlColor(literal); }

engine::RectTransform& rectOf(GameObject& o, Vec2 size, Vec2 at) {
  auto& rect = o.addComponent<engine::RectTransform>();
  rect.setCentered(size, at);
  return rect;
}

engine::Text& label(GameObject& parent, const char* name, std::string text, Vec2 size, Vec2 at, float fontSize,
                    Color colour, engine::FontStyle style = engine::FontStyle::Bold) {
  GameObject& o = parent.addChild(name);
  rectOf(o, size, at);
  auto& t = o.addComponent<engine::Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = colour;
  t.fontStyle = style;
  t.wrap = false;
  t.shrinkToFit = true;
  return t;
}

void makeTappable(GameObject& card, Functions& functions) {
  auto& tap = card.addComponent<CardGalleryTap>();
  tap.functions = &functions;
  card.addComponent<engine::Button>().onClick.connect(tap, [](CardGalleryTap& t) { t.Tap(); });
}

// A horizontal page carousel over `size` at `at`: a clipped viewport whose
// content gets one child per page.
struct Carousel {
  GameObject* root;
  GameObject* pages;
  ScrollSnapRect* snap;
};

Carousel carousel(GameObject& parent, const char* name, Vec2 size, Vec2 at) {
  GameObject& root = parent.addChild(name);
  rectOf(root, size, at);
  root.addComponent<engine::RectMask>();
  auto& hitArea = root.addComponent<engine::Image>();
  hitArea.color = Color::clear();  // takes the drags, draws nothing
  GameObject& pages = root.addChild("Paginas");
  auto& content = pages.addComponent<engine::RectTransform>();
  content.anchorMin = {0.5f, 0};
  content.anchorMax = {0.5f, 1};
  auto& scroll = root.addComponent<engine::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.inertia = false;  // the carousel glides by itself
  auto& snap = root.addComponent<ScrollSnapRect>();
  return {&root, &pages, &snap};
}

GameObject& page(Carousel& c, Vec2 size) {
  GameObject& p = c.pages->addChild("Pagina" + std::to_string(c.pages->childCount() + 1));
  rectOf(p, size, {});
  return p;
}

// One icon per page; the current page's is larger.
void pageIcons(GameObject& parent, ScrollSnapRect& snap, int pages, float y) {
  GameObject& icons = parent.addChild("Puntos");
  rectOf(icons, {360, 30}, {0, y});
  constexpr float kGap = 30;
  for (int i = 0; i < pages; ++i) {
    GameObject& icon = icons.addChild("Punto" + std::to_string(i + 1));
    rectOf(icon, {14, 14}, {(static_cast<float>(i) - static_cast<float>(pages - 1) / 2) * kGap, 0});
    auto& image = icon.addComponent<engine::Image>();
    image.sprite = engine::Sprite{"ball", "icon", 14, 14};
    image.color = hex("#B8C4CE").withAlpha(0.7f);
    image.raycastTarget = false;
  }
  snap.pageSelectionIcons = &icons;
  snap.unselectedPage = engine::Sprite{"ball", "icon", 14, 14};
  snap.selectedPage = engine::Sprite{"ball", "icon", 24, 24};
}

GameObject& arrowButton(GameObject& parent, const char* name, const char* icon, Vec2 at) {
  GameObject& button = parent.addChild(name);
  rectOf(button, {96, 96}, at);
  auto& back = button.addComponent<engine::Image>();
  back.color = hex("#12253A").withAlpha(0.92f);
  back.cornerRadius = 48;
  button.addComponent<engine::Button>();
  GameObject& glyph = button.addChild("Icono");
  rectOf(glyph, {44, 44}, {});
  auto& image = glyph.addComponent<engine::Image>();
  image.sprite = engine::Sprite{icon, "icon", 44, 44};
  image.color = hex("#FFC83D");
  image.raycastTarget = false;
  return button;
}

// Finds the shared data of an earlier scene, or makes the gallery's own with
// the packaged database.
DataManager& sharedData(engine::World& world) {
  if (DataManager* existing = world.findObjectOfType<DataManager>()) {
    if (existing->lTipoDeCartas.size() < cardsprites::kBackgroundNames.size()) cardsprites::loadCardSprites(*existing);
    return *existing;
  }
  DataManager& data = world.createObject("Datos").addComponent<DataManager>();
  cardsprites::loadCardSprites(data);
  if (std::optional<std::string> csv = engine::paths::readPackagedFile(std::string(PersistentManager::kDatabaseFile))) {
    if (std::optional<CsvError> error = PersistentManager::ParseCSVText(*csv, data.lJugadores)) {
      engine::log::warning("Card gallery: the player database stops at " + error->describe());
    }
  }
  return data;
}

void buildGallery(engine::World& world) {
  DataManager& data = sharedData(world);

  GameObject& root = world.createObject("Galeria");
  root.addComponent<engine::RectTransform>().setStretch();
  auto& backdrop = root.addComponent<engine::Image>();
  backdrop.sprite = engine::Sprite{"pitch", "backdrop", engine::kCanvasWidth, engine::kCanvasHeight};
  backdrop.raycastTarget = false;
  Functions& functions = root.addComponent<Functions>();
  functions.dm = &data;

  const Color white = Color::white();
  const Color secondary = hex("#B8C4CE");
  const Color gold = hex("#FFC83D");
  label(root, "Titulo", "CARD GALLERY", {672, 56}, {0, 584}, 44, white);
  label(root, "Subtitulo", "Every look of the game, drawn from the player database", {672, 30}, {0, 545}, 22, secondary,
        engine::FontStyle::Body);

  // The templates the pages copy, kept out of sight.
  GameObject& templates = root.addChild("Plantillas");
  templates.setActive(false);
  GameObject& fullPrefab = buildFullCard(world, &templates);
  GameObject& miniPrefab = buildMiniCard(world, &templates);

  const GalleryCards chosen = chooseGalleryCards(data, kMiniColumns * kMiniRows * kMiniPages);
  if (data.lJugadores.empty()) {
    label(root, "SinDatos", "The player database could not be read: sample cards shown", {672, 28}, {0, 515}, 20,
          hex("#E5484D"), engine::FontStyle::Body);
  }

  // Full cards, two to a page.
  const Vec2 fullSize{cardlayout::full::kWidth, cardlayout::full::kHeight};
  Carousel looks = carousel(root, "Cartas", {engine::kCanvasWidth, 480}, {0, 290});
  const int fullPages = static_cast<int>((chosen.full.size() + kCardsPerFullPage - 1) / kCardsPerFullPage);
  for (int p = 0; p < fullPages; ++p) {
    GameObject& pageObject = page(looks, {engine::kCanvasWidth, 480});
    const std::size_t first = static_cast<std::size_t>(p * kCardsPerFullPage);
    const std::size_t count = std::min<std::size_t>(kCardsPerFullPage, chosen.full.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
      const float x = count == 1 ? 0.0f : (i == 0 ? -168.0f : 168.0f);
      const Vec2 at{x, 24};
      buildCardShadow(pageObject, fullSize, at);
      GameObject& card = world.instantiate(fullPrefab, &pageObject);
      card.setName("Carta" + std::to_string(first + i + 1));
      card.getComponent<engine::RectTransform>()->setAnchoredPosition(at);
      functions.CargarCarta(card, chosen.full[first + i].jugador);
      makeTappable(card, functions);
      label(pageObject, "Leyenda", chosen.full[first + i].caption, {300, 30}, {x, -218}, 24, gold);
    }
  }
  pageIcons(root, *looks.snap, fullPages, 34);

  // Mini cards from the database: a grid of five by two to a page.
  label(root, "Coleccion", "TOP RATED", {672, 36}, {0, -10}, 30, white);
  const Vec2 miniSize{cardlayout::mini::kWidth, cardlayout::mini::kHeight};
  Carousel minis = carousel(root, "Minis", {engine::kCanvasWidth, 380}, {0, -225});
  constexpr float kSpacing = 12;
  const int perPage = kMiniColumns * kMiniRows;
  const int miniPages = std::max(1, static_cast<int>((chosen.mini.size() + perPage - 1) / perPage));
  for (int p = 0; p < miniPages; ++p) {
    GameObject& pageObject = page(minis, {engine::kCanvasWidth, 380});
    auto& grid = pageObject.addComponent<FlexibleGridLayout>();
    grid.fitType = FitType::FixedColumns;
    grid.columns = kMiniColumns;
    grid.cellSize = miniSize;
    grid.spacing = {kSpacing, kSpacing + 8};
    const float gridWidth = kMiniColumns * miniSize.x + (kMiniColumns - 1) * kSpacing;
    grid.padding.left = (engine::kCanvasWidth - gridWidth) / 2;
    grid.padding.top = 12;
    for (int i = 0; i < perPage; ++i) {
      const std::size_t index = static_cast<std::size_t>(p * perPage + i);
      if (index >= chosen.mini.size()) break;
      // Each cell: a shadow, then the card.
      GameObject& cell = pageObject.addChild("Celda" + std::to_string(i + 1));
      rectOf(cell, miniSize, {});
      buildCardShadow(cell, miniSize);
      GameObject& card = world.instantiate(miniPrefab, &cell);
      functions.CargarCartaMini(card, chosen.mini[index]);
      makeTappable(card, functions);
    }
  }

  // Page controls of the mini cards.
  GameObject& controls = root.addChild("Controles");
  rectOf(controls, {672, 96}, {0, -470});
  GameObject& prev = arrowButton(controls, "Anterior", "back", {-200, 0});
  GameObject& next = arrowButton(controls, "Siguiente", "next", {200, 0});
  engine::Text& number = label(controls, "Numero", "1", {70, 50}, {-30, 0}, 40, white);
  number.alignment = engine::TextAlign::Right;
  engine::Text& total = label(controls, "Total", "/" + std::to_string(miniPages), {70, 50}, {36, 0}, 40, secondary);
  total.alignment = engine::TextAlign::Left;
  minis.snap->prevButton = &prev;
  minis.snap->nextButton = &next;
  minis.snap->txtNumCarta = &number;
  minis.snap->txtLimiteCarta = &total;
  // The page buttons press like every button of the game.
  // Bound to the button's object, so the press lands on the button clicked; the
  // screen's Functions sits on the root above it.
  for (GameObject* button : {&prev, &next}) {
    button->getComponent<engine::Button>()->onClick.connect(*button, [](GameObject& pressed) {
      if (auto* f = pressed.getComponentInParent<Functions>()) f->AnimationZoom3(pressed);
    });
  }

  label(root, "Ayuda", "Swipe to turn the pages. Tap a card: press, shrink, shake.", {672, 30}, {0, -575}, 22,
        secondary, engine::FontStyle::Body);
}

}  // namespace

void registerCardGallery(engine::World& world) { world.scenes().registerScene(kCardGalleryScene, buildGallery); }

}  // namespace game
