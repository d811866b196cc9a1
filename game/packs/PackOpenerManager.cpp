// The pack opener: preparation, the choice of a pack, the advert pack, the
// opening and its animation, the result view.
#include "game/packs/PackOpenerManager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/Player.h"
#include "game/menu/MenuManager.h"
#include "game/packs/ReducedMotion.h"
#include "game/packs/pEspecialPlayerPaneles.h"
#include "game/ui/Tr.h"
#include "services/ads/Ads.h"

namespace game {

namespace {

constexpr float kRestY = 2000;
constexpr float kRestScale = 3.5f;

void setInteractable(engine::Handle<engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}

}  // namespace

const std::vector<JugadorZan>& PackOpenerManager::database() const {
  static const std::vector<JugadorZan> kNone;
  return dm ? dm->lJugadores : kNone;
}

void PackOpenerManager::start() {
  assert(ui::complete(view) && "pack opener: the builder left a part of the view unset");
  if (!f) f = world().findObjectOfType<Functions>();
  if (!dm) dm = world().findObjectOfType<DataManager>();
  jugadorData = &DataManager::jugador;
  if (!freePackTakenToday()) {
    for (auto& badge : view.novedad) {
      if (badge) badge->setActive(true);
    }
    setInteractable(view.packFree, true);
  }
  writeCoins();
  // The odds are computed when the opener is first shown (it is off the canvas
  // until then) or asked for, not on the way to the menu's first interactive frame.
  oddsComputed_ = false;
}

void PackOpenerManager::computeOdds() {
  if (oddsComputed_) return;
  oddsComputed_ = true;
  odds_ = packs::everyPackOdds(database(), false);
  for (int n = 0; n < packs::kPackCount; ++n) {
    if (auto& label = view.txtOdds[static_cast<std::size_t>(n)]) {
      label->text = packs::oddsSummary(odds_[static_cast<std::size_t>(n)]);
    }
  }
}

const std::array<packs::Odds, packs::kPackCount>& PackOpenerManager::shownOdds() {
  computeOdds();
  return odds_;
}

void PackOpenerManager::showOddsTable(int pack) {
  computeOdds();
  const std::vector<packs::OddsRow> rows = packs::oddsTable(odds_[static_cast<std::size_t>(pack)]);
  for (std::size_t i = 0; i < view.txtOddsNames.size(); ++i) {
    auto& name = view.txtOddsNames[i];
    auto& value = view.txtOddsValues[i];
    if (name) name->text = i < rows.size() ? rows[i].name : (i == 0 ? tr("NO CARDS") : "");
    if (value) value->text = i < rows.size() ? rows[i].value : "";
  }
}

void PackOpenerManager::update(float) {
  // The navigation re-enables every pack button after its panel movements; the
  // free pack stays spent for the day whatever it does, and says so when tapped.
  const bool spent = freePackTakenToday();
  if (view.packFree && spent) view.packFree->interactable = false;
  if (view.agotado && view.agotado->activeSelf() != spent) view.agotado->setActive(spent);
  // No other opening while the pack's video loads or is on the screen.
  if (view.btnAbrir) view.btnAbrir->interactable = !bAnuncioPack && !ads::RewardedVideo::shared().showing();
  // While a pack's offer shows, the work of its opening that needs no draw is
  // done ahead, so the tap that opens it does not pay for it.
  if (chosen_ && view.panelAnuncio && view.panelAnuncio->transform().localScale.x > 0) prepareOpening();
  if (adPack == 1) {
    especial = true;
    AbrirPack();
    especial = false;
    adPack = 0;
  }
}

bool PackOpenerManager::freePackTakenToday() const {
  return !packs::freePackOffered(engine::prefs::getInt(kDayKey, 0), engine::prefs::getInt(kDateKey, 0),
                                 engine::clock::today());
}

packs::PositionFilter PackOpenerManager::filter() const {
  if (defenders) return packs::PositionFilter::Defenders;
  if (midfielders) return packs::PositionFilter::Midfielders;
  if (attackers) return packs::PositionFilter::Attackers;
  return packs::PositionFilter::None;
}

void PackOpenerManager::writeCoins() {
  if (view.txtMonedas && jugadorData) view.txtMonedas->text = ui::number(jugadorData->puntos);
}

void PackOpenerManager::pulseCoins() {
  if (!view.txtMonedas) return;
  engine::GameObject& coins = view.txtMonedas->gameObject();
  world().tweens().scale(coins, {0.9f, 0.9f, 0}, 0.75f);
  world().tweens().scale(coins, {1, 1, 0}, 1).setDelay(0.75f);
}

void PackOpenerManager::refuse(std::optional<std::string> why) {
  if (view.sonidoFallo) view.sonidoFallo->play();
  pulseCoins();
  if (view.txtMensaje) {
    view.txtMensaje->text = why.value_or("");
    view.txtMensaje->gameObject().setActive(why.has_value());
  }
}

void PackOpenerManager::NumPackElegido(std::int32_t numPack) {
  if (numPack < 0 || numPack >= packs::kPackCount) return;
  const bool barShown = !menuBottom || menuBottom->activeSelf();
  const bool affordable = jugadorData && jugadorData->puntos >= packs::pack(numPack).price;
  const bool freeRefused = numPack == packs::kFreePack && freePackTakenToday();
  // The pack a video is loading for stays the chosen one until the video ends.
  if (!barShown || !affordable || freeRefused || bAnuncioPack) {
    if (freeRefused && barShown) refuse(packs::nextFreePackIn(engine::clock::secondsIntoDay()));
    else refuse(std::nullopt);
    return;
  }
  AsignarValoresSobre(numPack);
  showOddsTable(numPack);
  if (view.btnAbrirVarios) {
    const int many = packsAtOnce();
    view.btnAbrirVarios->gameObject().setActive(many >= 2);
    if (auto* label = view.btnAbrirVarios->gameObject().getComponentInChildren<engine::Text>(true))
      label->text = ui::fill(trn("OPEN {} PACK", "OPEN {} PACKS", many), ui::number(many));
  }
  if (view.txtMensaje) view.txtMensaje->gameObject().setActive(false);
  if (view.panelAnuncio) world().tweens().scale(*view.panelAnuncio, {1, 1, 0}, 0.5f);
  if (menuBottom) menuBottom->setActive(false);
}

void PackOpenerManager::AsignarValoresSobre(std::int32_t numPack) {
  const packs::PackInfo& info = packs::pack(numPack);
  numJugadoresSobre = info.cards;
  cartaJugador.assign(static_cast<std::size_t>(info.cards), JugadorZan{});
  slots_.assign(static_cast<std::size_t>(info.cards), -1);
  medialimite = info.medialimite;
  mediaMinima = info.mediaMinima;
  valorSobre = info.price;
  odds.assign(info.odds.begin(), info.odds.end());
  AsignarColoresSobreAbierto(2 * numPack);
  if (numPack == packs::kFreePack) {
    setInteractable(view.packFree, false);
    for (auto& badge : view.novedad) {
      if (badge) badge->setActive(false);
    }
    const engine::clock::Date today = engine::clock::today();
    engine::prefs::setInt(kDayKey, today.day);
    engine::prefs::setInt(kDateKey, today.number());
  }
  defenders = info.filter == packs::PositionFilter::Defenders;
  midfielders = info.filter == packs::PositionFilter::Midfielders;
  attackers = info.filter == packs::PositionFilter::Attackers;
  ultimoPackAbierto = numPack;
  chosen_ = true;
}

void PackOpenerManager::AsignarColoresSobreAbierto(std::int32_t n) {
  if (!view.sobreAbierto || n < 0 || static_cast<std::size_t>(n + 1) >= coloresSobre.size()) return;
  const engine::Color first = coloresSobre[static_cast<std::size_t>(n)];
  const engine::Color second = coloresSobre[static_cast<std::size_t>(n + 1)];
  std::vector<engine::Image*> images = view.sobreAbierto->getComponentsInChildren<engine::Image>(true);
  for (std::size_t i = 0; i < images.size() && i < 5; ++i) images[i]->color = (i % 2 == 0) ? first : second;
  if (auto* label = view.sobreAbierto->getComponentInChildren<engine::Text>(true)) label->color = second;
}

void PackOpenerManager::beginPanelMove() {
  if (!menuM) return;
  menuM->DesactivarBotones();
  menuM->btnMenuPulsado = MenuManager::kNone;
  menuM->BottomMenu(MenuManager::kNone);
}

void PackOpenerManager::leaveOtherPanels(bool toOpener) {
  if (!menuM) return;
  MenuManager& menu = *menuM;
  engine::TweenSystem& tweens = world().tweens();
  if (menu.RankingMostrado() && menu.pRanking) {
    tweens.moveLocalY(*menu.pRanking, MenuManager::kRankingHiddenY, 0.45f).setEase(engine::Ease::InOutBack);
    if (menu.pBottomRanking) tweens.scale(*menu.pBottomRanking, {0, 0, 0}, 0.2f);
  }
  if (menu.ScoresMostrado() && menu.pScores) {
    tweens.moveLocalX(*menu.pScores, MenuManager::kScoresHiddenX, 0.45f).setEase(engine::Ease::InOutBack);
  }
  if (toOpener && menu.ItemsMostrado() && view.pItems) {
    tweens.moveLocalX(*view.pItems, MenuManager::kItemsHiddenX, 0.45f).setEase(engine::Ease::InOutBack);
  }
  if (!toOpener && menu.PackOpenerMostrado() && view.panelPackOpener) {
    if (view.panelResultado && view.panelResultado->transform().localScale.x != 0) PackElegido(false);
    CerrarPanelAnuncio();
    tweens.moveLocalY(*view.panelPackOpener, kRestY, 0.45f).setEase(engine::Ease::InOutBack);
  }
}

void PackOpenerManager::MostrarOcultarPanelOpener(bool p) {
  if (p) computeOdds();
  if (!view.panelPackOpener) return;
  if (p && menuM && menuM->PackOpenerMostrado()) return;  // already there
  if (p) leaveOtherPanels(true);
  if (menuM) menuM->DesactivarBotones();
  engine::TweenBuilder move = [&] {
    if (p) {
      if (txtTopTitle) txtTopTitle->text = tr("Pack Opener");
      if (panelPrincipal) world().tweens().scale(*panelPrincipal, {0, 0, 0}, 0.45f);
      return world()
          .tweens()
          .moveLocalY(*view.panelPackOpener, 0, 0.45f)
          .setDelay(0.45f)
          .setEase(engine::Ease::InOutBack);
    }
    return world().tweens().moveLocalY(*view.panelPackOpener, kRestY, 0.45f).setEase(engine::Ease::InOutBack);
  }();
  if (menuM) move.setOnComplete(*menuM, [](MenuManager& menu) { menu.onCompleteFunc(); });
  beginPanelMove();
}

void PackOpenerManager::CerrarPanelAnuncio() {
  if (view.panelAnuncio) world().tweens().scale(*view.panelAnuncio, {0, 0, 0}, 0.25f);
  if (menuBottom) menuBottom->setActive(true);
}

void PackOpenerManager::ReiniciarPacks() {
  pulseCoins();
  if (view.sellDuplicateItemsPackOpener) view.sellDuplicateItemsPackOpener->transform().localScale = {0, 0, 0};
  puntosPorDuplicadas = 0;
  for (auto& b : view.buttonsPanel) setInteractable(b, false);
}

void PackOpenerManager::NextPack() {
  ReiniciarPacks();
  if (view.panelPackCartasSobre) view.panelPackCartasSobre->setActive(false);
  AbrirPack();
  // A refused pack leaves the last one on the screen, with its buttons back.
  if (refused_) onCompleteFunc();
}

bool PackOpenerManager::mayOpen() {
  refused_ = false;
  revealStarted_ = false;
  // While the pack's video runs, the video's reward is its one way to open.
  if (bAnuncioPack && !especial) {
    refused_ = true;
    engine::log::info("pack opener: the pack opens by its video, which is still running");
    return false;
  }
  // Every opening, the advert pack's too, needs a chosen pack and its price.
  if (!chosen_ || !jugadorData) {
    refused_ = true;
    refuse(tr(kChooseFirst));
    return false;
  }
  if (jugadorData->puntos < valorSobre) {
    refused_ = true;
    refuse(tr(kNotEnoughCoins));
    return false;
  }
  return true;
}

bool PackOpenerManager::drawSlots() {
  CargarJugadoresPosibles();
  // The whole pack is drawn before anything is stored or charged, so a refusal
  // leaves the profile as it was.
  packs::PackInfo info{numJugadoresSobre, mediaMinima, medialimite, valorSobre, filter(), {}};
  std::copy_n(odds.begin(), std::min<std::size_t>(odds.size(), packs::kBinCount), info.odds.begin());
  slots_.resize(static_cast<std::size_t>(numJugadoresSobre), -1);
  const packs::DrawResult result = packs::drawPack(database(), pool_, info, especial, slots_);
  if (!result.ok) {
    engine::log::warning("pack opener: pack " + std::to_string(ultimoPackAbierto) + " not opened: " + result.why);
    refused_ = true;
    refuse(tr(kCannotOpen));
    return false;
  }
  return true;
}

void PackOpenerManager::beginResult() {
  if (view.txtMensaje) view.txtMensaje->gameObject().setActive(false);
  if (view.panelAnuncio) world().tweens().scale(*view.panelAnuncio, {0, 0, 0}, 0.25f);
  puntosPorDuplicadas = 0;
  listJugadoresDuplicados.clear();
  valoresDuplicados_.clear();
  listFromOpening_ = true;
  PackElegido(true);
  // The way on waits for the result.
  if (view.buttonsPanel[0]) {
    if (engine::GameObject* row = view.buttonsPanel[0]->gameObject().parent()) row->setActive(false);
  }
}

void PackOpenerManager::charge() {
  // One purchase, one save: the cards stored before it, the charge and the count
  // of opened packs reach the file together, so a game ended at any moment has
  // either all of them or none.
  jugadorData->puntos -= valorSobre;
  writeCoins();
  jugadorData->numPackAbiertos += 1;
  jugadorData->SavePlayer();
}

void PackOpenerManager::AbrirPack() {
  if (!mayOpen() || !drawSlots()) return;
  beginResult();
  if (view.txtTituloCartas) view.txtTituloCartas->text = tr(kGridTitle);
  CargarStats(numJugadoresSobre);
  CargarJugador();
  CargarCartas();
  CargarCartaDestacada();
  AnimarCartas();
  charge();
  jugadoresColeccion.clear();
}

int PackOpenerManager::packsAtOnce() const {
  if (!chosen_ || !jugadorData || ultimoPackAbierto == packs::kFreePack || valorSobre <= 0) return 0;
  return std::min(kMaxAtOnce, jugadorData->puntos / valorSobre);
}

void PackOpenerManager::AbrirVarios() {
  const int count = packsAtOnce();
  if (count < 1 || !mayOpen()) return;
  std::vector<int> opened;
  int done = 0;
  for (; done < count; ++done) {
    if (jugadorData->puntos < valorSobre || !drawSlots()) break;
    if (done == 0) beginResult();
    // Each pack as one opening: its cards stored, then sorted as its grid would
    // be (the next draw starts from that array, as the same pack again does), then its charge and save.
    CargarJugador();
    packs::sortBestFirst(database(), slots_);
    opened.insert(opened.end(), slots_.begin(), slots_.end());
    charge();
  }
  if (done == 0) return;
  refused_ = false;  // a later pack the database could not fill leaves the ones opened
  if (view.txtMensaje) view.txtMensaje->gameObject().setActive(false);
  packs::sortBestFirst(database(), opened);
  gridOrder_ = opened;
  cartaJugador.clear();
  for (int i : opened) cartaJugador.push_back(database()[static_cast<std::size_t>(i)]);
  const int shown = std::min(static_cast<int>(opened.size()), kMaxGridCards);
  if (view.txtTituloCartas) {
    view.txtTituloCartas->text =
        shown < static_cast<int>(opened.size())
            ? ui::fill(tr("BEST {} OF {}"), ui::number(shown), ui::number(static_cast<long long>(opened.size())))
            : std::string(tr(kGridTitle));
  }
  CargarStats(shown);
  showCards();
  CargarCartaDestacada();
  AnimarCartas();
  jugadoresColeccion.clear();
}

void PackOpenerManager::PackElegido(bool abrir) {
  if (abrir) {
    if (view.panelResultado) world().tweens().scale(*view.panelResultado, {1, 1, 0}, 0.15f);
    return;
  }
  if (view.panelResultado) world().tweens().scale(*view.panelResultado, {0, 0, 0}, 0.1f);
  VaciarGridCartasSobre();
  if (view.panelPackCartasSobre) view.panelPackCartasSobre->setActive(false);
  // No stale amount is left on the offer for a later opening.
  if (view.sellDuplicateItemsPackOpener) view.sellDuplicateItemsPackOpener->transform().localScale = {0, 0, 0};
  if (menuBottom) menuBottom->setActive(true);
}

void PackOpenerManager::CargarStats(std::int32_t n) {
  if (!view.gridCartasPack) return;
  // After several packs at once the grid may hold more cells than one pack has cards.
  if (static_cast<std::int32_t>(view.cartasStats.size()) > n) VaciarGridCartasSobre();
  if (static_cast<std::int32_t>(view.cartasStats.size()) < n && view.celdaCarta) {
    for (std::int32_t i = 0; i < n; ++i) {
      engine::GameObject& cell = world().instantiate(*view.celdaCarta, view.gridCartasPack.get());
      cell.setName("Celda" + std::to_string(i + 1));
      cell.setActive(true);
    }
  }
  view.cartasStats.clear();
  for (const auto& cell : view.gridCartasPack->children()) {
    if (cell->isMarkedForDestroy() || cell->childCount() == 0) continue;
    view.cartasStats.emplace_back(&cell->child(0));
  }
}

void PackOpenerManager::prepareOpening() {
  CargarJugadoresPosibles();
  // The first card drawn builds the name indices of the sprite tables (thousands
  // of photos): a look-up of no name builds them, and later ones find them made.
  if (!lookUpsReady_ && f && f->dm) {
    f->CargarFotoJugador({});
    f->CargarNacionalidad({});
    f->CargarEquipo({});
    lookUpsReady_ = true;
  }
}

void PackOpenerManager::CargarJugadoresPosibles() {
  // The pool depends only on the pack's ratings and filter and on the database:
  // kept, so the tap that opens a pack built while its offer showed reuses it.
  const PoolKey key{&database(), database().size(), mediaMinima, medialimite, filter()};
  if (poolKey_ == key) return;
  const packs::PackInfo info{numJugadoresSobre, mediaMinima, medialimite, valorSobre, filter(), {}};
  pool_ = packs::buildPool(database(), info);
  cartas.clear();
  for (int i : pool_) cartas.push_back(&database()[static_cast<std::size_t>(i)]);
  poolKey_ = key;
}

void PackOpenerManager::CargarJugador() {
  // slots_ holds the draw made by AbrirPack; each card is stored in the live
  // profile the moment it takes its slot, with the collection reloaded first,
  // and saved with the charge by AbrirPack.
  drawOrder_ = slots_;
  cartaJugador.resize(slots_.size());
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const JugadorZan& card = database()[static_cast<std::size_t>(slots_[i])];
    cartaJugador[i] = card;
    CargarColeccion();
    GuardarEnColeccion(card);
  }
}

void PackOpenerManager::CargarCartas() {
  packs::sortBestFirst(database(), slots_);
  gridOrder_ = slots_;
  for (std::size_t i = 0; i < slots_.size(); ++i)
    cartaJugador[i] = database()[static_cast<std::size_t>(slots_[i])];
  showCards();
}

void PackOpenerManager::showCards() {
  const engine::Color nameColour = engine::htmlColor(kNameColour);
  for (std::size_t k = 0; k < cartaJugador.size() && k < view.cartasStats.size(); ++k) {
    engine::GameObject* mini = view.cartasStats[k].get();
    if (!mini) continue;
    if (f) f->CargarCartaMini(*mini, cartaJugador[k]);
    if (auto* name = mini->getComponentInChildren<engine::Text>(true)) name->color = nameColour;
  }
  if (cartaJugador.empty()) return;
  if (packs::qualifiesForReveal(cartaJugador[0])) {
    revealStarted_ = true;
    pEspecialPlayerPaneles::cartaEspecial = cartaJugador[0];
    if (view.pEspecialPlayer) view.pEspecialPlayer->setActive(true);
    if (view.paneles) view.paneles->AnimarCartaPackEspecial();
  }
}

void PackOpenerManager::CargarCartaDestacada() {
  if (view.cartaPrincipal && f && !cartaJugador.empty()) f->CargarCarta(*view.cartaPrincipal, cartaJugador[0]);
}

void PackOpenerManager::AnimarCartas() {
  // Reduced motion: the result at once, the artwork left at its rest pose.
  if (packs::reducedMotion()) {
    onCompleteFunc();
    return;
  }
  animating_ = true;
  if (view.saltar) view.saltar->setActive(true);
  engine::TweenSystem& tweens = world().tweens();
  if (view.particulasCartaNormal) view.particulasCartaNormal->setActive(true);
  if (view.sobreAbierto) {
    tweens.moveLocalY(*view.sobreAbierto, 0, 1.75f);
    tweens.rotateTo(*view.sobreAbierto, engine::Axis::Y, 180, 1.75f).setDelay(0.1f);
    tweens.scale(*view.sobreAbierto, {0, 0, 0}, 0.75f).setDelay(2.5f);
  }
  if (view.cartaPrincipal) {
    tweens.scale(*view.cartaPrincipal, {1, 1, 0}, 0.75f).setDelay(3);
    tweens.scale(*view.cartaPrincipal, {0, 0, 0}, 0.25f)
        .setDelay(5.5f)
        .setOnComplete(*this, [](PackOpenerManager& m) { m.onCompleteFunc(); });
  } else {
    onCompleteFunc();
  }
}

void PackOpenerManager::SaltarAnimacion() {
  if (!animating_) return;
  engine::TweenSystem& tweens = world().tweens();
  if (view.sobreAbierto) tweens.cancel(*view.sobreAbierto);
  if (view.cartaPrincipal) {
    tweens.cancel(*view.cartaPrincipal);
    view.cartaPrincipal->transform().localScale = {0, 0, 0};
  }
  onCompleteFunc();
}

void PackOpenerManager::onCompleteFunc() {
  animating_ = false;
  if (view.saltar) view.saltar->setActive(false);
  if (view.buttonsPanel[0]) {
    if (engine::GameObject* row = view.buttonsPanel[0]->gameObject().parent()) row->setActive(true);
  }
  if (view.panelPackCartasSobre) view.panelPackCartasSobre->setActive(true);
  if (view.particulasCartaNormal) view.particulasCartaNormal->setActive(false);
  if (view.sobreAbierto) {
    engine::Transform& t = view.sobreAbierto->transform();
    t.localEulerAngles.y = 0;
    t.localPosition = {0, kRestY, 0};
    t.localScale = {kRestScale, kRestScale, 0};
  }
  for (auto& b : view.buttonsPanel) setInteractable(b, true);
  setInteractable(view.buttonsPanel[1],
                  jugadorData && jugadorData->puntos >= valorSobre && ultimoPackAbierto != packs::kFreePack);
  if (view.sellDuplicateItemsPackOpener && view.sellDuplicateItemsPackOpener->transform().localScale.x == 0 &&
      puntosPorDuplicadas >= 1) {
    view.sellDuplicateItemsPackOpener->transform().localScale = {1, 1, 1};
    std::vector<engine::Text*> labels =
        view.sellDuplicateItemsPackOpener->getComponentsInChildren<engine::Text>(true);
    if (labels.size() >= 2) labels[1]->text = "+" + ui::number(puntosPorDuplicadas);
  }
}

void PackOpenerManager::VaciarGridCartasSobre() {
  view.cartasStats.clear();
  if (!view.gridCartasPack) return;
  for (const auto& cell : view.gridCartasPack->children()) cell->destroy();
}

void PackOpenerManager::remapReferences(const engine::ObjectRemap& remap) {
  ui::remap(view, remap);
  remap.apply(menuBottom);
  remap.apply(panelPrincipal);
  remap.apply(txtTopTitle);
  remap.apply(menuM);
  remap.apply(f);
  remap.apply(dm);
}

}  // namespace game
