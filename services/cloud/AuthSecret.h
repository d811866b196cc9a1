// The per-install secret that writes to the leaderboard server carry as their
// `auth` token: the server binds an entry to the first token that writes it.
// Kept in the data directory, readable by the owner only, never logged.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace cloud {

inline constexpr std::size_t kMinSecretLength = 16;

// A usable token: 16 to 4096 printable ASCII characters without spaces.
bool isValidSecret(const std::string& secret);

// The secret in `file`, created (64 random hexadecimal digits, 256 bits, mode 0600) when
// the file is missing or does not hold a usable one; a file that others may
// read is narrowed to 0600. No value (the reason logged) when it can be
// neither read nor created.
std::optional<std::string> loadOrCreateSecret(const std::filesystem::path& file);

}  // namespace cloud
