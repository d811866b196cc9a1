// The preference store, kept as one JSON object and rewritten atomically on
// every change.
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/Paths.h"
#include "engine/platform/StoredFiles.h"

namespace engine::prefs {
namespace {

constexpr std::string_view kWhat = "the preferences";

struct Store {
  std::filesystem::path file;  // empty: the default
  std::optional<nlohmann::json> values;
};

Store& store() {
  static Store s;
  return s;
}

nlohmann::json& values() {
  Store& s = store();
  if (!s.values) {
    s.values = nlohmann::json::object();
    if (auto text = stored::read(kWhat, file())) {
      auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
      if (parsed.is_object()) {
        s.values = std::move(parsed);
      } else {
        // Kept for inspection instead of overwritten; a stamped name keeps every earlier copy too.
        stored::setAside(kWhat, file(), "not a JSON object");
      }
    }
  }
  return *s.values;
}

void save() {
  // On the writer thread: a failure is reported, the values stay in memory and
  // go out with the next change.
  stored::saveSoon(kWhat, file(), values().dump(1));
}

// Sets a value and saves, unless the store already holds it and its file does
// too (no failed save since): a write that changes nothing is skipped.
void set(std::string_view key, nlohmann::json value) {
  nlohmann::json& v = values();
  const auto it = v.find(key);
  if (it != v.end() && *it == value && !stored::unsaved(kWhat)) return;
  v[std::string(key)] = std::move(value);
  save();
}

const nlohmann::json* lookUp(std::string_view key) {
  auto& v = values();
  auto it = v.find(std::string(key));
  return it == v.end() ? nullptr : &*it;
}

}  // namespace

int getInt(std::string_view key, int defaultValue) {
  const auto* v = lookUp(key);
  return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

float getFloat(std::string_view key, float defaultValue) {
  const auto* v = lookUp(key);
  return v && v->is_number() ? v->get<float>() : defaultValue;
}

std::string getString(std::string_view key, std::string_view defaultValue) {
  const auto* v = lookUp(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

bool hasKey(std::string_view key) { return lookUp(key) != nullptr; }

void setInt(std::string_view key, int value) { set(key, value); }

void setFloat(std::string_view key, float value) { set(key, value); }

void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void deleteKey(std::string_view key) {
  values().erase(std::string(key));
  save();
}

void deleteAll() {
  values() = nlohmann::json::object();
  save();
}

void reload() { store().values.reset(); }

std::filesystem::path file() {
  Store& s = store();
  return s.file.empty() ? paths::configDir() / "prefs.json" : s.file;
}

void setFile(const std::filesystem::path& f) {
  store().file = f;
  store().values.reset();
}

}  // namespace engine::prefs
