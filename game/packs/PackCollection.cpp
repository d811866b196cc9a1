// The pack opener's collection side: storing drawn cards, the copies and their
// refunds, both sales, and the paged "MY ITEMS" view.
#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/Player.h"
#include "game/menu/MenuManager.h"
#include "game/packs/PackOpenerManager.h"
#include "game/ui/Tr.h"

namespace game {

namespace {

// A scale of 0 hides the object and leaves its active flag alone. Depth becomes 0 with it; with
// another scale it stays 1.
void setScale(engine::GameObject* object, float s) {
  if (object) object->transform().localScale = {s, s, s == 0 ? 0.0f : 1.0f};
}

// Null when there are fewer than two labels, so callers must test the result before writing an
// amount.
engine::Text* secondLabel(engine::GameObject& object) {
  std::vector<engine::Text*> labels = object.getComponentsInChildren<engine::Text>(true);
  return labels.size() >= 2 ? labels[1] : nullptr;
}

}  // namespace

// Adds to a running total and never clears it. Whoever starts a new count sets puntosPorDuplicadas
// to zero first, as ActualizarColeccion does.
void PackOpenerManager::AsignarPuntosPorCartaRepetida(std::int32_t tipo, std::int32_t media,
                                                      std::int32_t numRepetido) {
  puntosPorDuplicadas += numRepetido * packs::refundValue(tipo, media);
}

// Without a profile, coleccion keeps what it held before.
void PackOpenerManager::CargarColeccion() {
  if (jugadorData) coleccion = jugadorData->lMyItems;
}

// Stores the card in the live profile only: the opening that drew it saves the
// cards, the charge and the count of packs together, in one save.
void PackOpenerManager::GuardarEnColeccion(const JugadorZan& jugador) {
  if (!jugadorData) return;
  // A match is searched in coleccion but written to lMyItems at the same index, so coleccion has
  // to be reloaded before each card. CargarJugador does this, which also lets the second of two
  // equal cards in one pack find the first.
  if (coleccion) {
    for (std::size_t i = 0; i < coleccion->size(); ++i) {
      const std::string& entry = (*coleccion)[i];
      if (!packs::entryIs(entry, jugador)) continue;
      // The text is kept as it was before the extra copy. The two pushes belong together: index k
      // in valoresDuplicados_ is the refund for index k in listJugadoresDuplicados.
      listJugadoresDuplicados.push_back(entry);
      valoresDuplicados_.push_back(packs::refundValue(jugador.tipo, jugador.media));
      if (i < jugadorData->lMyItems.size()) jugadorData->lMyItems[i] = packs::withExtraCopy(entry);
      AsignarPuntosPorCartaRepetida(jugador.tipo, jugador.media, 1);
      return;
    }
  }
  jugadorData->lMyItems.push_back(packs::entryFor(jugador));
}

// Sells duplicates, either those of the last opening (pack true) or those of the whole collection
// (pack false). Both ways find each listed entry in the stored collection, shorten it there and
// add up one payment.
void PackOpenerManager::QuitarDuplicados(bool pack) {
  if (!jugadorData) return;
  // Reloaded so that an index found in loaded is also the right index in lMyItems.
  CargarColeccion();
  const std::vector<std::string>& loaded = *coleccion;
  std::set<std::size_t> cut;  // an entry named twice is shortened, and paid for, once
  std::int32_t paid = 0;
  for (std::size_t k = 0; k < listJugadoresDuplicados.size(); ++k) {
    const packs::Entry e = packs::parseEntry(listJugadoresDuplicados[k]);
    std::size_t i = 0;
    // Compared by player and code only. The star count may have changed since the text was listed,
    // so comparing whole entries could miss the stored one.
    for (; i < loaded.size(); ++i) {
      const packs::Entry stored = packs::parseEntry(loaded[i]);
      if (stored.playerId == e.playerId && stored.codeText == e.codeText) break;
    }
    if (i == loaded.size()) continue;
    // The stars come from the stored entry, not from the listed text; 0 stars means there is no
    // extra copy to sell.
    const int s = packs::parseEntry(loaded[i]).stars;
    if (s == 0 || cut.count(i) != 0) continue;
    if (pack) {
      // The result view sells the copies this opening drew, at their values.
      if (!listFromOpening_ || k >= valoresDuplicados_.size()) continue;
      paid += valoresDuplicados_[k];
    } else {
      const auto card =
          std::find_if(jugadoresColeccion.begin(), jugadoresColeccion.end(), [&](const JugadorZan& j) {
            return j.playerId == e.playerId && e.code && j.tipo == *e.code;
          });
      // Same sum as the view's offer: with 2 stars and a refund value of 50, 3 * 50 = 150 is paid.
      if (card != jugadoresColeccion.end()) paid += (s + 1) * packs::refundValue(card->tipo, card->media);
    }
    cut.insert(i);
    jugadorData->lMyItems[i] = packs::cutEntry(loaded[i], pack);
    setScale(view.sellDuplicateItemsPackOpener.get(), 0);
  }
  // The copies removed and the refund paid go to the file in one save.
  jugadorData->puntos += paid;
  writeCoins();
  puntosPorDuplicadas = 0;
  jugadorData->SavePlayer();
  // Emptied together to keep their indexes paired; a repeated call then finds nothing to sell.
  listJugadoresDuplicados.clear();
  valoresDuplicados_.clear();
  // The collection sale redraws from the shortened profile, which fills the duplicates list and
  // the offer again.
  if (!pack) {
    coleccion.reset();
    jugadoresColeccion.clear();
    MostrarColeccion();
    return;
  }
  setScale(view.sellDuplicateItemsPackOpener.get(), 0);
  // The refund can make the same pack affordable again: with a price of 500, 300 coins plus a
  // refund of 250 turn the button on. The free pack is never reopened this way.
  if (view.buttonsPanel[1] && jugadorData->puntos >= valorSobre && ultimoPackAbierto != packs::kFreePack) {
    view.buttonsPanel[1]->interactable = true;
  }
}

// Counts the duplicates of the whole collection, not just of the page shown. Two entries with 2
// stars and 1 star, worth 10 and 20 a copy, add 30 + 40 = 70.
void PackOpenerManager::CalcularPuntosDuplicadosColeccion() {
  for (const std::string& entry : listJugadoresDuplicados) {
    const packs::Entry e = packs::parseEntry(entry);
    if (!e.code) continue;
    const auto card = std::find_if(jugadoresColeccion.begin(), jugadoresColeccion.end(), [&](const JugadorZan& j) {
      return j.playerId == e.playerId && j.tipo == *e.code;
    });
    if (card != jugadoresColeccion.end()) AsignarPuntosPorCartaRepetida(card->tipo, card->media, e.stars + 1);
  }
}

// Expects the slot's images in a fixed order, the badge being the fifth. The first entry with the
// same player and tipo decides the number: 1 star reads "X2".
void PackOpenerManager::PonerColeccionRepetidos(const std::vector<engine::Image*>& imgsItem,
                                                const JugadorZan& auxPlayer) {
  if (imgsItem.size() < 5) return;
  engine::GameObject& badge = imgsItem[4]->gameObject();
  for (const std::string& entry : listJugadoresDuplicados) {
    const packs::Entry e = packs::parseEntry(entry);
    if (e.playerId == auxPlayer.playerId && e.code && *e.code == auxPlayer.tipo) {
      setScale(&badge, 1);
      if (auto* label = badge.getComponentInChildren<engine::Text>(true))
        label->text = "X" + std::to_string(e.stars + 1);
      return;
    }
    setScale(&badge, 0);
  }
}

void PackOpenerManager::MostrarColeccion() {
  // The view always shows the stored collection, as it is now.
  CargarColeccion();
  jugadoresColeccion.clear();
  listJugadoresDuplicados.clear();
  valoresDuplicados_.clear();
  // The list now comes from the stored collection and has no matching values, so
  // QuitarDuplicados(true) must not pay from it.
  listFromOpening_ = false;
  const std::vector<JugadorZan>& db = database();
  if (coleccion && !coleccion->empty()) {
    // The records by player id, in database order, so that a large collection is
    // matched without a pass over the database per entry.
    std::unordered_map<std::string_view, std::vector<std::size_t>> byId;
    // The keys are views of the database's own id texts, so db must stay unchanged while byId is
    // in use.
    for (std::size_t i = 0; i < db.size(); ++i) byId[db[i].playerId].push_back(i);
    for (const std::string& entry : *coleccion) {
      const packs::Entry e = packs::parseEntry(entry);
      // Entries without a code or a database record are left out, so the item total and the page
      // count cover only cards that can be drawn.
      if (!e.code) continue;
      const auto found = byId.find(e.playerId);
      if (found == byId.end()) continue;
      for (std::size_t i : found->second) {
        const JugadorZan& record = db[i];
        if (record.tipo != *e.code) continue;
        jugadoresColeccion.push_back(record);
        if (e.stars > 0) listJugadoresDuplicados.push_back(entry);
      }
    }
  }
  const int n = static_cast<int>(jugadoresColeccion.size());
  if (n >= 1) {
    // Must be set before ActualizarColeccion, which limits the current page by it.
    numPaginas = packs::pageCount(n);
    if (view.txtTotalItems) view.txtTotalItems->text = ui::fill(trn("{} ITEM", "{} ITEMS", n), ui::number(n));
    if (view.txtEmptyGrid) view.txtEmptyGrid->setActive(false);
    showPaging(true);
    ActualizarColeccion();
    return;
  }
  numPaginas = 0;
  if (view.txtTotalItems) view.txtTotalItems->text = tr("0 ITEMS");
  for (auto& slot : view.itemsColeccion) {
    if (slot) slot->setActive(false);
  }
  setScale(view.pItemDuplicated.get(), 0);
  // An empty collection says what to do and offers the way to the packs; there
  // are no pages to turn.
  showPaging(false);
  if (view.txtEmptyGrid) {
    view.txtEmptyGrid->setActive(true);
    if (auto* button = view.txtEmptyGrid->getComponentInChildren<engine::Button>(true))
      setScale(&button->gameObject(), 1);
    if (auto* label = view.txtEmptyGrid->getComponent<engine::Text>()) label->text = tr(kEmptyCollection);
  }
}

void PackOpenerManager::ActualizarColeccion() {
  puntosPorDuplicadas = 0;
  // The page kept from an earlier visit stays inside the pages there are now.
  indexCol = std::clamp(indexCol, 1, std::max(1, numPaginas));
  // Has to run before the offset is computed, since it copies indexCol into pagActualColeccion.
  ActualizarPaginasColeccion();
  if (indexCol > numPaginas) return;
  // All slots are hidden first, so a last page that is not full shows no cards from the page
  // before.
  for (auto& slot : view.itemsColeccion) {
    if (slot) slot->setActive(false);
  }
  const std::size_t s = view.itemsColeccion.size();
  // Pages count from 1: with 8 slots, page 3 starts at index 16.
  const std::size_t from = static_cast<std::size_t>(pagActualColeccion - 1) * s;
  // Best rating first. The stable sort keeps equal ratings in the same order on every redraw, so
  // no card moves between pages while turning them.
  std::stable_sort(jugadoresColeccion.begin(), jugadoresColeccion.end(),
                   [](const JugadorZan& a, const JugadorZan& b) { return a.media > b.media; });
  for (std::size_t k = 0; k < s && from + k < jugadoresColeccion.size(); ++k) {
    engine::GameObject* slot = view.itemsColeccion[k].get();
    if (!slot) continue;
    const JugadorZan& card = jugadoresColeccion[from + k];
    slot->setActive(true);
    std::vector<engine::Image*> images = slot->getComponentsInChildren<engine::Image>(true);
    // Slots are reused from page to page. The badge is cleared here because
    // PonerColeccionRepetidos is skipped when there are no duplicates at all.
    if (images.size() >= 5) setScale(&images[4]->gameObject(), 0);
    if (!listJugadoresDuplicados.empty()) PonerColeccionRepetidos(images, card);
    if (f) f->CargarCartaMini(*slot, card);
  }
  setScale(view.pItemDuplicated.get(), listJugadoresDuplicados.empty() ? 0.0f : 1.0f);
  // Relies on the total having been set to zero at the top of this method; otherwise each page
  // turn would raise the amount.
  CalcularPuntosDuplicadosColeccion();
  if (view.pItemDuplicated) {
    if (engine::Text* amount = secondLabel(*view.pItemDuplicated))
      amount->text = "+" + ui::number(puntosPorDuplicadas);
  }
}

void PackOpenerManager::showPaging(bool shown) {
  for (engine::GameObject* part :
       {view.numPaginasColeccion ? &view.numPaginasColeccion->gameObject() : nullptr,
        view.btnAtrasColeccion ? &view.btnAtrasColeccion->gameObject() : nullptr,
        view.btnSiguienteColeccion ? &view.btnSiguienteColeccion->gameObject() : nullptr}) {
    if (part) part->setActive(shown);
  }
}

// Back is off on the first page and next is off on the last, so with a single page both are off.
void PackOpenerManager::ActualizarPaginasColeccion() {
  if (view.numPaginasColeccion)
    view.numPaginasColeccion->text = std::to_string(indexCol) + "/" + std::to_string(numPaginas);
  pagActualColeccion = indexCol;
  pagTotalesColeccion = numPaginas;
  if (view.btnAtrasColeccion) view.btnAtrasColeccion->interactable = indexCol != 1;
  if (view.btnSiguienteColeccion) view.btnSiguienteColeccion->interactable = pagTotalesColeccion != indexCol;
}

// Only the sign of i counts, and 0 steps back. Stepping past either end is corrected by the clamp
// in ActualizarColeccion: from page 1, back gives 0 and then 1 again.
void PackOpenerManager::CambiarPaginaColeccion(std::int32_t i) {
  indexCol += i > 0 ? 1 : -1;
  ActualizarColeccion();
}

void PackOpenerManager::MostrarPanelMyItems() {
  if (menuM && menuM->ItemsMostrado()) return;  // already there
  // With false, an open pack opener is moved away too, along with its result and its offer.
  leaveOtherPanels(false);
  if (menuM) menuM->DesactivarBotones();
  if (txtTopTitle) txtTopTitle->text = tr("MY ITEMS");
  // The main panel shrinks during the first 0.45 seconds; the items panel waits that long and then
  // slides in, so the menu's completion call comes after about 0.9 seconds.
  if (panelPrincipal) world().tweens().scale(*panelPrincipal, {0, 0, 0}, 0.45f);
  if (view.pItems) {
    engine::TweenBuilder move =
        world().tweens().moveLocalX(*view.pItems, 0, 0.45f).setDelay(0.45f).setEase(engine::Ease::InOutBack);
    if (menuM) move.setOnComplete(*menuM, [](MenuManager& menu) { menu.onCompleteFunc(); });
  }
  beginPanelMove();
  // The view is rebuilt on every visit, so it always shows the stored collection.
  MostrarColeccion();
}

}  // namespace game
