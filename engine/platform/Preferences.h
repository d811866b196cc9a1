// The key-value preference store: integers, floats and texts with defaults.
// Every change is written at once, atomically (temporary file, flush, rename),
// to "prefs.json" in the persistent-data directory, so a crash mid-write keeps the
// old values. A file that cannot be read, or is larger than the whole-file bound,
// is set aside under a stamped name and the store starts empty; a failed write is
// reported and retried with the next change (StoredFiles.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::prefs {

int getInt(std::string_view key, int defaultValue = 0);
float getFloat(std::string_view key, float defaultValue = 0.0f);
std::string getString(std::string_view key, std::string_view defaultValue = "");
bool hasKey(std::string_view key);

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
void deleteKey(std::string_view key);
void deleteAll();

// Forgets the loaded values; the next access reads the file again (a "restart").
void reload();
// The file in use (configDir()/prefs.json unless set for tests).
std::filesystem::path file();
void setFile(const std::filesystem::path& file);

}  // namespace engine::prefs
