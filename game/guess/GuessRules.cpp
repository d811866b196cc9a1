// The guess game's plain rules.
#include "game/guess/GuessRules.h"

#include <algorithm>
#include <cassert>

#include "engine/platform/Random.h"
#include "game/ui/Tr.h"

namespace game {

namespace {

// Fixed tables and small functions decide the guess game's bands, points, hints and draws. The
// hint list is the four common names followed by six attribute names, and nombresPistas(),
// elementoDePista() and descubrimientoDe() rely on that same order, so the tables have to change
// together. Names are kept and compared untranslated. The one state here is the two-value memory
// in SorteoDescubrimientos, which siguiente() passes to sortearDescubrimiento() and then updates
// from descubrimientoDe().
constexpr std::array<std::string_view, 4> kPistasComunes = {N_("RATING"), N_("POSITION"), N_("NATION"),
                                                            N_("CLUB")};
constexpr std::array<std::string_view, 6> kPistasCampo = {N_("PACE"),      N_("SHOOTING"), N_("PASSING"),
                                                          N_("DRIBBLING"), N_("DEFENSE"),  N_("PHYSICAL")};
// Paired by index with kPistasCampo: DIVING and PACE both sit at 0 and uncover kElementoPac.
// elementoDePista() walks both tables with one index, so they need the same length.
constexpr std::array<std::string_view, 6> kPistasPortero = {N_("DIVING"),   N_("HANDLING"), N_("KICKING"),
                                                            N_("REFLEXES"), N_("SPEED"),    N_("POSITIONING")};
// Hint i of the list uncovers this element.
constexpr std::array<int, 10> kElementoDeIndice = {kElementoMedia,  kElementoPosicion, kElementoBandera,
                                                   kElementoEscudo, kElementoPac,      kElementoSho,
                                                   kElementoPas,    kElementoDri,      kElementoDef,
                                                   kElementoPhy};

}  // namespace

std::string_view nombreElemento(int elemento) {
  switch (elemento) {
    case kElementoFoto: return "photo";
    case kElementoMedia: return "rating";
    case kElementoPosicion: return "position";
    case kElementoBandera: return "nation";
    case kElementoEscudo: return "club";
    case kElementoPac: return "pac";
    case kElementoSho: return "sho";
    case kElementoPas: return "pas";
    case kElementoDri: return "dri";
    case kElementoDef: return "def";
    case kElementoPhy: return "phy";
    case kElementoNombre: return "name";
    default: return "";
  }
}

Banda bandaDeMedia(std::int32_t media) {
  if (media >= 75) return Banda::Oro;
  if (media >= 65) return Banda::Plata;
  return Banda::Bronce;
}

RangoMedia rangoDeSorteo(int d) {
  assert(d >= 0 && d <= 9);
  if (d <= 7) return {75, 98};
  if (d == 8) return {65, 74};
  return {1, 64};
}

std::int32_t puntosAcierto(std::int32_t nDescubiertas, std::int32_t media) {
  // Gold points by uncovered elements, from 2 to 10.
  static constexpr std::array<std::int32_t, 9> kOro = {10, 8, 7, 6, 5, 4, 3, 2, 1};
  // Keeps the table index between 0 and 8. With 4 uncovered and a rating of 70, kOro[2] gives 7
  // and silver doubles it to 14.
  const std::int32_t n = std::clamp(nDescubiertas, 2, 10);
  const std::int32_t oro = kOro[static_cast<std::size_t>(n - 2)];
  switch (bandaDeMedia(media)) {
    case Banda::Oro: return oro;
    case Banda::Plata: return oro * 2;
    case Banda::Bronce: return oro * 3;
  }
  return oro;
}

bool esPortero(const JugadorZan& jugador) { return jugador.posicion == "GK"; }

std::vector<std::string> nombresPistas(bool portero) {
  std::vector<std::string> pistas(kPistasComunes.begin(), kPistasComunes.end());
  const auto& atributos = portero ? kPistasPortero : kPistasCampo;
  pistas.insert(pistas.end(), atributos.begin(), atributos.end());
  return pistas;
}

std::optional<int> elementoDePista(std::string_view pista) {
  for (std::size_t i = 0; i < kPistasComunes.size(); ++i) {
    if (kPistasComunes[i] == pista) return kElementoDeIndice[i];
  }
  for (std::size_t i = 0; i < kPistasCampo.size(); ++i) {
    // The attributes start at entry 4 of kElementoDeIndice, so REFLEXES, at 3, gives entry 7,
    // kElementoDri.
    if (kPistasCampo[i] == pista || kPistasPortero[i] == pista) return kElementoDeIndice[i + 4];
  }
  return std::nullopt;
}

// A draw of 6 gives (6 - 1) % 4 = 1, the position, with twin 2; a draw of 11 gives attribute 2,
// PASSING or KICKING, with no twin.
Descubrimiento descubrimientoDe(int n, bool portero) {
  assert(n >= 1 && n <= 14);
  if (n <= 8) {
    const int comun = (n - 1) % 4;  // 0 rating, 1 position, 2 flag, 3 crest
    return {kElementoDeIndice[static_cast<std::size_t>(comun)], kPistasComunes[static_cast<std::size_t>(comun)],
            n <= 4 ? n + 4 : n - 4};
  }
  const auto atributo = static_cast<std::size_t>(n - 9);
  return {kElementoDeIndice[atributo + 4], portero ? kPistasPortero[atributo] : kPistasCampo[atributo], 0};
}

int sortearDescubrimiento(int nAnterior, int nAnteriorbis) {
  int n;
  do {
    // The upper bound is exclusive. At most two of the 14 values are barred, so the loop can end,
    // and a 0 in the memory bars nothing.
    n = engine::random::range(1, 15);
  } while (n == nAnterior || n == nAnteriorbis);
  return n;
}

Descubrimiento SorteoDescubrimientos::siguiente(bool portero) {
  const int n = sortearDescubrimiento(nAnterior, nAnteriorbis);
  const Descubrimiento d = descubrimientoDe(n, portero);
  // An attribute leaves the older twin in place: after a 3 the memory is 3 and 7, and a following
  // 9 makes it 9 and 7.
  if (d.gemelo != 0) nAnteriorbis = d.gemelo;
  nAnterior = n;
  return d;
}

bool muestraAnuncio(std::int32_t f, std::int32_t h, int sorteo) {
  if (f < 1 || h < 1) return false;
  // Widened before multiplying so that a large f does not overflow. The division truncates: 2
  // against 3 gives 66 and the limit 35, 7 against 10 gives 70 and the limit 70.
  const std::int64_t r = static_cast<std::int64_t>(f) * 100 / h;
  return sorteo <= (r < 70 ? 35 : 70);
}

}  // namespace game
