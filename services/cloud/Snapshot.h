// What a value-change notification carries: a snapshot of a location or of a
// query's window (its children in query order), or a database error; and the
// description of a query that both backends evaluate the same way.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cloud {

using Json = nlohmann::json;

struct DatabaseError {
  int code = 0;  // HTTP status when the server answered, else 0
  std::string message;
};

// A location path (keys from the root) plus the query on it.
struct QuerySpec {
  enum class Order { None, Child, Key, Value };
  std::vector<std::string> path;
  Order order = Order::None;
  std::string orderChild;  // the child ordered by, when order == Child
  std::optional<std::size_t> limitToFirst;
  std::optional<std::size_t> limitToLast;

  bool isQuery() const { return order != Order::None || limitToFirst || limitToLast; }
  friend bool operator==(const QuerySpec&, const QuerySpec&) = default;
};

class DataSnapshot {
 public:
  DataSnapshot() = default;
  DataSnapshot(std::string key, Json value, std::vector<DataSnapshot> children)
      : key_(std::move(key)), value_(std::move(value)), children_(std::move(children)) {}

  const std::string& key() const { return key_; }
  bool exists() const { return !value_.is_null(); }
  // The whole value (for a query: its window as an object).
  const Json& value() const { return value_; }
  // Children in query order (by key when the location has no query).
  std::size_t childrenCount() const { return children_.size(); }
  const std::vector<DataSnapshot>& children() const { return children_; }

  friend bool operator==(const DataSnapshot&, const DataSnapshot&) = default;

 private:
  std::string key_;
  Json value_;
  std::vector<DataSnapshot> children_;
};

// The snapshot of `querySpec` over the value at its location (null when absent):
// the children the query selects, ordered by the query (ties by key: byte
// order), limited; an object value without a query lists its children by key.
DataSnapshot makeSnapshot(const QuerySpec& querySpec, const Json& location);

// Total order of values used by "order by": missing or null, false, true,
// numbers ascending, strings by code point, objects. Returns <0, 0 or >0.
int compareValues(const Json* a, const Json* b);

}  // namespace cloud
