// Replacing a file so that a crash at any moment leaves either the old or the new
// content: write a temporary file beside it, flush it to disk, rename it over.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Returns an empty string on success, else the reason.
std::string writeFileAtomically(const std::filesystem::path& file, std::string_view content,
                                bool syncToDisk = true);

// Reads a whole file; no value when it is missing or unreadable.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

}  // namespace engine
