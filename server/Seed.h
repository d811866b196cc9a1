// Nodes seeded at start from an operator's file (--init FILE): a JSON object
// whose top-level keys are nodes. A node that is empty in the store gets the
// file's value; one with data is left alone, so a restart never overwrites
// real scores. Seeded entries belong to the server (kServerOwner), so no
// client token can replace or delete them.
#pragma once

#include "server/JsonTree.h"
#include "server/Rules.h"

#include <string>
#include <vector>

namespace pq::server {

class Database;

struct SeedNode {
  std::string key;
  Json value;                        // normalized
  std::vector<std::string> entries;  // the rules' entries it holds, joined keys
};

// Reads and checks the file: JSON, an object of valid node keys whose values
// are valid to store, every entry of the shape the rules ask. Throws
// std::runtime_error naming the file and the fault.
std::vector<SeedNode> readSeedFile(const std::string& path, const Rules& rules);

// Writes each node that is empty or absent in the store (checked in the same
// commit as the write, so two servers starting together seed it once), and
// logs what it did. Throws when the store fails.
void seedNodes(Database& db, std::vector<SeedNode> nodes, const std::string& path);

}  // namespace pq::server
