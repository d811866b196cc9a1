// The card gallery's layout (scene 60): its named boxes, fonts, colours, texts
// and the object names scripts and tests use (docs/scenes.md). One edit here
// moves or renames a part.
#pragma once

#include "game/ui/Box.h"
#include "game/ui/Label.h"
#include "game/ui/Style.h"
#include "game/ui/Tr.h"

namespace game::gallerylayout {

using ui::Anchor;
using ui::Box;
using ui::centred;

inline constexpr const char* kRoot = "Galeria";
inline constexpr const char* kTemplates = "Plantillas";  // the hidden card templates
inline constexpr const char* kFullCardName = "Carta";    // "Carta1", "Carta2", ... in page order
inline constexpr const char* kCaption = "Leyenda";
inline constexpr const char* kMiniCell = "Celda";  // "Celda1" ... within a mini page

// With larger text the title rises and the subtitle drops a little, apart.
inline constexpr Box kTitle = centred("Titulo", {0, 584}, {672, 56}).movingWithText({0, 24});
inline constexpr Box kSubtitle = centred("Subtitulo", {0, 545}, {672, 30}).movingWithText({0, -8});

// Full cards, two to a page, with their captions under them.
inline constexpr Box kFullCarousel = centred("Cartas", {0, 290}, {720, 480});
inline constexpr int kCardsPerFullPage = 2;
inline constexpr float kFullCardX = 168;  // either side of the page's centre
inline constexpr float kFullCardY = 24;
inline constexpr Box kCaptionBox = centred(kCaption, {0, -218}, {300, 30});
inline constexpr ui::TextStyle kCaptionText = ui::text::kBodyBold.sized(24).in(ui::colour::kGold);
inline constexpr Box kPageIcons = centred("Puntos", {0, 34}, {360, 30});

// Mini cards: a grid of five by two to a page.
inline constexpr Box kCollectionTitle = centred("Coleccion", {0, -10}, {672, 36});
inline constexpr ui::TextStyle kCollectionText = ui::text::kBodyBold.sized(30);
inline constexpr Box kMiniCarousel = centred("Minis", {0, -225}, {720, 380});
inline constexpr int kMiniColumns = 5;
inline constexpr int kMiniRows = 2;
inline constexpr int kMiniPages = 4;
inline constexpr float kMiniSpacing = 12;
inline constexpr float kMiniRowGap = 8;  // more between rows than between columns
inline constexpr float kMiniTopPadding = 12;

// The mini pages' controls.
inline constexpr Box kControls = centred("Controles", {0, -470}, {672, 96});
inline constexpr Box kPrevious = centred("Anterior", {-200, 0}, {96, 96});
inline constexpr Box kNext = centred("Siguiente", {200, 0}, {96, 96});
// The page number, right-aligned, and "/4" after it: apart as they grow.
inline constexpr Box kNumber = centred("Numero", {-30, 0}, {70, 50}).movingWithText({-12, 0});
inline constexpr Box kTotal = centred("Total", {36, 0}, {70, 50}).movingWithText({12, 0});
inline constexpr ui::TextStyle kCounterText = ui::text::kTitle.sized(40);

inline constexpr Box kHelp = centred("Ayuda", {0, -575}, {672, 30});

// Shown instead of the mini cards when the player database could not be read.
inline constexpr Box kNoData = centred("SinDatos", {0, -225}, {624, 200});
inline constexpr Box kNoDataIcon = centred("Icono", {0, 52}, {48, 48});
inline constexpr Box kNoDataHeadline = centred("Aviso", {0, -4}, {576, 40});
inline constexpr Box kNoDataDetail = centred("Detalle", {0, -52}, {576, 56});

inline constexpr const char* kTitleText = N_("CARD GALLERY");
inline constexpr const char* kSubtitleText = N_("Every look of the game, drawn from the player database");
inline constexpr const char* kSubtitleSampleText = N_("Every look of the game, on sample cards");
inline constexpr const char* kCollectionTitleText = N_("TOP RATED");
inline constexpr const char* kHelpText = N_("Swipe to turn the pages. Tap a card: press, shrink, shake.");
inline constexpr const char* kNoDataHeadlineText = N_("The player database could not be read");
inline constexpr const char* kNoDataDetailText =
    N_("Its file is missing or damaged: the cards above are samples.");

}  // namespace game::gallerylayout
