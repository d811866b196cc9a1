// The achievement counters of the guess game: one record for the whole process,
// counted on every right answer and by the total timer, shown on the scores
// screen's attributes tab, with the most guessed player beside them.
//
// The profile's save format is fixed, so the counters are kept in a small file
// of their own, "counters.json" in the persistent-data directory, written
// whole (atomically) after every change. A file that cannot be read (or a
// directory in its place) is set aside under a stamped name,
// "counters.json.corrupt-YYYYMMDDTHHMMSSZ", and the counters start again from
// their defaults; a failed write is reported and retried (StoredFiles.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct JugadorZan;

struct Attributos {
  std::int32_t cincoMinutos = 0;  // jugadoresSeguidos at 5 minutes of total play
  float AciertoMasRapido = 99;    // fastest right answer, seconds
  std::int32_t delanterosAcertadosTotal = 0;
  std::int32_t delanterosAcertadosEnRonda = 0;
  std::int32_t disparoMasOchenta = 0;
  std::int32_t SinPistas = 0;
  std::int32_t delanteroMasOchentaCinco = 0;
  std::int32_t cartasEspeciales = 0;
  std::int32_t onlyAttributes = 0;
  std::int32_t mediosEnRonda = 0;
  std::int32_t cartasEpecialesMasOchentaCinco = 0;
  std::int32_t pasesMasOchenta = 0;
  std::int32_t mediosMasOchentaCinco = 0;
  std::int32_t mediosAcertadosTotal = 0;
  std::int32_t diezMinutos = 0;         // jugadoresSeguidos at 10 minutes of total play
  std::int32_t gamesMasCienPuntos = 0;  // kept for the record; nothing counts it
  std::int32_t cincoSegundos = 0;
  std::int32_t jugadoresSeguidos = 0;
  std::int32_t dribblingMasOchenta = 0;
  std::int32_t porterosSeguidos = 0;
  std::int32_t defensaMasOchenta = 0;
  std::int32_t jugadoresMediaOchenta = 0;
  std::int32_t defensasOchentaCinco = 0;
  std::int32_t puntosTotalesAcumulados = 0;
  std::int32_t defensasAcertadosSeguidos = 0;
  std::int32_t porterosMasOchentaCinco = 0;
  std::int32_t juegosTotalesConAlgunAcierto = 0;  // kept for the record; nothing counts it
  std::int32_t platasYbronces = 0;
  std::int32_t fisicoMasOchenta = 0;

  // Right answers per footballer (keyed by player id, else by name), and the
  // one guessed most often: the first to reach the highest count keeps it.
  struct Acertado {
    std::string nombre;
    std::int32_t veces = 0;
    friend bool operator==(const Acertado&, const Acertado&) = default;
  };
  std::map<std::string, Acertado> aciertosPorJugador;
  std::string masAcertado;
  std::int32_t masAcertadoVeces = 0;

  friend bool operator==(const Attributos&, const Attributos&) = default;
};

namespace contadores {

// Position groups by the card's position code.
bool esDelantero(std::string_view posicion);  // ST, RW, LW, RF, CF
bool esMedio(std::string_view posicion);      // CM, CAM, CDM, LM, RM
bool esDefensa(std::string_view posicion);    // CB, RB, LB, RWB, LWB
bool esPortero(std::string_view posicion);    // GK
// A special card: type codes 7 to 10.
bool esEspecial(std::int32_t tipo);
// A silver or bronze card, rare or common: codes 1, 2, 4, 5.
bool esPlataOBronce(std::int32_t tipo);

// One right answer: `pistas` 2 means no hint was used, `onlyAtributes` that none
// of the rating, position, flag and club hints was shown, `puntos` the points of
// the answer, `segundos` how long it took. Every row of the counter table once.
void contarAcierto(Attributos& a, const JugadorZan& player, std::int32_t pistas, bool onlyAtributes,
                   std::int32_t puntos, float segundos);
// The time windows of the total timer (both bounds excluded): between 300 and
// 301 s cincoMinutos takes jugadoresSeguidos, between 600 and 601 s diezMinutos.
// True when a counter changed.
bool aplicarVentanas(Attributos& a, float contadorTotal);

// The file's text, and reading it back (none when it is not a counters file).
std::string aJson(const Attributos& a);
std::optional<Attributos> deJson(std::string_view text);

// The persistent-data directory + "/counters.json".
std::filesystem::path ruta();
// Reads the file: defaults when it is missing; a bad one is set aside and logged.
Attributos cargar();
// Writes the file on the writer thread (StoredFiles.h); a failure is logged and
// noticed, and the counters stay in memory.
void guardar(const Attributos& a);

}  // namespace contadores

}  // namespace game
