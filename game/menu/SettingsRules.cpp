// Leaderboard addresses, connection test messages and the progress reset.
#include "game/menu/SettingsRules.h"

#include <array>
#include <cctype>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SetAside.h"
#include "engine/platform/StoredFiles.h"
#include "game/daily/DailySession.h"
#include "game/daily/DailyStore.h"
#include "game/data/DataManager.h"
#include "game/data/SaveSystem.h"
#include "game/menu/Attributos.h"
#include "game/menu/ScoresAttributesManager.h"
#include "game/ui/Tr.h"
#include "services/cloud/Snapshot.h"

namespace game::settingsrules {

namespace {

// The start-up's marks beside the save file (the starting coins given, the
// coins an earlier edition left, their carry-over), in the order a reset forgets
// them: with the save file still there, a start that finds any of them gone
// writes them back and keeps the profile's coins.
constexpr std::array<const char*, 3> kStartingMarks = {"packcoins", "20to21", "monedasinicio"};
// The higher-or-lower record, also progress.
constexpr const char* kRecordKey = "recordhl";

}  // namespace

UrlCheck checkUrl(std::string_view url) {
  UrlCheck out;
  auto refuse = [&](std::string why) {
    out.problem = std::move(why);
    return out;
  };
  if (url.empty()) return out;
  if (url.size() > kMaxUrlLength)
    return refuse(ui::fill(tr("The address is longer than {} characters"), std::to_string(kMaxUrlLength)));
  for (char c : url) {
    if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c)))
      return refuse(tr("No spaces in the address"));
  }
  const std::size_t mark = url.find("://");
  std::string scheme(url.substr(0, mark == std::string_view::npos ? 0 : mark));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (mark == std::string_view::npos || (scheme != "http" && scheme != "https"))
    return refuse(tr("Only http:// and https:// addresses"));
  const std::string_view rest = url.substr(mark + 3);
  if (rest.find_first_of("?#") != std::string_view::npos)
    return refuse(tr("No ? or # in the address: the leaderboard adds its own"));
  const std::string_view authority = rest.substr(0, rest.find('/'));
  if (authority.empty() || authority.front() == ':' || authority.front() == '@')
    return refuse(tr("The address has no server name"));
  if (authority.find('@') != std::string_view::npos) return refuse(tr("No user names in the address"));
  std::string_view host;
  std::string_view port;
  if (authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return refuse(tr("The server name is not valid"));
    host = authority.substr(0, close + 1);
    for (char c : host.substr(1, host.size() - 2)) {
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.')
        return refuse(tr("The server name is not valid"));
    }
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && after.front() != ':') return refuse(tr("The server name is not valid"));
    port = after.empty() ? after : after.substr(1);
    if (!after.empty() && port.empty()) return refuse(tr("The port must be a number from 1 to 65535"));
  } else {
    const std::size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
      port = authority.substr(colon + 1);
      if (port.empty()) return refuse(tr("The port must be a number from 1 to 65535"));
    }
    for (char c : host) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != '_')
        return refuse(tr("The server name is not valid"));
    }
  }
  if (!port.empty()) {
    long value = 0;
    for (char c : port) {
      if (!std::isdigit(static_cast<unsigned char>(c)) || value > 65535)
        return refuse(tr("The port must be a number from 1 to 65535"));
      value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535) return refuse(tr("The port must be a number from 1 to 65535"));
  }
  out.url = scheme + std::string(url.substr(mark));
  out.host = std::string(host);
  std::string lowered = out.host;
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool local = lowered == "localhost" || lowered.rfind("127.", 0) == 0 || lowered == "[::1]";
  out.plainRemote = scheme == "http" && !local;
  return out;
}

std::string urlProblem(std::string_view url) { return checkUrl(url).problem; }

std::string testFailure(const cloud::DatabaseError& error) {
  const std::string& m = error.message;
  if (error.code >= 300) return ui::fill(tr("Not a leaderboard server (HTTP {})"), std::to_string(error.code));
  if (m == "Couldn't connect to server") return tr("No server answers at that address");
  if (m == "Timeout was reached" || m.rfind("no answer from the leaderboard server", 0) == 0)
    return tr("The server did not answer in time");
  if (m.rfind("Couldn't resolve host", 0) == 0) return tr("Unknown server name");
  if (m == "the server's answer is not JSON") return tr("Not a leaderboard server");
  if (m.find("SSL") != std::string::npos || m.find("certificate") != std::string::npos)
    return tr("Secure connection failed");
  return ui::fill(tr("Failed: {}"), m);
}

ResetResult resetProgress(const std::function<void(std::string_view step)>& afterStep) {
  // Each step is on disk before the next: a queued save must neither land after
  // its file is moved aside nor after a later step.
  auto done = [&](std::string_view step) {
    engine::stored::flush();
    if (afterStep) afterStep(step);
  };
  engine::stored::flush();
  ResetResult result;
  const std::filesystem::path save = SaveSystem::SaveFilePath();
  std::error_code ec;
  const bool exists = std::filesystem::exists(save, ec);
  if (ec) {
    result.error = ui::fill(tr("Cannot reach the save file: {}"), ec.message());
    return result;
  }
  // The order makes a reset cut short by a kill harmless: the starting-coins
  // marks go first, in an order whose every prefix the next start reads as the
  // old profile's (it writes them back and keeps its coins); moving the profile
  // aside is the step that turns the next start into a first start; what comes
  // after it (the counters, the record) only completes the fresh start.
  std::vector<std::pair<const char*, int>> forgotten;
  for (const char* key : kStartingMarks) {
    if (!engine::prefs::hasKey(key)) continue;
    forgotten.emplace_back(key, engine::prefs::getInt(key, 0));
    engine::log::info(std::string("progress reset: ") + key + " was " + std::to_string(forgotten.back().second));
    engine::prefs::deleteKey(key);
    done(key);
  }
  if (exists) {
    result.movedTo = engine::setAsideAs(save, "reset", ec);
    if (!result.movedTo) {
      // Nothing is reset: the marks come back as they were.
      for (const auto& [key, value] : forgotten) engine::prefs::setInt(key, value);
      result.error = ui::fill(tr("The profile could not be moved aside: {}"), ec.message());
      engine::log::error("progress reset refused: " + save.string() + ": " + ec.message());
      return result;
    }
    engine::log::info("progress reset: the profile is now " + result.movedTo->string());
  }
  done("profile");
  DataManager::jugador = Player{};
  // The scores screen's counters live in a file of their own: put aside with the
  // profile, or, if that fails, kept as they are rather than overwritten.
  const std::filesystem::path counters = contadores::ruta();
  if (std::filesystem::exists(counters, ec)) {
    if (auto moved = engine::setAsideAs(counters, "reset", ec)) {
      engine::log::info("progress reset: the counters are now " + moved->string());
    } else {
      engine::log::error("progress reset: the counters stay, not moved aside: " + ec.message());
    }
  }
  done("counters");
  ScoresAttributesManager::OlvidarAtributos();
  ScoresAttributesManager::contadorTotal = 0;
  // The daily history and its streak are progress too: aside in the same way.
  const std::filesystem::path daily = daily::storePath();
  if (std::filesystem::exists(daily, ec)) {
    if (auto moved = engine::setAsideAs(daily, "reset", ec)) {
      engine::log::info("progress reset: the daily history is now " + moved->string());
    } else {
      engine::log::error("progress reset: the daily history stays, not moved aside: " + ec.message());
    }
  }
  daily::DailySession::forget();
  done("daily");
  // The higher-or-lower record, logged before it goes so that it is not beyond recovery.
  if (engine::prefs::hasKey(kRecordKey)) {
    engine::log::info(std::string("progress reset: ") + kRecordKey + " was " +
                      std::to_string(engine::prefs::getInt(kRecordKey, 0)));
    engine::prefs::deleteKey(kRecordKey);
  }
  done(kRecordKey);
  result.ok = true;
  return result;
}

}  // namespace game::settingsrules
