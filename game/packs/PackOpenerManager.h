// The pack opener and the collection screen ("MY ITEMS") of the menu scene: the
// choice of a pack and its price, the once-a-day free pack, the advert pack, the
// opening (draw, storing, result grid, animation, reveal), duplicates and their
// two sales, and the paged collection view. The rules are in PackRules.h; this
// component holds the state and moves the screens.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/Colour.h"
#include "game/data/JugadorZan.h"
#include "game/packs/PackRules.h"
#include "game/ui/Tr.h"
#include "game/ui/View.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class DataManager;
class Functions;
class MenuManager;
class Player;
class pEspecialPlayerPaneles;

// The parts of the pack opener, its result view and the collection, by the
// names the game gives them.
struct PackOpenerView {
  // The pack opener.
  std::array<engine::Handle<engine::Button>, packs::kPackCount> packButtons;
  std::array<engine::Handle<engine::Text>, packs::kPackCount> txtOdds;  // each pack's shares
  engine::Handle<engine::Button> packFree;
  engine::Handle<engine::GameObject> agotado;  // over the spent free pack: a tap says when the next comes
  std::array<engine::Handle<engine::GameObject>, 2> novedad;
  engine::Handle<engine::GameObject> panelAnuncio;
  std::array<engine::Handle<engine::Text>, 6> txtOddsNames;  // the offer's odds table, a row a share
  std::array<engine::Handle<engine::Text>, 6> txtOddsValues;
  engine::Handle<engine::Button> btnAbrir;        // the open control on panelAnuncio
  engine::Handle<engine::Button> btnAbrirVarios;  // opens as many packs as the coins cover, up to a few
  engine::Handle<engine::Text> txtMensaje;        // why an opening was refused
  engine::Handle<engine::AudioSource> sonidoFallo;
  engine::Handle<engine::Text> txtMonedas;
  engine::Handle<engine::GameObject> sobreAbierto;
  std::array<engine::Handle<engine::Button>, 3> buttonsPanel;
  engine::Handle<engine::GameObject> sellDuplicateItemsPackOpener;
  engine::Handle<engine::GameObject> panelPackCartasSobre;
  engine::Handle<engine::GameObject> panelPackOpener;
  // The result view.
  engine::Handle<engine::GameObject> panelResultado;
  engine::Handle<engine::GameObject> gridCartasPack;
  engine::Handle<engine::GameObject> celdaCarta;  // the cell template; its first child is a mini card
  std::vector<engine::Handle<engine::GameObject>> cartasStats;  // the mini cards of the last opening's grid cells
  engine::Handle<engine::GameObject> cartaPrincipal;
  engine::Handle<engine::GameObject> particulasCartaNormal;
  engine::Handle<engine::GameObject> saltar;     // over the result view while the opening plays
  engine::Handle<engine::Text> txtTituloCartas;  // the grid's title
  engine::Handle<engine::GameObject> pEspecialPlayer;
  engine::Handle<pEspecialPlayerPaneles> paneles;
  // The collection view.
  engine::Handle<engine::GameObject> pItems;
  std::vector<engine::Handle<engine::GameObject>> itemsColeccion;
  engine::Handle<engine::Text> numPaginasColeccion;
  engine::Handle<engine::Button> btnAtrasColeccion;
  engine::Handle<engine::Button> btnSiguienteColeccion;
  engine::Handle<engine::Text> txtTotalItems;
  engine::Handle<engine::GameObject> txtEmptyGrid;
  engine::Handle<engine::GameObject> pItemDuplicated;

  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, packButtons, txtOdds, packFree, agotado, novedad, panelAnuncio, txtOddsNames, txtOddsValues,
              btnAbrir, btnAbrirVarios, txtMensaje, sonidoFallo, txtMonedas, sobreAbierto, buttonsPanel,
              sellDuplicateItemsPackOpener, panelPackCartasSobre, panelPackOpener, panelResultado, gridCartasPack,
              celdaCarta, cartasStats, cartaPrincipal, particulasCartaNormal, saltar, txtTituloCartas,
              pEspecialPlayer, paneles, pItems, itemsColeccion, numPaginasColeccion, btnAtrasColeccion,
              btnSiguienteColeccion, txtTotalItems, txtEmptyGrid, pItemDuplicated);
  }
};

class PackOpenerManager : public engine::Component {
 public:
  // Set to 1 by a rewarded video watched in the menu: on its next frame the
  // pack opener opens the chosen pack as an advert pack and clears it.
  static inline std::int32_t adPack = 0;
  // True while the menu's rewarded video for the chosen pack is loading or
  // showing (the reward button sets and clears it): the pack then opens by that
  // video alone, so it is never opened, and charged, twice.
  static inline bool bAnuncioPack = false;

  static constexpr const char* kDayKey = "day";    // day of the month the free pack was last taken
  static constexpr const char* kDateKey = "date";  // and its whole local date, YYYYMMDD
  static constexpr const char* kEmptyCollection = N_("Open packs and collect all the cards!");
  static constexpr const char* kNameColour = "#42D2D3";
  static constexpr const char* kChooseFirst = N_("CHOOSE A PACK FIRST");
  static constexpr const char* kNotEnoughCoins = N_("NOT ENOUGH COINS");
  static constexpr const char* kCannotOpen = N_("THIS PACK CANNOT BE OPENED");
  static constexpr const char* kGridTitle = N_("YOUR CARDS");
  // Packs opened at once at most, and the cards of them the grid shows (best first).
  static constexpr int kMaxAtOnce = 5;
  static constexpr int kMaxGridCards = 30;

  // The current pack.
  std::int32_t numJugadoresSobre = 0;
  std::vector<JugadorZan> cartaJugador;
  std::int32_t mediaMinima = 0;
  std::int32_t medialimite = packs::kNoLimit;
  std::int32_t valorSobre = 0;
  std::vector<float> odds;
  bool defenders = false;
  bool midfielders = false;
  bool attackers = false;
  std::int32_t ultimoPackAbierto = 0;
  bool especial = false;

  // Opening and duplicates.
  std::vector<const JugadorZan*> cartas;  // the pool, records of the shared data
  std::int32_t puntosPorDuplicadas = 0;
  std::vector<std::string> listJugadoresDuplicados;

  // The collection.
  std::optional<std::vector<std::string>> coleccion;
  std::vector<JugadorZan> jugadoresColeccion;
  std::int32_t indexCol = 1;
  std::int32_t numPaginas = 0;
  std::int32_t pagActualColeccion = 0;
  std::int32_t pagTotalesColeccion = 0;

  Player* jugadorData = nullptr;
  engine::Handle<Functions> f;
  engine::Handle<DataManager> dm;

  // Set by the scene: the screens' parts, and the menu's objects the opener moves
  // (the bottom menu, the home panel, the top title, the navigation; absent
  // without a menu).
  PackOpenerView view;
  engine::Handle<engine::GameObject> menuBottom;
  std::vector<engine::Color> coloresSobre;
  engine::Handle<engine::GameObject> panelPrincipal;
  engine::Handle<engine::Text> txtTopTitle;
  engine::Handle<MenuManager> menuM;  // the menu navigation, when the scene has one

  void start() override;
  void update(float deltaTime) override;

  // Choosing and loading a pack.
  void NumPackElegido(std::int32_t numPack);
  void AsignarValoresSobre(std::int32_t numPack);
  void AsignarColoresSobreAbierto(std::int32_t numColorSobre);
  void MostrarOcultarPanelOpener(bool p);
  // Hides panelAnuncio without opening and shows the bottom bar again.
  void CerrarPanelAnuncio();
  void ReiniciarPacks();
  void NextPack();

  // Opening.
  void AbrirPack();
  // Opens packsAtOnce() packs of the current kind one after the other, each drawn,
  // stored, charged and saved exactly as AbrirPack would, then shows them together.
  void AbrirVarios();
  // How many packs AbrirVarios opens: as many as the coins cover, up to
  // kMaxAtOnce; 0 for the free pack and before a choice.
  int packsAtOnce() const;
  // A tap while the opening plays: straight to its result.
  void SaltarAnimacion();
  bool animating() const { return animating_; }
  void PackElegido(bool abrir);
  void CargarStats(std::int32_t numCartasCargar);
  void CargarJugadoresPosibles();
  void CargarJugador();
  void CargarCartas();
  void CargarCartaDestacada();
  void AnimarCartas();
  void onCompleteFunc();
  void VaciarGridCartasSobre();
  // The last opened pack's line ("... best card ...") on the clipboard; nothing is sent anywhere.
  void CopiarResultado();

  // Duplicates.
  void AsignarPuntosPorCartaRepetida(std::int32_t tipo, std::int32_t media, std::int32_t numRepetido);
  void QuitarDuplicados(bool pack);
  void CalcularPuntosDuplicadosColeccion();
  void PonerColeccionRepetidos(const std::vector<engine::Image*>& imgsItem, const JugadorZan& auxPlayer);

  // The collection.
  void GuardarEnColeccion(const JugadorZan& jugador);
  void CargarColeccion();
  void MostrarColeccion();
  void MostrarPanelMyItems();
  void CambiarPaginaColeccion(std::int32_t i);
  void ActualizarColeccion();
  void ActualizarPaginasColeccion();

  // Read back by tests and the simulator: the last opening's cards as indices into
  // the database, in draw order and in grid order, and whether it was refused.
  const std::vector<int>& drawOrder() const { return drawOrder_; }
  const std::vector<int>& gridOrder() const { return gridOrder_; }
  bool lastOpeningRefused() const { return refused_; }
  bool revealStarted() const { return revealStarted_; }
  bool chosen() const { return chosen_; }
  // The odds each pack shows, computed when the opener is first shown (or here).
  const std::array<packs::Odds, packs::kPackCount>& shownOdds();

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  const std::vector<JugadorZan>& database() const;
  void writeCoins();
  void pulseCoins();
  void refuse(std::optional<std::string> why);
  bool freePackTakenToday() const;
  packs::PositionFilter filter() const;
  // Once, the first time the odds are needed: the packs' labels and odds_.
  void computeOdds();
  void showOddsTable(int pack);
  // The checks every opening makes; false (and refused) when it may not start.
  bool mayOpen();
  // The draw of one pack into slots_, nothing stored; false (and refused) when
  // the database cannot fill it.
  bool drawSlots();
  // On a frame of the offer: the pool, and the card look-ups the opening's first draw uses.
  void prepareOpening();
  // The start of the result view: the offer away, the totals of copies reset.
  void beginResult();
  // One pack's price and count, saved with the cards stored before it.
  void charge();
  // The cards of cartaJugador into the grid (the first cartasStats of them), and the reveal.
  void showCards();
  void showPaging(bool shown);
  // The navigation's steps around a panel movement: buttons off, none selected.
  void beginPanelMove();
  // Moves away whichever other full-screen panel of the menu is shown.
  void leaveOtherPanels(bool toOpener);

  bool chosen_ = false;
  bool animating_ = false;
  bool refused_ = false;
  bool revealStarted_ = false;
  // What pool_ was built for; a pool built for other ratings, filter or database is built again.
  struct PoolKey {
    const std::vector<JugadorZan>* db = nullptr;
    std::size_t size = 0;
    std::int32_t mediaMinima = 0;
    std::int32_t medialimite = 0;
    packs::PositionFilter filter = packs::PositionFilter::None;
    bool operator==(const PoolKey&) const = default;
  };
  std::optional<PoolKey> poolKey_;
  bool lookUpsReady_ = false;
  std::vector<int> pool_;   // the pool as database indices
  std::vector<int> slots_;  // cartaJugador as database indices (-1 empty)
  std::vector<int> drawOrder_;
  std::vector<int> gridOrder_;
  std::vector<std::int32_t> valoresDuplicados_;  // one copy's refund, beside this opening's listed entries
  bool listFromOpening_ = false;                 // the list holds an opening's entries, not the view's
  std::array<packs::Odds, packs::kPackCount> odds_{};
  bool oddsComputed_ = false;
};

}  // namespace game
