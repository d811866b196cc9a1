// One footballer's card as the player database gives it: a plain record with no
// behaviour. The records live in DataManager::lJugadores; everything else (games,
// pack opener, quiz levels) refers to them by pointer while that holder lives.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct JugadorZan {
  // Every member starts from its initializer below: no strings, integers 0. The
  // constructor is written out because an implicit one makes the list zero each
  // record whole before constructing it, a measurable part of reading the database.
  JugadorZan() {}

  std::string nombre;        // name on the card; the guess-game answer and the quiz word
  std::string playerId;      // decimal id as text, shared by a player's special editions
  std::string urlFoto;       // name of the photo sprite
  std::string equipo;        // club name, also the crest sprite's name
  std::string nacionalidad;  // nationality, also the flag sprite's name
  std::int32_t media = 0;    // overall rating
  std::string posicion;      // position code; exactly "GK" marks a goalkeeper
  // The six face attributes: pace, shooting, passing, dribbling, defending, physical
  // for outfield players; diving, handling, kicking, reflexes, speed, positioning for
  // goalkeepers.
  std::int32_t pac = 0;
  std::int32_t sho = 0;
  std::int32_t pas = 0;
  std::int32_t dri = 0;
  std::int32_t def = 0;
  std::int32_t phy = 0;
  std::int32_t reputacion = 0;  // small integer, 1 to 5 in the shipped data
  std::int32_t tipo = 0;        // card type code (Functions::AsignarTipoCarta)

  friend bool operator==(const JugadorZan&, const JugadorZan&) = default;
};

}  // namespace game
