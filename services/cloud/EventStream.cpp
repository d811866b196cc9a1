// Event-stream parsing and the cache the events keep.
#include "services/cloud/EventStream.h"

#include "services/dbpath/DbPath.h"

namespace cloud {

// Bytes gather in line_ until a newline, so line_, current_ and hasData_ carry an unfinished line
// or event over to the next call. Events completed before a bound is passed are still returned by
// that call; later calls return nothing until reset() clears error_.
std::vector<StreamEvent> EventStreamParser::feed(std::string_view bytes) {
  std::vector<StreamEvent> out;
  if (!error_.empty()) return out;
  for (char c : bytes) {
    if (c != '\n') {
      // Tested before the byte is stored, so line_ never holds more than maxLine_ bytes; a '\r'
      // before the newline counts too.
      if (line_.size() >= maxLine_) {
        error_ = "a line of the event stream is longer than " + std::to_string(maxLine_) + " bytes";
        return out;
      }
      line_.push_back(c);
      continue;
    }
    // Must come before the blank-line test: with "\r\n" endings the line that closes an event
    // holds a lone '\r'.
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    if (line_.empty()) {
      if (!current_.type.empty() || hasData_) out.push_back(std::move(current_));
      current_ = StreamEvent();
      hasData_ = false;
      continue;
    }
    const std::size_t colon = line_.find(':');
    std::string field = line_.substr(0, colon);
    std::string value = colon == std::string::npos ? std::string() : line_.substr(colon + 1);
    if (!value.empty() && value.front() == ' ') value.erase(0, 1);
    if (field == "event") {
      current_.type = std::move(value);
    } else if (field == "data") {
      // Several data lines of one event are joined with a newline: "data: a" then "data: b" gives
      // "a\nb". The flag, not the text's length, decides, so an empty first data line still
      // counts.
      if (hasData_) current_.data.push_back('\n');
      current_.data += value;
      hasData_ = true;
      if (current_.data.size() > maxEvent_) {
        error_ = "an event of the stream is longer than " + std::to_string(maxEvent_) + " bytes";
        return out;
      }
    }
    line_.clear();
  }
  return out;
}

namespace {

// An empty key list replaces the whole root. Below it, null erases the key, and a scalar met on
// the way gives place to an object: 2 set at a/b in {"a": 1} leaves {"a": {"b": 2}}.
void setAt(Json& root, const std::vector<std::string>& keys, const Json& value) {
  if (keys.empty()) {
    root = value;
    return;
  }
  Json* node = &root;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    if (!node->is_object()) *node = Json::object();
    node = &(*node)[keys[i]];
  }
  if (!node->is_object()) *node = Json::object();
  if (value.is_null()) {
    node->erase(keys.back());
  } else {
    (*node)[keys.back()] = value;
  }
}

}  // namespace

// Counts open brackets in one pass without recursion, skipping those inside strings: {"a": [1]}
// has depth 2, {"a": "[["} has depth 1. Mismatched brackets are not noticed here; that is left to
// the parser.
bool nestingWithin(std::string_view json, std::size_t maxDepth) {
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : json) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > maxDepth) return false;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return true;
}

// Walks the tree with its own stack of pointers into `value`. Once the total passes `stopAt` the
// rest is not counted, so a larger result means "over the bound" and is no size. {"a": 1} counts
// 15: 1 + 4 for the key, 2 for the object, 8 for the number.
std::size_t approximateBytes(const Json& value, std::size_t stopAt) {
  std::size_t total = 0;
  std::vector<const Json*> todo{&value};
  while (!todo.empty() && total <= stopAt) {
    const Json* node = todo.back();
    todo.pop_back();
    if (node->is_object()) {
      for (auto it = node->begin(); it != node->end(); ++it) {
        total += it.key().size() + 4;
        todo.push_back(&*it);
      }
      total += 2;
    } else if (node->is_array()) {
      for (const Json& item : *node) todo.push_back(&item);
      total += 2;
    } else if (node->is_string()) {
      total += node->get_ref<const std::string&>().size() + 2;
    } else {
      total += 8;
    }
  }
  return total;
}

bool applyStreamEvent(Json& location, const StreamEvent& event, std::string& error, std::size_t maxDepth) {
  // The event's own object adds one level around the data.
  if (!nestingWithin(event.data, maxDepth + 1)) {
    error = event.type + " event nested deeper than " + std::to_string(maxDepth) + " levels";
    return false;
  }
  const Json body = Json::parse(event.data, nullptr, false);
  if (body.is_discarded() || !body.is_object() || !body.contains("path") || !body["path"].is_string() ||
      !body.contains("data")) {
    error = "malformed " + event.type + " event";
    return false;
  }
  const auto path = pq::dbpath::parsePath(body["path"].get<std::string>());
  if (!path.ok()) {
    error = "bad path in " + event.type + " event: " + path.error;
    return false;
  }
  const Json& data = body["data"];
  // Checked whole first, then applied in place: no copy of the cache per event.
  if (event.type == "put") {
    setAt(location, path.keys, data);
    return true;
  }
  if (event.type != "patch") {
    error = "not a put or patch event";
    return false;
  }
  if (!data.is_object()) {
    error = "patch event without an object";
    return false;
  }
  // Every key of the patch is resolved before the first write, so a bad key leaves `location`
  // untouched. A key may itself be a path: "b/c" in a patch at "/a" targets a, b, c.
  std::vector<std::vector<std::string>> targets;
  for (auto it = data.begin(); it != data.end(); ++it) {
    const auto relative = pq::dbpath::parsePath(it.key());
    if (!relative.ok()) {
      error = "bad key in patch event: " + relative.error;
      return false;
    }
    std::vector<std::string> keys = path.keys;
    keys.insert(keys.end(), relative.keys.begin(), relative.keys.end());
    targets.push_back(std::move(keys));
  }
  // The second pass walks `data` in the same order as the first, which is what pairs targets[k]
  // with its value.
  std::size_t k = 0;
  for (auto it = data.begin(); it != data.end(); ++it) setAt(location, targets[k++], *it);
  return true;
}

}  // namespace cloud
