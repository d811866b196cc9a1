// The four answer options of a guess round, filled so that the wrong ones
// resemble the target in what set-up has uncovered: club-mates when the crest
// shows (refined by nationality, rating or position), compatriots when the flag
// shows, equal ratings or positions, and random cards from the whole database
// for the rest. Works on the names only; GameManager writes them into its
// option labels.
//
// No question offers the same name twice: besides the target's own name, a
// candidate whose name is already an option is passed over.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/data/JugadorZan.h"

namespace game {

// What set-up uncovered, and the texts of the rating and position elements.
struct DescubiertoEnRonda {
  bool bMedia = false;
  bool bPosicion = false;
  bool bBandera = false;
  bool bEquipo = false;
  std::string textoMedia;
  std::string textoPosicion;
};

class OpcionesRonda {
 public:
  // `cartas` is the database list of the round; it must outlive this object.
  OpcionesRonda(std::span<const JugadorZan> cartas, const JugadorZan& objetivo, DescubiertoEnRonda descubierto);

  // Fills the four options: the answer's slot (0 to 3), then the candidates of
  // the uncovered attributes, then random picks.
  void CargarOpciones();

  // Removes the free option at `opcs` of opcText, counts it as filled, and
  // returns a new random index into the remaining free options (0 when none).
  int QuitarOpciones(int opcs);
  // Fills the remaining options from `jugadoresAux`, `ocupadas` being how many
  // are filled; switches to (a copy of) the whole database when the list runs short.
  void JugadoresRandom(std::vector<const JugadorZan*>& jugadoresAux, int ocupadas);

  // The option texts by slot; a slot no card could fill stays empty.
  const std::array<std::string, 4>& textos() const { return textos_; }
  int respuesta() const { return respuesta_; }
  int opcOcupadas() const { return opcOcupadas_; }
  // The candidate list built from the uncovered attributes, before refining
  // (for tests).
  const std::vector<const JugadorZan*>& candidatosIniciales() const { return candidatosIniciales_; }

 private:
  std::vector<const JugadorZan*> baseCompleta() const;
  bool yaMostrado(const std::string& nombre) const;
  bool elegible(const JugadorZan& carta) const;
  // One random pick from `lista` into the first free option.
  void Elegir(std::vector<const JugadorZan*>& lista);

  std::span<const JugadorZan> cartas_;
  const JugadorZan& objetivo_;
  DescubiertoEnRonda descubierto_;
  std::array<std::string, 4> textos_;
  std::vector<int> opcText_;  // free option slots, in index order
  int opcOcupadas_ = 1;       // the answer counts
  int respuesta_ = 0;
  std::vector<const JugadorZan*> candidatosIniciales_;
};

}  // namespace game
