// Hashes of write tokens: an entry remembers the hash of the token that first
// wrote it, never the token itself.
#pragma once

#include <string>
#include <string_view>

namespace pq::server {

// Hex SHA-256 of the token under a fixed domain prefix.
std::string hashToken(std::string_view token);

// The owner of entries the server seeded: not 64 hex digits, so no token's
// hash is ever the same.
inline constexpr std::string_view kServerOwner = "server";

// Compares two hashes in constant time.
bool sameHash(std::string_view a, std::string_view b);

// Why a token is refused (too short or long, non-printable); empty when fine.
std::string tokenProblem(std::string_view token);

}  // namespace pq::server
