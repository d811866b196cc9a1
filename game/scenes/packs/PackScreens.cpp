// Builds the pack opener, its result view, the special-card reveal and the
// collection from their layout, and wires them to the PackOpenerManager. No
// rules here.
#include "game/scenes/packs/PackScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/CardPrefabs.h"
#include "game/cards/FlexibleGridLayout.h"
#include "game/packs/PackOpenerManager.h"
#include "game/packs/PackRules.h"
#include "game/packs/pEspecialPlayerPaneles.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/menu/Bonificado.h"
#include "game/menu/MenuManager.h"
#include "game/scenes/menu/MenuScene.h"
#include "game/scenes/packs/PackLayout.h"
#include "game/scenes/packs/PackLight.h"
#include "game/ui/Kit.h"
#include "game/ui/Tr.h"

namespace game {

namespace {

namespace layout = packlayout;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The pack artwork: five images (the foil face, trim, face, trim, face) and a
// label on a pale plate (a sixth image, which the pack colours leave alone).
GameObject& packArt(GameObject& parent, const ui::Box& box, Color face, Color trim, const char* name) {
  GameObject& art = ui::node(parent, box);
  const Vec2 s = box.size;
  ui::setSprite(art, layout::kFoilSprite, layout::kFoilKind, s, face).raycastTarget = false;
  ui::shape(art, layout::artBand(s), trim);
  ui::shape(art, layout::artCentre(s), face, layout::artCentreRadius(s));
  ui::shape(art, layout::artFoot(s), trim);
  ui::icon(art, layout::artIcon(s), "pack", face);
  engine::Text& label = ui::label(art, layout::artName(s), name, layout::artNameText(s, trim));
  ui::setShape(label.gameObject(), layout::kArtNamePlate, layout::artNamePlateRadius(s));
  return art;
}

// A card's parts made `k` times larger about its centre: boxes, places, type and
// corners, so a card built at the standard size shows larger and sharp.
void enlargeParts(GameObject& card, float k) {
  for (const auto& child : card.children()) {
    if (auto* rect = child->getComponent<engine::RectTransform>()) {
      rect->sizeDelta = rect->sizeDelta * k;
      rect->setAnchoredPosition(rect->anchoredPosition() * k);
    }
    if (auto* text = child->getComponent<engine::Text>()) {
      text->fontSize *= k;
      text->minFontSize *= k;
    }
    if (auto* image = child->getComponent<engine::Image>()) image->cornerRadius *= k;
    enlargeParts(*child, k);
  }
}

// A sale's panel: what is sold, the coins it brings ("+N") and SELL, hidden (scale 0).
GameObject& salePanel(GameObject& root, const ui::Box& box, const char* what, PackOpenerManager& m, bool pack) {
  ui::PanelView sell = ui::panel(root, box, ui::kDialogPanel);
  ui::label(*sell.root, layout::kSellText, what, ui::text::kBodyBold);
  ui::label(*sell.root, layout::kSellValue, "+0", ui::text::kNumber);
  ui::ButtonView sellButton =
      ui::pillButton(*sell.root, layout::kSellButton, tr("SELL"), ui::colour::kGold, {}, ui::colour::kPanelSolid);
  ui::onClick(sellButton.button, m, [pack](PackOpenerManager& p) { p.QuitarDuplicados(pack); });
  sell.root->transform().localScale = {0, 0, 0};
  return *sell.root;
}

void buildOpener(PackOpenerManager& m, const PackPlaces& places) {
  PackOpenerView& view = m.view;
  GameObject& root = *places.pPackOpener;
  // The menu's top bar carries the title and the coins; without one the opener shows its own coins.
  if (places.txtMonedas) {
    view.txtMonedas = places.txtMonedas;
  } else {
    GameObject& coins = ui::node(root, layout::kCoins);
    ui::icon(coins, layout::kCoinsIcon, "coin", ui::colour::kGold);
    view.txtMonedas = &ui::label(coins, layout::kCoinsValue, "0", layout::kCoinsText);
  }

  GameObject& grid = ui::node(root, layout::kPacks);
  for (int n = 0; n < packs::kPackCount; ++n) {
    const std::size_t i = static_cast<std::size_t>(n);
    const packs::PackInfo& info = packs::pack(n);
    const std::string name = std::string(layout::kPackPrefix) + std::to_string(n);
    ui::ButtonView tile =
        ui::tileButton(grid, ui::listed(layout::kFirstPack, name, n, layout::kPackColumns, layout::kPackStep), "",
                       ui::colour::kPanelSolid);
    packArt(*tile.root, layout::kPackArt, layout::kPackColours[2 * i], layout::kPackColours[2 * i + 1],
            tr(layout::kPackNames[i]));
    ui::label(*tile.root, layout::kPackPrice, info.price == 0 ? std::string(tr("FREE")) : ui::number(info.price),
              layout::kPriceText);
    ui::label(*tile.root, layout::kPackCards,
              ui::fill(trn("{} CARD", "{} CARDS", info.cards), ui::number(info.cards)), layout::kCardsText);
    ui::label(*tile.root, layout::kPackType, tr(layout::kPackNames[i]), layout::kTypeText);
    engine::Text& odds = ui::label(*tile.root, layout::kPackOdds, "", layout::kOddsText);
    odds.shrinkToFit = true;  // wraps, and shrinks long shares too
    view.txtOdds[i] = &odds;
    view.packButtons[i] = tile.button;
    ui::onClick(tile.button, m, [n](PackOpenerManager& p) { p.NumPackElegido(n); });
    if (n == packs::kFreePack) {
      view.packFree = tile.button;
      // Over the tile while the free pack is spent (the tile itself then takes no taps).
      GameObject& spent = ui::node(*tile.root, layout::kSpent);
      ui::setShape(spent, Color{0, 0, 0, 0}, 0, ui::Hits::Take);
      ui::onClick(spent, m, [](PackOpenerManager& p) { p.NumPackElegido(0); });
      spent.setActive(false);
      view.agotado = &spent;
      tile.button->interactable = false;  // until preparation finds the free pack on offer
      for (std::size_t b = 0; b < 2; ++b) {
        GameObject& badge = ui::node(*tile.root, b == 0 ? layout::kNewLeft : layout::kNewRight);
        ui::setShape(badge, ui::colour::kWrongDeep, layout::kNewRadius);
        ui::label(badge, layout::kNewText, tr("NEW"), layout::kNewTextStyle);
        badge.setActive(false);
        view.novedad[b] = &badge;
      }
    }
  }

  engine::Text& message = ui::label(root, layout::kMessage, "", layout::kMessageText);
  ui::setShape(message.gameObject(), layout::kMessagePlate, layout::kMessagePlateRadius);
  message.gameObject().setActive(false);
  view.txtMensaje = &message;

  auto& fail = root.addChild(layout::kFailSound).addComponent<engine::AudioSource>();
  fail.clip = "wrong";
  view.sonidoFallo = &fail;

  // The offer once a pack is chosen: open it, watch a video for an advert pack, or leave.
  // No outline: painting one this large is what made the pack grid's first frame its dearest.
  ui::PanelView anuncio = ui::panel(root, layout::kAnuncio, {.colour = ui::colour::kDialog, .border = false});
  anuncio.root->transform().localScale = {0, 0, 0};
  ui::label(*anuncio.root, layout::kAnuncioTitle, tr("OPEN PACK?"), ui::text::kTitle);
  GameObject& table = ui::node(*anuncio.root, layout::kOddsTable);
  for (int i = 0; i < layout::kOddsRows; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const std::string rowName = "Fila" + std::to_string(i + 1);
    GameObject& row = ui::node(table, ui::listed(layout::kOddsRow, rowName, i, 1, layout::kOddsRowStep));
    view.txtOddsNames[k] = &ui::label(row, layout::kOddsName, "", layout::kOddsNameText);
    view.txtOddsValues[k] = &ui::label(row, layout::kOddsValue, "", layout::kOddsValueText);
  }
  engine::Text& note = ui::label(*anuncio.root, layout::kAnuncioNote,
                                 tr("or watch a video to open it with better odds"), ui::text::kSmallBody);
  view.btnAbrir =
      ui::pillButton(*anuncio.root, layout::kOpen, tr("OPEN"), ui::colour::kRightButton, "pack").button;
  ui::onClick(view.btnAbrir, m, [](PackOpenerManager& p) { p.AbrirPack(); });
  ui::ButtonView many = ui::pillButton(*anuncio.root, layout::kOpenMany,
                                       ui::fill(trn("OPEN {} PACK", "OPEN {} PACKS", 2), ui::number(2)),
                                       ui::colour::kGold, "pack", ui::colour::kPanelSolid);
  ui::onClick(many.button, m, [](PackOpenerManager& p) { p.AbrirVarios(); });
  many.root->setActive(false);
  view.btnAbrirVarios = many.button;
  ui::ButtonView reward =
      ui::pillButton(*anuncio.root, layout::kReward, tr(Bonificado::kWatch), ui::colour::kGuessAccent, "play");
  auto& video = anuncio.root->addComponent<Bonificado>();
  video.btnRewardPack = reward.button.get();
  video.offerNote = &note.gameObject();
  ui::onClick(reward.button, video, [](Bonificado& b) { b.VerAnuncioClicked(); });
  ui::ButtonView dismiss = ui::pillButton(*anuncio.root, layout::kDismiss, tr("CLOSE"), ui::colour::kPanelSolid);
  ui::onClick(dismiss.button, m, [](PackOpenerManager& p) { p.CerrarPanelAnuncio(); });
  view.panelAnuncio = anuncio.root;
}

void buildResult(engine::World& world, PackOpenerManager& m, const PackPlaces& places) {
  PackOpenerView& view = m.view;
  // The place itself is the result view, scaled in and out by the opening.
  GameObject& result = *places.pPackResultado;
  ui::setShape(result, ui::colour::kBackgroundBottom, 0, ui::Hits::Take);
  result.transform().localScale = {0, 0, 0};
  view.panelResultado = &result;

  // The light behind the pack and the card, moving while the opening plays.
  GameObject& particles = ui::node(result, layout::kParticles);
  auto& light = particles.addComponent<PackLight>();
  engine::Image& rays = ui::sprite(particles, layout::kRays, layout::kRaysSprite, layout::kFoilKind);
  engine::Image& glow = ui::sprite(particles, layout::kGlow, layout::kGlowSprite, layout::kFoilKind);
  rays.raycastTarget = glow.raycastTarget = false;
  light.rise = layout::kSparkRise;
  particles.setActive(false);
  view.particulasCartaNormal = &particles;

  // The pack artwork that drops in and turns, at its rest pose; it is drawn at
  // its shown size inside the enlarged pose.
  GameObject& opened = ui::node(result, layout::kOpenedPack);
  GameObject& art =
      packArt(opened, layout::kOpenedArt, layout::kOpenedPackFace, layout::kOpenedPackTrim, tr("PACK"));
  art.transform().localScale = {1 / layout::kOpenedPackScale, 1 / layout::kOpenedPackScale, 1};
  opened.transform().localScale = {layout::kOpenedPackScale, layout::kOpenedPackScale, 0};
  view.sobreAbierto = &opened;
  light.delayed = {{&opened, layout::kPackAfter},
                   {&rays.gameObject(), layout::kRaysAfter},
                   {&glow.gameObject(), layout::kGlowAfter}};
  m.coloresSobre.assign(std::begin(layout::kPackColours), std::end(layout::kPackColours));

  CardView featured = makeFullCard(world, &result, std::string(layout::kFeatured.name));
  ui::place(*featured.root->getComponent<engine::RectTransform>(), layout::kFeatured);
  enlargeParts(*featured.root, layout::kFeaturedEnlarged);
  featured.root->transform().localScale = {0, 0, 0};
  view.cartaPrincipal = featured.root;

  // The sparks, in front of the pack and the card: drawn last, so that what
  // stands still behind them is not drawn again every frame.
  GameObject& sparks = ui::node(result, layout::kSparks);
  for (int i = 0; i < layout::kSparkCount; ++i) {
    light.sparks.emplace_back(&ui::shape(sparks, layout::kSpark, layout::kSparkColour, layout::kSpark.size.x / 2));
  }
  sparks.setActive(false);
  light.sparksLayer = &sparks;

  // The grid of mini cards, shown when the animation ends.
  GameObject& gridPanel = ui::node(result, layout::kGridPanel);
  view.txtTituloCartas =
      &ui::label(gridPanel, layout::kGridTitle, tr(PackOpenerManager::kGridTitle), ui::text::kTitle);
  ui::ButtonView copy = ui::pillButton(gridPanel, layout::kCopyResult, tr("COPY"), ui::colour::kPanelSolid);
  ui::onClick(copy.button, m, [](PackOpenerManager& p) { p.CopiarResultado(); });
  GameObject& grid = ui::node(gridPanel, layout::kGrid);
  auto& gridLayout = grid.addComponent<FlexibleGridLayout>();
  gridLayout.fitType = FitType::FixedColumns;
  gridLayout.columns = layout::kColumns;
  gridLayout.cellSize = layout::kCell;
  gridLayout.spacing = layout::kGridSpacing;
  gridPanel.setActive(false);
  view.panelPackCartasSobre = &gridPanel;
  view.gridCartasPack = &grid;

  GameObject& cell = ui::node(result, layout::kCellTemplate);
  CardView mini = makeMiniCard(world, &cell);
  mini.root->transform().localScale = {layout::kMiniScale, layout::kMiniScale, 1};
  // The result colour of the names is kept readable on a dark plate under them.
  ui::setShape(mini.name->gameObject(), layout::kGridNamePlate, layout::kGridNamePlateRadius);
  cell.setActive(false);
  view.celdaCarta = &cell;

  GameObject& buttons = ui::node(result, layout::kButtons);
  ui::ButtonView back = ui::pillButton(buttons, layout::kBack, tr("BACK"), ui::colour::kPanelSolid);
  ui::onClick(back.button, m, [](PackOpenerManager& p) { p.PackElegido(false); });
  ui::ButtonView next = ui::pillButton(buttons, layout::kNextPack, tr("AGAIN"), ui::colour::kRightButton);
  ui::onClick(next.button, m, [](PackOpenerManager& p) { p.NextPack(); });
  ui::ButtonView items = ui::pillButton(buttons, layout::kToItems, tr("MY ITEMS"), ui::colour::kPacksAccent, {},
                                        ui::colour::kPanelSolid);
  ui::onClick(items.button, m, [](PackOpenerManager& p) {
    p.MostrarPanelMyItems();  // closes the result view and moves the opener away
  });
  view.buttonsPanel = {back.button, next.button, items.button};
  for (auto& b : view.buttonsPanel) b->interactable = false;

  view.sellDuplicateItemsPackOpener = &salePanel(result, layout::kSellPack, tr("SELL DUPLICATES"), m, true);

  // A tap anywhere while the opening plays skips to its result (the reveal, over it, has its own way on).
  GameObject& skip = ui::node(result, layout::kSkip);
  ui::setShape(skip, Color{0, 0, 0, 0}, 0, ui::Hits::Take);
  ui::onClick(skip, m, [](PackOpenerManager& p) { p.SaltarAnimacion(); });
  skip.setActive(false);
  view.saltar = &skip;

  // The reveal, over the result view.
  GameObject& reveal = ui::node(result, layout::kReveal);
  ui::setShape(reveal, layout::kRevealBackdrop, 0, ui::Hits::Take);
  auto& paneles = reveal.addComponent<pEspecialPlayerPaneles>();
  RevealView& parts = paneles.view;
  auto& sound = reveal.addComponent<engine::AudioSource>();
  sound.clip = "reveal";
  parts.sonido = &sound;
  CardView card = makeFullCard(world, &reveal, std::string(layout::kRevealCard.name));
  ui::place(*card.root->getComponent<engine::RectTransform>(), layout::kRevealCard);
  parts.carta = card.root;
  for (int side = 0; side < 2; ++side) {
    GameObject& column = ui::node(reveal, side == 0 ? layout::kLeft : layout::kRight);
    auto& columnParts = side == 0 ? parts.panelIzquierda : parts.panelDerecha;
    engine::Text& rating = ui::label(column, layout::kColumnRating, "", layout::kRatingText);
    columnParts[0] = &rating.gameObject();
    GameObject& crest = ui::node(column, layout::kColumnCrest);
    crest.addComponent<engine::Image>().preserveAspect = true;
    columnParts[1] = &crest;
    GameObject& flag = ui::node(column, layout::kColumnFlag);
    flag.addComponent<engine::Image>().preserveAspect = true;
    columnParts[2] = &flag;
  }
  parts.txtRotuloCartaespecial = &ui::label(reveal, layout::kCaption, "", layout::kCaptionText);
  ui::ButtonView cont = ui::pillButton(reveal, layout::kContinue, tr("CONTINUE"), ui::colour::kRightButton);
  ui::onClick(cont.button, paneles, [](pEspecialPlayerPaneles& p) { p.BotonContinuar(); });
  parts.btnContinuar = cont.root;
  paneles.CargarCartas({0, 0});  // the columns and the caption start hidden
  reveal.setActive(false);
  view.pEspecialPlayer = &reveal;
  view.paneles = &paneles;
}

void buildItems(engine::World& world, PackOpenerManager& m, const PackPlaces& places) {
  PackOpenerView& view = m.view;
  GameObject& root = *places.pItems;
  view.txtTotalItems = &ui::label(root, layout::kTotal, tr("0 ITEMS"), layout::kTotalText);

  GameObject& grid = ui::node(root, layout::kItemsGrid);
  for (int k = 0; k < packs::kPageSize; ++k) {
    const std::string name = std::string(layout::kSlotPrefix) + std::to_string(k + 1);
    CardView mini = makeMiniCard(world, &grid, name);
    ui::place(*mini.root->getComponent<engine::RectTransform>(),
              ui::listed(layout::kFirstSlot, name, k, layout::kColumns, layout::kSlotStep));
    mini.root->transform().localScale = {layout::kMiniScale, layout::kMiniScale, 1};
    GameObject& badge = ui::node(*mini.root, layout::kBadge);
    ui::setShape(badge, ui::colour::kWrong, layout::kBadgeRadius);
    ui::label(badge, layout::kBadgeText, "X2", layout::kBadgeTextStyle);
    badge.transform().localScale = {0, 0, 0};
    mini.root->setActive(false);
    view.itemsColeccion.emplace_back(mini.root);
  }

  GameObject& pages = ui::node(root, layout::kPages);
  view.btnAtrasColeccion = ui::iconButton(pages, layout::kPrevPage, "back").button;
  ui::onClick(view.btnAtrasColeccion, m, [](PackOpenerManager& p) { p.CambiarPaginaColeccion(-1); });
  view.numPaginasColeccion = &ui::label(pages, layout::kPageLabel, "1/1", ui::text::kTitle);
  view.btnSiguienteColeccion = ui::iconButton(pages, layout::kNextPage, "next").button;
  ui::onClick(view.btnSiguienteColeccion, m, [](PackOpenerManager& p) { p.CambiarPaginaColeccion(1); });

  view.pItemDuplicated = &salePanel(root, layout::kSellItems, tr("SELL ALL COPIES"), m, false);

  GameObject& empty = ui::node(root, layout::kEmpty);
  ui::setLabel(empty, "", layout::kEmptyText);
  ui::ButtonView openPacks =
      ui::pillButton(empty, layout::kEmptyButton, tr("OPEN PACKS"), ui::colour::kRightButton);
  ui::onClick(openPacks.button, m, [](PackOpenerManager& p) { p.MostrarOcultarPanelOpener(true); });
  empty.setActive(false);
  view.txtEmptyGrid = &empty;
}

// Back: the offer, the special-card reveal and the result view close as their
// own buttons do (the reveal's and the result's wait for their animations);
// the pack opener and the collection go home as the home entry does.
void markBack(PackOpenerManager& m, const PackPlaces& places) {
  PackOpenerView& view = m.view;
  ui::closeOnBack(*view.panelAnuncio, *view.panelAnuncio->find(layout::kDismiss.name));
  ui::closeOnBack(*view.panelResultado, *view.panelResultado->find(std::string(layout::kButtons.name) + "/" +
                                                                   std::string(layout::kBack.name)));
  ui::closeOnBack(*view.pEspecialPlayer, *view.pEspecialPlayer->find(layout::kContinue.name));
  if (places.homeEntry) {
    ui::closeOnBack(*places.pPackOpener, *places.homeEntry);
    ui::closeOnBack(*places.pItems, *places.homeEntry);
  }
}

}  // namespace

PackOpenerManager& buildPackScreens(engine::World& world, const PackPlaces& places) {
  PackOpenerManager& m = places.pPackOpener->addComponent<PackOpenerManager>();
  m.menuBottom = places.menuBottom;
  m.view.panelPackOpener = places.pPackOpener;
  m.panelPrincipal = places.panelPrincipal;
  m.txtTopTitle = places.txtTopTitle;
  m.view.pItems = places.pItems;
  buildOpener(m, places);
  // The result view is drawn over the pack opener: it goes after the opener's content.
  if (GameObject* holder = places.pPackResultado->parent()) {
    places.pPackResultado->setParent(nullptr);
    places.pPackResultado->setParent(holder);
  }
  buildResult(world, m, places);
  buildItems(world, m, places);
  markBack(m, places);
  return m;
}

void registerPackScreens() {
  addMenuFiller("packs", [](const MenuPlaces& p) {
    if (!p.world || !p.packOpener || !p.packResult || !p.items) return;
    PackPlaces places;
    places.pPackOpener = p.packOpener;
    places.pPackResultado = p.packResult;
    places.pItems = p.items;
    places.menuBottom = p.menuBottom;
    places.panelPrincipal = p.home;
    places.homeEntry = p.bottomHome;
    places.txtTopTitle = p.txtTopTitle;
    places.txtMonedas = p.txtMonedas;
    PackOpenerManager& m = buildPackScreens(*p.world, places);
    m.f = p.functions;
    m.dm = p.data;
    if (p.menu) {
      m.menuM = p.menu;
      p.menu->packs.clear();
      for (auto& b : m.view.packButtons) p.menu->packs.emplace_back(b.get());
      p.menu->cerrarPackResultado.connect(m, [](PackOpenerManager& o) { o.PackElegido(false); });
    }
    for (engine::GameObject* opener : {p.btnPackOpener, p.bottomPacks}) {
      if (opener) ui::onClick(*opener, m, [](PackOpenerManager& o) { o.MostrarOcultarPanelOpener(true); });
    }
    for (engine::GameObject* items : {p.btnCollection, p.bottomItems}) {
      if (items) ui::onClick(*items, m, [](PackOpenerManager& o) { o.MostrarPanelMyItems(); });
    }
  });
}

}  // namespace game
