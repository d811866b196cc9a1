// The guess game's rules that need no scene: the rating bands and the target's
// band draw, the points table, the hint names and the card element each one
// uncovers, the set-up's uncovering draw and the rewarded-advert offer's draw.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/JugadorZan.h"

namespace game {

// The twelve elements of the guess card (GameManager::DatosJugador), by place.
enum ElementoCarta : int {
  kElementoFoto = 0,
  kElementoMedia = 1,
  kElementoPosicion = 2,
  kElementoBandera = 3,
  kElementoEscudo = 4,
  kElementoPac = 5,
  kElementoSho = 6,
  kElementoPas = 7,
  kElementoDri = 8,
  kElementoDef = 9,
  kElementoPhy = 10,
  kElementoNombre = 11,
};
inline constexpr int kElementosCarta = 12;

// Short names of the ten elements hints uncover (rating to phy), as tools print them.
std::string_view nombreElemento(int elemento);

enum class Banda { Oro, Plata, Bronce };
// Gold from 75, silver 65 to 74, bronze up to 64.
Banda bandaDeMedia(std::int32_t media);

// The ratings a target is drawn from for a draw d of 0 to 9: 0-7 gold (75-98),
// 8 silver (65-74), 9 bronze (1-64).
struct RangoMedia {
  std::int32_t minima;
  std::int32_t maxima;
  bool contiene(std::int32_t media) const { return media >= minima && media <= maxima; }
};
RangoMedia rangoDeSorteo(int d);

// Points of a right answer given with `nDescubiertas` elements uncovered (2 to
// 10; outside that range clamped to it) on a target of rating `media`: gold 10,
// 8, 7 ... 1, silver twice, bronze three times.
std::int32_t puntosAcierto(std::int32_t nDescubiertas, std::int32_t media);

// A goalkeeper: position exactly "GK".
bool esPortero(const JugadorZan& jugador);

// The ten hint names in their list order: "RATING", "POSITION", "NATION",
// "CLUB", then the six attribute names of an outfield player or a goalkeeper.
std::vector<std::string> nombresPistas(bool portero);
// The element a hint name uncovers (either spelling of the attributes); none for
// an unknown name.
std::optional<int> elementoDePista(std::string_view pista);

// What one value of the set-up's uncovering draw (1 to 14) uncovers: 1-8 name
// the rating, position, flag and crest twice over (n and n + 4 are twins), 9-14
// the six attributes.
struct Descubrimiento {
  int elemento;            // ElementoCarta
  std::string_view pista;  // the hint name that leaves the list
  int gemelo;              // the twin draw value, 0 for the attributes
};
Descubrimiento descubrimientoDe(int n, bool portero);
// Draws 1 to 14 until the value differs from both values to avoid.
int sortearDescubrimiento(int nAnterior, int nAnteriorbis);
// The set-up's uncovering draws in a row, with their memory: each avoids the
// value drawn last and the twin of an earlier common element.
struct SorteoDescubrimientos {
  int nAnterior = 0;
  int nAnteriorbis = 0;
  Descubrimiento siguiente(bool portero);
};

// The rewarded-advert offer after a game that set no new best: with a final
// score f and a best score h (both 1 or more), r = f * 100 / h; the offer shows on
// a draw (0 to 99) of at most 35 when r is below 70, at most 70 otherwise.
bool muestraAnuncio(std::int32_t f, std::int32_t h, int sorteo);

}  // namespace game
