// The check command: the menu's reading of the database, outside the menu.
#include "tools/db/Check.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"

using namespace game;

namespace pqdb {

MenuReader::MenuReader(const std::vector<std::string>& crests) {
  engine::GameObject& hub = world_.createObject("Hub");
  data_ = &hub.addComponent<DataManager>();
  hub_ = &hub.addComponent<PersistentManager>();
  hub_->d = data_;
  hub_->f = &hub.addComponent<Functions>();
  for (const std::string& name : crests) data_->escudos.push_back({name, "crest", 100, 100});
}

CheckReport checkDatabase(std::string_view text, const std::vector<std::string>& crests) {
  MenuReader reader(crests);
  DataManager& data = reader.data();
  PersistentManager& manager = reader.hub();

  CheckReport report;
  {
    // One log line per record without a crest; counted here, not echoed.
    engine::log::Capture capture;
    engine::log::setEchoToStderr(false);
    if (std::optional<CsvError> error = manager.ReadCSVText(text)) report.error = error->describe();
    engine::log::setEchoToStderr(true);
    for (const engine::log::Line& line : capture.lines()) {
      if (line.level == engine::log::Level::Info) ++report.missingCrests;
    }
  }
  report.records = data.lJugadores.size();
  for (const JugadorZan& jugador : data.lJugadores) {
    if (jugador.posicion == "GK") ++report.goalkeepers;
    ++report.byTipo[jugador.tipo];
  }
  return report;
}

std::string toJson(const CheckReport& report) {
  nlohmann::ordered_json json;
  json["records"] = report.records;
  json["goalkeepers"] = report.goalkeepers;
  nlohmann::ordered_json byTipo = nlohmann::ordered_json::object();
  for (const auto& [tipo, count] : report.byTipo) byTipo[std::to_string(tipo)] = count;
  json["by_tipo"] = byTipo;
  json["missing_crests"] = report.missingCrests;
  json["error"] = report.error ? nlohmann::ordered_json(*report.error) : nlohmann::ordered_json();
  // The error quotes the bad field with its bytes escaped; anything else that is
  // not UTF-8 is replaced rather than thrown at.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace pqdb
