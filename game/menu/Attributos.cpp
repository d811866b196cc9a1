// Counting right answers into the achievement counters, and their file.
#include "game/menu/Attributos.h"

#include <array>
#include <climits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/StoredFiles.h"
#include "game/data/JugadorZan.h"

namespace game::contadores {

namespace {

// Exact, case-sensitive comparison; an empty or unlisted position code belongs to no group.
template <std::size_t N>
bool oneOf(std::string_view value, const std::array<std::string_view, N>& set) {
  for (std::string_view s : set) {
    if (value == s) return true;
  }
  return false;
}

// Every integer counter with its name in the file, in the record's order.
template <class A, class Fn>
void forEachCounter(A& a, Fn&& fn) {
  // These strings are the keys of the saved file, so even an odd spelling has to stay: under a
  // renamed key, deJson() would find nothing in an existing file and leave that counter at its
  // default. aJson() and deJson() both walk this list, so a counter added here is written and read
  // alike.
  fn("cincoMinutos", a.cincoMinutos);
  fn("delanterosAcertadosTotal", a.delanterosAcertadosTotal);
  fn("delanterosAcertadosEnRonda", a.delanterosAcertadosEnRonda);
  fn("disparoMasOchenta", a.disparoMasOchenta);
  fn("SinPistas", a.SinPistas);
  fn("delanteroMasOchentaCinco", a.delanteroMasOchentaCinco);
  fn("cartasEspeciales", a.cartasEspeciales);
  fn("onlyAttributes", a.onlyAttributes);
  fn("mediosEnRonda", a.mediosEnRonda);
  fn("cartasEpecialesMasOchentaCinco", a.cartasEpecialesMasOchentaCinco);
  fn("pasesMasOchenta", a.pasesMasOchenta);
  fn("mediosMasOchentaCinco", a.mediosMasOchentaCinco);
  fn("mediosAcertadosTotal", a.mediosAcertadosTotal);
  fn("diezMinutos", a.diezMinutos);
  fn("gamesMasCienPuntos", a.gamesMasCienPuntos);
  fn("cincoSegundos", a.cincoSegundos);
  fn("jugadoresSeguidos", a.jugadoresSeguidos);
  fn("dribblingMasOchenta", a.dribblingMasOchenta);
  fn("porterosSeguidos", a.porterosSeguidos);
  fn("defensaMasOchenta", a.defensaMasOchenta);
  fn("jugadoresMediaOchenta", a.jugadoresMediaOchenta);
  fn("defensasOchentaCinco", a.defensasOchentaCinco);
  fn("puntosTotalesAcumulados", a.puntosTotalesAcumulados);
  fn("defensasAcertadosSeguidos", a.defensasAcertadosSeguidos);
  fn("porterosMasOchentaCinco", a.porterosMasOchentaCinco);
  fn("juegosTotalesConAlgunAcierto", a.juegosTotalesConAlgunAcierto);
  fn("platasYbronces", a.platasYbronces);
  fn("fisicoMasOchenta", a.fisicoMasOchenta);
}

}  // namespace

bool esDelantero(std::string_view p) {
  return oneOf(p, std::array<std::string_view, 5>{"ST", "RW", "LW", "RF", "CF"});
}
bool esMedio(std::string_view p) {
  return oneOf(p, std::array<std::string_view, 5>{"CM", "CAM", "CDM", "LM", "RM"});
}
bool esDefensa(std::string_view p) {
  return oneOf(p, std::array<std::string_view, 5>{"CB", "RB", "LB", "RWB", "LWB"});
}
bool esPortero(std::string_view p) { return p == "GK"; }
// Codes 3 and 6 fall in neither this group nor the silver and bronze one.
bool esEspecial(std::int32_t tipo) { return tipo >= 7 && tipo <= 10; }
bool esPlataOBronce(std::int32_t tipo) { return tipo == 1 || tipo == 2 || tipo == 4 || tipo == 5; }

// Changes the record in memory only; saving it is a separate call to guardar(). Each condition
// adds 0 or 1 as a bool, and the limits are inclusive: a rating of exactly 85 or a time of exactly
// 5 s counts. The position groups share no code, so one answer feeds at most one of them.
void contarAcierto(Attributos& a, const JugadorZan& j, std::int32_t pistas, bool onlyAtributes,
                   std::int32_t puntos, float segundos) {
  // The default of 99 acts as the starting record, so a first answer slower than that leaves it
  // alone.
  if (segundos < a.AciertoMasRapido) a.AciertoMasRapido = segundos;
  const bool delantero = esDelantero(j.posicion);
  const bool medio = esMedio(j.posicion);
  const bool defensa = esDefensa(j.posicion);
  const bool portero = esPortero(j.posicion);
  const bool sinPistas = pistas == 2;
  a.delanterosAcertadosTotal += delantero;
  a.delanterosAcertadosEnRonda += delantero;
  a.disparoMasOchenta += j.sho >= 80;
  a.SinPistas += sinPistas;
  a.delanteroMasOchentaCinco += delantero && j.media >= 85;
  a.cartasEspeciales += esEspecial(j.tipo);
  a.onlyAttributes += sinPistas && onlyAtributes;
  a.mediosEnRonda += medio;
  a.cartasEpecialesMasOchentaCinco += medio && j.media >= 85 && esEspecial(j.tipo);
  a.pasesMasOchenta += j.pas >= 80;
  a.mediosMasOchentaCinco += medio && j.media >= 85;
  a.mediosAcertadosTotal += medio;
  a.cincoSegundos += segundos <= 5.0f;
  // Grows on every call, whatever the card; aplicarVentanas() copies this number at the 5 and 10
  // minute marks.
  a.jugadoresSeguidos += 1;
  a.dribblingMasOchenta += j.dri >= 80;
  a.porterosSeguidos += portero;
  a.defensaMasOchenta += j.def >= 80;
  a.jugadoresMediaOchenta += j.media >= 80;
  a.defensasOchentaCinco += defensa && j.media >= 85;
  a.puntosTotalesAcumulados += puntos;
  a.defensasAcertadosSeguidos += defensa;
  a.porterosMasOchentaCinco += portero && j.media >= 85;
  a.platasYbronces += esPlataOBronce(j.tipo);
  a.fisicoMasOchenta += j.phy >= 80;

  // Cards of one footballer share a player id and so add to one entry; the name stands in when the
  // id is empty.
  const std::string key = j.playerId.empty() ? j.nombre : j.playerId;
  // A footballer not seen before gets a new entry with veces 0. The name is refreshed each time,
  // so the entry carries the latest spelling.
  Attributos::Acertado& count = a.aciertosPorJugador[key];
  count.nombre = j.nombre;
  count.veces += 1;
  // Strictly greater, so a tie changes nothing: with the leader at 3, another footballer reaching
  // 3 stays behind and takes the lead at 4.
  if (count.veces > a.masAcertadoVeces) {
    a.masAcertadoVeces = count.veces;
    a.masAcertado = count.nombre;
  }
}

// Takes effect only if a call lands inside the one-second window. At 300.4 s with 12 answers and
// cincoMinutos at 9, it becomes 12 and the result is true; calling again with the same count gives
// false, so a caller can save only on a real change. A 13th answer inside the window moves it once
// more.
bool aplicarVentanas(Attributos& a, float contadorTotal) {
  bool changed = false;
  if (contadorTotal > 300.0f && contadorTotal < 301.0f && a.cincoMinutos != a.jugadoresSeguidos) {
    a.cincoMinutos = a.jugadoresSeguidos;
    changed = true;
  }
  if (contadorTotal > 600.0f && contadorTotal < 601.0f && a.diezMinutos != a.jugadoresSeguidos) {
    a.diezMinutos = a.jugadoresSeguidos;
    changed = true;
  }
  return changed;
}

// ordered_json keeps insertion order and the map is sorted by key, so equal records give the same
// text.
std::string aJson(const Attributos& a) {
  nlohmann::ordered_json out;
  out["AciertoMasRapido"] = a.AciertoMasRapido;
  forEachCounter(a, [&](const char* name, std::int32_t value) { out[name] = value; });
  // Starts as an explicit object: a default json value would be written as null when nobody has
  // been guessed yet, and deJson() rejects anything but an object here.
  nlohmann::ordered_json guessed = nlohmann::ordered_json::object();
  for (const auto& [key, count] : a.aciertosPorJugador)
    guessed[key] = {{"nombre", count.nombre}, {"veces", count.veces}};
  out["aciertosPorJugador"] = std::move(guessed);
  out["masAcertado"] = a.masAcertado;
  out["masAcertadoVeces"] = a.masAcertadoVeces;
  return out.dump(1);
}

// All or nothing: a missing key keeps its default and an unknown one is ignored, but a present key
// of the wrong type rejects the whole text. Parsing is told not to throw; malformed text yields a
// discarded value, which is not an object.
std::optional<Attributos> deJson(std::string_view text) {
  const nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
  if (!in.is_object()) return std::nullopt;
  Attributos a;
  bool ok = true;
  auto readInt = [&](const char* name, std::int32_t& value) {
    auto it = in.find(name);
    if (it == in.end()) return;  // a counter added later starts at its default
    if (!it->is_number_integer()) {
      // A return here leaves only the lambda, so the failure is noted in ok and checked once at
      // the end.
      ok = false;
      return;
    }
    // Read wide first, so that 3000000000 is rejected instead of being narrowed into a wrong
    // count.
    const auto v = it->get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) {
      ok = false;
      return;
    }
    value = static_cast<std::int32_t>(v);
  };
  forEachCounter(a, readInt);
  readInt("masAcertadoVeces", a.masAcertadoVeces);
  if (auto it = in.find("AciertoMasRapido"); it != in.end()) {
    if (!it->is_number()) return std::nullopt;
    a.AciertoMasRapido = it->get<float>();
  }
  if (auto it = in.find("masAcertado"); it != in.end()) {
    if (!it->is_string()) return std::nullopt;
    a.masAcertado = it->get<std::string>();
  }
  if (auto it = in.find("aciertosPorJugador"); it != in.end()) {
    if (!it->is_object()) return std::nullopt;
    for (const auto& [key, entry] : it->items()) {
      if (!entry.is_object() || !entry.contains("nombre") || !entry["nombre"].is_string() ||
          !entry.contains("veces") || !entry["veces"].is_number_integer()) {
        return std::nullopt;
      }
      a.aciertosPorJugador[key] = {entry["nombre"].get<std::string>(), entry["veces"].get<std::int32_t>()};
    }
  }
  if (!ok) return std::nullopt;
  return a;
}

std::filesystem::path ruta() { return engine::paths::persistentDataDir() / "counters.json"; }

namespace {
constexpr std::string_view kWhat = "the achievement counters";
}  // namespace

Attributos cargar() {
  const std::filesystem::path file = ruta();
  // Missing: the defaults. A directory, an unreadable or too large file is set aside.
  const std::optional<std::string> text = engine::stored::read(kWhat, file);
  if (!text) return {};
  if (std::optional<Attributos> read = deJson(*text)) return *read;
  // Moves the bad file out of the way before the next guardar() writes to the same path.
  engine::stored::setAside(kWhat, file, "not a counters file");
  return {};
}

// The text is built before this call returns, so later changes to the record need another
// guardar().
void guardar(const Attributos& a) { engine::stored::saveSoon(kWhat, ruta(), aJson(a)); }

}  // namespace game::contadores
