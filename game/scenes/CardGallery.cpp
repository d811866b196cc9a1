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
#include "game/ui/ScrollSnapRect.h"
#include "game/scenes/CardGalleryLayout.h"
#include "game/ui/Kit.h"
#include "game/ui/Tr.h"

namespace game {

using engine::GameObject;
using engine::Vec2;

// The counter belongs to one card's component: its first tap is case 0, the second case 1, the
// third the default, and the fourth starts over, whatever the other cards are doing. Without a
// Functions behind the handle the method returns before the increment, so such a tap does not move
// the cycle on.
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

// A card to show when the database has none of a look.
JugadorZan samplePlayer() {
  // tipo is not set here: the look loop overwrites it, and the crestless card replaces a negative
  // one with 4.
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


}  // namespace

// Sorts indices rather than records, so the shared player list stays untouched, then fills the
// full cards in a fixed order: looks, goalkeeper, crestless card. That order matters, because a
// name taken by an earlier pick is no longer offered to a later one.
GalleryCards chooseGalleryCards(const DataManager& data, std::size_t miniCount) {
  const std::vector<JugadorZan>& all = data.lJugadores;
  // Best-rated first; equal ratings keep the file order.
  std::vector<std::size_t> order(all.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return all[a].media > all[b].media; });

  GalleryCards out;
  // Holds names, not ids, so two records of one player cannot both be picked. Samples are not
  // entered and may repeat.
  std::set<std::string> used;
  // The first match in rating order is the best one. It comes back as a copy, so changing its type
  // or club later leaves the database alone.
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
    // Matters for the card borrowed for code 6, whose own type is 0, 1 or 2, and for a sample; a
    // normal match already has this value.
    j.tipo = tipo;
    out.full.push_back({std::move(j), cardsprites::lookCaption(names[static_cast<std::size_t>(tipo)])});
  }

  // Runs after the looks, so a goalkeeper already shown for one of them is passed over and the
  // next best is taken. A type 0 keeper is preferred even to a higher-rated one of another type.
  std::optional<JugadorZan> keeper = best([](const JugadorZan& j) { return j.posicion == "GK" && j.tipo == 0; });
  if (!keeper) keeper = best([](const JugadorZan& j) { return j.posicion == "GK" && j.tipo >= 0; });
  if (!keeper) {
    keeper = samplePlayer();
    keeper->posicion = "GK";
  }
  out.full.push_back({*keeper, tr("Goalkeeper")});

  // A club without a crest: a free agent (no club sprite is named so).
  JugadorZan noCrest =
      best([](const JugadorZan& j) { return j.tipo == 4 && j.posicion != "GK"; }).value_or(samplePlayer());
  noCrest.equipo = kFreeAgent;
  // A match from the database has type 4 by the test above, so only a sample can be negative here.
  if (noCrest.tipo < 0) noCrest.tipo = 4;
  out.full.push_back({std::move(noCrest), tr("No Crest")});

  // Separate from the set above: a star already shown as a full card may appear again as a mini
  // card.
  std::set<std::string> miniNames;
  for (std::size_t i : order) {
    if (out.mini.size() >= miniCount) break;
    // The type is tested first, so a record with a negative type does not reserve its name and a
    // lower-rated record of the same player can still get in. Of several usable records the
    // highest-rated comes first and wins.
    if (all[i].tipo < 0 || !miniNames.insert(all[i].nombre).second) continue;
    out.mini.push_back(all[i]);
  }
  return out;
}

namespace {

namespace layout = gallerylayout;

void makeTappable(GameObject& card, Functions& functions) {
  auto& tap = card.addComponent<CardGalleryTap>();
  tap.functions = &functions;
  ui::onClick(card.addComponent<engine::Button>(), tap, [](CardGalleryTap& t) { t.Tap(); });
}

// Finds the shared data of an earlier scene, or makes the gallery's own with
// the packaged database.
DataManager& sharedData(engine::World& world) {
  if (DataManager* existing = world.findObjectOfType<DataManager>()) {
    // Data left by an earlier scene may hold fewer card sprites than there are backgrounds; only
    // then are they loaded. The player list is not read again, even if it is empty.
    if (existing->lTipoDeCartas.size() < cardsprites::kBackgroundNames.size())
      cardsprites::loadCardSprites(*existing);
    return *existing;
  }
  DataManager& data = world.createObject("Datos").addComponent<DataManager>();
  cardsprites::loadCardSprites(data);
  if (std::optional<std::string> csv =
          engine::paths::readPackagedFile(std::string(PersistentManager::kDatabaseFile))) {
    // A parse error is only logged: the gallery goes on with whatever lJugadores holds. A missing
    // file skips this block and leaves the list empty, which buildGallery answers with samples and
    // the notice.
    if (std::optional<CsvError> error = PersistentManager::ParseCSVText(*csv, data.lJugadores)) {
      engine::log::warning("Card gallery: the player database stops at " + error->describe());
    }
  }
  return data;
}

// When the database could not be read: a clear notice where the mini cards would be.
GameObject& noDataNotice(GameObject& root) {
  ui::PanelView notice = ui::panel(root, layout::kNoData);
  GameObject& p = *notice.root;
  ui::icon(p, layout::kNoDataIcon, "cross", ui::colour::kWrong);
  ui::label(p, layout::kNoDataHeadline, tr(layout::kNoDataHeadlineText), ui::text::kBodyBold);
  ui::label(p, layout::kNoDataDetail, tr(layout::kNoDataDetailText), ui::text::kSmallBody.wrapping());
  return p;
}

void buildGallery(engine::World& world) {
  DataManager& data = sharedData(world);

  GameObject& root = world.createObject(layout::kRoot);
  root.addComponent<engine::RectTransform>().setStretch();
  ui::setSprite(root, "pitch", "backdrop", {ui::metric::kCanvasWidth, ui::metric::kCanvasHeight});
  Functions& functions = root.addComponent<Functions>();
  functions.dm = &data;
  CardGallery& gallery = root.addComponent<CardGallery>();
  gallery.functions = &functions;
  CardGalleryView& view = gallery.view;
  view.root = &root;

  const bool sample = data.lJugadores.empty();
  view.titulo = &ui::label(root, layout::kTitle, tr(layout::kTitleText), ui::text::kTitle);
  view.subtitulo = &ui::label(root, layout::kSubtitle,
                              tr(sample ? layout::kSubtitleSampleText : layout::kSubtitleText),
                              ui::text::kSmallBody);

  // The templates the pages copy, kept out of sight.
  GameObject& templates = root.addChild(layout::kTemplates);
  // An inactive parent hides both templates; the copies are instantiated under a page instead, so
  // they are not hidden with them.
  templates.setActive(false);
  GameObject& fullPrefab = buildFullCard(world, &templates);
  GameObject& miniPrefab = buildMiniCard(world, &templates);

  const int perMiniPage = layout::kMiniColumns * layout::kMiniRows;
  const GalleryCards chosen = chooseGalleryCards(data, static_cast<std::size_t>(perMiniPage * layout::kMiniPages));

  // Full cards, two to a page.
  view.cartas = ui::carousel(root, layout::kFullCarousel);
  // Rounds up: eleven looks and the two extra cards make 13, and (13 + 2 - 1) / 2 gives 7 pages,
  // the last with one card.
  const int fullPages =
      static_cast<int>((chosen.full.size() + layout::kCardsPerFullPage - 1) / layout::kCardsPerFullPage);
  for (int p = 0; p < fullPages; ++p) {
    GameObject& pageObject = ui::addPage(view.cartas);
    const std::size_t first = static_cast<std::size_t>(p * layout::kCardsPerFullPage);
    const std::size_t count = std::min<std::size_t>(layout::kCardsPerFullPage, chosen.full.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
      // A lone card on the last page is centred; a pair goes to -168 and 168.
      const float x = count == 1 ? 0.0f : (i == 0 ? -layout::kFullCardX : layout::kFullCardX);
      const Vec2 at{x, layout::kFullCardY};
      buildCardShadow(pageObject, ui::metric::kFullCard, at);
      GameObject& card = world.instantiate(fullPrefab, &pageObject);
      card.setName(layout::kFullCardName + std::to_string(first + i + 1));
      card.getComponent<engine::RectTransform>()->setAnchoredPosition(at);
      functions.CargarCarta(card, chosen.full[first + i].jugador);
      makeTappable(card, functions);
      view.cartasCompletas.push_back(viewOfCard(card));
      ui::label(pageObject, layout::kCaptionBox.movedTo({x, layout::kCaptionBox.at.y}),
                chosen.full[first + i].caption, layout::kCaptionText);
    }
  }
  ui::pageIcons(root, layout::kPageIcons, view.cartas, fullPages);

  // Mini cards from the database: a grid of five by two to a page, a card slot per cell.
  ui::label(root, layout::kCollectionTitle, tr(layout::kCollectionTitleText), layout::kCollectionText);
  view.minis = ui::carousel(root, layout::kMiniCarousel);
  const Vec2 miniSize = ui::metric::kMiniCard;
  // Also rounds up, 23 players giving (23 + 9) / 10 = 3 pages, but never below one, so an empty
  // list still has a page and the controls get a count of 1.
  const int miniPages = std::max(1, static_cast<int>((chosen.mini.size() + perMiniPage - 1) / perMiniPage));
  for (int p = 0; p < miniPages; ++p) {
    GameObject& pageObject = ui::addPage(view.minis);
    auto& grid = pageObject.addComponent<FlexibleGridLayout>();
    grid.fitType = FitType::FixedColumns;
    grid.columns = layout::kMiniColumns;
    grid.cellSize = miniSize;
    grid.spacing = {layout::kMiniSpacing, layout::kMiniSpacing + layout::kMiniRowGap};
    // Five cards have four gaps between them, so 48 is added to the card widths; half of what the
    // canvas has left over becomes the left padding and centres the grid.
    const float gridWidth = layout::kMiniColumns * miniSize.x + (layout::kMiniColumns - 1) * layout::kMiniSpacing;
    grid.padding.left = (ui::metric::kCanvasWidth - gridWidth) / 2;
    grid.padding.top = layout::kMiniTopPadding;
    for (int i = 0; i < perMiniPage; ++i) {
      const std::size_t index = static_cast<std::size_t>(p * perMiniPage + i);
      if (index >= chosen.mini.size()) break;
      ui::CardSlotView slot =
          ui::cardSlot(pageObject, ui::centred(layout::kMiniCell + std::to_string(i + 1), {}, miniSize));
      GameObject& card = ui::fillSlot(world, slot, miniPrefab);
      functions.CargarCartaMini(card, chosen.mini[index]);
      makeTappable(card, functions);
      view.cartasMini.push_back(viewOfCard(card));
    }
  }
  // The notice has the same centre as the mini carousel, whose one page has no cells in this case.
  if (sample) view.sinDatos = &noDataNotice(root);

  // Page controls of the mini cards; they press like every button of the game.
  GameObject& controls = ui::node(root, layout::kControls);
  view.anterior = ui::iconButton(controls, layout::kPrevious, "back");
  view.siguiente = ui::iconButton(controls, layout::kNext, "next");
  view.numero = &ui::label(controls, layout::kNumber, "1", layout::kCounterText.aligned(engine::TextAlign::Right));
  view.total = &ui::label(controls, layout::kTotal, "",
                          layout::kCounterText.aligned(engine::TextAlign::Left).in(ui::colour::kSecondaryText));
  ui::pageControls(view.minis, *view.anterior.root, *view.siguiente.root, *view.numero, *view.total, miniPages);

  ui::label(root, layout::kHelp, tr(layout::kHelpText), ui::text::kSmallBody);
}

}  // namespace

void registerCardGallery(engine::World& world) { world.scenes().registerScene(kCardGalleryScene, buildGallery); }

}  // namespace game
