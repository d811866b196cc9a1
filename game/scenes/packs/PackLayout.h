// The pack screens' layout: the places the menu makes for them, one named box
// per part (its name is the object's name), the text styles and colours from
// the kit's style, and the packs' artwork (docs/scenes.md lists the paths).
// One edit here moves or renames a part.
#pragma once

#include "engine/platform/Colour.h"
#include "game/menu/MenuManager.h"
#include "game/packs/PackRules.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/ui/Box.h"
#include "game/ui/Label.h"
#include "game/ui/Style.h"
#include "game/ui/Tr.h"

namespace game::packlayout {

using engine::Vec2;
using ui::Anchor;
using ui::Box;
using ui::centred;
using ui::TextStyle;
namespace colour = ui::colour;
namespace metric = ui::metric;
namespace text = ui::text;

// The places the menu makes in its content area: the pack opener (slid away
// below), its result view (over the bottom menu's place down to the banner
// strip), the collection (slid away right).
inline constexpr Box kOpenerPlace = centred("pPackOpener", {0, MenuManager::kPackOpenerHiddenY},
                                            {metric::kCanvasWidth, menulayout::kContentHeight});
inline constexpr Box kResultPlace =
    centred("pPackResultado", {0, -menulayout::kBottomMenuHeight / 2},
            {metric::kCanvasWidth, menulayout::kContentHeight + menulayout::kBottomMenuHeight});
inline constexpr Box kItemsPlace = kOpenerPlace.named("pItems").movedTo({MenuManager::kItemsHiddenX, 0});

// The pack opener: twelve packs, three to a row, filling the place between the bars.
inline constexpr Box kCoins = centred("Monedas", {220, 452}, {220, 40});  // only without the menu's coins
inline constexpr Box kCoinsIcon = centred("Icono", {-80, 0}, {36, 36});
inline constexpr Box kCoinsValue = centred("Valor", {24, 0}, {160, 40});
inline constexpr Box kPacks = centred("Sobres", {0, -12}, {672, 874});
inline constexpr const char* kPackPrefix = "Sobre";  // Sobre0 .. Sobre11
inline constexpr Box kFirstPack = centred("Sobre0", {0, 333}, {212, 208});
inline constexpr Vec2 kPackStep{224, 222};
inline constexpr int kPackColumns = 3;
inline constexpr Box kPackArt = centred("Arte", {-52, 42}, {88, 120});
inline constexpr Box kPackPrice = centred("Precio", {52, 72}, {100, 40});
inline constexpr Box kPackCards = centred("Cartas", {52, 40}, {100, 32});
inline constexpr Box kPackType = centred("Tipo", {52, 6}, {104, 28});
inline constexpr Box kPackOdds = centred("Probabilidades", {0, -72}, {200, 40});  // the special share
inline constexpr const char* kNew = "Nuevo";  // Nuevo1, Nuevo2 on the free pack
// Above the tile's top edge, clear of the price.
inline constexpr Box kNewLeft = centred("Nuevo1", {-70, 112}, {64, 28});
inline constexpr Box kNewRight = kNewLeft.named("Nuevo2").movedTo({70, kNewLeft.at.y});
inline constexpr float kNewRadius = 15;
inline constexpr Box kNewText = centred("Texto", {}, {72, 30});
inline constexpr Box kMessage = centred("Mensaje", {0, 456}, {460, 40});
// Over the free pack while it is spent: a tap says when the next one comes.
inline constexpr Box kSpent{"Agotado", Anchor::Stretch, {}, {}};
inline constexpr const char* kFailSound = "sonidoFallo";

// The offer once a pack is chosen: the pack's odds as a table (a row a share,
// its name left and its figure right), open it, open several, the video, close.
inline constexpr Box kAnuncio = centred("panelAnuncio", {0, -20}, {600, 760});
inline constexpr Box kAnuncioTitle = centred("Titulo", {0, 320}, {540, 56});
inline constexpr Box kOddsTable = centred("Probabilidades", {0, 190}, {440, 192});
inline constexpr Box kOddsRow = centred("Fila1", {0, 80}, {440, 32});  // Fila1 .. Fila6
inline constexpr Vec2 kOddsRowStep{0, 32};
inline constexpr Box kOddsName = centred("Nombre", {-100, 0}, {240, 32});
inline constexpr Box kOddsValue = centred("Valor", {140, 0}, {160, 32});
inline constexpr int kOddsRows = 6;
inline constexpr Box kAnuncioNote = centred("Nota", {0, 64}, {540, 36});
inline constexpr Box kOpen = centred("Abrir", {0, -28}, {480, 88});
inline constexpr Box kOpenMany = kOpen.named("AbrirVarios").movedTo({0, -126});
inline constexpr Box kReward = kOpen.named("btnRewardPack").movedTo({0, -224});
inline constexpr Box kDismiss = centred("Cerrar", {0, -320}, {300, 72});

// A pack's artwork, in proportion to its box: a face with a band and a foot in
// the trim colour, a round centre with the pack icon, the name on the band.
inline constexpr float kArtRadius = 14;
constexpr Box artBand(Vec2 s) { return centred("Banda", {0, s.y * 0.22f}, {s.x, s.y * 0.18f}); }
constexpr Box artCentre(Vec2 s) { return centred("Centro", {0, -s.y * 0.05f}, {s.x * 0.62f, s.x * 0.62f}); }
constexpr float artCentreRadius(Vec2 s) { return s.x * 0.31f; }
constexpr Box artFoot(Vec2 s) { return centred("Borde", {0, -s.y * 0.4f}, {s.x, s.y * 0.08f}); }
constexpr Box artIcon(Vec2 s) { return centred("Icono", {0, -s.y * 0.05f}, {s.x * 0.4f, s.x * 0.4f}); }
// The name in the trim colour on a pale plate across the band, so it reads on
// every pack (the darkest trim still gives 4.5 : 1 on it). With larger text the
// plate widens past the art's edges (to 1.17 of its width at 150 %: in the
// shop's tiles, still clear of the tile's edge and of the price beside it).
constexpr Box artName(Vec2 s) {
  return centred("Nombre", {0, s.y * 0.22f}, {s.x * 0.9f, s.y * 0.14f}).growingWithText({s.x * 0.54f, 0});
}
constexpr float artNamePlateRadius(Vec2 s) { return s.y * 0.03f; }
inline constexpr engine::Color kArtNamePlate = ui::rgb(0xF4F6F8);
constexpr TextStyle artNameText(Vec2 s, engine::Color trim) { return text::kSmall.sized(s.y * 0.1f).in(trim); }
// The pack's foil: the painted face (shading, crimped ends, shine) tinted in the
// face colour, drawn at the size shown.
inline constexpr const char* kFoilSprite = "foil";
inline constexpr const char* kFoilKind = "pack";

// The packs' own colours, two each (the artwork's face and its trim), and names.
inline constexpr engine::Color kPackColours[packs::kPackCount * 2] = {
    ui::rgb(0x3DDC84), ui::rgb(0x0B3D2E), ui::rgb(0xB0703A), ui::rgb(0x5A3414), ui::rgb(0xC9CED6),
    ui::rgb(0x5B6670), ui::rgb(0xFFC83D), ui::rgb(0x7A5200), ui::rgb(0xFFC83D), ui::rgb(0x12253A),
    ui::rgb(0xF2994A), ui::rgb(0x6B2F00), ui::rgb(0xE5484D), ui::rgb(0x4A0A0C), ui::rgb(0x2F80ED),
    ui::rgb(0x0A2A57), ui::rgb(0x3DDC84), ui::rgb(0x0A3D22), ui::rgb(0xE5484D), ui::rgb(0x3A0A0A),
    ui::rgb(0x9B51E0), ui::rgb(0x2E0B4F), ui::rgb(0x42D2D3), ui::rgb(0x0A3A3B)};
inline constexpr const char* kPackNames[packs::kPackCount] = {N_("FREE"),      N_("BRONZE"),     N_("SILVER"),
                                                              N_("GOLD"),      N_("JUMBO GOLD"), N_("PREMIUM"),
                                                              N_("RARE"),      N_("DEFENDERS"),  N_("MIDFIELDERS"),
                                                              N_("ATTACKERS"), N_("MEGA"),       N_("ULTIMATE")};

// The result view: the opened pack's artwork at its rest pose (above the
// screen, enlarged), the glow and the featured card, the grid of the pack's
// cards, its buttons and the sale of its copies.
inline constexpr Box kOpenedPack = centred("sobreAbierto", {0, 2000}, {120, 168});
inline constexpr float kOpenedPackScale = 3.5f;
// The artwork itself is built at the size it is seen at (the pose's scale
// undone), so its edges are drawn smooth rather than enlarged.
inline constexpr Box kOpenedArt = centred("Arte", {}, kOpenedPack.size* kOpenedPackScale);
inline constexpr engine::Color kOpenedPackFace = colour::kGold;
inline constexpr engine::Color kOpenedPackTrim = kPackColours[7];  // the gold pack's trim
// The light behind the pack and the card: rays, a glow (their colours painted
// in, gold at 22 % and 30 %, so they are drawn untinted: a turning or tinted
// copy that large is too slow for the software renderer) and sparks that rise,
// drift and fade.
inline constexpr Box kParticles = centred("particulasCartaNormal", {0, 60}, {640, 640});
inline constexpr Box kRays = centred("Rayos", {}, {640, 640});
inline constexpr Box kGlow = centred("Brillo", {}, {420, 420});
inline constexpr const char* kRaysSprite = "rays-FFC83D38";
inline constexpr const char* kGlowSprite = "glow-FFC83D4D";
// Seconds into the opening: the pack once the result view has grown (it is still above the screen).
inline constexpr float kPackAfter = 0.2f, kRaysAfter = 0.3f, kGlowAfter = 0.45f;
inline constexpr engine::Color kSparkColour = ui::rgb(0xFFE7A0);
inline constexpr Box kSparks = centred("Chispas", {0, 60}, {640, 640});  // shown with the light
inline constexpr int kSparkCount = 18;
inline constexpr Box kSpark = centred("Chispa", {}, {10, 10});
inline constexpr float kSparkRise = 140;  // canvas units a second
// Over the whole result view while the opening plays: a tap skips to the result.
inline constexpr Box kSkip{"Saltar", Anchor::Stretch, {}, {}};
// The featured card, larger than a full card: built at that size (its parts'
// boxes and type enlarged), so it is drawn sharp rather than scaled up.
inline constexpr float kFeaturedEnlarged = 1.4f;
inline constexpr Box kFeatured = centred("cartaPrincipal", {0, 60}, metric::kFullCard* kFeaturedEnlarged);
inline constexpr Box kGridPanel = centred("panelPackCartasSobre", {0, 120}, {672, 800});
// With larger text the title narrows to keep clear of the copy button.
inline constexpr Box kGridTitle = centred("Titulo", {0, 350}, {672, 56}).growingWithText({-600, 0});
inline constexpr Box kCopyResult = centred("btnCopiar", {262, 350}, {148, 56});
inline constexpr Box kGrid = centred("gridCartasPack", {0, -40}, {672, 716});
inline constexpr Vec2 kGridSpacing{8, 4};
inline constexpr float kMiniScale = 0.75f;  // mini cards of the grids: 90 x 126
inline constexpr Vec2 kCell{104, 140};
inline constexpr int kColumns = 6;
inline constexpr Box kCellTemplate = centred("CeldaPlantilla", {}, kCell);
inline constexpr Box kButtons = centred("buttonsPanel", {0, -440}, {672, 96});
inline constexpr Box kBack = centred("Volver", {-228, 0}, {210, 96});
inline constexpr Box kNextPack = centred("OtroSobre", {}, {220, 96});
inline constexpr Box kToItems = kBack.named("MisCartas").movedTo({228, 0});
// A card's name on the grid keeps the result colour on a dark plate (over 4.5 : 1).
inline constexpr engine::Color kGridNamePlate = ui::rgb(0x0B1A2A);
inline constexpr float kGridNamePlateRadius = 6;
inline constexpr Box kSellPack = centred("sellDuplicateItemsPackOpener", {0, -330}, {600, 96});
// A sale's panel: what is sold, the coins it brings, SELL.
inline constexpr Box kSellText = centred("Texto", {-130, 0}, {300, 44});
inline constexpr Box kSellValue = centred("Valor", {70, 0}, {120, 44});
inline constexpr Box kSellButton = centred("Vender", {214, 0}, {140, 72});

// The special-card reveal over the result view: the card between two columns
// (rating, crest, flag), the caption, CONTINUE.
inline constexpr Box kReveal{"pEspecialPlayer", Anchor::Stretch, {}, {}};
inline constexpr engine::Color kRevealBackdrop = colour::kBackdropDim.withAlpha(0.92f);
inline constexpr Box kRevealCard = centred("Carta", {0, 80}, metric::kFullCard);
inline constexpr Box kLeft = centred("Izquierda", {-262, kRevealCard.at.y}, {160, 420});
inline constexpr Box kRight = kLeft.named("Derecha").movedTo({262, kLeft.at.y});
inline constexpr Box kColumnRating = centred("Media", {0, -150}, {160, 96});
inline constexpr Box kColumnCrest = centred("Escudo", {0, 10}, {110, 110});
inline constexpr Box kColumnFlag = centred("Bandera", {0, 150}, {120, 80});
inline constexpr Box kCaption = centred("Rotulo", {0, -200}, {600, 64});
inline constexpr Box kContinue = centred("btnContinuar", {0, -330}, {420, 96});

// The collection: the total, a page of thirty mini cards, six to a row, the
// page controls, the sale of every copy, the notice of an empty collection.
inline constexpr Box kTotal = centred("txtTotalItems", {0, 450}, {672, 44});
inline constexpr Box kItemsGrid = centred("itemsColeccion", {0, 100}, {672, 720});
inline constexpr const char* kSlotPrefix = "Item";  // Item1 .. Item30
inline constexpr Box kFirstSlot = centred("Item1", {0, 261}, metric::kMiniCard);
inline constexpr Vec2 kSlotStep{108, 138};
inline constexpr Box kBadge = centred("Copias", {44, 72}, {64, 40});
inline constexpr float kBadgeRadius = kBadge.size.y / 2;
inline constexpr Box kBadgeText = centred("Texto", {}, kBadge.size);
inline constexpr Box kPages = centred("Paginas", {0, -300}, {672, 80});
inline constexpr Box kPrevPage = centred("btnAtrasColeccion", {-200, 0}, {80, 80});
inline constexpr Box kNextPage = kPrevPage.named("btnSiguienteColeccion").movedTo({200, 0});
inline constexpr Box kPageLabel = centred("numPaginasColeccion", {}, {240, 56});
inline constexpr Box kSellItems = kSellPack.named("pItemDuplicated").movedTo({0, -400});
inline constexpr Box kEmpty = centred("txtEmptyGrid", {0, 80}, {600, 200});
inline constexpr Box kEmptyButton = centred("Abrir", {0, -140}, {360, 96});

// Text styles.
inline constexpr TextStyle kCoinsText = text::kNumber.sized(30).aligned(engine::TextAlign::Left);
inline constexpr TextStyle kPriceText = text::kNumber.sized(28);
inline constexpr TextStyle kCardsText = text::kSmall.sized(18);
inline constexpr TextStyle kTypeText = text::kSmall.sized(20).in(colour::kPrimaryText);
inline constexpr TextStyle kOddsText = text::kSmall.sized(20);
inline constexpr TextStyle kOddsNameText =
    text::kBody.sized(24).in(colour::kSecondaryText).aligned(engine::TextAlign::Left);
inline constexpr TextStyle kOddsValueText = text::kNumber.sized(26).aligned(engine::TextAlign::Right);
inline constexpr TextStyle kNewTextStyle = text::kSmall.sized(16).in(colour::kPrimaryText);
// White on a deep red plate: the refusal's colour, and 4.5 : 1 over any ground.
inline constexpr TextStyle kMessageText = text::kBodyBold.in(colour::kPrimaryText);
inline constexpr engine::Color kMessagePlate = ui::rgb(0x9E1F24);
inline constexpr float kMessagePlateRadius = 20;
inline constexpr TextStyle kRatingText = text::kNumber.sized(80);
inline constexpr TextStyle kCaptionText = text::kTitle.in(colour::kGold);
inline constexpr TextStyle kTotalText = text::kBodyBold.in(colour::kGold);
inline constexpr TextStyle kBadgeTextStyle = text::kSmall.sized(22).in(colour::kPrimaryText);
inline constexpr TextStyle kEmptyText = text::kBody.wrapping();

}  // namespace game::packlayout
