// Filling the guess round's four options.
#include "game/guess/OpcionesRonda.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Random.h"

namespace game {

namespace {

// The uncovered attribute that narrows a candidate list further.
enum class Refinado { Ninguno, Bandera, Media, Posicion };

}  // namespace

// Fills four answer slots with the target's name and up to three wrong names. CargarOpciones()
// places the answer, gathers cards that share an uncovered attribute, lets those matching a second
// attribute take slots first, and leaves the rest to JugadoresRandom() and Elegir(). opcText_
// holds the slots still open and opcOcupadas_ the number closed; QuitarOpciones() moves both
// together so that they add up to 4. CargarOpciones() appends to opcText_ without clearing it, so
// it is for one call per object. The target is held by reference and must outlive this object too.
OpcionesRonda::OpcionesRonda(std::span<const JugadorZan> cartas, const JugadorZan& objetivo,
                             DescubiertoEnRonda descubierto)
    : cartas_(cartas), objetivo_(objetivo), descubierto_(std::move(descubierto)) {}

// The list holds pointers into cartas_, so picks can be erased from it without touching the
// database.
std::vector<const JugadorZan*> OpcionesRonda::baseCompleta() const {
  std::vector<const JugadorZan*> todas;
  todas.reserve(cartas_.size());
  for (const JugadorZan& carta : cartas_) todas.push_back(&carta);
  return todas;
}

// Unfilled slots are empty strings, so an empty name also counts as already shown.
bool OpcionesRonda::yaMostrado(const std::string& nombre) const {
  return std::find(textos_.begin(), textos_.end(), nombre) != textos_.end();
}

bool OpcionesRonda::elegible(const JugadorZan& carta) const {
  return carta.nombre != objetivo_.nombre && !carta.nombre.empty() && !yaMostrado(carta.nombre);
}

// `opcs` is a position in opcText_, not a slot: with {0, 2, 3} free, 1 closes slot 2 and the
// result is 0 or 1.
int OpcionesRonda::QuitarOpciones(int opcs) {
  opcText_.erase(opcText_.begin() + opcs);
  ++opcOcupadas_;
  if (opcText_.empty()) return 0;
  return engine::random::range(0, static_cast<int>(opcText_.size()));
}

void OpcionesRonda::CargarOpciones() {
  respuesta_ = engine::random::range(0, 4);
  textos_[static_cast<std::size_t>(respuesta_)] = objetivo_.nombre;
  for (int slot = 0; slot < 4; ++slot) {
    if (slot != respuesta_) opcText_.push_back(slot);
  }
  int b = engine::random::range(0, static_cast<int>(opcText_.size()));

  // The first uncovered attribute, in the order crest, flag, rating, position,
  // chooses the candidates; the next one refines them.
  const DescubiertoEnRonda& d = descubierto_;
  std::vector<const JugadorZan*> jugadoresAux;
  auto recoger = [&](auto&& coincide) {
    for (const JugadorZan& carta : cartas_) {
      if (carta.nombre != objetivo_.nombre && coincide(carta)) jugadoresAux.push_back(&carta);
    }
  };
  Refinado refinado = Refinado::Ninguno;
  if (d.bEquipo) {
    recoger([&](const JugadorZan& c) { return c.equipo == objetivo_.equipo; });
    // One refinement at most: with flag and rating both uncovered, the flag alone is used.
    refinado = d.bBandera    ? Refinado::Bandera
               : d.bMedia    ? Refinado::Media
               : d.bPosicion ? Refinado::Posicion
                             : Refinado::Ninguno;
  } else if (d.bBandera) {
    recoger([&](const JugadorZan& c) { return c.nacionalidad == objetivo_.nacionalidad; });
    refinado = d.bMedia ? Refinado::Media : d.bPosicion ? Refinado::Posicion : Refinado::Ninguno;
  } else if (d.bMedia) {
    recoger([&](const JugadorZan& c) { return std::to_string(c.media) == d.textoMedia; });
    refinado = d.bPosicion ? Refinado::Posicion : Refinado::Ninguno;
  } else if (d.bPosicion) {
    recoger([&](const JugadorZan& c) { return c.posicion == d.textoPosicion; });
  }
  candidatosIniciales_ = jugadoresAux;

  if (refinado != Refinado::Ninguno) {
    auto coincide = [&](const JugadorZan& c) {
      switch (refinado) {
        case Refinado::Bandera: return c.nacionalidad == objetivo_.nacionalidad;
        case Refinado::Media: return std::to_string(c.media) == d.textoMedia;
        case Refinado::Posicion: return c.posicion == d.textoPosicion;
        case Refinado::Ninguno: break;
      }
      return false;
    };
    std::vector<const JugadorZan*> restantes;
    restantes.reserve(jugadoresAux.size());
    for (const JugadorZan* candidato : jugadoresAux) {
      if (elegible(*candidato) && coincide(*candidato)) {
        textos_[static_cast<std::size_t>(opcText_[static_cast<std::size_t>(b)])] = candidato->nombre;
        b = QuitarOpciones(b);
        if (opcText_.empty()) return;  // every option is filled
      } else {
        // Cards that miss the refinement still share the first attribute, so they stay for the
        // random picks; Elegir() tests again for names already shown.
        restantes.push_back(candidato);
      }
    }
    jugadoresAux = std::move(restantes);
  }

  if (opcOcupadas_ <= 3) {
    if (jugadoresAux.empty()) jugadoresAux = baseCompleta();
    JugadoresRandom(jugadoresAux, opcOcupadas_);
  }
}

void OpcionesRonda::JugadoresRandom(std::vector<const JugadorZan*>& jugadoresAux, int ocupadas) {
  // The steps run on into each other: 1 filled makes three picks, 2 makes two, 3 makes one.
  int c = ocupadas;
  if (c == 1) {
    Elegir(jugadoresAux);
    c = 2;
  }
  if (c == 2) {
    // Elegir() erases its pick, so a list of three club-mates is down to two here and the second
    // pick already comes from the whole database.
    if (jugadoresAux.size() <= 2) jugadoresAux = baseCompleta();
    Elegir(jugadoresAux);
    c = 3;
  }
  if (c == 3) {
    if (jugadoresAux.size() <= 3) jugadoresAux = baseCompleta();
    Elegir(jugadoresAux);
  }
}

void OpcionesRonda::Elegir(std::vector<const JugadorZan*>& lista) {
  if (opcText_.empty()) return;
  auto hayElegible = [&] {
    return std::any_of(lista.begin(), lista.end(), [&](const JugadorZan* c) { return elegible(*c); });
  };
  // A list of names already shown switches to the whole database; a database
  // with too few names leaves the option empty instead of drawing forever.
  if (!hayElegible()) lista = baseCompleta();
  if (hayElegible()) {
    std::size_t i;
    // Ends because the list was just found to hold an eligible card.
    do {
      i = static_cast<std::size_t>(engine::random::range(0, static_cast<int>(lista.size())));
    } while (!elegible(*lista[i]));
    textos_[static_cast<std::size_t>(opcText_.front())] = lista[i]->nombre;
    lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Closes the first free slot even when no card was found, so the next pick moves on to the next
  // slot.
  QuitarOpciones(0);
}

}  // namespace game
