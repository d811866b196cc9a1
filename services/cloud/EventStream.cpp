// Event-stream parsing and the cache the events keep.
#include "services/cloud/EventStream.h"

#include "services/dbpath/DbPath.h"

namespace cloud {

std::vector<StreamEvent> EventStreamParser::feed(std::string_view bytes) {
  std::vector<StreamEvent> out;
  for (char c : bytes) {
    if (c != '\n') {
      line_.push_back(c);
      continue;
    }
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
      if (hasData_) current_.data.push_back('\n');
      current_.data += value;
      hasData_ = true;
    }
    line_.clear();
  }
  return out;
}

namespace {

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

bool applyStreamEvent(Json& location, const StreamEvent& event, std::string& error) {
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
  Json updated = location;
  if (event.type == "put") {
    setAt(updated, path.keys, data);
  } else if (event.type == "patch") {
    if (!data.is_object()) {
      error = "patch event without an object";
      return false;
    }
    for (auto it = data.begin(); it != data.end(); ++it) {
      const auto relative = pq::dbpath::parsePath(it.key());
      if (!relative.ok()) {
        error = "bad key in patch event: " + relative.error;
        return false;
      }
      std::vector<std::string> keys = path.keys;
      keys.insert(keys.end(), relative.keys.begin(), relative.keys.end());
      setAt(updated, keys, *it);
    }
  } else {
    error = "not a put or patch event";
    return false;
  }
  location = std::move(updated);
  return true;
}

}  // namespace cloud
