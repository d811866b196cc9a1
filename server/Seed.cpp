// Seeding nodes at start (see Seed.h).
#include "server/Seed.h"

#include "server/Database.h"
#include "server/Log.h"
#include "services/dbpath/DbPath.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <stdexcept>

namespace pq::server {
namespace {

// Finds the entries (rule locations that are written whole) below `keys`,
// checking each against its rule's shape. `tree` holds every seeded node.
void collectEntries(const Rules& rules, const Json& tree, Keys& keys, const Json& value,
                    std::set<std::string>& entries, const std::string& file) {
  // The walk goes down only while no rule governs `keys`. At the first rule found it stops, and
  // the entry is judged as a whole.
  if (auto target = rules.writeTarget(keys)) {
    const std::string entry = dbpath::joinPath(target->entry);
    if (!entries.insert(entry).second) return;  // a shorter entry, already checked whole
    // Looked up from the root of `tree`, not taken from `value`, because the entry the rule names
    // need not be the location the walk has reached.
    const Json* whole = findAt(tree, target->entry);
    if (whole != nullptr) {
      if (auto problem = Rules::shapeProblem(*target, *whole); !problem.empty()) {
        throw std::runtime_error("--init file " + file + ": value at /" + entry +
                                 " does not match the rules: " + problem);
      }
    }
    return;
  }
  if (!value.is_object()) return;  // no rule writes here: nobody but the server ever will
  for (const auto& [key, child] : value.items()) {
    // One vector serves the whole recursion, so each push needs its pop, or the next sibling would
    // be looked up under the wrong path.
    keys.push_back(key);
    collectEntries(rules, tree, keys, child, entries, file);
    keys.pop_back();
  }
}

}  // namespace

std::vector<SeedNode> readSeedFile(const std::string& path, const Rules& rules) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the --init file " + path + ": " + std::strerror(errno));
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read the --init file " + path);
  Json document;
  try {
    document = Json::parse(text.str());
  } catch (const Json::parse_error& e) {
    throw std::runtime_error("--init file " + path + " is not JSON: " + e.what());
  }
  if (!document.is_object()) {
    throw std::runtime_error("--init file " + path + " must be a JSON object whose keys are nodes");
  }
  std::vector<SeedNode> nodes;
  // Must be complete before the second loop starts, since collectEntries() looks entries up in it.
  Json tree = Json::object();
  for (auto& [key, value] : document.items()) {
    if (auto problem = dbpath::keyProblem(key); !problem.empty()) {
      throw std::runtime_error("--init file " + path + ": node " + problem);
    }
    if (auto problem = valueProblem(value, 1); !problem.empty()) {
      throw std::runtime_error("--init file " + path + ": node " + key + ": " + problem);
    }
    SeedNode node;
    node.key = key;
    node.value = normalize(std::move(value));
    // A null node stays out of the tree but keeps its place in `nodes`, so that seedNodes() can
    // log that there was nothing to write.
    if (!node.value.is_null()) tree[key] = node.value;
    nodes.push_back(std::move(node));
  }
  for (auto& node : nodes) {
    if (node.value.is_null()) continue;
    Keys keys = {node.key};
    std::set<std::string> entries;
    collectEntries(rules, tree, keys, node.value, entries, path);
    node.entries.assign(entries.begin(), entries.end());
  }
  return nodes;
}

// Nodes go in one at a time, each waited for before the next. A failure throws at once and leaves
// the nodes before it written; the next start finds data there and skips them.
void seedNodes(Database& db, std::vector<SeedNode> nodes, const std::string& path) {
  for (auto& node : nodes) {
    if (node.value.is_null()) {
      logLine("init: node " + node.key + " is empty in " + path + ", nothing to write");
      continue;
    }
    WriteRequest request;
    request.kind = Change::Kind::Put;
    request.path = {node.key};
    // With no relative keys the value lands at `path` itself, so this one set covers the whole
    // node.
    request.sets.push_back({{}, std::move(node.value)});
    request.seedEntries = std::move(node.entries);
    // Counted here because submit() takes the request away before the log line needs the number.
    const std::size_t entries = request.seedEntries.size();
    request.seed = true;
    std::promise<WriteOutcome> done;
    auto outcome = done.get_future();
    // The callback refers to the local `done`, so this function has to wait for it below. It must
    // run exactly once: with no call get() waits forever, and a second set_value() throws.
    db.submit(std::move(request), [&done](const WriteOutcome& o) { done.set_value(o); });
    const WriteOutcome result = outcome.get();
    if (result.status == kSeedSkipped) {
      logLine("init: node " + node.key + " already has data, left alone");
    } else if (result.status == 200) {
      logLine("init: node " + node.key + " written from " + path + " (" + std::to_string(entries) +
              " entries owned by the server)");
    } else {
      throw std::runtime_error("--init: writing node " + node.key + " failed: " + result.error);
    }
  }
}

}  // namespace pq::server
