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
#include "game/ui/Kit.h"

namespace game {

namespace {

namespace layout = packlayout;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::centred;

// Two colours per pack: the artwork's face and its trim.
const char* const kPackColours[packs::kPackCount * 2] = {"#3DDC84", "#0B3D2E", "#B0703A", "#5A3414", "#C9CED6",
                                                         "#5B6670", "#FFC83D", "#7A5200", "#FFC83D", "#12253A",
                                                         "#F2994A", "#6B2F00", "#E5484D", "#4A0A0C", "#2F80ED",
                                                         "#0A2A57", "#3DDC84", "#0A3D22", "#E5484D", "#3A0A0A",
                                                         "#9B51E0", "#2E0B4F", "#42D2D3", "#0A3A3B"};
const char* const kPackNames[packs::kPackCount] = {"FREE",        "BRONZE",    "SILVER", "GOLD",
                                                   "JUMBO GOLD",  "PREMIUM",   "RARE",   "DEFENDERS",
                                                   "MIDFIELDERS", "ATTACKERS", "MEGA",   "ULTIMATE"};

engine::Button& wire(ui::ButtonView view) { return *view.button; }

// The pack artwork: five images (face, trim, face, trim, face) and a label.
GameObject& packArt(GameObject& parent, const ui::Box& box, Color face, Color trim, const char* name) {
  GameObject& art = ui::node(parent, box);
  const Vec2 s = box.size;
  ui::setShape(art, face, 14);
  ui::shape(art, centred("Banda", {0, s.y * 0.22f}, {s.x, s.y * 0.14f}), trim);
  ui::shape(art, centred("Centro", {0, -s.y * 0.05f}, {s.x * 0.62f, s.x * 0.62f}), face, s.x * 0.31f);
  ui::shape(art, centred("Borde", {0, -s.y * 0.4f}, {s.x, s.y * 0.08f}), trim);
  ui::icon(art, centred("Icono", {0, -s.y * 0.05f}, {s.x * 0.4f, s.x * 0.4f}), "pack", face);
  ui::label(art, centred("Nombre", {0, s.y * 0.22f}, {s.x * 0.95f, s.y * 0.13f}), name,
            ui::text::kSmall.sized(s.y * 0.09f).in(trim));
  return art;
}

void buildOpener(engine::World& world, PackOpenerManager& m, const PackPlaces& places) {
  GameObject& root = *places.pPackOpener;
  // The menu's top bar carries the title and the coins; without one the opener shows its own coins.
  if (places.txtMonedas) {
    m.txtMonedas = places.txtMonedas;
  } else {
    GameObject& coins = ui::node(root, centred(layout::kCoins, {220, 452}, {220, 40}));
    ui::icon(coins, centred("Icono", {-80, 0}, {36, 36}), "coin", ui::colour::kGold);
    m.txtMonedas = &ui::label(coins, centred("Valor", {24, 0}, {160, 40}), "0",
                              ui::text::kNumber.sized(30).aligned(engine::TextAlign::Left));
  }

  // Twelve packs, three to a row, filling the place between the bars.
  GameObject& grid = ui::node(root, centred(layout::kPacks, {0, -12}, {672, 874}));
  for (int n = 0; n < packs::kPackCount; ++n) {
    const packs::PackInfo& info = packs::pack(n);
    const float x = -224 + 224.0f * static_cast<float>(n % 3);
    const float y = 333 - 222.0f * static_cast<float>(n / 3);
    const std::string name = std::string(layout::kPackPrefix) + std::to_string(n);
    ui::ButtonView tile = ui::tileButton(grid, centred(name, {x, y}, {212, 208}), "", ui::colour::kPanelSolid);
    const Color face = engine::htmlColor(kPackColours[2 * n]);
    const Color trim = engine::htmlColor(kPackColours[2 * n + 1]);
    packArt(*tile.root, centred(layout::kPackArt, {-52, 42}, {88, 120}), face, trim, kPackNames[n]);
    ui::label(*tile.root, centred(layout::kPackPrice, {52, 80}, {100, 40}),
              info.price == 0 ? std::string("FREE") : std::to_string(info.price), ui::text::kNumber.sized(28));
    ui::label(*tile.root, centred(layout::kPackCards, {52, 40}, {100, 32}), std::to_string(info.cards) + " CARDS",
              ui::text::kSmall.sized(18));
    ui::label(*tile.root, centred("Tipo", {52, 6}, {104, 28}), kPackNames[n],
              ui::text::kSmall.sized(16).in(ui::colour::kPrimaryText));
    engine::Text& odds = ui::label(*tile.root, centred(layout::kPackOdds, {0, -72}, {200, 60}), "",
                                   ui::text::kSmallBody.sized(15).wrapping());
    odds.shrinkToFit = true;
    m.txtOdds[static_cast<std::size_t>(n)] = &odds;
    m.packButtons[static_cast<std::size_t>(n)] = tile.button.get();
    tile.button->onClick.connect(m, [n](PackOpenerManager& p) { p.NumPackElegido(n); });
    if (n == packs::kFreePack) {
      m.packFree = tile.button.get();
      tile.button->interactable = false;  // until preparation finds the free pack on offer
      for (int b = 0; b < 2; ++b) {
        GameObject& badge = ui::node(*tile.root, centred(std::string(layout::kNew) + std::to_string(b + 1),
                                                         {b == 0 ? -70.0f : 70.0f, 102}, {64, 28}));
        ui::setShape(badge, ui::colour::kWrong, 15);
        ui::label(badge, centred("Texto", {}, {72, 30}), "NEW", ui::text::kSmall.sized(16).in(Color::white()));
        badge.setActive(false);
        m.novedad[static_cast<std::size_t>(b)] = &badge;
      }
    }
  }

  engine::Text& message = ui::label(root, centred(layout::kMessage, {-120, 452}, {420, 40}), "",
                                    ui::text::kBodyBold.in(ui::colour::kWrong));
  message.gameObject().setActive(false);
  m.txtMensaje = &message;

  auto& fail = root.addChild(layout::kFailSound).addComponent<engine::AudioSource>();
  fail.clip = "wrong";
  m.sonidoFallo = &fail;

  // The offer once a pack is chosen: open it, watch a video for an advert pack, or leave.
  ui::PanelView anuncio = ui::panel(root, centred(layout::kAnuncio, {0, -40}, {600, 460}));
  anuncio.root->transform().localScale = {0, 0, 0};
  ui::label(*anuncio.root, centred("Titulo", {0, 170}, {540, 56}), "OPEN PACK?", ui::text::kTitle);
  engine::Text& note = ui::label(*anuncio.root, centred("Nota", {0, 118}, {540, 36}),
                                 "or watch a video to open it with better odds", ui::text::kSmallBody);
  m.btnAbrir = &wire(ui::pillButton(*anuncio.root, centred(layout::kOpen, {0, 30}, {480, 96}), "OPEN",
                                    ui::colour::kRightButton, "pack"));
  m.btnAbrir->onClick.connect(m, [](PackOpenerManager& p) { p.AbrirPack(); });
  ui::ButtonView reward = ui::pillButton(*anuncio.root, centred(layout::kReward, {0, -86}, {480, 96}),
                                         Bonificado::kWatch, ui::colour::kGuessAccent, "play");
  auto& video = anuncio.root->addComponent<Bonificado>();
  video.btnRewardPack = reward.button.get();
  video.offerNote = &note.gameObject();
  reward.button->onClick.connect(video, [](Bonificado& b) { b.VerAnuncioClicked(); });
  engine::Button& dismiss = wire(ui::pillButton(*anuncio.root, centred(layout::kDismiss, {0, -190}, {300, 72}),
                                                "CLOSE", ui::colour::kPanelSolid));
  dismiss.onClick.connect(m, [](PackOpenerManager& p) { p.CerrarPanelAnuncio(); });
  m.panelAnuncio = anuncio.root.get();
  (void)world;
}

void buildResult(engine::World& world, PackOpenerManager& m, const PackPlaces& places) {
  GameObject& root = *places.pPackResultado;
  // The place itself is the result view, scaled in and out by the opening.
  GameObject& result = root;
  ui::setShape(result, ui::colour::kBackgroundBottom, 0, ui::Hits::Take);
  result.transform().localScale = {0, 0, 0};
  m.panelResultado = &result;

  // The pack artwork that drops in and turns, at its rest pose.
  GameObject& art = packArt(result, centred(layout::kOpenedPack, {0, 2000}, {160, 220}), ui::colour::kGold,
                            ui::rgb(0x7A5200), "PACK");
  art.transform().localScale = {3.5f, 3.5f, 0};
  m.sobreAbierto = &art;
  for (int i = 0; i < packs::kPackCount * 2; ++i) m.coloresSobre.push_back(engine::htmlColor(kPackColours[i]));

  GameObject& particles = ui::node(result, centred(layout::kParticles, {0, 60}, {640, 640}));
  ui::setShape(particles, ui::rgb(0xFFC83D, 0.18f), 320);
  particles.setActive(false);
  m.particulasCartaNormal = &particles;

  CardView featured = makeFullCard(world, &result, layout::kFeatured);
  featured.root->transform().localPosition = {0, 60, 0};
  featured.root->transform().localScale = {0, 0, 0};
  m.cartaPrincipal = featured.root.get();

  // The grid of mini cards, shown when the animation ends.
  GameObject& gridPanel = ui::node(result, centred(layout::kGridPanel, {0, 120}, {672, 800}));
  ui::label(gridPanel, centred("Titulo", {0, 350}, {672, 56}), "YOUR CARDS", ui::text::kTitle);
  engine::Button& copy = wire(ui::pillButton(gridPanel, centred(layout::kCopyResult, {262, 350}, {148, 56}),
                                             "COPY", ui::colour::kPanelSolid));
  copy.onClick.connect(m, [](PackOpenerManager& p) { p.CopiarResultado(); });
  GameObject& grid = ui::node(gridPanel, centred(layout::kGrid, {0, -40}, {672, 716}));
  auto& gridLayout = grid.addComponent<FlexibleGridLayout>();
  gridLayout.fitType = FitType::FixedColumns;
  gridLayout.columns = layout::kColumns;
  gridLayout.cellSize = layout::kCell;
  gridLayout.spacing = {8, 4};
  gridPanel.setActive(false);
  m.panelPackCartasSobre = &gridPanel;
  m.gridCartasPack = &grid;

  GameObject& cell = ui::node(result, centred(layout::kCellTemplate, {}, layout::kCell));
  CardView mini = makeMiniCard(world, &cell);
  mini.root->transform().localScale = {layout::kMiniScale, layout::kMiniScale, 1};
  cell.setActive(false);
  m.celdaCarta = &cell;

  GameObject& buttons = ui::node(result, centred(layout::kButtons, {0, -440}, {672, 96}));
  engine::Button& back =
      wire(ui::pillButton(buttons, centred(layout::kBack, {-228, 0}, {210, 96}), "BACK", ui::colour::kPanelSolid));
  back.onClick.connect(m, [](PackOpenerManager& p) { p.PackElegido(false); });
  engine::Button& next = wire(
      ui::pillButton(buttons, centred(layout::kNextPack, {0, 0}, {220, 96}), "AGAIN", ui::colour::kRightButton));
  next.onClick.connect(m, [](PackOpenerManager& p) { p.NextPack(); });
  engine::Button& items = wire(ui::pillButton(buttons, centred(layout::kToItems, {228, 0}, {210, 96}), "MY ITEMS",
                                              ui::colour::kPacksAccent, {}, ui::colour::kPanelSolid));
  items.onClick.connect(m, [](PackOpenerManager& p) {
    p.MostrarPanelMyItems();  // closes the result view and moves the opener away
  });
  m.buttonsPanel = {&back, &next, &items};
  for (auto& b : m.buttonsPanel) b->interactable = false;

  ui::PanelView sell = ui::panel(result, centred(layout::kSellPack, {0, -330}, {600, 96}));
  ui::label(*sell.root, centred("Texto", {-130, 0}, {300, 44}), "SELL DUPLICATES", ui::text::kBodyBold);
  ui::label(*sell.root, centred("Valor", {70, 0}, {120, 44}), "+0", ui::text::kNumber);
  engine::Button& sellButton = wire(ui::pillButton(*sell.root, centred(layout::kSellButton, {214, 0}, {140, 72}),
                                                   "SELL", ui::colour::kGold, {}, ui::colour::kPanelSolid));
  sellButton.onClick.connect(m, [](PackOpenerManager& p) { p.QuitarDuplicados(true); });
  sell.root->transform().localScale = {0, 0, 0};
  m.sellDuplicateItemsPackOpener = sell.root.get();

  // The reveal, over the result view.
  GameObject& reveal = ui::node(result, {layout::kReveal, ui::Anchor::Stretch, {}, {}});
  ui::setShape(reveal, ui::rgb(0x000000, 0.92f), 0, ui::Hits::Take);
  auto& paneles = reveal.addComponent<pEspecialPlayerPaneles>();
  auto& sound = reveal.addComponent<engine::AudioSource>();
  sound.clip = "reveal";
  paneles.sonido = &sound;
  CardView card = makeFullCard(world, &reveal, layout::kRevealCard);
  card.root->transform().localPosition = {0, 80, 0};
  paneles.carta = card.root.get();
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -262 : 262;
    GameObject& column =
        ui::node(reveal, centred(side == 0 ? layout::kLeft : layout::kRight, {x, 80}, {160, 420}));
    auto& columnParts = side == 0 ? paneles.panelIzquierda : paneles.panelDerecha;
    engine::Text& rating =
        ui::label(column, centred("Media", {0, -150}, {160, 96}), "", ui::text::kNumber.sized(80));
    columnParts[0] = &rating.gameObject();
    GameObject& crest = ui::node(column, centred("Escudo", {0, 10}, {110, 110}));
    crest.addComponent<engine::Image>().preserveAspect = true;
    columnParts[1] = &crest;
    GameObject& flag = ui::node(column, centred("Bandera", {0, 150}, {120, 80}));
    flag.addComponent<engine::Image>().preserveAspect = true;
    columnParts[2] = &flag;
  }
  paneles.txtRotuloCartaespecial = &ui::label(reveal, centred(layout::kCaption, {0, -200}, {600, 64}), "",
                                              ui::text::kTitle.in(ui::colour::kGold));
  ui::ButtonView cont = ui::pillButton(reveal, centred(layout::kContinue, {0, -330}, {420, 96}), "CONTINUE",
                                       ui::colour::kRightButton);
  cont.button->onClick.connect(paneles, [](pEspecialPlayerPaneles& p) { p.BotonContinuar(); });
  paneles.btnContinuar = cont.root.get();
  paneles.CargarCartas({0, 0});
  reveal.setActive(false);
  m.pEspecialPlayer = &reveal;
  m.paneles = &paneles;
}

void buildItems(engine::World& world, PackOpenerManager& m, const PackPlaces& places) {
  GameObject& root = *places.pItems;
  m.txtTotalItems = &ui::label(root, centred(layout::kTotal, {0, 450}, {672, 44}), "0 ITEMS",
                               ui::text::kBodyBold.in(ui::colour::kGold));

  GameObject& grid = ui::node(root, centred(layout::kItemsGrid, {0, 100}, {672, 720}));
  for (int k = 0; k < packs::kPageSize; ++k) {
    const float x = -270 + 108.0f * static_cast<float>(k % layout::kColumns);
    const float y = 261 - 138.0f * static_cast<float>(k / layout::kColumns);
    CardView mini = makeMiniCard(world, &grid, std::string(layout::kSlotPrefix) + std::to_string(k + 1));
    mini.root->transform().localPosition = {x, y, 0};
    mini.root->transform().localScale = {layout::kMiniScale, layout::kMiniScale, 1};
    GameObject& badge = ui::node(*mini.root, centred(layout::kBadge, {44, 72}, {64, 40}));
    ui::setShape(badge, ui::colour::kWrong, 20);
    ui::label(badge, centred("Texto", {}, {64, 40}), "X2", ui::text::kSmall.sized(22).in(Color::white()));
    badge.transform().localScale = {0, 0, 0};
    mini.root->setActive(false);
    m.itemsColeccion.emplace_back(mini.root.get());
  }

  GameObject& pages = ui::node(root, centred("Paginas", {0, -300}, {672, 80}));
  m.btnAtrasColeccion = &wire(ui::iconButton(pages, centred(layout::kPrevPage, {-200, 0}, {80, 80}), "back"));
  m.btnAtrasColeccion->onClick.connect(m, [](PackOpenerManager& p) { p.CambiarPaginaColeccion(-1); });
  m.numPaginasColeccion = &ui::label(pages, centred(layout::kPageLabel, {}, {240, 56}), "1/1", ui::text::kTitle);
  m.btnSiguienteColeccion = &wire(ui::iconButton(pages, centred(layout::kNextPage, {200, 0}, {80, 80}), "next"));
  m.btnSiguienteColeccion->onClick.connect(m, [](PackOpenerManager& p) { p.CambiarPaginaColeccion(1); });

  ui::PanelView sell = ui::panel(root, centred(layout::kSellItems, {0, -400}, {600, 96}));
  ui::label(*sell.root, centred("Texto", {-130, 0}, {300, 44}), "SELL ALL COPIES", ui::text::kBodyBold);
  ui::label(*sell.root, centred("Valor", {70, 0}, {120, 44}), "+0", ui::text::kNumber);
  engine::Button& sellButton = wire(ui::pillButton(*sell.root, centred(layout::kSellButton, {214, 0}, {140, 72}),
                                                   "SELL", ui::colour::kGold, {}, ui::colour::kPanelSolid));
  sellButton.onClick.connect(m, [](PackOpenerManager& p) { p.QuitarDuplicados(false); });
  sell.root->transform().localScale = {0, 0, 0};
  m.pItemDuplicated = sell.root.get();

  GameObject& empty = ui::node(root, centred(layout::kEmpty, {0, 80}, {600, 200}));
  ui::setLabel(empty, "", ui::text::kBody.wrapping());
  ui::ButtonView openPacks = ui::pillButton(empty, centred(layout::kEmptyButton, {0, -140}, {360, 96}),
                                            "OPEN PACKS", ui::colour::kRightButton);
  openPacks.button->onClick.connect(m, [](PackOpenerManager& p) { p.MostrarOcultarPanelOpener(true); });
  empty.setActive(false);
  m.txtEmptyGrid = &empty;
}

}  // namespace

PackOpenerManager& buildPackScreens(engine::World& world, const PackPlaces& places) {
  PackOpenerManager& m = places.pPackOpener->addComponent<PackOpenerManager>();
  m.menuBottom = places.menuBottom;
  m.panelPackOpener = places.pPackOpener;
  m.panelPrincipal = places.panelPrincipal;
  m.txtTopTitle = places.txtTopTitle;
  m.pItems = places.pItems;
  buildOpener(world, m, places);
  // The result view is drawn over the pack opener: it goes after the opener's content.
  if (GameObject* holder = places.pPackResultado->parent()) {
    places.pPackResultado->setParent(nullptr);
    places.pPackResultado->setParent(holder);
  }
  buildResult(world, m, places);
  buildItems(world, m, places);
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
    places.txtTopTitle = p.txtTopTitle;
    places.txtMonedas = p.txtMonedas;
    PackOpenerManager& m = buildPackScreens(*p.world, places);
    m.f = p.functions;
    m.dm = p.data;
    if (p.menu) {
      m.menuM = p.menu;
      p.menu->packs.clear();
      for (auto& b : m.packButtons) p.menu->packs.emplace_back(b.get());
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
