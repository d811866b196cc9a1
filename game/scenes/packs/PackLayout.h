// Where the pack opener, its result view, the reveal and the collection sit in
// their places of the menu scene, and the names their objects answer to.
#pragma once

#include "engine/core/Math.h"

namespace game::packlayout {

// Under pPackOpener.
inline constexpr const char* kCoins = "Monedas";
inline constexpr const char* kPacks = "Sobres";
inline constexpr const char* kPackPrefix = "Sobre";  // Sobre0 .. Sobre11
inline constexpr const char* kPackArt = "Arte";
inline constexpr const char* kPackPrice = "Precio";
inline constexpr const char* kPackCards = "Cartas";
inline constexpr const char* kPackOdds = "Probabilidades";
inline constexpr const char* kNew = "Nuevo";  // Nuevo1, Nuevo2 on the free pack
inline constexpr const char* kMessage = "Mensaje";
inline constexpr const char* kAnuncio = "panelAnuncio";
inline constexpr const char* kOpen = "Abrir";
inline constexpr const char* kReward = "btnRewardPack";
inline constexpr const char* kDismiss = "Cerrar";
inline constexpr const char* kOpenedPack = "sobreAbierto";
inline constexpr const char* kFailSound = "sonidoFallo";

// Under pPackResultado.
inline constexpr const char* kResult = "Resultado";
inline constexpr const char* kGridPanel = "panelPackCartasSobre";
inline constexpr const char* kGrid = "gridCartasPack";
inline constexpr const char* kCopyResult = "btnCopiar";
inline constexpr const char* kCellTemplate = "CeldaPlantilla";
inline constexpr const char* kFeatured = "cartaPrincipal";
inline constexpr const char* kParticles = "particulasCartaNormal";
inline constexpr const char* kButtons = "buttonsPanel";
inline constexpr const char* kBack = "Volver";
inline constexpr const char* kNextPack = "OtroSobre";
inline constexpr const char* kToItems = "MisCartas";
inline constexpr const char* kSellPack = "sellDuplicateItemsPackOpener";
inline constexpr const char* kSellButton = "Vender";
inline constexpr const char* kReveal = "pEspecialPlayer";
inline constexpr const char* kRevealCard = "Carta";
inline constexpr const char* kLeft = "Izquierda";
inline constexpr const char* kRight = "Derecha";
inline constexpr const char* kCaption = "Rotulo";
inline constexpr const char* kContinue = "btnContinuar";

// Under pItems.
inline constexpr const char* kItemsGrid = "itemsColeccion";
inline constexpr const char* kSlotPrefix = "Item";  // Item1 .. Item30
inline constexpr const char* kBadge = "Copias";
inline constexpr const char* kPageLabel = "numPaginasColeccion";
inline constexpr const char* kPrevPage = "btnAtrasColeccion";
inline constexpr const char* kNextPage = "btnSiguienteColeccion";
inline constexpr const char* kTotal = "txtTotalItems";
inline constexpr const char* kEmpty = "txtEmptyGrid";
inline constexpr const char* kEmptyButton = "Abrir";
inline constexpr const char* kSellItems = "pItemDuplicated";

inline constexpr float kMiniScale = 0.75f;  // mini cards of the grids: 90 x 126
inline constexpr engine::Vec2 kCell{104, 140};
inline constexpr int kColumns = 6;

}  // namespace game::packlayout
