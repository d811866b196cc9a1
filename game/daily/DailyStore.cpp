// The daily history's file.
#include "game/daily/DailyStore.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Paths.h"
#include "engine/platform/StoredFiles.h"

namespace game::daily {

namespace {

// Turns a StoredDaily into one JSON document and back, and moves that text to and from its file.
// Saving starts from the history's own JSON and adds two objects keyed by date and then by game.
// Loading lets DailyHistory judge the text first, then reads those two objects; either may be
// absent, but one malformed entry rejects the whole text.
constexpr std::string_view kWhat = "the daily history";

}  // namespace

// The static empty text allows a reference to be returned for a missing date; a text that is found
// lives in the map, so the reference lasts only as long as its entry.
const std::string& StoredDaily::shareOf(const Date& date, Mode mode) const {
  static const std::string none;
  const auto found = shares.find(date);
  return found == shares.end() ? none : found->second[static_cast<std::size_t>(mode)];
}

std::optional<int> StoredDaily::figureOf(const Date& date, Mode mode) const {
  const auto found = figures.find(date);
  // A date can be present because another game was played on it, so the -1 mark has to be checked
  // too.
  if (found == figures.end() || found->second[static_cast<std::size_t>(mode)] < 0) return std::nullopt;
  return found->second[static_cast<std::size_t>(mode)];
}

void StoredDaily::keep(const Date& date, Mode mode, const std::string& share, int figure) {
  shares[date][static_cast<std::size_t>(mode)] = share;
  auto [day, added] = figures.try_emplace(date);
  // A new entry starts as zeros, and 0 is a real figure (a quiz solved with no hints), so the
  // other games must be marked as having none before this one is set.
  if (added) day->second.fill(-1);
  day->second[static_cast<std::size_t>(mode)] = figure;
}

std::string toJson(const StoredDaily& stored) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(stored.history.toJson());
  nlohmann::ordered_json shares = nlohmann::ordered_json::object();
  for (const auto& [date, texts] : stored.shares) {
    nlohmann::ordered_json day = nlohmann::ordered_json::object();
    for (int m = 0; m < kModes; ++m) {
      const std::string& text = texts[static_cast<std::size_t>(m)];
      if (!text.empty()) day[std::string(modeKey(static_cast<Mode>(m)))] = text;
    }
    // Dates left without a text are not written, so they do not come back on loading.
    if (!day.empty()) shares[formatDate(date)] = std::move(day);
  }
  doc["shares"] = std::move(shares);
  nlohmann::ordered_json figures = nlohmann::ordered_json::object();
  for (const auto& [date, values] : stored.figures) {
    nlohmann::ordered_json day = nlohmann::ordered_json::object();
    for (int m = 0; m < kModes; ++m) {
      const int v = values[static_cast<std::size_t>(m)];
      if (v >= 0) day[std::string(modeKey(static_cast<Mode>(m)))] = v;
    }
    if (!day.empty()) figures[formatDate(date)] = std::move(day);
  }
  doc["figures"] = std::move(figures);
  return doc.dump();
}

std::optional<StoredDaily> storedFromJson(std::string_view text, std::string& error) {
  DailyHistory::Parsed parsed = DailyHistory::fromJson(text);
  if (!parsed.history) {
    error = parsed.error;
    return std::nullopt;
  }
  StoredDaily stored;
  stored.history = std::move(*parsed.history);
  // Parsing with exceptions off gives a discarded value on failure instead of throwing.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  const auto figures = doc.find("figures");
  if (figures != doc.end()) {
    if (!figures->is_object()) {
      error = "the daily history's figures are not an object";
      return std::nullopt;
    }
    for (const auto& [key, day] : figures->items()) {
      const std::optional<Date> date = parseDate(key);
      if (!date || !day.is_object()) {
        error = "the daily history has a bad figure day \"" + key + "\"";
        return std::nullopt;
      }
      std::array<int, kModes> values;
      // The array starts uninitialised, and a game without a key must read as none.
      values.fill(-1);
      for (int m = 0; m < kModes; ++m) {
        const auto found = day.find(std::string(modeKey(static_cast<Mode>(m))));
        if (found == day.end()) continue;
        // The type is tested first because get would throw on a text. Reading as long long lets a
        // number too large for int be refused before the narrower read below: 12 passes, while -1
        // and 1001 reject the whole store.
        if (!found->is_number_integer() || found->get<long long>() < 0 || found->get<long long>() > 1000) {
          error = "the daily history's figure of " + key + " is not a count";
          return std::nullopt;
        }
        values[static_cast<std::size_t>(m)] = found->get<int>();
      }
      // A day object with no known game still gets an entry here, all -1; toJson leaves it out
      // again.
      stored.figures[*date] = values;
    }
  }
  const auto shares = doc.find("shares");
  if (shares == doc.end()) return stored;  // an earlier file: results without their texts
  if (!shares->is_object()) {
    error = "the daily history's shares are not an object";
    return std::nullopt;
  }
  for (const auto& [key, day] : shares->items()) {
    const std::optional<Date> date = parseDate(key);
    if (!date || !day.is_object()) {
      error = "the daily history has a bad share day \"" + key + "\"";
      return std::nullopt;
    }
    for (int m = 0; m < kModes; ++m) {
      const auto found = day.find(std::string(modeKey(static_cast<Mode>(m))));
      if (found == day.end()) continue;
      if (!found->is_string()) {
        error = "the daily history's share of " + key + " is not a text";
        return std::nullopt;
      }
      // The date's entry is created by its first text, and the games without one keep the empty
      // string.
      stored.shares[*date][static_cast<std::size_t>(m)] = found->get<std::string>();
    }
  }
  return stored;
}

std::filesystem::path storePath() { return engine::paths::persistentDataDir() / "daily.json"; }

StoredDaily loadStore() {
  const std::filesystem::path file = storePath();
  const std::optional<std::string> text = engine::stored::read(kWhat, file);
  if (!text) return {};
  std::string error;
  if (std::optional<StoredDaily> stored = storedFromJson(*text, error)) return std::move(*stored);
  engine::stored::setAside(kWhat, file, error);
  return {};
}

bool saveStore(const StoredDaily& stored) { return engine::stored::save(kWhat, storePath(), toJson(stored)); }

// The JSON is built before the call, on the caller's thread, so later changes to the store do not
// reach the text being queued.
void saveStoreSoon(const StoredDaily& stored) { engine::stored::saveSoon(kWhat, storePath(), toJson(stored)); }

}  // namespace game::daily
